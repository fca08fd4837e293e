/*
 * Adds a centred picture to the base's waiting layer, and a step that moves the sprites in
 * `parade`.
 */
#include "Classes/Depends/platform/AdsLoadingLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/Engine.h"

using namespace engine;

bool AdsLoadingLayer::init()
{
    if (!AdLoadingLayerBase::init())
        return false;
    visibleSize = view().visibleSize();
    setAnchor({0, 0});
    setContentSize(visibleSize);
    addChild(at(makeSprite("images/loading/loading_1136x768(1).jpg"), visibleSize.centre()));
    return true;
}

void AdsLoadingLayer::updatePos()
{
    for (const Ref<Sprite>& sprite : parade) {
        // At a width of 1000 a sprite past 1300 goes back to 0, then moves 500 like the others.
        // Its old moves are stopped first, or they would carry on from the new place.
        if (sprite->position().x > 1.3f * visibleSize.width) {
            sprite->stopAllActions();
            sprite->setPosition({0, visibleSize.height / 3 - 60});
        }
        sprite->run(moveBy(1.2f, {visibleSize.width / 2, 0}));
    }
}
