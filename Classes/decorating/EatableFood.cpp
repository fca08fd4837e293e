#include "Classes/decorating/EatableFood.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"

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

/// The box around all that is not transparent, counted from the image's centre, with a point to spare.
Rect filledArea(const Image& image)
{
    glm::ivec2 low{image.width(), image.height()};
    glm::ivec2 high{0, 0};
    const Color* pixel = image.pixels().data();
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x, ++pixel) {
            if (pixel->a != 0) {
                low = glm::min(low, {x - 1, y - 1});
                high = glm::max(high, {x + 2, y + 2});
            }
        }
    }
    const Vec2 size = glm::max(high - low, 0);
    return Rect::of(Vec2(low) - Vec2(image.width(), image.height()) / 2.0f, {size.x, size.y});
}

/// As large as the screen but mostly empty, so only the part with food in it is drawn.
class FoodCanvas : public ScribbleTouchNode {
public:
    bool init(Size size, const Rect& filledPart)
    {
        filled = filledPart;
        return ScribbleTouchNode::init(size);
    }

private:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override
    {
        renderer.clipToRect(transformed(toWorld, filled),
                            [&] { ScribbleTouchNode::drawWithChildren(renderer, toWorld); });
    }

    Rect filled;
};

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
    const auto film = create<RenderTexture>(snapshotArea().size());
    return film && saveSnapshot(*film, kFoodSnapshot, {bread, decorationLayer}) &&
           saveSnapshot(*film, kUnderSnapshot, {darkBread}) &&
           saveSnapshot(*film, kFlagsSnapshot, {notEatLayer});
}

bool EatableFood::saveSnapshot(RenderTexture& film, const char* name, std::initializer_list<Ref<Node>> nodes)
{
    film.clear();
    film.paint(nodes, snapshotArea().origin());
    const Image image = film.toImage();
    filledAreas[name] = filledArea(image);
    return image.save(files().writablePath(name));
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
    const auto node = create<FoodCanvas>(area.size(), filledAreas[snapshot]);
    cache().forgetTexture(path);
    if (!node || !node->useTarget(path))
        return nullptr;
    Scribble::antiAliasing(node->getCanvas());

    // While the canvas is still centred on the origin, one dab as large as the picture copies all of it.
    node->useBrush(path, Scribble::PAINT);
    node->paint({0, 0});

    node->enableTouchMoved(false);
    node->useBrush(biteMask, Scribble::ERASE);

    // Erasing works with any target, so a small one takes the place of the screen-sized snapshot in memory.
    node->ScribbleNode::useTarget(biteMask);
    node->removeTarget(path);
    cache().forgetTexture(path);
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
