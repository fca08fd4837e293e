#pragma once

#include "Classes/ScreenLayer.h"
#include "engine/core/EventBus.h"

/// The base of the menu-like screens. Entering the stage frees the textures of the screens before it.
class BaseLayer : public ScreenLayer {
public:
    bool init();

    template <class T>
    engine::Ref<T> addToBackGroundLayer(engine::Ref<T> node, int zOrder = 0)
    {
        return backgroundLayer->addChild(std::move(node), zOrder);
    }

    void onNegativeClick(DialogPurpose) override {}
    void onPositiveClick(DialogPurpose) override {}

    // Hooks for screens that want them.
    virtual void onHomeCallback(engine::Node&) {}
    virtual void onMoreCallback(engine::Node&) {}
    virtual void onNextCallback(engine::Node&) {}
    virtual void onBackCallback(engine::Node&) {}
    virtual void onResetCallback(engine::Node&) {}
    virtual void showAdsLaod(const engine::Event&) {}
    virtual void closeAdsLaod(const engine::Event&) {}

protected:
    void onEnterStage() override;

    engine::Size visibleSize;
    engine::Size windowSize;
    engine::Vec2 visibleOrigin{0, 0};

private:
    void initNecessary();
    void initUI() { addLayers(); }
};
