/*
 * Turns a tap on an item into a decoration. Depending on the open category, onUnitCallback starts
 * drawing with a sauce, slides in a side dish, or lets a picture fly from its icon to the food.
 * The last two go through awaitArrival, which blocks both lists until finishArrival, so one thing
 * is under way at a time; hurryArrival ends the wait early. Sauce and side plate are single nodes
 * that are made on first use and reused until clearDecorations drops them.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/PopDialogLayer.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/DecorationLayer.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/Engine.h"

#include <cmath>

using namespace engine;

namespace {

/// The sauces, in the order of their bottles.
constexpr std::array<Color, 8> color{{
    {115, 36, 34},
    {220, 147, 15},
    {177, 4, 0},
    {83, 5, 5},
    {224, 170, 9},
    {165, 112, 18},
    {49, 109, 36},
    {132, 167, 10},
}};

constexpr float kFlightSeconds = 0.5f;
constexpr float kSideDishSlide = 500;
constexpr float kSideDishSeconds = 0.25f;

std::string itemPicture(int category, int index)
{
    // The category name is both folder and file prefix: a category "abc" with index 3 gives
    // images/dec/category/abc/abc3.png.
    const char* name = DEC_ITEM.at(category);
    return format("images/dec/category/%s/%s%d.png", name, name, index);
}

/// The visible area to the right of the category bar. An item dragged beyond it could not be fetched back.
Rect reachOfItems()
{
    // The left edge moves in and the width shrinks by the same amount, so the right edge stays: x
    // 0 and width 960 become 200 and 760.
    constexpr float kBarRoom = 200;
    const Rect visible = view().visibleRect();
    return {visible.x + kBarRoom, visible.y, visible.width - kBarRoom, visible.height};
}

/// The pen draws in points, so its canvas follows the visible area and not the pixels of the frame.
Size sauceCanvasSize()
{
    // Uses the far edges and not the width, so an offset of the visible area is covered as well.
    // With x 30 and width 900.5 the canvas is 931 wide.
    const Rect visible = view().visibleRect();
    return {std::ceil(visible.maxX()), std::ceil(visible.maxY())};
}

} // namespace

void DecorationLayer::onUnitCallback(int /*gridTag*/, MenuItem& icon, int index)
{
    AudioHelp::getInstance()->playEffect("add.mp3");
    logDebug("----->m_pIndex  %d", m_pIndex);
    // Without an open category there is no name to look up in DEC_ITEM below.
    if (m_pIndex == DecorationCategory::NONE)
        return;
    putSauceAway();
    // A locked item leaves before markItem, so the marker stays where it was. Closing the dialog
    // calls enableIdleLists instead of switching the list on directly, because an arrival may
    // still hold it.
    if (!TaskItemController::getInstance()->isItemTaskUnLocked(DEC_ITEM.at(m_pIndex), index)) {
        unitScrollView->setEnable(false);
        PopDialogLayer::showOver(*this, [this] { enableIdleLists(); });
        return;
    }
    markItem(icon);
    switch (m_pIndex) {
    case DecorationCategory::SAUCE: takeUpSauce(index); break;
    case DecorationCategory::SIDE_DISHES: serveSideDish(index); break;
    default: placeItem(icon, index);
    }
}

void DecorationLayer::takeUpSauce(int index)
{
    // The flag is cleared as it is read, so the hint hand comes with the first sauce only.
    if (std::exchange(showHandOnce, false))
        showHand();
    if (!sauceNode)
        sauceNode = eatenLayer->addChild(create<WriteTouchNode>(sauceCanvasSize()));
    // Without a canvas the tap ends here, before the placed items are disabled for a drawing that
    // cannot start.
    if (!sauceNode)
        return;
    // Otherwise a finger that draws could also drag an item. putSauceAway enables them again.
    for (const auto& item : placedItems())
        item->setEnable(false);
    sauceNode->setPenScale(0.5f);
    sauceNode->setPenType(WriteNode::OUTLINED, "", "");
    // Index 0 to 7; at() throws for anything beyond the table.
    sauceNode->setPenColor(::color.at(index));
    sauceNode->setPenStrokeColor(::color.at(index));
    sauceNode->setDrawing(true);
}

void DecorationLayer::putSauceAway()
{
    if (sauceNode)
        sauceNode->setDrawing(false);
    for (const auto& item : placedItems())
        item->setEnable(true);
}

void DecorationLayer::showHand()
{
    const auto hand = addToContentLayer(placed(makeSprite("images/makeDog/hand.png"), {480, 200}), 20);
    const auto zigzag = sequence(moveBy(0.5f, {50, 50}), moveBy(0.5f, {50, -50}));
    hand->run(sequence(repeat(zigzag, 2), removeSelf()));
}

void DecorationLayer::serveSideDish(int index)
{
    b_IsHasPlate = true;
    if (!sidePlate) {
        sidePlate = eatenLayer->addChild(makeSidePlate());
        sidePlate->setUserData(kSidePlate);
    }
    // A second dish may be chosen for the same plate, so what is left of its last slide and the
    // old dish picture go first.
    sidePlate->stopAllActions();
    sidePlate->removeAllChildren();
    sidePlate->addChild(at(makeSprite(itemPicture(m_pIndex, index)), {0, 0}, {0, 0}));
    // Placed with an offset of 500, which the slide of -500 takes back again.
    placeSidePlate(*sidePlate, kSideDishSlide);

    const Vec2 slide{-kSideDishSlide, 0};
    const Vec2 stars = visibleOrigin + Vec2(visibleSize.width - 160, 156);
    ActionUtils::moveByElasticOut(*sidePlate, slide, kSideDishSeconds,
                                  [this, stars] { showPlacedEffect(stars); });
    awaitArrival(sidePlate, sidePlate->position() + slide, kSideDishSeconds);
}

void DecorationLayer::placeItem(const MenuItem& icon, int index)
{
    const auto item = create<FillMaterialModel>(itemPicture(m_pIndex, index));
    if (!item)
        return;
    const bool isFlag = m_pIndex == DecorationCategory::FLAGS;
    const AdapterScreen& screen = *AdapterScreen::getInstance();
    const Vec2 home = screen.getExactPostion(isFlag ? Vec2(593, 416) : Vec2(480, 250));
    const Vec2 stars = isFlag ? home : screen.getExactPostion({480, 300});

    // placedItems finds the item by this mark and casts on the strength of it, so only a
    // FillMaterialModel may carry it.
    item->setUserData(kPlacedItem);
    item->setMoveRect(reachOfItems());
    // Starts at nothing on top of its icon and grows to full size during the flight. The icon's
    // position is relative to its parent, hence the conversion by the parent.
    item->setScale(0);
    (isFlag ? flagLayer : eatenLayer)->addChild(at(item, icon.parent()->toWorld(icon.position())));
    item->run(sequence(together(moveTo(kFlightSeconds, home), scaleTo(kFlightSeconds, 1)),
                       call([this, stars] { showPlacedEffect(stars); })));
    awaitArrival(item, home, kFlightSeconds);
}

/// The screen keeps the time, since the node may be deleted or reset away before it is there.
void DecorationLayer::awaitArrival(const Ref<Node>& node, Vec2 home, float seconds)
{
    arriving = node;
    arrivingAt = home;
    enableIdleLists();
    scheduleOnce(&DecorationLayer::finishArrival, seconds);
}

void DecorationLayer::finishArrival()
{
    arriving = nullptr;
    enableIdleLists();
}

/// The eating screen takes the food as it finds it, so nothing may still be in the air.
void DecorationLayer::hurryArrival()
{
    if (!arriving)
        return;
    // Stopping the flight leaves the item half-way and half-grown, so the place and scale it was
    // heading for are set by hand.
    arriving->stopAllActions();
    arriving->setPosition(arrivingAt);
    arriving->setScale(1);
    finishArrival();
}

void DecorationLayer::showPlacedEffect(Vec2 position)
{
    addBriefParticles(kStarParticles, *this, position, 30, 0.5f);
    AudioHelp::getInstance()->playEffect("all star .mp3");
}

void DecorationLayer::clearDecorations()
{
    removeItemMarker();
    eatenLayer->removeAllChildren();
    flagLayer->removeAllChildren();
    // The layers have let go of these nodes, but the fields would keep them alive. takeUpSauce and
    // serveSideDish would then go on with nodes that are no longer on the screen.
    sauceNode = nullptr;
    sidePlate = nullptr;
    b_IsHasPlate = false;
}

std::vector<Ref<FillMaterialModel>> DecorationLayer::placedItems() const
{
    std::vector<Ref<FillMaterialModel>> items;
    for (const auto& layer : {eatenLayer, flagLayer}) {
        for (const Ref<Node>& child : layer->children()) {
            // The sauce canvas and the side plate share eatenLayer with the items and are passed
            // over here.
            if (child->userData() == kPlacedItem)
                items.push_back(std::static_pointer_cast<FillMaterialModel>(child));
        }
    }
    return items;
}
