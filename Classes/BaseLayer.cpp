/*
 * Measures the view before building anything, so the code that adds layers and registers events
 * can already use the origin and both sizes.
 */
#include "Classes/BaseLayer.h"

#include "engine/graphics/ResourceCache.h"
#include "engine/graphics/View.h"

using namespace engine;

bool BaseLayer::init()
{
    if (!Layer::init())
        return false;
    initNecessary();
    return true;
}

void BaseLayer::initNecessary()
{
    visibleOrigin = view().visibleOrigin();
    visibleSize = view().visibleSize();
    windowSize = view().windowSize();
    initUI();
    registEvent();
}

void BaseLayer::onEnterStage()
{
    cache().dropUnusedTextures();
}
