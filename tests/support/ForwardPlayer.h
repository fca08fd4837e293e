#pragma once

#include "tools/drive/ScriptedGame.h"

#include <random>

/// Plays on from any screen in any state, by touches. The game must be in the foreground, with no finger
/// down.
class ForwardPlayer {
public:
    /// The seed settles its choices: the hot dog, the machine, the decorations, the gift.
    ForwardPlayer(ScriptedGame& game, unsigned int seed) : game_(game), random_(seed) {}

    /// Waits out fades and ads, says no to dialogs and closes the photo. False when no screen comes clear.
    [[nodiscard]] bool settle();

    /// Makes one move forward on a settled screen, or lets a moment pass.
    void makeMove();

    /// Does what the settled screen is for, and goes on to the next; in a mini game, scoring is enough.
    /// False at a dead end.
    [[nodiscard]] bool carryForward();

private:
    bool clearObstacle();
    bool tapIfShown(const std::string& picture);
    bool reach(const std::vector<std::string>& screens);
    bool placeItem();
    bool leaveEmptyGiftScreen();
    bool decorateAndServe();
    bool eatTwice();
    bool scoreOrLeave();
    void pickUnlockedHotDog();
    void pickGift();
    int below(std::size_t count) { return static_cast<int>(random_() % count); }

    ScriptedGame& game_;
    std::mt19937 random_;
};
