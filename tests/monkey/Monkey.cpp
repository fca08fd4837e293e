#include "tests/monkey/Monkey.h"

#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"
#include "tests/support/CookingPlayer.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/MiniGamePlayer.h"

#include <algorithm>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kLongestBurst = 1000;
/// The hand is called off this many events after it has left the screen that it was sent to.
constexpr int kEventsAfterLeaving = 100;
/// Shown too briefly for keepTextures() to see it.
constexpr const char* kAdWaitPicture = "images/loading/loading_1136x768(1).jpg";

/// About how long it takes to play a screen to its end.
ScriptedGame::Seconds playingTime(const std::string& screen)
{
    if (isMiniGame(screen))
        return 70s;
    return isCookingStep(screen) || screen == "eat" ? 25s : 6s;
}

} // namespace

Monkey::Monkey(ScriptedGame& game, unsigned int seed)
    : game_(game), random_(seed), hand_(game, random_()), player_(game, random_())
{}

void Monkey::play(int events)
{
    textures_[kAdWaitPicture] = cache().texture(kAdWaitPicture);
    grantSomeGifts();
    for (int sent = 0; sent < events;) {
        if (sent > 0)
            goToNextScreen();
        sent += burst(std::min(events - sent, 1 + below(sent > 0 ? kLongestBurst : kEventsAfterLeaving)));
        check();
    }
}

/// None, all, or some.
void Monkey::grantSomeGifts()
{
    const int share = below(4);
    for (int gift = 0; gift < std::ssize(itemSelect); ++gift) {
        if (below(3) < share)
            require(game_.grantGift(gift), "a gift cannot be granted");
    }
}

/// Every screen gets its turn. In between, the game goes on from where it is, with its history.
void Monkey::goToNextScreen()
{
    if (below(4) > 0) {
        if (screensToVisit_.empty()) {
            screensToVisit_ = ScriptedGame::screenNames();
            // The two that have the most to them get more turns.
            screensToVisit_.insert(screensToVisit_.end(), {"decorate", "eat", "eat"});
            std::ranges::shuffle(screensToVisit_, random_);
        }
        enter(screensToVisit_.back());
        screensToVisit_.pop_back();
    }
    if (below(4) > 0)
        playPartOfScreen();
}

void Monkey::enter(const std::string& screen)
{
    if (screen == "eat") {
        enter("decorate");
        require(player_.settle() && player_.carryForward(), "dead end on the way to eating");
        return;
    }
    require(game_.enter(screen), "cannot enter " + screen);
}

void Monkey::playPartOfScreen()
{
    require(player_.settle(), "the screen does not come clear");
    const std::string screen = game_.screen();
    const bool dawdles = below(4) == 0;
    const auto end = game_.elapsed() + playingTime(screen) * below(dawdles ? 40 : 100) / 100;
    // The next button is left to the hand.
    while (game_.elapsed() < end && game_.screen() == screen &&
           !(isCookingStep(screen) && game_.shows("images/button/btn_next.png")) &&
           !(isMiniGame(screen) && showsWinDialog(game_)))
        player_.makeMove();
    if (dawdles) // Food burns, and time runs out.
        game_.wait(playingTime(screen) * (50 + below(70)) / 100);
    if (const auto share = game_.find("images/button/btn_share.png"); share && below(3) == 0)
        game_.tap(share->box.centre());
    keepTextures();
}

int Monkey::burst(int events)
{
    std::string first;
    std::string latest;
    int sent = 0;
    for (int strayed = 0; sent < events && strayed < kEventsAfterLeaving; ++sent) {
        const std::string screen = game_.screen();
        if (std::exchange(latest, screen) != screen)
            keepTextures();
        if (first.empty())
            first = screen;
        strayed += !screen.empty() && screen != first;
        ++eventsByScreen_[screen];
        hand_.act();
    }
    require(game_.draw() == 0, "GL error");
    keepTextures();
    hand_.letGo();
    return sent;
}

/// Decoding the same pictures again for every screen would take most of the run's time.
void Monkey::keepTextures()
{
    director().runningScene()->forEachInDrawingOrder([this](Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->texture())
            textures_[sprite->texture()->name()] = sprite->texture();
    });
}

void Monkey::check()
{
    require(!game_.hasQuit(), "the game has quit unasked");
    require(player_.settle(), "the screen does not come clear");
    const std::string screen = game_.screen();
    checkAssetsAndSound(isCookingStep(screen));
    require(player_.carryForward(), "dead end, starting from " + screen);
    checkAssetsAndSound(false);
    keepTextures();
    require(game_.draw() == 0, "GL error");
}

void Monkey::checkAssetsAndSound(bool mayLoop)
{
    for (const std::string& asset : game_.missingAssets())
        require(false, "missing asset " + asset);
    for (const std::string& sound : audio().loopingEffects())
        require(mayLoop, sound + " is left playing");
    game_.takeSounds();
}

void Monkey::require(bool holds, const std::string& complaint) const
{
    if (!holds)
        throw std::runtime_error(format("%s (on '%s' after %.2f s)", complaint.c_str(),
                                        game_.screen().c_str(), game_.elapsed().count()));
}
