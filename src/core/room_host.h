// What a room asks of the scene that plays it: the level number, the heads-up buttons the
// hero switches off while it walks, and the end of the level. The game scene's root answers;
// a room loaded on its own (tools, tests, the tutorial's hero) has no host and skips these calls.
#pragma once

namespace hollowmere {

class RoomHost {
public:
    virtual ~RoomHost() = default;

    // 0 is the tutorial, 1-10 the basic pack, 11-20 the extra pack.
    virtual int level() const = 0;

    // The heads-up buttons: all on (return only with a way back), or all off.
    virtual void EnableHud() = 0;
    virtual void DisableHud() = 0;
    // Dims the turn indicator while a drag turns the view, lightens it again on release.
    virtual void SetHudRotatable(bool dragging) = 0;

    // Records the level as done, drops its saved room and photos, shows the complete panel.
    virtual void LevelCompleted(int level) = 0;
};

}  // namespace hollowmere
