/*
 * Lays out the title screen with its moving pieces parked out of view, then brings them in through
 * a chain in which each step is the callback that ends the one before: hot dog, logo, play button,
 * idle motions. Button presses all arrive in onBtnCallBack, which picks the action by tag. The
 * actions that leave or cover the screen switch the shared menu off first, and it comes back on
 * through onEnterStage, a timer or the closing settings pop-up, depending on the action.
 */
#include "Classes/HomeLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/Utils.h"
#include "Classes/Depends/platform/AdBreak.h"
#include "Classes/Depends/platform/MoregameBtn.h"
#include "Classes/Depends/platform/WMSystemFunction.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "Classes/SettingLayer.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr const char* kTune = "startbg.mp3";
constexpr float kMargin = 20;

// How far each comes in from where it waits.
constexpr Vec2 kHotDogEntry{1000, 0};
// Offsets from the top and right borders count inwards, against the axes. Adding a negative entry
// to such an offset therefore parks a node outside, and moving it by the same vector brings it in.
// The hot dog has plain coordinates, so its entry is subtracted instead.
constexpr Vec2 kLogoEntry{0, -1000};
constexpr Vec2 kMiniGameEntry{-500, 0};

void swish()
{
    AudioHelp::getInstance()->playEffect("swish.mp3");
}

} // namespace

bool HomeLayer::init()
{
    if (!BaseLayer::init())
        return false;
    initUI();
    return true;
}

void HomeLayer::initUI()
{
    const auto background =
        addToBackGroundLayer(placed(makeSprite("images/home/start_bg.png"), {480, 320}), 1);
    // The offset from the top is 20 - 1000 = -980, which is above the screen. The drop in ShowLogo
    // uses the same vector and leaves the logo 20 below the edge.
    logo = addToContentLayer(placed(makeSprite("images/home/logo.png"), {480, kMargin + kLogoEntry.y},
                                    {0.5f, 1}, kBorderCenter, kBorderTop),
                             1);
    addButtons();
    AudioHelp::getInstance()->playBackgroundMusic(kTune);
    hotDog = background->addChild(at(makeSprite("images/home/start_hotdog.png"),
                                     Vec2(background->contentSize().width / 2, 280) - kHotDogEntry));

    const auto moreGames = create<MoregameBtn>();
    moreGames->addtoParentLayer(*this);
    moreGames->startLoading();
    // Comes last because the chain that starts here goes on to use the logo, the play button and
    // the mini game button.
    showHotDog();
}

void HomeLayer::addButtons()
{
    menu = addToUILayer(create<Menu>(), 1);
    menu->setEnabled(false);

    playItem = placed(addButton("images/home/home_btn_play.png", kPlay), {480, 220});
    // Keeps the button out of sight until ShowUIPlay scales it up.
    playItem->setScale(0);

    const auto favourites = placed(addButton("images/button/btn_fav@2x.png", kFavourites), {1170, 60},
                                   kAnchorCenter, kBorderRight, kBorderTop);
    // On some widths it meets the larger rate button, which would hide it.
    favourites->setZOrder(1);
    placed(addButton("images/home/home_btn_rate.png", kRate), {kMargin, kMargin}, {0, 1}, kBorderLeft,
           kBorderTop);

    // Created first and placed afterwards, since its offset depends on its own size. At a width of
    // 100 that is 50 + 20 - 500 = -430 from the right border, and the move by -500 ends at 70,
    // which leaves a margin of 20.
    miniGameItem = addButton("images/home/mini_game.png", kMiniGames);
    placed(miniGameItem, miniGameItem->contentSize().centre() + kMargin + kMiniGameEntry, kAnchorCenter,
           kBorderRight, kBorderTop);
}

Ref<MenuItem> HomeLayer::addButton(const std::string& picture, ButtonTag tag)
{
    auto item =
        Utils::getMenuItemSprite(picture, picture, *menu, std::bind_front(&HomeLayer::onBtnCallBack, this));
    item->setTag(tag);
    return item;
}

void HomeLayer::onEnterStage()
{
    BaseLayer::onEnterStage();
    ZRAds().removeAds();
    AudioHelp::getInstance()->restartBackgroundMusic(kTune);
    // openMiniGames leaves the menu disabled, so without this line its buttons would stay dead
    // when the screen returns to the stage.
    menu->setEnabled(true);
    b_IsFromHome = false;
}

void HomeLayer::showHotDog()
{
    swish();
    ActionUtils::moveByEaseBack(*hotDog, kHotDogEntry, 1.0f, [this] { ShowLogo(); });
}

void HomeLayer::ShowLogo()
{
    swish();
    ActionUtils::dropOut(*logo, kLogoEntry, 1.0f, [this] { ShowUIPlay(); });
}

void HomeLayer::ShowUIPlay()
{
    swish();
    // 720 degrees is two whole turns, so the button ends upright. finishIntro waits for the full
    // 1.5 seconds, by which time the mini game button's one-second move is over and its pulse can
    // start.
    playItem->run(
        sequence(together(rotateBy(1.5f, 720), scaleTo(1.5f, 0.8f)), call([this] { finishIntro(); })));
    ActionUtils::moveBy(*miniGameItem, kMiniGameEntry, 1.0f);
    addParticles("particle/bakeToolParticle.plist", *logo, logo->contentSize().centre(), 4)->setScale(1.5f);
    // The drop has already ended when this runs, so the two motions do not pull at the logo
    // together.
    logo->run(bob(1.0f, {0, 20}));
}

void HomeLayer::finishIntro()
{
    menu->setEnabled(true);
    playItem->run(swell(0.8f, 1.1f));
    ActionUtils::jumpAction(*hotDog, 2);

    const auto steam = create<ParticleSystem>("particle/smoke.plist");
    steam->setDuration(ParticleSystem::kEndless);
    steam->setRemovedWhenFinished(true);
    hotDog->addChild(at(steam, hotDog->position() - Vec2(250, 0)), 30);

    miniGameItem->run(sequence(delay(0.5f), pulse(1.0f, 1.1f, 1.0f)));
}

void HomeLayer::onBtnCallBack(const Node& sender)
{
    switch (sender.tag()) {
    case kPlay: startGame(); break;
    case kFavourites: openFavourites(); break;
    case kSettings: openSettings(); break;
    case kMiniGames: openMiniGames(); break;
    case kRate:
        logDebug("eTagPrivacy");
        WMSystemFunction().rateUs();
        break;
    case kMoreGames:
        logDebug("MoreGame");
        AudioHelp::getInstance()->playSelectEffect();
        break;
    default: break;
    }
}

void HomeLayer::startGame()
{
    // Disabled before the ad is asked for, so that a second tap cannot request the scene again in
    // the meantime.
    menu->setEnabled(false);
    afterAd(FullScreenAd::Interstitial, [] { SceneManager::getInstance()->enterSelectScene(); });
    logDebug("startGame");
    AudioHelp::getInstance()->playStartEffect();
}

void HomeLayer::openFavourites()
{
    logDebug("Favorite");
    menu->setEnabled(false);
    SceneManager::getInstance()->enterFavScene();
    AudioHelp::getInstance()->playSelectEffect();
    // The favourites cover this screen and do not replace it, so the menu is needed again. The
    // timer also restores it when the scene could not be made and nothing was pushed.
    ActionUtils::delayTimeAction(*this, 0.5f, [this] { menu->setEnabled(true); });
}

void HomeLayer::openSettings()
{
    logDebug("Setting");
    menu->setEnabled(false);
    AudioHelp::getInstance()->playSelectEffect();
    // The menu goes along so that the pop-up can enable it on leaving. The pop-up is held here
    // only by a temporary, and its place in the UI layer is what keeps it alive.
    create<SettingLayer>()->showInParent(*this, menu);
}

void HomeLayer::openMiniGames()
{
    // Stays true until this layer next enters the stage, where onEnterStage clears it.
    b_IsFromHome = true;
    menu->setEnabled(false);
    if (TaskItemController::getInstance()->isAllTaskItemUnlock())
        SceneManager::getInstance()->enterSelectMiniGameScene(false);
    else
        SceneManager::getInstance()->enterSelectGifiScene(false);
}

void HomeLayer::onKeyReleasedCallBack(KeyCode key)
{
    if (claimBackKey(key))
        Dialog::open(*this, "Are you sure you want to quite game?", DialogPurpose::BackKey, this);
}

void HomeLayer::onNegativeClick(DialogPurpose)
{
    dialogShowing = false;
}

void HomeLayer::onPositiveClick(DialogPurpose)
{
    WMSystemFunction().endSession();
    director().end();
}

void HomeLayer::showAdsLaod(const Event&)
{
    director().stopAnimation();
}

void HomeLayer::closeAdsLaod(const Event&)
{
    director().startAnimation();
}
