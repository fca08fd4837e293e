/*
 * Declares the layer and the interface through which it reports its end: create it for a level,
 * set the delegate and show it in a node, and the end of the transition starts the animation.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class ReadyGoLayerDelegate {
public:
    virtual void readyGoDidFinished(int /*level*/) {}

protected:
    // Protected and not virtual, so a receiver cannot be deleted through this interface.
    ~ReadyGoLayerDelegate() = default;
};

/// Opens a level of the card game with its banner, "ready" and "go", and then removes itself.
class ReadyGoLayer : public engine::Layer {
public:
    static engine::Ref<ReadyGoLayer> createWithLevel(int level)
    {
        return engine::create<ReadyGoLayer>(level);
    }
    bool init(int announcedLevel);

    void setDelegate(ReadyGoLayerDelegate* receiver) { delegate = receiver; }
    void showInNode(engine::Node& node);

private:
    void _initNode();
    engine::Ref<engine::Sprite> addUnseen(const std::string& picture);
    void onTransitionFinished() override { _startAnimation(); }
    void _startAnimation();
    void ready();
    void go();
    void goDidFinish();

    engine::Ref<engine::ColorLayer> dimLayer;
    int level = 0;
    engine::Ref<engine::Sprite> levelSprite;
    engine::Ref<engine::Sprite> readySprite;
    engine::Ref<engine::Sprite> goSprite;
    // A plain pointer that keeps nothing alive: the receiver must outlast the animation.
    ReadyGoLayerDelegate* delegate = nullptr;
};
