/*
 * Drives the game onward from whatever screen it is on, using the players for cooking, decorating,
 * eating, selecting and mini games. settle clears what lies over a screen; after that makeMove
 * makes a single move, and carryForward does the screen's whole task and checks where it leads.
 * Random choices come from one seeded generator, so the order of draws is part of what a seed
 * reproduces. Waiting is limited in game time, so a stuck screen gives false instead of an endless
 * loop.
 */
#include "tests/support/ForwardPlayer.h"

#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/platform/AdLoadingLayerBase.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"
#include "tests/support/CookingPlayer.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/EatingPlayer.h"
#include "tests/support/MiniGamePlayer.h"
#include "tests/support/SelectionPlayer.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Long enough for a dialog that has been answered to close.
constexpr auto kPause = 0.3s;
constexpr auto kLongestSettling = 20s;
constexpr auto kLongestScreen = 120s;
/// Well short of a game's own time, so that running out of it cannot pass for progress.
constexpr auto kLongestWithoutScore = 40s;
constexpr int kItemsOnFirstPage = 3;
constexpr const char* kNextButton = "images/button/btn_next.png";

// The screens that may follow each one; arriving anywhere else is a failure. Decorating and the
// mini games have no entry because carryForward handles them apart, and the entry for eating is
// read by eatTwice.
const std::map<std::string, std::vector<std::string>> kNextScreens{
    {"loading", {"home"}},
    {"home", {"types"}},
    {"favourites", {"home"}},
    {"types", {"machines"}},
    {"machines", {"stove", "oven", "grill", "roller"}},
    {"stove", {"toast"}},
    {"oven", {"toast"}},
    {"grill", {"toast"}},
    {"roller", {"toast"}},
    {"toast", {"cut"}},
    {"cut", {"decorate"}},
    {"eat", {"gifts", "games"}},
    {"gifts", {"balloons", "market", "cards"}},
    {"games", {"balloons", "market", "cards"}},
};

bool isUnlocked(const std::string& category, int index)
{
    return TaskItemController::getInstance()->isItemTaskUnLocked(category, index);
}

} // namespace

bool ForwardPlayer::tapIfShown(const std::string& picture)
{
    const auto shown = game_.find(picture);
    if (shown)
        game_.tap(shown->box.centre());
    return shown.has_value();
}

/// False when nothing is in the way.
bool ForwardPlayer::clearObstacle()
{
    // Stops at the first match, so one call makes at most one tap. A fade or a waiting ad counts
    // as an obstacle without a tap, which leaves settle to wait it out.
    return game_.screen().empty() || AdLoadingLayerBase::isWaiting() || tapIfShown("images/gift/popup.png") ||
           tapIfShown("images/dialog/popup_btn_no.png") || tapIfShown("images/dialog/popup_btn_ok.png") ||
           tapIfShown("images/button/album_btn_close.png");
}

bool ForwardPlayer::settle()
{
    // Waits before each look, so a dialog answered in one round has time to close before the next.
    // The screen counts as clear only when a look finds nothing.
    for (const auto limit = game_.elapsed() + kLongestSettling; game_.elapsed() < limit;) {
        game_.wait(kPause);
        if (!clearObstacle())
            return true;
    }
    return false;
}

void ForwardPlayer::makeMove()
{
    // Results are dropped on purpose, as a move that came to nothing is simply followed by
    // another. A screen with no branch, or an empty name during a fade, just lets time pass.
    // below(n) gives 0 to n - 1, so 1 + below(3) is 1, 2 or 3.
    const std::string screen = game_.screen();
    if (isCookingStep(screen))
        makeCookingMove(game_);
    else if (isMiniGame(screen))
        makeMiniGameMove(game_);
    else if (screen == "eat")
        makeEatingMove(game_);
    else if (screen == "home")
        tapIfShown("images/home/home_btn_play.png");
    else if (screen == "favourites")
        tapIfShown("images/button/btn_back@2x.png");
    else if (screen == "types")
        pickUnlockedHotDog();
    else if (screen == "machines")
        std::ignore = pickMachine(game_, MachineType::STOVE + below(MachineType::HOT_DOG_MACHINE));
    else if (screen == "decorate")
        placeItem();
    else if (screen == "gifts")
        pickGift();
    else if (screen == "games")
        std::ignore = openFreeGame(game_, 1 + below(3));
    game_.wait(0.1s);
}

void ForwardPlayer::pickUnlockedHotDog()
{
    // May draw a locked hot dog, in which case nothing is tapped and a later move draws again.
    const int type = below(CHOOSE_HOTDOG_PATH.size());
    if (isUnlocked("hotDog", type))
        std::ignore = pickHotDog(game_, type);
}

void ForwardPlayer::pickGift()
{
    std::ignore = openGift(game_, below(itemSelect.size()));
}

/// True when one more of the item lies on the table. A sauce or a side dish does not count.
bool ForwardPlayer::placeItem()
{
    const int category = below(DEC_ITEM.size());
    const int index = below(kItemsOnFirstPage);
    // Counts copies because the same item may lie there already, which would satisfy addDecoration
    // by itself. With two flags on the table, success means three afterwards.
    const auto count = [&] {
        return std::ranges::count(game_.shown(), decorationPicture(category, index),
                                  &ScriptedGame::Shown::picture);
    };
    const auto before = count();
    // The lock is checked first, so a locked item is never tapped.
    return isUnlocked(DEC_ITEM.at(category), index) && addDecoration(game_, category, index) &&
           count() > before;
}

// Expects settle to have succeeded just before, as most branches look for their buttons at once.
bool ForwardPlayer::carryForward()
{
    const std::string screen = game_.screen();
    if (isMiniGame(screen))
        return scoreOrLeave();
    if (screen == "decorate")
        return decorateAndServe();
    if (screen == "eat")
        return eatTwice();
    // Must come before the table lookup: with every item unlocked, picking gifts would only use up
    // the time limit.
    if (screen == "gifts" && TaskItemController::getInstance()->isAllTaskItemUnlock())
        return leaveEmptyGiftScreen();
    return kNextScreens.contains(screen) && reach(kNextScreens.at(screen));
}

bool ForwardPlayer::reach(const std::vector<std::string>& screens)
{
    const std::string start = game_.screen();
    for (const auto limit = game_.elapsed() + kLongestScreen; game_.elapsed() < limit; makeMove()) {
        // The first named screen other than the starting one decides, right or wrong. Empty names
        // are passed over because they belong to the fade.
        if (!game_.screen().empty() && game_.screen() != start)
            return std::ranges::count(screens, game_.screen()) > 0;
    }
    return false;
}

/// Giving up on a replay for the last gift leads here, where only the buttons are left.
bool ForwardPlayer::leaveEmptyGiftScreen()
{
    // The home button asks for confirmation, so the yes must be tapped too before the title can
    // come.
    if (!tapIfShown("images/button/btn_home.png") || !tapIfShown("images/dialog/popup_btn_yes.png"))
        return false;
    return game_.waitUntil([this] { return game_.screen() == "home"; }, kLongestSettling);
}

bool ForwardPlayer::decorateAndServe()
{
    // A locked pick returns without any time passing, so the frame after each try keeps the clock
    // moving towards the limit.
    for (const auto limit = game_.elapsed() + kLongestScreen; game_.elapsed() < limit; game_.frame()) {
        if (placeItem())
            return finishDecorating(game_);
    }
    return false;
}

/// Eats up, gets another hot dog that takes bites, and goes on.
bool ForwardPlayer::eatTwice()
{
    if (!eatUp(game_))
        return false;
    game_.wait(1s); // The button may still be on its way.
    if (!tapIfShown("images/dec/eat again.png"))
        return false;
    game_.wait(kPause);
    // The second hot dog only has to take bites, not be eaten up. Next then leads through a fade
    // and perhaps a dialog, so settle must run before the screen's name is compared.
    return startEatingChallenge(game_) && tapIfShown(kNextButton) && settle() &&
           std::ranges::count(kNextScreens.at("eat"), game_.screen()) > 0;
}

bool ForwardPlayer::scoreOrLeave()
{
    for (const auto limit = game_.elapsed() + kLongestWithoutScore; game_.elapsed() < limit;) {
        if (showsWinDialog(game_) || showsFailDialog(game_)) {
            // Settling may already have led out of the mini game, and then nothing is left to
            // leave. If it is still on, the win dialog's way to the next one is taken.
            const bool left =
                settle() && (!isMiniGame(game_.screen()) || leaveWinDialog(game_, AfterWin::Next));
            // A finished game cannot score any more, so success now depends on the screen that
            // follows. That may be another mini game, which calls this method again.
            return left && carryForward();
        }
        if (makeMiniGameMove(game_))
            return true;
    }
    return false;
}
