#pragma once

#include "engine/scene/Layer.h"

/// The base of the scenes that host a menu-like screen.
class BaseScene : public engine::Scene {};

/// A scene whose only child is one screen. It cannot be made when the screen cannot.
template <class Screen, class Base = BaseScene>
class SceneOf : public Base {
public:
    bool init() { return Base::init() && this->addChild(engine::create<Screen>()); }
};

/// A scene without a screen.
class ShareScene : public BaseScene {};

/// For the createScene() of a cooking step or a mini game: a plain scene around a new one, or null.
template <class Step>
engine::Ref<engine::Scene> sceneAround()
{
    return engine::create<SceneOf<Step, engine::Scene>>();
}
