#pragma once

#include "engine/graphics/Texture.h"
#include "tests/monkey/RandomHand.h"
#include "tests/support/ForwardPlayer.h"

#include <map>

/// Tries to break the game. It goes to a screen, plays a part of it properly, lets a RandomHand loose for a
/// burst of events, and checks that all is well and that the game can still be carried forward.
class Monkey {
public:
    Monkey(ScriptedGame& game, unsigned int seed);

    /// Throws std::runtime_error at the first thing that is wrong.
    void play(int events);

    /// How many events each screen has had; the empty name stands for fades.
    const std::map<std::string, int>& eventsByScreen() const { return eventsByScreen_; }

private:
    void grantSomeGifts();
    void goToNextScreen();
    void enter(const std::string& screen);
    void playPartOfScreen();
    /// Gives the number of events sent, which may be fewer.
    int burst(int events);
    void keepTextures();
    void check();
    void checkAssetsAndSound(bool mayLoop);
    void require(bool holds, const std::string& complaint) const;
    int below(std::size_t count) { return static_cast<int>(random_() % count); }

    ScriptedGame& game_;
    std::mt19937 random_;
    RandomHand hand_;
    ForwardPlayer player_;
    std::vector<std::string> screensToVisit_;
    std::map<std::string, int> eventsByScreen_;
    std::map<std::string, engine::Ref<engine::Texture>> textures_;
};
