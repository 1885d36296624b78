// Checks what hm_assetgen leaves in the build's generated folder: every sound and picture the game
// loads exists, decodes, and has the character its name promises. The build runs the generator
// before this binary, so these tests read real output rather than re-running the recipes.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../tools/assetgen/raster.h"
#include "../../tools/assetgen/wav_writer.h"

namespace {

// HM_BINARY_DIR has to arrive from the build as a string literal, because it is joined to
// "/generated" at compile time.
const std::filesystem::path kGenerated = HM_BINARY_DIR "/generated";
// The largest positive 16-bit sample. Loudness limits below are fractions of it, so 0.01 means
// about 328 and 0.02 about 655.
constexpr double kFullScale = 32767.0;

// A file that cannot be opened yields an empty vector, not an error; parseWav then turns it down
// as too short.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The caller must have
// made sure that `at + bytes` lies within the buffer, and `bytes` may not exceed 4.
std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return value;
}

// The size test comes first, so a tag that would run past the end is a plain mismatch. `tag` must
// hold at least four characters; the space in "fmt " counts as one.
bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    // One entry per 16-bit value in file order, not separated by channel.
    std::vector<int> samples;

    // Counts samples rather than frames, so this is the playing time only for a single channel:
    // 44100 samples at 44100 Hz last 1.0 s.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Walks the RIFF chunks rather than assuming a 44-byte header, so any valid layout is accepted.
std::optional<Wav> parseWav(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    // The RIFF size counts what follows its own first 8 bytes, so a file cut short or with extra
    // bytes at the end is refused. The 12-byte minimum above keeps the subtraction from wrapping.
    if (little(b, 4, 4) != b.size() - 8) return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        // Besides refusing a chunk that claims more than the file holds, this keeps the reads of
        // the chunk's body below within the buffer.
        if (body + size > b.size()) return std::nullopt;
        // The six fields take up the first 16 bytes of the body, hence the minimum; a longer
        // format chunk is accepted and its extra bytes are ignored. Data is decoded only once a
        // 16-bit format has been seen, so a data chunk ahead of it is passed over.
        if (tagAt(b, at, "fmt ") && size >= 16) {
            wav.format = static_cast<int>(little(b, body, 2));
            wav.channels = static_cast<int>(little(b, body + 2, 2));
            wav.sampleRate = static_cast<int>(little(b, body + 4, 4));
            wav.byteRate = static_cast<int>(little(b, body + 8, 4));
            wav.blockAlign = static_cast<int>(little(b, body + 12, 2));
            wav.bits = static_cast<int>(little(b, body + 14, 2));
            haveFormat = true;
        } else if (tagAt(b, at, "data") && haveFormat && wav.bits == 16) {
            // `i + 1 < size` leaves out an odd last byte: a size of 5 reads at 0 and 2. The cast
            // to int16_t brings back the sign, so FF FF becomes -1 and not 65535.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(little(b, body + i, 2)));
            // Set even for a data chunk of length zero, so a parsed Wav may have no samples; the
            // fixtures check for that themselves.
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size. A body at
        // 20 with size 5 puts the next chunk at 26; without the added bit, later tags would be
        // read one byte off.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

int peakOf(const std::vector<int>& s) {
    int peak = 0;
    for (int v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// Covers `from` up to but not including `to`, and gives 0 for an empty stretch. Squares are formed
// in double, so long, loud sounds cannot overflow the sum.
double rmsOf(const std::vector<int>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Zero crossings per second over a stretch: a rough pitch (or brightness, for noise) measure.
double crossingRate(const std::vector<int>& s, std::size_t from, std::size_t to, int sampleRate) {
    int crossings = 0;
    // Zero counts as positive: 5, 0, -3 is one crossing and 5, 0, 5 is none.
    for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    // A tone crosses zero twice per cycle, so the half turns crossings into hertz: 200 crossings
    // in 4410 samples at 44100 Hz give 1000. The stretch must not be empty, since its length is
    // the divisor.
    return crossings * 0.5 * sampleRate / static_cast<double>(to - from);
}

// Takes the list by value so that sorting leaves the caller's order alone. The rank is rounded
// down: with 50 values, 0.99 * 49 = 48.51 picks index 48, the second largest. The list must not be
// empty.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// A missing file and a malformed one both come back as nullopt.
std::optional<Wav> loadSound(const std::string& name) { return parseWav(readBytes(kGenerated / "Sounds" / (name + ".wav"))); }

// ---- sounds ---------------------------------------------------------------------------------------

struct ExpectedSound {
    const char* name;
    double minSeconds;
    double maxSeconds;
    // Exempts the sound from the test that both ends are silent.
    bool loops;
};

// GoogleTest finds this by argument lookup and shows the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const ExpectedSound& s, std::ostream* os) { *os << s.name; }

// Each row runs through every GeneratedSound test. The name is both the file's stem and the test's
// suffix, so it must be unique and made of characters GoogleTest allows in test names.
const ExpectedSound kSounds[] = {
    {"Theme", 16.0, 24.0, true},      {"Click", 0.01, 0.15, false},    {"Menu", 0.2, 1.5, false},
    {"Footstep", 0.1, 0.6, false},    {"Off", 0.1, 1.0, false},        {"On", 0.3, 1.5, false},
    {"Rise", 0.5, 3.0, false},        {"MetalClick", 0.05, 0.4, false}, {"ToneBeep", 0.05, 0.3, false},
    {"Teleport", 0.5, 3.0, false},    {"Explosion", 1.0, 4.0, false},
};

class GeneratedSound : public testing::TestWithParam<ExpectedSound> {
protected:
    // A fatal failure here keeps the test body from running, which is what lets wav() dereference
    // the optional unchecked. Missing, unreadable and empty files are told apart by separate
    // assertions.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kGenerated / "Sounds" / (std::string(GetParam().name) + ".wav")));
        wav_ = loadSound(GetParam().name);
        ASSERT_TRUE(wav_.has_value()) << "not a readable RIFF/WAVE file";
        ASSERT_FALSE(wav_->samples.empty());
    }
    const Wav& wav() const { return *wav_; }

private:
    std::optional<Wav> wav_;
};

// The last two values follow from the others: one channel of 2 bytes makes a block of 2, and 44100
// blocks a second make 88200 bytes.
TEST_P(GeneratedSound, IsSixteenBitMonoPcmAt44100) {
    EXPECT_EQ(wav().format, 1);
    EXPECT_EQ(wav().channels, 1);
    EXPECT_EQ(wav().sampleRate, 44100);
    EXPECT_EQ(wav().bits, 16);
    EXPECT_EQ(wav().blockAlign, 2);
    EXPECT_EQ(wav().byteRate, 88200);
}

TEST_P(GeneratedSound, LastsAsLongAsItsKindShould) {
    EXPECT_GE(wav().seconds(), GetParam().minSeconds);
    EXPECT_LE(wav().seconds(), GetParam().maxSeconds);
}

// One decibel below full scale is about 0.891 of it, or 29200. The accepted band runs from about
// 26214 to 31128, and the peak is taken over both signs.
TEST_P(GeneratedSound, PeaksNearMinusOneDecibelWithoutClipping) {
    const int peak = peakOf(wav().samples);
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 0.8 * kFullScale);
    EXPECT_LT(peak, 0.95 * kFullScale);
}

// Catches a file that passes the peak test on a lone spike: one sample of 29000 in a second of
// silence has an RMS of only about 138, against the 655 needed.
TEST_P(GeneratedSound, CarriesAudibleEnergy) {
    EXPECT_GT(rmsOf(wav().samples, 0, wav().samples.size()), 0.02 * kFullScale);
}

// A one-shot that began or stopped away from zero would click, so the first and last samples must
// stay within about 328 of it.
TEST_P(GeneratedSound, OneShotStartsAndEndsAtSilence) {
    if (GetParam().loops) GTEST_SKIP() << "a loop joins its ends instead";
    EXPECT_LT(std::abs(wav().samples.front()), 0.01 * kFullScale);
    EXPECT_LT(std::abs(wav().samples.back()), 0.01 * kFullScale);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, GeneratedSound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<ExpectedSound>& info) { return std::string(info.param.name); });

class ThemeLoop : public testing::Test {
protected:
    void SetUp() override {
        theme_ = loadSound("Theme");
        ASSERT_TRUE(theme_.has_value());
        // The seam test reads two samples at either end and needs non-empty lists for its
        // percentiles.
        ASSERT_GT(theme_->samples.size(), 4u);
    }
    const std::vector<int>& s() const { return theme_->samples; }

private:
    std::optional<Wav> theme_;
};

// A click at the seam shows as a step or a kink far beyond anything inside the music.
TEST_F(ThemeLoop, SeamIsNoSharperThanTheMusicItself) {
    const std::size_t n = s().size();
    std::vector<double> steps, kinks;
    for (std::size_t i = 2; i < n; ++i) {
        // A step is the change between neighbours, a kink the change of that change. The ramp 10,
        // 20, 30 has steps of 10 and no kink, while 10, 20, 10 has a kink of 20.
        steps.push_back(std::abs(s()[i] - s()[i - 1]));
        kinks.push_back(std::abs(s()[i] - 2 * s()[i - 1] + s()[i - 2]));
    }
    // In a loop s[0] follows s[n - 1], so this is the step a listener hears at the wrap.
    const double seamStep = std::abs(s()[0] - s()[n - 1]);
    // Two runs of three samples straddle the seam, one with two samples before it and one with two
    // after; the sharper one counts.
    const double seamKink = std::max(std::abs(s()[0] - 2 * s()[n - 1] + s()[n - 2]),
                                     std::abs(s()[1] - 2 * s()[0] + s()[n - 1]));
    // The 99th percentile serves as the limit rather than the maximum, so that a few sharp attacks
    // within the music do not excuse an equally sharp seam.
    EXPECT_LE(seamStep, percentile(steps, 0.99));
    EXPECT_LE(seamKink, percentile(kinks, 0.99));
}

// Silence at both ends would satisfy the seam test, so this one demands sound there: the first and
// last 4410 samples, a tenth of a second each, must carry energy.
TEST_F(ThemeLoop, PlaysThroughTheSeamRatherThanFadingOut) {
    const std::size_t window = 44100 / 10;
    const std::size_t n = s().size();
    EXPECT_GT(rmsOf(s(), 0, window), 0.02 * kFullScale);
    EXPECT_GT(rmsOf(s(), n - window, n), 0.02 * kFullScale);
}

// Each sound's shape over time: which way its pitch heads, or how its energy falls.
enum class Trend { PitchRises, PitchFalls, EnergyDecays };

struct CharacterCase {
    const char* name;
    Trend trend;
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class SoundCharacter : public testing::TestWithParam<CharacterCase> {};

// Compares the first third with the last and ignores the middle. The margins ask for a clear
// change: from 400 Hz a rise must pass 600, from 600 Hz a fall must get below 400, and a decay
// must lose over two thirds of its RMS.
TEST_P(SoundCharacter, ChangesOverTimeTheWayItsNameSays) {
    const std::optional<Wav> wav = loadSound(GetParam().name);
    ASSERT_TRUE(wav.has_value());
    const std::vector<int>& s = wav->samples;
    // Rounds down, and the last stretch takes the remainder: 100 samples give 0 to 32 and 66 to
    // 99. Both measures are averages, so the unequal lengths do not skew them.
    const std::size_t third = s.size() / 3;
    switch (GetParam().trend) {
        case Trend::PitchRises:
            EXPECT_GT(crossingRate(s, 2 * third, s.size(), 44100), 1.5 * crossingRate(s, 0, third, 44100));
            break;
        case Trend::PitchFalls:
            EXPECT_LT(crossingRate(s, 2 * third, s.size(), 44100), crossingRate(s, 0, third, 44100) / 1.5);
            break;
        case Trend::EnergyDecays:
            EXPECT_GT(rmsOf(s, 0, third), 3.0 * rmsOf(s, 2 * third, s.size()));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundCharacter,
                         testing::Values(CharacterCase{"Rise", Trend::PitchRises}, CharacterCase{"Teleport", Trend::PitchRises},
                                         CharacterCase{"Off", Trend::PitchFalls}, CharacterCase{"Explosion", Trend::EnergyDecays},
                                         CharacterCase{"Footstep", Trend::EnergyDecays}, CharacterCase{"Click", Trend::EnergyDecays}),
                         [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

TEST(ToneBeep, SoundsNearOneKilohertz) {
    const std::optional<Wav> wav = loadSound("ToneBeep");
    ASSERT_TRUE(wav.has_value());
    const double rate = crossingRate(wav->samples, 0, wav->samples.size(), 44100);
    EXPECT_GT(rate, 900.0);
    EXPECT_LT(rate, 1100.0);
}

// White noise changes sign at about every second sample, which would measure near 11025 Hz here,
// far above the limit. Only the first third is measured, the loud part of a decaying sound.
TEST(Footstep, IsALowThudNotAHiss) {
    const std::optional<Wav> wav = loadSound("Footstep");
    ASSERT_TRUE(wav.has_value());
    EXPECT_LT(crossingRate(wav->samples, 0, wav->samples.size() / 3, 44100), 300.0);
}

// ---- the WAV encoder ------------------------------------------------------------------------------

struct PcmCase {
    float in;
    int out;
};

TEST(WavEncoder, ClampsOutOfRangeSamplesInsteadOfWrappingAround) {
    // Half scale is 16383.5 and must round outward to 16384, not be cut to 16383. Unclamped, 3.0
    // would scale to 98301 and wrap to 32765, so the comparison has to be exact to tell clamping
    // from wrapping.
    const PcmCase cases[] = {{0.0f, 0}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767}, {-1.0f, -32767}, {3.0f, 32767}, {-3.0f, -32767}};
    hm::assetgen::Buffer buffer;
    for (const PcmCase& c : cases) buffer.push_back(c.in);
    const std::optional<Wav> wav = parseWav(hm::assetgen::encodeWav(buffer));
    ASSERT_TRUE(wav.has_value());
    ASSERT_EQ(wav->samples.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(wav->samples[i], cases[i].out) << "input " << cases[i].in;
}

// ---- pictures -------------------------------------------------------------------------------------

struct Picture {
    int width = 0;
    int height = 0;
    // The channel count stored in the file, which may differ from the four per pixel held in
    // `rgba`.
    int fileChannels = 0;
    std::vector<std::uint8_t> rgba;

    // Rows run from the top, four bytes per pixel with alpha last: in a picture 128 wide, (2, 1)
    // is byte (128 + 2) * 4 + 3 = 523. Coordinates must lie inside the picture.
    std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

std::optional<Picture> loadPicture(const std::string& path) {
    const std::string full = (kGenerated / "Pictures" / path).string();
    Picture picture;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, while fileChannels still
    // reports the file's own count. That is how a test can notice a picture saved without alpha.
    unsigned char* pixels = stbi_load(full.c_str(), &picture.width, &picture.height, &picture.fileChannels, 4);
    if (!pixels) return std::nullopt;
    // Copied before the free below, so the Picture owns its pixels.
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
}

struct ExpectedPicture {
    std::string path;
    int size;
};

void PrintTo(const ExpectedPicture& p, std::ostream* os) { *os << p.path; }

// The list is written by hand, so a new picture is tested only once it is added here.
std::vector<ExpectedPicture> allPictures() {
    std::vector<ExpectedPicture> expected;
    for (int d = 0; d <= 9; ++d) expected.push_back({"Digits/" + std::to_string(d) + ".png", 128});
    for (const char* name : {"EmptyHand", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "RoundedPanel", "Gear", "Bag",
                             "Lightbulb", "Camera", "Pause", "Back"})
        expected.push_back({std::string(name) + ".png", 128});
    expected.push_back({"Circle.png", 64});
    return expected;
}

// GoogleTest refuses slashes and dots in test names, so "Digits/0.png" becomes "Digits0png". Paths
// must still differ once stripped. The cast is needed because isalnum is undefined for negative
// char values.
std::string testNameFor(const std::string& path) {
    std::string name;
    for (char c : path) if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

class GeneratedPicture : public testing::TestWithParam<ExpectedPicture> {
protected:
    void SetUp() override {
        picture_ = loadPicture(GetParam().path);
        ASSERT_TRUE(picture_.has_value()) << "missing or undecodable: " << GetParam().path;
    }
    const Picture& picture() const { return *picture_; }

private:
    std::optional<Picture> picture_;
};

TEST_P(GeneratedPicture, IsAnRgbaSquareOfItsSize) {
    EXPECT_EQ(picture().fileChannels, 4);
    EXPECT_EQ(picture().width, GetParam().size);
    EXPECT_EQ(picture().height, GetParam().size);
}

TEST_P(GeneratedPicture, HasOpaqueInkOnATransparentGround) {
    int opaque = 0, clear = 0;
    // Starting at 3 and stepping by 4 visits just the alpha bytes.
    for (std::size_t i = 3; i < picture().rgba.size(); i += 4) {
        opaque += picture().rgba[i] >= 250;
        clear += picture().rgba[i] == 0;
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
    EXPECT_EQ(picture().alpha(0, 0), 0) << "corner should be see-through";
}

// A hard-edged mask would have no pixels between clear and opaque. The amount asked for grows with
// the size: more than 16 at 128 pixels, more than 8 at 64.
TEST_P(GeneratedPicture, HasSmoothEdges) {
    int partial = 0;
    for (std::size_t i = 3; i < picture().rgba.size(); i += 4) partial += picture().rgba[i] > 0 && picture().rgba[i] < 250;
    EXPECT_GT(partial, picture().width / 8);
}

// Tinting multiplies the picture's colour by the tint, so only near-white pixels take on the tint
// unaltered.
TEST_P(GeneratedPicture, IsWhiteWhereverVisibleSoItCanBeTinted) {
    for (std::size_t i = 0; i < picture().rgba.size(); i += 4) {
        // The colour of a fully clear pixel does not show, so it may be anything.
        if (picture().rgba[i + 3] == 0) continue;
        // The assertion ends the test at the first bad pixel instead of reporting thousands. The
        // number runs row by row: 300 in a picture 128 wide is column 44 of row 2.
        ASSERT_GE(std::min({picture().rgba[i], picture().rgba[i + 1], picture().rgba[i + 2]}), 240) << "pixel " << i / 4;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, GeneratedPicture, testing::ValuesIn(allPictures()),
                         [](const testing::TestParamInfo<ExpectedPicture>& info) { return testNameFor(info.param.path); });

// A digit that fails to load is left out, which shifts the later ones down. An index equals its
// digit only when all ten are present, so callers assert the count first.
std::vector<Picture> loadDigits() {
    std::vector<Picture> digits;
    for (int d = 0; d <= 9; ++d) {
        std::optional<Picture> p = loadPicture("Digits/" + std::to_string(d) + ".png");
        if (p) digits.push_back(std::move(*p));
    }
    return digits;
}

TEST(DigitPictures, AreAllDifferent) {
    const std::vector<Picture> digits = loadDigits();
    ASSERT_EQ(digits.size(), 10u);
    for (std::size_t a = 0; a < digits.size(); ++a) {
        for (std::size_t b = a + 1; b < digits.size(); ++b) {
            int differing = 0;
            // Alpha alone is compared, since the shape lies there and the visible colour is white
            // throughout. A difference above 128 discounts faint changes along smoothed edges.
            // Both pictures must be the same size, as one index serves both.
            for (std::size_t i = 3; i < digits[a].rgba.size(); i += 4) differing += std::abs(digits[a].rgba[i] - digits[b].rgba[i]) > 128;
            EXPECT_GT(differing, 200) << a << " and " << b << " look alike";
        }
    }
}

struct InkBox {
    int left, top, right, bottom;
};

// The edges are inclusive. The box starts inside out, with left at the width and right at -1, so
// the first inked pixel sets all four sides; a blank picture leaves right below left.
InkBox inkBox(const Picture& p) {
    InkBox box{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.alpha(x, y) > 0) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
}

TEST(DigitPictures, SitCentredAndFillMostOfTheHeight) {
    const std::vector<Picture> digits = loadDigits();
    ASSERT_EQ(digits.size(), 10u);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const InkBox box = inkBox(digits[d]);
        ASSERT_GE(box.right, box.left) << d;
        // Pixels 0 to 127 have their middle at 63.5: ink from column 40 to 87 is exactly centred.
        EXPECT_NEAR((box.left + box.right) / 2.0, 63.5, 2.0) << "digit " << d;
        EXPECT_NEAR((box.top + box.bottom) / 2.0, 63.5, 2.0) << "digit " << d;
        // The edges are inclusive, so the difference is one less than the rows covered: between 66
        // and 124 of the 128 rows pass.
        EXPECT_GT(box.bottom - box.top, 64) << "digit " << d;
        EXPECT_LT(box.bottom - box.top, 124) << "digit " << d;
    }
}

// An arrow's head is its widest cross-section, so that slice must lie on the side it points to.
struct ArrowCase {
    const char* path;
    // Either dx or dy is zero. Picture rows count downwards, so up is -1 in dy.
    int dx;
    int dy;
};

void PrintTo(const ArrowCase& a, std::ostream* os) { *os << a.path; }

class ArrowPicture : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowPicture, HeadLiesOnTheSideItPointsTo) {
    const std::optional<Picture> p = loadPicture(GetParam().path);
    ASSERT_TRUE(p.has_value());
    const bool horizontal = GetParam().dx != 0;
    int widestAt = 0;
    long widest = -1;
    // Slices run across the arrow's axis: columns for left and right, rows for up and down.
    // Swapping the coordinates with the same loop bounds relies on the picture being square.
    for (int i = 0; i < p->width; ++i) {
        long ink = 0;
        for (int j = 0; j < p->height; ++j) ink += horizontal ? p->alpha(i, j) : p->alpha(j, i);
        // Starting from -1 lets the first slice win even without ink, and the strict comparison
        // keeps the earliest of equally wide slices.
        if (ink > widest) {
            widest = ink;
            widestAt = i;
        }
    }
    const int direction = horizontal ? GetParam().dx : GetParam().dy;
    // For the left arrow, a widest column of 40 gives (40 - 64) * -1 = 24, which passes; column 90
    // would give -26. A widest slice in the very middle gives 0 and fails.
    EXPECT_GT((widestAt - p->width / 2) * direction, 0) << "widest slice at " << widestAt;
}

INSTANTIATE_TEST_SUITE_P(FourWays, ArrowPicture,
                         testing::Values(ArrowCase{"ArrowLeft.png", -1, 0}, ArrowCase{"ArrowRight.png", 1, 0},
                                         ArrowCase{"ArrowUp.png", 0, -1}, ArrowCase{"ArrowDown.png", 0, 1}),
                         [](const testing::TestParamInfo<ArrowCase>& info) { return testNameFor(info.param.path); });

// ---- distance shapes ------------------------------------------------------------------------------

struct DistanceCase {
    hm::assetgen::Vec point;
    double expected;
};

TEST(DistanceShapes, PolygonDistanceIsSignedAndExact) {
    const std::vector<hm::assetgen::Vec> square{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    // Negative inside, positive outside, measured to the nearest point of the outline. (5, 0) is 5
    // short of the right side, and (13, 14) is 3 and 4 beyond a corner, hence 5.
    const DistanceCase cases[] = {{{0, 0}, -10.0}, {{5, 0}, -5.0}, {{15, 0}, 5.0}, {{0, -13}, 3.0}, {{13, 14}, 5.0}};
    for (const DistanceCase& c : cases)
        EXPECT_NEAR(hm::assetgen::sdf::polygon(c.point, square), c.expected, 1e-9) << c.point.x << "," << c.point.y;
}

// Box of half-extent 20 x 10 with radius 5: its top-right corner is a circle of radius 5 at (15, 5).
TEST(DistanceShapes, RoundedBoxFollowsItsEdgesAndCornerCircles) {
    // (20, 5) is where the straight side meets the corner circle, so its distance is 0. (26, 18)
    // lies 11 and 13 from the circle's centre, about 17.03, less the radius of 5. Its mirror image
    // checks that the opposite corner is treated alike.
    const DistanceCase cases[] = {
        {{0, 0}, -10.0}, {{30, 0}, 10.0}, {{20, 5}, 0.0}, {{26, 18}, std::hypot(11.0, 13.0) - 5.0}, {{-26, -18}, std::hypot(11.0, 13.0) - 5.0}};
    for (const DistanceCase& c : cases)
        EXPECT_NEAR(hm::assetgen::sdf::roundedBox(c.point, {0, 0}, {20, 10}, 5), c.expected, 1e-9) << c.point.x << "," << c.point.y;
}

}  // namespace
