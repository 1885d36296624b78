// Photos in the game scene: the camera button writes the frame to the level's folder with a
// flash, the gallery pages and deletes, the count follows the readable photos, a level holds
// twenty, names never collide, and the folder goes on a fresh start and on completion but
// stays, in creation order, when the level is continued.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panels/game_photos_controller.h"
#include "panels/photo_files.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "platform/ui/ui_text.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

namespace fs = std::filesystem;

// Writes a one-pixel photo and waits until the file system's clock has moved past its
// creation time, so the next file is created later.
void WritePhoto(const std::string& dataDir, const std::string& name) {
    // The storage calls take paths relative to the data directory, while SavePng is handed the
    // full path, so both forms are needed for the one photo.
    std::string relative = "1/" + name;
    platform::SavePng(dataDir + "/" + relative, platform::Image{1, 1, {200, 10, 10, 255}});
    double created = platform::FileCreationTime(relative).value_or(0);
    // The probe must be strictly later, because two photos with equal creation times would leave
    // their order in the gallery undecided. Should the photo's time be unreadable it counts as 0,
    // and the first probe with a real time ends the loop.
    while (true) {
        platform::WriteFile("clock-probe", {1});
        if (platform::FileCreationTime("clock-probe").value_or(0) > created) break;
    }
    // The probe lies beside folder "1" and not in it, so it is never counted as a photo.
    platform::DeleteFile("clock-probe");
}

// Each test first builds the game through StartFresh, ContinueWith or by hand. The helpers below
// dereference it, and it is null until then.
class Photos : public ::testing::Test {
protected:
    // The level continued with these photos already on disk, written in this order.
    void ContinueWith(const std::vector<std::string>& names) {
        // The final false holds back the start of the level until the first Step, which leaves
        // time to put photos on disk.
        game = std::make_unique<Walkthrough>(1, Walkthrough::kWidth, Walkthrough::kHeight, false);
        for (const std::string& name : names) WritePhoto(game->dataDir(), name);
        // The flag must be up before the first Step. That step starts the level, and a fresh start
        // would remove the folder with the photos just written.
        GameManager::isLoad = true;
        game->Step();
        game->WaitForFadeIn();
        // The flag is static and outlives this game, so it is lowered again for the tests that
        // expect a fresh start.
        GameManager::isLoad = false;
    }
    void StartFresh() { game = std::make_unique<Walkthrough>(); }

    GamePhotosController& gallery() const { return *game->manager().gamePhotosController; }
    // Reads the label on the button and not the controller's list, so the tests check the number
    // the player sees.
    std::string Count() const { return game->Get<platform::UiText>("Photos Button/Photo/Count")->text; }
    std::string Title() const { return game->Get<platform::UiText>("Photos Panel/Title")->text; }
    bool Shown(const std::string& path) const { return game->Find(path)->activeInHierarchy(); }
    // Files asks the disk and GalleryNames asks the controller's list. Tests use both because a
    // photo has to appear in, and vanish from, the two together.
    std::vector<std::string> Files() const { return platform::ListFiles("1", "*.png"); }
    std::vector<std::string> GalleryNames() const {
        std::vector<std::string> names;
        for (const PathPhotoStruct& p : gallery().photos) names.push_back(fs::path(p.filePath).filename().string());
        return names;
    }
    void WaitForFlash() {
        // The limit of 200 lies well above the 51 to 89 steps that the camera test accepts for a
        // flash.
        game->StepUntil([&] { return !gallery().blinkShown(); }, "the flash to end", 200);
    }

    std::unique_ptr<Walkthrough> game;
};

TEST_F(Photos, WithNoPhotosTheGalleryOpensNothingAndTheCountIsZero) {
    StartFresh();
    EXPECT_EQ(Count(), "0");
    game->TapButton("Photos Button");
    EXPECT_FALSE(gallery().panelShown());
    EXPECT_FALSE(game->hero().isPaused);
}

TEST_F(Photos, TheCameraButtonWritesAnOpaquePhotoWithAFlash) {
    StartFresh();
    game->TapButton("Camera Button");
    // An assertion that stops the test, since Files()[0] is indexed further down.
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(gallery().photos.size(), 1u);
    EXPECT_TRUE(gallery().blinkShown());
    EXPECT_TRUE(game->hero().isPaused);
    // While the flash runs, the back key must neither cut it short nor open the pause panel.
    game->PressBack();
    EXPECT_TRUE(gallery().blinkShown()) << "the back key waits for the flash";
    EXPECT_FALSE(game->manager().gamePausedController->panelShown());
    int frames = game->StepUntil([&] { return !gallery().blinkShown(); }, "the flash to end", 200);
    EXPECT_GT(frames, 50);
    EXPECT_LT(frames, 90);
    EXPECT_FALSE(game->hero().isPaused);
    EXPECT_EQ(Count(), "1");

    std::optional<platform::Image> photo = platform::LoadPng(game->dataDir() + "/1/" + Files()[0]);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, Walkthrough::kWidth);
    EXPECT_EQ(photo->height, Walkthrough::kHeight);
    // Pixels are four bytes in the order red, green, blue, alpha, so index 3 is the alpha of the
    // first pixel.
    EXPECT_EQ(photo->rgba[3], 255);
    // "2026-12-24_15-04-05.png": the date and time in one fixed form, whatever the locale.
    EXPECT_EQ(Files()[0].size(), std::string("2026-12-24_15-04-05.png").size());
    // With the year at 0 to 3, the first dash falls at 4. Month, dash and day fill 5 to 9, which
    // puts the underscore at 10.
    EXPECT_EQ(Files()[0][4], '-');
    EXPECT_EQ(Files()[0][10], '_');
}

TEST_F(Photos, NamesTakenInTheSameSecondGetANumberAndEveryEntryCanBeDeleted) {
    StartFresh();
    // One fixed moment for all three calls makes the clash certain. The expected names are built
    // from the first one, so the local time zone does not matter.
    std::time_t moment = 1798200000;
    std::string first = PhotoFiles::FreeName(1, moment);
    // The file has to exist before the next call, because a name counts as taken only once it is
    // on disk.
    platform::WriteFile(first, {1});
    std::string second = PhotoFiles::FreeName(1, moment);
    platform::WriteFile(second, {1});
    // Cutting four characters removes ".png", so a name ending in "15-04-05.png" becomes one
    // ending in "15-04-05_2.png".
    EXPECT_EQ(second, first.substr(0, first.size() - 4) + "_2.png");
    EXPECT_EQ(PhotoFiles::FreeName(1, moment), first.substr(0, first.size() - 4) + "_3.png");
    // Clears the one-byte files, which would otherwise be counted with the three photos taken
    // next.
    platform::RemoveDir("1");

    // Three taps while the flash runs: three files, three entries.
    for (int i = 0; i < 3; ++i) game->TapButton("Camera Button");
    EXPECT_EQ(Files().size(), 3u);
    EXPECT_EQ(gallery().photos.size(), 3u);
    WaitForFlash();
    game->TapButton("Photos Button");
    // Each delete leaves the panel open on a remaining photo, so the same button works three
    // times. The third delete empties the list and closes the panel.
    for (int i = 0; i < 3; ++i) game->TapButton("Photos Panel/Delete Button");
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(gallery().photos.empty());
    EXPECT_FALSE(gallery().panelShown());
}

TEST_F(Photos, TheGalleryPagesAndDeletesTheLastAndTheOnlyPhoto) {
    // The order c, a, b is neither rising nor falling by name, so a list sorted by name would fail
    // the checks below.
    ContinueWith({"c.png", "a.png", "b.png"});
    EXPECT_EQ(Count(), "3");
    game->TapButton("Photos Button");
    EXPECT_TRUE(gallery().panelShown());
    EXPECT_TRUE(game->hero().isPaused);
    EXPECT_EQ(Title(), "PHOTOS (1/3)");
    EXPECT_FALSE(Shown("Photos Panel/Prev Button"));
    EXPECT_TRUE(Shown("Photos Panel/Next Button"));
    game->TapButton("Photos Panel/Next Button");
    game->TapButton("Photos Panel/Next Button");
    EXPECT_EQ(Title(), "PHOTOS (3/3)");
    EXPECT_TRUE(Shown("Photos Panel/Prev Button"));
    EXPECT_FALSE(Shown("Photos Panel/Next Button"));

    game->TapButton("Photos Panel/Delete Button");  // the last: the view moves to the new last
    EXPECT_EQ(Title(), "PHOTOS (2/2)");
    EXPECT_EQ(GalleryNames(), (std::vector<std::string>{"c.png", "a.png"}));
    EXPECT_EQ(Count(), "2");
    // From 2/2 this goes back to "c.png", and deleting it leaves "a.png" as 1/1.
    game->TapButton("Photos Panel/Prev Button");
    game->TapButton("Photos Panel/Delete Button");
    EXPECT_EQ(Title(), "PHOTOS (1/1)");
    EXPECT_EQ(GalleryNames(), (std::vector<std::string>{"a.png"}));
    game->TapButton("Photos Panel/Delete Button");  // the only one: the gallery closes
    EXPECT_FALSE(gallery().panelShown());
    EXPECT_FALSE(game->hero().isPaused);
    EXPECT_EQ(Count(), "0");
    EXPECT_TRUE(Files().empty());
}

TEST_F(Photos, ContinuingKeepsThePhotosInCreationOrderAndTheBackKeyClosesTheGallery) {
    ContinueWith({"z.png", "m.png", "a.png"});
    EXPECT_EQ(GalleryNames(), (std::vector<std::string>{"z.png", "m.png", "a.png"}));
    game->TapButton("Photos Button");
    // One press closes the gallery and is used up by that; the pause panel must not open from the
    // same press.
    game->PressBack();
    EXPECT_FALSE(gallery().panelShown());
    EXPECT_FALSE(game->manager().gamePausedController->panelShown());
}

TEST_F(Photos, TheTwentyFirstPhotoIsRefused) {
    std::vector<std::string> twenty;
    // Numbers from 100 give the names p100 to p119, all of one length, so name order and creation
    // order agree.
    for (int i = 0; i < PhotoFiles::kMaxPhotos; ++i) twenty.push_back("p" + std::to_string(100 + i) + ".png");
    ContinueWith(twenty);
    EXPECT_EQ(Count(), "20");
    game->TapButton("Camera Button");
    // Two steps give a flash the chance to begin before the checks that there is none.
    game->Step(2);
    EXPECT_EQ(Files().size(), 20u);
    EXPECT_FALSE(gallery().blinkShown());
    EXPECT_FALSE(game->hero().isPaused);
}

TEST_F(Photos, AFreshStartAndTheLevelsEndRemoveTheFolder) {
    game = std::make_unique<Walkthrough>(1, Walkthrough::kWidth, Walkthrough::kHeight, false);
    // Written before the first Step, so that the start of the level finds an old photo to remove.
    WritePhoto(game->dataDir(), "old.png");
    game->Step();  // a fresh start of the level
    game->WaitForFadeIn();
    EXPECT_FALSE(fs::exists(game->dataDir() + "/1"));
    EXPECT_EQ(Count(), "0");

    game->TapButton("Camera Button");
    WaitForFlash();
    // Proves that the folder exists again, without which the last check would hold even if
    // completion removed nothing.
    ASSERT_EQ(Files().size(), 1u);
    game->manager().LevelCompleted(1);
    EXPECT_FALSE(fs::exists(game->dataDir() + "/1"));
}

TEST_F(Photos, APhotoThatCannotBeWrittenIsNotTaken) {
    StartFresh();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // tap. A plain file named "1" keeps a folder of that name from being made.
    std::ofstream(game->dataDir() + "/1") << "a file where the folder should be";
    game->TapButton("Camera Button");
    game->Step();
    EXPECT_TRUE(gallery().photos.empty());
    EXPECT_FALSE(gallery().blinkShown());
    EXPECT_FALSE(game->hero().isPaused);
    EXPECT_EQ(Count(), "0");
}

TEST_F(Photos, APhotoThatDoesNotReadBackIsDroppedAndNotListed) {
    StartFresh();
    ASSERT_TRUE(platform::WriteFile("1/garbled.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    // AddPhoto reports the failure and also deletes the file, which keeps the list and the folder
    // in step.
    EXPECT_FALSE(gallery().AddPhoto("1/garbled.png"));
    EXPECT_TRUE(gallery().photos.empty());
    EXPECT_FALSE(platform::FileExists("1/garbled.png")) << "nothing is left that the count could see";
}

}  // namespace
}  // namespace hollowmere::testing
