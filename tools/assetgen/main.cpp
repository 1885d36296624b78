// hm_assetgen <out>: synthesises every sound into <out>/Sounds and draws every picture into <out>/Pictures.
// Output is deterministic and a file is only rewritten when its bytes change, so repeated
// builds leave timestamps alone.
#include <cstdio>
#include <filesystem>
#include <string>

#include "file_output.h"
#include "pictures.h"
#include "sounds.h"
#include "wav_writer.h"

#ifndef HM_FONT_DIR
// Generates sounds, then icons, engine room pictures and digits, passing each encoded file to
// writeIfChanged and its result to one shared Tally. A failed write is reported and counted but
// does not stop the run; it only turns the exit code to 1 at the end. This path is the fallback
// when the build does not define a font folder.
#define HM_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

using namespace hm::assetgen;

struct Tally {
    int written = 0;
    int unchanged = 0;
    int failed = 0;

    void count(WriteResult result, const std::filesystem::path& path) {
        if (result == WriteResult::Written) ++written;
        if (result == WriteResult::Unchanged) ++unchanged;
        if (result == WriteResult::Failed) {
            ++failed;
            std::fprintf(stderr, "hm_assetgen: cannot write %s\n", path.string().c_str());
        }
    }
};

void writeSounds(const std::filesystem::path& folder, Tally& tally) {
    for (const NamedSound& sound : synthesiseSounds()) {
        // Sound names are bare stems, so the extension is added here; picture paths already carry
        // theirs.
        const std::filesystem::path path = folder / (sound.name + ".wav");
        tally.count(writeIfChanged(path, encodeWav(sound.samples)), path);
    }
}

void writePictures(const std::filesystem::path& folder, const std::vector<NamedPicture>& pictures, Tally& tally) {
    for (const NamedPicture& picture : pictures) {
        // The path may include a subfolder, as in Digits/7.png; writeIfChanged creates it.
        const std::filesystem::path path = folder / picture.path;
        tally.count(writeIfChanged(path, encodePng(picture.image)), path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hm_assetgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    Tally tally;
    writeSounds(out / "Sounds", tally);
    writePictures(out / "Pictures", drawIcons(), tally);
    writePictures(out / "Pictures", drawEngineRoomPictures(), tally);
    const auto digits = drawDigits(HM_FONT_DIR);
    // Without the font the run ends here with no summary, but the sounds and other pictures have
    // already been processed.
    if (!digits) {
        std::fprintf(stderr, "hm_assetgen: cannot render digits from %s/DejaVuSans-Bold.ttf\n", HM_FONT_DIR);
        return 1;
    }
    writePictures(out / "Pictures", *digits, tally);
    std::printf("hm_assetgen: %d written, %d unchanged\n", tally.written, tally.unchanged);
    // Exit code 2 is kept for wrong usage, so a build can tell it from failed output.
    return tally.failed == 0 ? 0 : 1;
}
