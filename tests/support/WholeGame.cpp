/*
 * Plays a whole round, from the title through the meal, the photo and a mini game back to the
 * title. The round is a list of named steps that playSteps runs in order, stopping at the first
 * failure. Each step starts on the screen that the one before it has left, so their order matters.
 * The round number varies the type, the machine and the free game.
 */
#include "tests/support/WholeGame.h"

#include "Classes/Depends/TaskItemController.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "tests/support/CookingPlayer.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/EatingPlayer.h"
#include "tests/support/MiniGamePlayer.h"
#include "tests/support/SelectionPlayer.h"

using namespace std::chrono_literals;

namespace {

constexpr int kMachines = 4;
constexpr int kMiniGames = 3;

// The name completes the sentence "cannot ... on ...", so it is worded as an action.
struct Step {
    const char* name;
    std::function<bool()> play;
};

testing::AssertionResult playSteps(ScriptedGame& game, std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        // The screen is read after the failure, so the message tells where the game got stuck.
        if (!step.play())
            return testing::AssertionFailure() << "cannot " << step.name << " on '" << game.screen() << "'";
        game.screenshot(); // Nothing is drawn otherwise.
    }
    return testing::AssertionSuccess();
}

bool reach(ScriptedGame& game, const std::string& screen)
{
    // 30 seconds leave room for loading and for the animations between screens.
    return game.waitUntil([&] { return game.screen() == screen; }, 30s);
}

/// Lets the picture come in before it is tapped.
bool tapAfter(ScriptedGame& game, ScriptedGame::Seconds time, const std::string& picture)
{
    game.wait(time);
    const auto shown = game.find(picture);
    if (shown)
        game.tap(shown->box.centre());
    return shown.has_value();
}

int typeOfRound(int round)
{
    // Starts at the round's own type and climbs to the first unlocked one: if round 2 finds type 2
    // locked and type 3 open, it takes 3. The search does not wrap, so an unlocked type must exist
    // at or after the start.
    int type = round % static_cast<int>(CHOOSE_HOTDOG_PATH.size());
    while (!TaskItemController::getInstance()->isItemTaskUnLocked("hotDog", type))
        ++type;
    return type;
}

bool cook(ScriptedGame& game)
{
    // The number of steps depends on the recipe, so it plays on until the screen is no cooking
    // step. Ending anywhere but at the decorating counts as a failure.
    while (isCookingStep(game.screen())) {
        if (!playCookingStep(game))
            return false;
    }
    return game.screen() == "decorate";
}

bool openMiniGame(ScriptedGame& game, int round)
{
    for (int gift = 0; gift < std::ssize(itemSelect); ++gift) {
        // Only the first gift not yet won is tried. If it cannot be opened the step fails, and no
        // free game is tried instead.
        if (!isGiftWon(gift))
            return reach(game, "gifts") && openGift(game, gift);
    }
    // Icons count from 1, so rounds 0, 1, 2 and 3 open icons 1, 2, 3 and 1.
    return reach(game, "games") && openFreeGame(game, 1 + round % kMiniGames);
}

} // namespace

testing::AssertionResult playWholeGame(ScriptedGame& game, int round)
{
    // Kept apart from the last steps, so that winAndGoHome can also be used by itself from the
    // eating screen.
    const auto meal = playSteps(
        game,
        {{"reach the title", [&] { return reach(game, "home"); }},
         {"start",
          [&] { return tapAfter(game, 4s, "images/home/home_btn_play.png") && reach(game, "types"); }},
         {"pick a type", [&] { return pickHotDog(game, typeOfRound(round)); }},
         {"pick a machine", [&] { return pickMachine(game, MachineType::STOVE + round % kMachines); }},
         {"cook", [&] { return cook(game); }},
         {"decorate", [&] { return decorateHotDog(game); }},
         {"serve", [&] { return finishDecorating(game); }},
         {"eat", [&] { return eatUp(game); }},
         {"save a photo", [&] { return takePhoto(game, "Your photo has been saved to your album!"); }}});
    // A failed meal is returned as it is, which keeps the name of its step in the message.
    return meal ? winAndGoHome(game, round) : meal;
}

bool takePhoto(ScriptedGame& game, const std::string& notice)
{
    // The notice must show before OK is tapped. The waits give each pop-up time to come in, and
    // the last tap closes the album.
    return tapAfter(game, 1s, "images/button/btn_share.png") &&
           tapAfter(game, 1s, "images/button/album_btn_album.png") &&
           game.waitUntil([&] { return game.shows(notice); }, 1s) &&
           tapAfter(game, 0s, "images/dialog/popup_btn_ok.png") &&
           tapAfter(game, 1s, "images/button/album_btn_close.png");
}

testing::AssertionResult winAndGoHome(ScriptedGame& game, int round)
{
    return playSteps(
        game, {{"go on", [&] { return tapAfter(game, 1s, "images/button/btn_next.png"); }},
               {"open a mini game", [&] { return openMiniGame(game, round); }},
               {"win", [&] { return winMiniGame(game); }},
               {"leave the win dialog", [&] { return leaveWinDialog(game, AfterWin::Next); }},
               {"ask to start over", [&] { return tapAfter(game, 0s, "images/button/btn_home.png"); }},
               {"go home", [&] {
                    // The tap on yes only starts the way back; the step is done when the title is
                    // reached.
                    return tapAfter(game, 0s, "images/dialog/popup_btn_yes.png") && reach(game, "home");
                }}});
}
