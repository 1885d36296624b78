// Text rasterising through SDL_ttf; see font.h. Opened faces are kept per (size, weight)
// for the life of the process (a game uses a handful of sizes) and closed at its exit.
#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/app/services.h"

namespace platform {

namespace {

// Measures, wraps and rasterises UTF-8 text. FaceFor supplies the faces: it starts SDL_ttf through
// LibraryReady, which tries once and remembers the outcome, and keeps opened faces in a static
// cache. Without a face the public functions still answer, with 0, unwrapped lines or an empty
// picture. WrapLines cuts text at newlines and has WrapParagraph fill the lines; FitPixelSize
// (through Fits) and RenderText both build on it, so a size that was found to fit is drawn with
// the same line breaks.
bool LibraryReady() {
    static bool tried = false, ready = false;
    if (tried) return ready;
    tried = true;
    ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) Log(std::string("text: the font library did not start: ") + TTF_GetError());
    return ready;
}

std::string FacePath(bool bold) {
    return std::string(HM_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

struct OpenFaces {
    std::map<std::pair<int, bool>, TTF_Font*> bySize;
    ~OpenFaces() {
        for (auto& [key, face] : bySize) TTF_CloseFont(face);
    }
};

// Returns a face owned by the cache, which callers must not close, or null.
TTF_Font* FaceFor(TextStyle style) {
    static OpenFaces faces;
    static bool reported = false;
    if (!LibraryReady()) return nullptr;
    // Clamped before the key is made, so sizes 0 and -3 share the entry of size 1.
    int size = std::max(1, style.pixelSize);
    auto key = std::make_pair(size, style.bold);
    if (auto it = faces.bySize.find(key); it != faces.bySize.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(FacePath(style.bold).c_str(), size);
    if (!face && !reported) {
        reported = true;
        Log("text: cannot open " + FacePath(style.bold) + ": " + TTF_GetError());
    }
    // A failed open is not cached, so the next call tries the file again.
    if (face) faces.bySize[key] = face;
    return face;
}

int Width(TTF_Font* face, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(face, text.c_str(), &w, &h);
    return w;
}

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9) the second byte gives A9 & C0 =
// 80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the longest prefix (at least one character) that fits maxWidth.
size_t FittingPrefix(TTF_Font* face, const std::string& word, int maxWidth) {
    size_t best = 0;
    for (size_t end = 1; end <= word.size(); ++end) {
        // A cut is allowed only where the next byte starts a character. For "éa", end = 1 is
        // skipped because A9 follows, and end = 2 is accepted.
        if (end < word.size() && IsContinuationByte(word[end])) continue;
        // The first character is taken without measuring, so that the caller's loop makes progress
        // even when one glyph is wider than the line.
        if (best > 0 && Width(face, word.substr(0, end)) > maxWidth) break;
        best = end;
    }
    return best > 0 ? best : word.size();  // malformed UTF-8: keep the rest whole
}

// Runs of spaces yield no empty words: "a  b" gives "a" and "b". Wrapped text therefore loses
// leading, trailing and doubled spaces.
std::vector<std::string> SplitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        if (space > start) words.push_back(paragraph.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// Greedy filling: a word joins the current line if the two with a space between them still fit,
// otherwise it starts a new line. Needs maxWidth above 0.
void WrapParagraph(TTF_Font* face, const std::string& paragraph, int maxWidth, std::vector<std::string>& out) {
    std::string line;
    for (const std::string& word : SplitWords(paragraph)) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (Width(face, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        // The line is empty when the first word alone is too wide; pushing it then would add a
        // blank line.
        if (!line.empty()) out.push_back(line);
        line = word;
        // FittingPrefix takes at least one character per pass and an empty line measures 0, so
        // this ends. The remainder stays in the line, where following words can still join it.
        while (Width(face, line) > maxWidth) {
            size_t cut = FittingPrefix(face, line, maxWidth);
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
    }
    // Runs for an empty paragraph too, which is how blank lines survive wrapping.
    out.push_back(line);
}

int AlignedOffset(int lineWidth, int blockWidth, LineAlign align) {
    switch (align) {
        case LineAlign::Left: return 0;
        case LineAlign::Center: return (blockWidth - lineWidth) / 2;
        case LineAlign::Right: return blockWidth - lineWidth;
    }
    return 0;
}

// Copies a rendered line's coverage into the picture's alpha at (x, y) from the top-left.
void Stamp(SDL_Surface* line, Image& into, int x, int y) {
    // RGBA32 means R, G, B, A in memory order on any machine, so alpha is the byte at offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Clips at the right and bottom edges only; x and y must not be negative. RenderText meets
    // this because its block is as wide as the widest line.
    for (int row = 0; row < rgba->h && y + row < into.height; ++row)
        for (int col = 0; col < rgba->w && x + col < into.width; ++col) {
            // Surface rows may be padded, so they are stepped by pitch, not by width * 4.
            uint8_t coverage = pixels[row * rgba->pitch + col * 4 + 3];
            size_t at = (static_cast<size_t>(y + row) * static_cast<size_t>(into.width) + static_cast<size_t>(x + col)) * 4;
            // Taking the maximum keeps glyph parts of the line above where two line surfaces
            // overlap; a plain copy would erase them with empty pixels.
            into.rgba[at + 3] = std::max(into.rgba[at + 3], coverage);
        }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

bool FontAvailable(TextStyle style) { return FaceFor(style) != nullptr; }

int LineHeight(TextStyle style) {
    TTF_Font* face = FaceFor(style);
    return face ? TTF_FontLineSkip(face) : 0;
}

int MeasureWidth(const std::string& utf8, TextStyle style) {
    TTF_Font* face = FaceFor(style);
    return face ? Width(face, utf8) : 0;
}

// Returns at least one line, even for empty text, so callers may compute size() - 1. A trailing
// newline gives a last empty line: "a\n" becomes "a" and "".
std::vector<std::string> WrapLines(const std::string& utf8, TextStyle style, int maxWidth) {
    std::vector<std::string> lines;
    TTF_Font* face = FaceFor(style);
    size_t start = 0;
    while (true) {
        size_t newline = utf8.find('\n', start);
        std::string paragraph = utf8.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        if (face && maxWidth > 0) WrapParagraph(face, paragraph, maxWidth, lines);
        else lines.push_back(paragraph);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

namespace {

bool Fits(const std::string& utf8, TextStyle style, int maxWidth, int maxHeight) {
    TTF_Font* face = FaceFor(style);
    // Without a face nothing can be measured; answering true stops FitPixelSize at once.
    if (!face) return true;
    std::vector<std::string> lines = WrapLines(utf8, style, maxWidth);
    // The last line counts with its full height instead of the skip: three lines with skip 28 and
    // height 30 stand 86 tall. RenderText sizes its picture the same way.
    int height = TTF_FontLineSkip(face) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(face);
    if (maxHeight > 0 && height > maxHeight) return false;
    if (maxWidth <= 0) return true;
    // A word broken between characters does not count as fitting.
    size_t start = 0;
    // Words are measured on their own because the wrapped lines no longer show which of them were
    // broken.
    while (start < utf8.size()) {
        size_t end = utf8.find_first_of(" \n", start);
        if (end == std::string::npos) end = utf8.size();
        if (end > start && Width(face, utf8.substr(start, end - start)) > maxWidth) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

int FitPixelSize(const std::string& utf8, TextStyle style, int maxWidth, int maxHeight, int minPixelSize) {
    int size = style.pixelSize;
    // Keeps the lower bound between 1 and the starting size, so the result never exceeds
    // style.pixelSize.
    minPixelSize = std::max(1, std::min(minPixelSize, size));
    // Shrinks by about 8% but at least one pixel per step: 24, 22, 20, 18. The lower bound is
    // returned without being tested. Sizes tried here stay in the face cache.
    while (size > minPixelSize && !Fits(utf8, TextStyle{size, style.bold}, maxWidth, maxHeight))
        size = std::max(minPixelSize, std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.92f)));
    return size;
}

Image RenderText(const std::string& utf8, TextStyle style, int maxWidth, LineAlign align) {
    TTF_Font* face = FaceFor(style);
    if (!face || utf8.empty()) return {};
    std::vector<std::string> lines = WrapLines(utf8, style, maxWidth);
    std::vector<int> widths;
    int blockWidth = 0;
    for (const std::string& line : lines) {
        widths.push_back(Width(face, line));
        blockWidth = std::max(blockWidth, widths.back());
    }
    // Text of nothing but newlines has lines but no width.
    if (blockWidth == 0) return {};
    int skip = TTF_FontLineSkip(face);
    Image image;
    image.width = blockWidth;
    image.height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(face);
    // Starts as transparent white, not transparent black, so that texture filtering at glyph edges
    // does not mix in a dark colour.
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 255);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line has nothing to render but still takes up its height, since y is computed
        // from the index i.
        if (lines[i].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, lines[i].c_str(), white);
        if (!rendered) continue;
        Stamp(rendered, image, AlignedOffset(widths[i], blockWidth, align), static_cast<int>(i) * skip);
        SDL_FreeSurface(rendered);
    }
    return image;
}

}  // namespace platform
