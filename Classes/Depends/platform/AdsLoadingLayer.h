#pragma once

#include "Classes/Depends/platform/AdLoadingLayerBase.h"
#include "engine/scene/Sprite.h"

/// The ad-waiting layer with the game's waiting picture on it.
class AdsLoadingLayer : public AdLoadingLayerBase {
public:
    bool init();

    /// Moves a parade of sprites one stretch to the right; one that has left the screen starts over.
    void updatePos();

    std::vector<engine::Ref<engine::Sprite>> parade;

private:
    engine::Size visibleSize;
};
