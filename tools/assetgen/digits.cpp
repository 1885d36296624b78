// Digit pictures: each glyph rendered with SDL_ttf, then placed so its inked area sits in the centre.
// Centring uses the ink's bounding box rather than the font's advance and ascent metrics, which
// would leave every digit visibly high and to one side.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "pictures.h"

namespace hm::assetgen {
namespace {

constexpr int kSize = 128;
constexpr int kPointSize = 104;

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

InkBox findInk(const SDL_Surface* surface) {
    InkBox box{surface->w, surface->h, -1, -1};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// Copies the glyph's alpha into a white square picture with the ink box centred.
Image centreGlyph(const SDL_Surface* glyph) {
    Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    const InkBox ink = findInk(glyph);
    if (ink.empty()) return image;
    const int offsetX = (kSize - (ink.right - ink.left + 1)) / 2 - ink.left;
    const int offsetY = (kSize - (ink.bottom - ink.top + 1)) / 2 - ink.top;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyph->pixels) + y * glyph->pitch;
        for (int x = ink.left; x <= ink.right; ++x) {
            const int tx = x + offsetX, ty = y + offsetY;
            if (tx < 0 || ty < 0 || tx >= kSize || ty >= kSize) continue;
            image.rgba[(static_cast<std::size_t>(ty) * kSize + tx) * 4 + 3] = row[x * 4 + 3];
        }
    }
    return image;
}

std::optional<Image> renderDigit(TTF_Font* font, char digit) {
    const char text[2] = {digit, '\0'};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return std::nullopt;
    SDL_LockSurface(rgba);
    Image image = centreGlyph(rgba);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<std::vector<NamedPicture>> drawDigits(const std::string& fontDir) {
    if (TTF_Init() != 0) return std::nullopt;
    TTF_Font* font = TTF_OpenFont((fontDir + "/DejaVuSans-Bold.ttf").c_str(), kPointSize);
    std::optional<std::vector<NamedPicture>> digits;
    if (font) {
        digits.emplace();
        for (char d = '0'; d <= '9' && digits; ++d) {
            std::optional<Image> image = renderDigit(font, d);
            if (image) digits->push_back({std::string("Digits/") + d + ".png", std::move(*image)});
            else digits.reset();
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return digits;
}

}  // namespace hm::assetgen
