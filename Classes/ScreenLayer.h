#pragma once

#include "Classes/Depends/kit/DialogCallback.h"
#include "engine/scene/Layer.h"

/// What every screen has: three layers to build on, the Back key, and the way back to the title screen.
class ScreenLayer : public engine::Layer, public DialogCallback {
public:
    /// Each returns the node that it was given.
    template <class T>
    engine::Ref<T> addToContentLayer(engine::Ref<T> node, int zOrder = 0)
    {
        return contentLayer->addChild(std::move(node), zOrder);
    }

    template <class T>
    engine::Ref<T> addToUILayer(engine::Ref<T> node, int zOrder = 0)
    {
        return uiLayer->addChild(std::move(node), zOrder);
    }

protected:
    enum class Banner { Hide, Keep };

    void addLayers();
    void registEvent();
    virtual void onKeyReleasedCallBack(engine::KeyCode) {}

    /// True for a Back key that should open a dialog; no further one does until dialogShowing is cleared.
    bool claimBackKey(engine::KeyCode key);
    /// Opens the start-over dialog, which answers to this screen.
    void askToStartOver(DialogPurpose purpose);
    /// Shows a cross-promotion, then drops every screen for a new title screen.
    static void goHome(Banner banner = Banner::Hide);

    bool dialogShowing = false;
    engine::Ref<engine::Layer> backgroundLayer;
    engine::Ref<engine::Layer> contentLayer;
    engine::Ref<engine::Layer> uiLayer;
};
