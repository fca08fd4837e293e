#include "Classes/decorating/EatableFood.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/Engine.h"

#include <cmath>
#include <glm/common.hpp>

using namespace engine;

namespace {

constexpr const char* kFoodSnapshot = "eat.png";
constexpr const char* kUnderSnapshot = "eatBom.png";
constexpr const char* kFlagsSnapshot = "eat1.png";
constexpr const char* kLargeBite = "images/button/eat_mask1.png";
constexpr const char* kSmallBite = "images/button/eat_mask.png";

constexpr Vec2 kBunPlace{480, 300};
constexpr Color kShaded{204, 204, 204};
constexpr float kServeSeconds = 0.2f;

/// The part of the world that snapshots and canvases cover. The visible size is fractional on many screens,
/// so this is cut to whole points and laid on the design area's grid: no copy blurs or shifts the food.
Rect snapshotArea()
{
    const Size visible = view().visibleSize();
    return Rect::of(glm::fract(AdapterScreen::getInstance()->designOffset),
                    {std::trunc(visible.width), std::trunc(visible.height)});
}

bool saveSnapshot(const char* name, std::initializer_list<Ref<Node>> nodes)
{
    const Rect area = snapshotArea();
    const auto picture = create<RenderTexture>(area.size());
    if (!picture)
        return false;
    picture->paint(nodes, area.origin());
    return picture->toImage().save(files().writablePath(name));
}

} // namespace

bool EatableFood::init(ScribbleTouchDelegate& delegate)
{
    biteDelegate = &delegate;
    bread = addChild(placed(makeFilledBun(), kBunPlace));
    hotDog = bread->childByTag<Sprite>(kHotDogTag);
    // After a failure the files on disk may be those of an earlier game.
    if (takeSnapshots()) {
        bread->setVisible(false);
        serve();
        scheduleOnce(&EatableFood::getScribbleCallbackNotEat, kServeSeconds);
    }
    return true;
}

bool EatableFood::takeSnapshots()
{
    darkBread = placed(makeOpenBun(), kBunPlace);
    darkBread->forEachInDrawingOrder([](Node& part) { part.setColor(kShaded); });
    return saveSnapshot(kFoodSnapshot, {bread, decorationLayer}) &&
           saveSnapshot(kUnderSnapshot, {darkBread}) && saveSnapshot(kFlagsSnapshot, {notEatLayer});
}

void EatableFood::deleteSnapshots()
{
    std::error_code ignored;
    for (const char* name : {kFoodSnapshot, kUnderSnapshot, kFlagsSnapshot})
        std::filesystem::remove(files().writablePath(name), ignored);
}

void EatableFood::serve()
{
    scheduleOnce(&EatableFood::getScribbleCallback, kServeSeconds);
    scheduleOnce(&EatableFood::getScribbleCallbackBom, kServeSeconds);
}

void EatableFood::getScribbleCallback()
{
    eatNode = addCanvas(kFoodSnapshot, kLargeBite, 10);
    if (eatNode)
        eatNode->setDelegate(biteDelegate);
    else
        showPlainHotDog();
}

void EatableFood::getScribbleCallbackBom()
{
    eatBomNode = addCanvas(kUnderSnapshot, kSmallBite, 5);
    if (!eatBomNode)
        showPlainHotDog();
}

void EatableFood::getScribbleCallbackNotEat()
{
    addCanvas(kFlagsSnapshot, kSmallBite, 4);
}

/// Null when the snapshot cannot be read.
Ref<ScribbleTouchNode> EatableFood::addCanvas(const char* snapshot, const char* biteMask, int zOrder)
{
    const std::string path = files().writablePath(snapshot);
    const Rect area = snapshotArea();
    const auto node = create<ScribbleTouchNode>(area.size());
    cache().forgetTexture(path);
    if (!node || !node->useTarget(path))
        return nullptr;
    Scribble::antiAliasing(node->getCanvas());

    // While the canvas is still centred on the origin, one dab as large as the picture copies all of it.
    node->useBrush(path, Scribble::PAINT);
    node->paint({0, 0});

    node->enableTouchMoved(false);
    node->useBrush(biteMask, Scribble::ERASE);
    return addChild(at(node, area.centre()), zOrder);
}

void EatableFood::showPlainHotDog()
{
    clearAway();
    bread->setVisible(true);
}

void EatableFood::setEatable(bool eatable)
{
    for (const auto& canvas : {eatNode, eatBomNode}) {
        if (canvas)
            eatable ? canvas->enable() : canvas->disable();
    }
}

void EatableFood::clearAway()
{
    setEatable(false);
    unschedule(&EatableFood::getScribbleCallback);
    unschedule(&EatableFood::getScribbleCallbackBom);
    for (const auto& canvas : {std::exchange(eatNode, nullptr), std::exchange(eatBomNode, nullptr)}) {
        if (canvas)
            canvas->removeFromParent();
    }
}
