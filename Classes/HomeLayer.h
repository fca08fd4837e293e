#pragma once

#include "Classes/BaseLayer.h"
#include "Classes/BaseScene.h"
#include "engine/ui/Menu.h"

/// The title screen. The hot dog slides in, the logo drops, the play button spins up; from here a child
/// starts a game, looks at the favourites or plays a mini game. Back asks whether to quit.
class HomeLayer : public BaseLayer {
public:
    enum ButtonTag { kPlay = 0, kFavourites = 1, kSettings = 3, kRate = 4, kMoreGames = 5, kMiniGames = 6 };

    bool init();

    void onNegativeClick(DialogPurpose purpose) override;
    void onPositiveClick(DialogPurpose purpose) override;
    void showAdsLaod(const engine::Event& event) override;
    void closeAdsLaod(const engine::Event& event) override;

private:
    void initUI();
    void addButtons();
    engine::Ref<engine::MenuItem> addButton(const std::string& picture, ButtonTag tag);
    void onEnterStage() override;
    void onKeyReleasedCallBack(engine::KeyCode key) override;

    // The intro, in order.
    void showHotDog();
    void ShowLogo();
    void ShowUIPlay();
    void finishIntro();

    void onBtnCallBack(const engine::Node& sender);
    void startGame();
    void openFavourites();
    void openSettings();
    void openMiniGames();

    engine::Ref<engine::Menu> menu;
    engine::Ref<engine::MenuItem> playItem;
    engine::Ref<engine::MenuItem> miniGameItem;
    engine::Ref<engine::Sprite> logo;
    engine::Ref<engine::Sprite> hotDog;
};

using HomeScene = SceneOf<HomeLayer>;
