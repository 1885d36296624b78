// The root of the game scene: on its first frame it builds the level's room from its template,
// prepares the room (which creates the hero) and the panels in a fixed order, then lets the
// room's after-load objects settle. Every frame it answers the back key with one fixed chain
// of priorities. It also hosts the room: the hero reaches the HUD and the level's end through it.
#pragma once

#include <string>
#include <vector>

#include "core/room_host.h"
#include "platform/scene/component.h"

namespace platform {
class DirectionalLight;
}

namespace hollowmere {

class GameCompleteController;
class GameInventoryController;
class GameLoadingController;
class GameItemObtainedController;
class GameItemPreviewController;
class GameHintsController;
class GamePhotosController;
class GamePausedController;
class GameUIController;
class Hero;
class RoomController;

class GameManager : public platform::Component {
public:
    // Process-wide choice of level, kept across scene changes and never stored.
    static int level;    // 0 tutorial, 1-10 basic pack, 11-20 extra pack
    static bool isLoad;  // continue the level's saved game

    std::vector<platform::DirectionalLight*> directionalLights;  // the scene's three lamps
    GameUIController* gameUIController = nullptr;
    GamePausedController* gamePausedController = nullptr;
    GameHintsController* gameHintsController = nullptr;
    GamePhotosController* gamePhotosController = nullptr;
    GameInventoryController* gameInventoryController = nullptr;
    GameItemPreviewController* gameItemPreviewController = nullptr;
    GameItemObtainedController* gameItemObtainedController = nullptr;
    GameCompleteController* gameCompleteController = nullptr;
    GameLoadingController* gameLoadingController = nullptr;

    RoomController* roomController = nullptr;  // runtime, created at start-up

    // "Prefabs/Rooms/Room 3/room_3_controller" for level 3.
    static std::string RoomTemplatePath(int level);
    // Whether the level's room template is in the build.
    static bool LevelExists(int level);

    // The room's hero, or null before start-up.
    Hero* hero() const;

    // The end of the level's last chain: the completion panel takes over.
    void LevelCompleted(int completedLevel);
    bool levelCompleted() const { return levelCompleted_; }

    void OnFirstFrame() override;
    void OnDestroy() override;
    void Update() override;

private:
    // What the room asks of the scene, answered by the HUD and by this manager.
    class Host final : public RoomHost {
    public:
        explicit Host(GameManager& manager) : manager_(manager) {}
        int level() const override { return GameManager::level; }
        void EnableHud() override;
        void DisableHud() override;
        void SetHudRotatable(bool dragging) override;
        void LevelCompleted(int completedLevel) override { manager_.LevelCompleted(completedLevel); }

    private:
        GameManager& manager_;
    };

    // Start-up, in this order.
    void CreateRoom();
    void DropEarlierPhotos();
    void WireHero();
    void PreparePanels();
    void OpenRoom();
    void SettleAfterLoaders();
    void RecordLevel();

    // Back key: the first rule that matches acts, and no other.
    void AnswerBackKey();

    Host host_{*this};
    bool levelCompleted_ = false;
    bool started_ = false;
};

}  // namespace hollowmere
