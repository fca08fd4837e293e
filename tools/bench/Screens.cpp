/*
 * Lists the game's screens and plays them, through a ScriptedGame, to a moment worth measuring. A
 * visit empties the scene, runs the screen's preparation and clears the texture cache, then opens
 * the screen and waits until the game reports its name. The functions for the busiest moment count
 * on the screen being open already, and several end with a dialog on top. A step that goes wrong
 * throws through require(), which keeps a figure from being taken in the wrong state.
 */
#include "tools/bench/Screens.h"

#include "Classes/Depends/kit/Effects.h"
#include "Classes/SceneManager.h"
#include "Classes/decorating/FavoriteManager.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"
#include "tests/support/CookingPlayer.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/EatingPlayer.h"
#include "tests/support/MiniGamePlayer.h"
#include "tests/support/SelectionPlayer.h"
#include "tools/bench/Trial.h"

#include <algorithm>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kItems = 50;
constexpr int kFreeItemsPerCategory = 5;
constexpr int kSauceLines = 4;
constexpr std::size_t kFavourites = 6;
constexpr const char* kFavouritesFolder = "Vortle";
/// By then all of the confetti is in the air.
constexpr auto kConfettiPeak = 0.9s;

SceneManager& scenes()
{
    return *SceneManager::getInstance();
}

void tapPicture(ScriptedGame& game, const std::string& picture)
{
    const auto shown = game.find(picture);
    require(shown.has_value(), "find " + picture);
    game.tap(shown->box.centre());
}

void settle(ScriptedGame& game)
{
    game.wait(3s);
}

/// A dialog dims the whole screen, and all goes on moving below it.
void openDialog(ScriptedGame& game)
{
    game.back();
    require(game.shows("images/dialog/popup_btn_yes.png"), "open a dialog");
}

void settleUnderDialog(ScriptedGame& game)
{
    settle(game);
    openDialog(game);
}

void chooseType(ScriptedGame& game)
{
    settle(game);
    tapPicture(game, hotDogPicture(0));
    game.wait(0.5s);
    openDialog(game);
}

void cookUntilConfetti(ScriptedGame& game)
{
    // Drops the sounds heard so far, so that an earlier celebration cannot end the wait at once.
    game.takeSounds();
    const auto celebrates = [&] {
        return std::ranges::any_of(game.takeSounds(), [](const std::string& sound) {
            return sound.ends_with("hot dog animation.mp3");
        });
    };
    require(cookUntil(game, celebrates), "finish the step");
    game.wait(kConfettiPeak);
    openDialog(game);
}

void decorateUnderDialog(ScriptedGame& game)
{
    decorateLavishly(game);
    openDialog(game);
}

// Stays on the decorating screen, because the "eat" screen is opened by tapping the next button
// there.
void prepareMeal(ScriptedGame& game)
{
    screenCalled("decorate").visit(game);
    decorateLavishly(game);
}

void eatUntilConfetti(ScriptedGame& game)
{
    require(startEatingChallenge(game), "start eating");
    // Starts the confetti directly, so that the meal need not be eaten up first.
    celebrate(*director().runningScene());
    game.wait(kConfettiPeak);
    game.tap(view().visibleRect().centre());
    openDialog(game);
}

void saveFavourites(ScriptedGame& game)
{
    const FavoriteManager& favourites = *FavoriteManager::getInstance();
    FavoriteManager::Paths pictures;
    FavoriteManager::Paths thumbnails;
    favourites.obtainFavoritePaths(pictures, thumbnails, kFavouritesFolder);
    // The preparation runs before every take. Without this return each take would add another six
    // photos, and the screen would grow heavier as the run goes on.
    if (!pictures.empty())
        return;
    prepareMeal(game);
    const auto photo = create<RenderTexture>(view().visibleSize());
    photo->paint({refTo(*director().runningScene())});
    for (std::size_t count = 0; count < kFavourites; ++count) {
        favourites.saveToFavorite(
            *photo, [](bool saved) { require(saved, "save a favourite"); }, kFavouritesFolder);
        game.frame(); // A photo is named after its moment.
    }
    // Preparing the meal has left the decorating screen open, so the empty scene that approach()
    // had set up is put back.
    enterEmptyScene(game);
}

/// Until the rewards have come in and the flowers fly.
void winGift(ScriptedGame& game)
{
    require(winMiniGame(game), "win");
    game.wait(7s);
}

// The machine is copied into the function, which runs long after this call has returned. The name
// must be the one that the game reports, since arrive() waits for it.
Screen sausageStep(const char* name, int machine)
{
    return {name, [machine](auto&) { scenes().enterMakeHotDao(machine); }, cookUntilConfetti};
}

Screen breadStep(const char* name, int step)
{
    return {name, [step](auto&) { scenes().enterMakeBread(step); }, cookUntilConfetti};
}

Screen gameForGift(const char* name, int gift)
{
    const auto open = [gift](auto&) {
        // The choice travels in a global that the call below takes no argument for, so it has to
        // be set first.
        MiniGame_Num = gift;
        enterChosenMiniGame();
    };
    return {name, open, winGift};
}

} // namespace

void Screen::approach(ScriptedGame& game) const
{
    enterEmptyScene(game);
    prepare(game);
    // Pictures still on show are in use, as those of the decorating screen are before "eat".
    // Dropping the unused textures would not reach them, so they are first forgotten by name.
    // Otherwise the timed opening would find them in the cache.
    for (const auto& shown : game.shown())
        cache().forgetTexture(shown.picture);
    cache().dropUnusedTextures();
}

void Screen::arrive(ScriptedGame& game) const
{
    open(game);
    // Asking for a screen does not mean that it is there yet. The wait gives up after 20 seconds
    // and throws.
    require(game.waitUntil([&] { return game.screen() == name; }, 20s), "open " + name);
}

void Screen::visit(ScriptedGame& game) const
{
    approach(game);
    arrive(game);
}

// The list is built at the first call and never changes, so references to its screens stay valid
// to the end of the program. The trials rely on that.
const std::vector<Screen>& allScreens()
{
    // The gift screen comes before the games, which take gifts off it.
    static const std::vector<Screen> screens{
        {"loading", [](auto&) { scenes().enterLoadingScene(); }, [](auto&) {}},
        {"home", [](auto&) { scenes().enterHomeScene(); }, settleUnderDialog},
        {"favourites", [](auto&) { scenes().enterFavScene(); }, settle, saveFavourites},
        {"types", [](auto&) { scenes().enterSelectScene(); }, chooseType},
        {"machines", [](auto&) { scenes().enterSelectMacScene(); }, settleUnderDialog},
        sausageStep("stove", MachineType::STOVE),
        sausageStep("oven", MachineType::OVEN),
        sausageStep("grill", MachineType::GRILL),
        sausageStep("roller", MachineType::HOT_DOG_MACHINE),
        breadStep("toast", BreadStep::TOASTING),
        breadStep("cut", BreadStep::CUTTING),
        {"decorate", [](auto&) { scenes().enterDecScene(); }, decorateUnderDialog},
        {"eat", [](auto& game) { tapPicture(game, "images/button/btn_next.png"); }, eatUntilConfetti,
         prepareMeal},
        {"gifts", [](auto&) { scenes().enterSelectGifiScene(false); }, settleUnderDialog},
        {"games", [](auto&) { scenes().enterSelectMiniGameScene(false); }, settleUnderDialog},
        gameForGift("balloons", 0),
        gameForGift("market", 1),
        gameForGift("cards", 2),
    };
    return screens;
}

const Screen& screenCalled(const std::string& name)
{
    const auto screen = std::ranges::find(allScreens(), name, &Screen::name);
    require(screen != allScreens().end(), "find the screen " + name);
    return *screen;
}

// Popping to the root before replacing it leaves no older scene underneath. The change is applied
// at once, so the reference returned is to the new scene, and it should not be kept past the next
// scene change.
Node& enterEmptyScene(ScriptedGame& game)
{
    director().popToRootScene();
    director().replaceScene(create<Scene>());
    director().applySceneChanges();
    game.frame();
    return *director().runningScene();
}

void decorateLavishly(ScriptedGame& game)
{
    require(addDecoration(game, DecorationCategory::SIDE_DISHES, 0), "add a side dish");
    for (int item = 0; item < kItems; ++item) {
        // Spreads the items evenly over the categories before SAUCE, which itself is never reached
        // as item stays below 50. Were SAUCE 5, items 0 to 9 would go to category 0 and items 10
        // to 19 to category 1. Within a category the first five pictures take turns, so item 7
        // uses picture 2.
        const int category = item * DecorationCategory::SAUCE / kItems;
        require(addDecoration(game, category, item % kFreeItemsPerCategory), "add an item");
    }
    require(addDecoration(game, DecorationCategory::SAUCE, 0), "take up the sauce");
    const Vec2 middle = view().visibleRect().centre();
    for (int line = 0; line < kSauceLines; ++line) {
        // The four strokes pass 0, 30, 60 and 90 below the centre, each rising by 80 over a width
        // of 400.
        const Vec2 through = middle - Vec2(0, 30 * line);
        game.drag(through - Vec2(200, 40), through + Vec2(200, 40), 0.3s);
    }
}
