#pragma once

#include "engine/core/EventBus.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Layer.h"

/// The more-games button of the title screen: a frame that gets its icon from the network. The icon
/// is what can be tapped, and it opens the more-games page.
class MoregameBtn : public engine::Layer {
public:
    /// Where the button slides in from when its icon has come.
    enum class MoregameIconDirection { FromBelow = 0, FromLeft = 1 };
    enum class MoreGameModel { NoBanner = 1, AboveBanner = 2 };

    bool init();

    /// Puts the button into the lower-right corner.
    void addtoParentLayer(engine::Node& layer);
    void startLoading();
    /// The room that is kept free below the button.
    float getBannerHeight() const;

    MoregameIconDirection getDirection() const { return direction; }
    void setDirection(MoregameIconDirection value) { direction = value; }
    MoreGameModel getViewModel() const { return viewModel; }
    void setViewModel(MoreGameModel value) { viewModel = value; }

private:
    void onLoadmoregameIconSucceed(const engine::Event& event);
    void onBannerDidload();
    void moregameClicked();
    void addIcon(const engine::Ref<engine::Texture>& icon);
    void slideIn();

    MoregameIconDirection direction = MoregameIconDirection::FromLeft;
    MoreGameModel viewModel = MoreGameModel::NoBanner;
    engine::Ref<engine::Node> container;
    engine::Subscription iconLoaded;
    engine::Subscription bannerLoaded;
};
