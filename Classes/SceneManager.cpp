/*
 * Makes the scene for each screen and gives it to the director, either in place of the running one
 * or on top of it. Each scene made here goes through named, which turns a failure into a log line
 * and a null. replaceScene and showScene ignore a null, so the callers in between need no checks
 * of their own.
 */
#include "Classes/SceneManager.h"

#include "Classes/BaseScene.h"
#include "Classes/HomeLayer.h"
#include "Classes/LoadingScene.h"
#include "Classes/cooking/MakeBreadLayer1.h"
#include "Classes/cooking/MakeBreadLayer2.h"
#include "Classes/cooking/MakeHotDogLayer_1.h"
#include "Classes/cooking/MakeHotDogLayer_2.h"
#include "Classes/cooking/MakeHotDogLayer_3.h"
#include "Classes/cooking/MakeHotDogLayer_4.h"
#include "Classes/cooking/SelectLayer.h"
#include "Classes/cooking/SelectMacLayer.h"
#include "Classes/decorating/DecorationLayer.h"
#include "Classes/decorating/EatLayer.h"
#include "Classes/decorating/FavLayer.h"
#include "Classes/minigames/BubbleGame.h"
#include "Classes/minigames/CardGame.h"
#include "Classes/minigames/MarketGame.h"
#include "Classes/minigames/SelectGiftLayer.h"
#include "Classes/minigames/SelectMiniGame.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Fade kReplaceFade{1.0f, kWhite};
// HomeLayer::openFavourites waits the same half second before it enables its menu, so look there
// too when changing this.
constexpr Fade kPushFade{0.5f, kWhite};

// Hands back the scene it was given, so that a call can wrap the creation directly. The name is
// set only after the null check.
Ref<Scene> named(const char* name, Ref<Scene> scene)
{
    if (!scene) {
        logError("the screen '%s' cannot be made", name);
        return nullptr;
    }
    scene->setName(name);
    return scene;
}

// Its null result lets the default branch of a switch log and return in one statement.
Ref<Scene> unknownStep(const char* kind, int number)
{
    logError("there is no %s %d", kind, number);
    return nullptr;
}

// The layers are numbered the opposite way to the machines: number and suffix add up to 5, so the
// grill, 3, is MakeHotDogLayer_2. Any number outside 1 to 4 gives null.
Ref<Scene> sausageStep(int machine)
{
    switch (machine) {
    case MachineType::STOVE: return named("stove", MakeHotDogLayer_4::createScene());
    case MachineType::OVEN: return named("oven", MakeHotDogLayer_3::createScene());
    case MachineType::GRILL: return named("grill", MakeHotDogLayer_2::createScene());
    case MachineType::HOT_DOG_MACHINE: return named("roller", MakeHotDogLayer_1::createScene());
    default: return unknownStep("machine", machine);
    }
}

Ref<Scene> breadStep(int step)
{
    switch (step) {
    case BreadStep::TOASTING: return named("toast", MakeBreadLayer1::createScene());
    case BreadStep::CUTTING: return named("cut", MakeBreadLayer2::createScene());
    default: return unknownStep("bread step", step);
    }
}

} // namespace

void SceneManager::enterLoadingScene()
{
    replaceScene(named("loading", create<LoadingScene>()));
}

// The result is null when the scene could not be made, and a caller has to check for that before
// using it.
Ref<Scene> SceneManager::enterHomeScene()
{
    auto scene = named("home", create<HomeScene>());
    replaceScene(scene);
    return scene;
}

Ref<Scene> SceneManager::enterSelectScene()
{
    auto scene = named("types", create<SelectScene>());
    replaceScene(scene);
    return scene;
}

void SceneManager::enterSelectMacScene()
{
    replaceScene(named("machines", create<SelectMacScene>()));
}

void SceneManager::enterMakeHotDao(int machine)
{
    replaceScene(sausageStep(machine));
}

void SceneManager::enterMakeBread(int step)
{
    replaceScene(breadStep(step));
}

void SceneManager::enterDecScene()
{
    replaceScene(named("decorate", create<DecorationScene>()));
}

void SceneManager::enterBubbleGameScene()
{
    replaceScene(named("balloons", BubbleGame::createScene()));
}

void SceneManager::enterMarketGameScene()
{
    replaceScene(named("market", MarketGame::createScene()));
}

void SceneManager::enterCardGameScene()
{
    replaceScene(named("cards", CardGame::createScene()));
}

Ref<Scene> SceneManager::enterEatScene()
{
    auto scene = named("eat", create<EatScene>());
    showScene(scene);
    return scene;
}

void SceneManager::enterFavScene()
{
    showScene(named("favourites", create<FavScene>()));
}

void SceneManager::enterShareScene()
{
    showScene(named("share", create<ShareScene>()));
}

void SceneManager::enterSelectGifiScene(bool replace)
{
    replaceOrShow(replace, named("gifts", create<SelectGiftScene>()));
}

void SceneManager::enterSelectMiniGameScene(bool replace)
{
    replaceOrShow(replace, named("games", create<SelectMiniGameScene>()));
}

void SceneManager::popScene()
{
    director().popScene();
}

// The order matters. With three scenes stacked, popping leaves the bottom one, which the new title
// screen then replaces, so one remains. The other way round, the new title screen would replace
// the top scene and be popped at once.
void SceneManager::popToRootScene()
{
    director().popToRootScene();
    enterHomeScene();
}

void SceneManager::replaceScene(const Ref<Scene>& scene)
{
    if (scene)
        director().replaceScene(scene, kReplaceFade);
}

// The running scene stays on the stack underneath, and popScene returns to it.
void SceneManager::showScene(const Ref<Scene>& scene)
{
    if (scene)
        director().pushScene(scene, kPushFade);
}

// Passing false, as HomeLayer does, keeps the caller's screen underneath to come back to.
void SceneManager::replaceOrShow(bool replace, const Ref<Scene>& scene)
{
    replace ? replaceScene(scene) : showScene(scene);
}
