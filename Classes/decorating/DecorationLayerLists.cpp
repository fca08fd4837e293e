/*
 * Builds the category bar and the item list of the decorating screen and answers taps on them. The
 * bar's adapter is made from the pictures that initData collects, and the item list and banner are
 * laid out from the bar's frame, so the order is initData, addCategoryBar, addItemList. A tap on
 * the bar closes the open category and, if another one was tapped, loads its items and slides them
 * in. selectedTypeItem and m_pIndex describe the open category and change together.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/decorating/DecorationLayer.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

/// The item list lies this far to the right of its home when shown, and to the left when put away.
constexpr float kListSlide = 200;
constexpr float kListSlideSeconds = 0.2f;
constexpr float kCategoryPage = 150;
constexpr int kItemMarkerTag = 101;

Ref<Sprite> closedCategoryPicture(int category)
{
    return makeSprite(format("images/dec/decorate/btn/btn_%s@2x.png", DEC_ITEM.at(category)));
}

Ref<Sprite> openCategoryPicture(int category)
{
    return makeSprite(format("images/dec/decorate/btn/btn_%s@2x_h.png", DEC_ITEM.at(category)));
}

} // namespace

void DecorationLayer::initData()
{
    typeSprites.clear();
    // The order must follow DEC_ITEM, since the grid's index of a tapped button is passed on as
    // its category number.
    for (int category = 0; category < std::ssize(DEC_ITEM); ++category)
        typeSprites.push_back(closedCategoryPicture(category));
}

void DecorationLayer::addCategoryBar()
{
    iconFrame = makeSprite("images/dec/decorate/btn/icon-frame.png");
    addToUILayer(placed(iconFrame, {-191, 320}, {0, 0.5f}, kBorderLeft), 9);

    typeGrid = create<XDGridView>(Size{iconFrame->contentSize().width, 596});
    typeGrid->columns = 1;
    typeGrid->spacingX = 10;
    typeAdapter = create<XSDecorationAdapter>(typeSprites);
    typeGrid->setAdapter(typeAdapter);
    typeGrid->setItemClickCall(std::bind_front(&DecorationLayer::typeItemClick, this));
    addToUILayer(placed(typeGrid, {10, -380}, {0, 0.5f}, kBorderLeft), 10);
}

void DecorationLayer::addItemList()
{
    banner = makeSprite("images/dec/decorate/banner_2.png");
    addToUILayer(placed(banner, {iconFrame->position().x + 330, 320}, {0, 0.5f}, kBorderLeft), 5);
    banner->setVisible(false);

    unitScrollView = create<UnitScrollView>(Size{iconFrame->contentSize().width, windowSize.height - 170});
    unitScrollView->columns = 1;
    unitScrollView->spacingX = 10;
    unitScrollView->spacingY = 5;
    unitScrollView->paddingBottom = 100;
    unitScrollView->pagingEnabled = false;
    unitScrollView->setItemClickCall(std::bind_front(&DecorationLayer::onUnitCallback, this));
    addToUILayer(placed(unitScrollView, {-60, 130}, {0, 0}, kBorderLeft, kBorderBottom), 8);
    // Read after placing: slides are measured from this x and not from where the list happens to
    // be, so they do not add up.
    unitHomeX = unitScrollView->position().x;
}

/// A busy list lets touches pass. They must not squeeze sauce or grab items out of sight behind it.
void DecorationLayer::shieldLists()
{
    // The banner counts only while it is visible. With no category open, touches in its place go
    // through.
    const auto isOnLists = [this](const Touch& touch) {
        return iconFrame->containsWorldPoint(touch.location) ||
               (banner->isVisible() && banner->containsWorldPoint(touch.location));
    };
    uiLayer->listenToTouches({.swallows = true, .began = isOnLists});
}

void DecorationLayer::typeItemClick(int /*gridTag*/, MenuItem& item, int index)
{
    removeItemMarker();
    putSauceAway();
    AudioHelp::getInstance()->playSelectEffect();
    // Must be asked before closeCategory, which clears selectedTypeItem; otherwise a tap on the
    // open category would open it again.
    const bool wasOpen = &item == selectedTypeItem.get();
    closeCategory();
    if (!wasOpen)
        openCategory(item, index);
}

void DecorationLayer::openCategory(MenuItem& button, int category)
{
    button.setNormalImage(openCategoryPicture(category));
    unitScrollView->loadingUnitScrollViewWithType(category);
    unitScrollViewAction(true);
    banner->setVisible(true);
    selectedTypeItem = refTo(button);
    m_pIndex = category;
}

void DecorationLayer::closeCategory()
{
    if (!selectedTypeItem)
        return;
    // m_pIndex still names the closing category here, so the picture has to be changed before the
    // reset to NONE below.
    selectedTypeItem->setNormalImage(closedCategoryPicture(m_pIndex));
    banner->setVisible(false);
    // Jumps there without a slide. The next opening then travels from home - 200 to home + 200,
    // which is 400 points in 0.2 seconds.
    unitScrollView->setPosition({unitHomeX - kListSlide, unitScrollView->position().y});
    unitShown = false;
    upButton->setVisible(false);
    downButton->setVisible(false);
    selectedTypeItem = nullptr;
    m_pIndex = DecorationCategory::NONE;
}

void DecorationLayer::unitScrollViewAction(bool show)
{
    unitShown = show;
    unitSliding = true;
    enableIdleLists();
    const Vec2 end{unitHomeX + (show ? kListSlide : -kListSlide), unitScrollView->position().y};
    const auto slide = show ? ActionUtils::moveToElasticOut : ActionUtils::moveToElasticIn;
    slide(*unitScrollView, end, kListSlideSeconds, [this, show] {
        unitSliding = false;
        enableIdleLists();
        upButton->setVisible(show);
        downButton->setVisible(show);
    });
}

void DecorationLayer::enableIdleLists()
{
    // The bar also waits for the slide, so a tap on it cannot close a category whose list is still
    // moving. The item list waits only for an arrival.
    typeGrid->setEnable(!arriving && !unitSliding);
    unitScrollView->setEnable(!arriving);
}

void DecorationLayer::markItem(MenuItem& icon)
{
    removeItemMarker();
    itemMarker = icon.addChild(at(makeSprite("images/dec/itemBg.png"), {10, 10}, {0, 0}), -1);
    itemMarker->setTag(kItemMarkerTag);
}

void DecorationLayer::removeItemMarker()
{
    if (const auto marker = std::exchange(itemMarker, nullptr))
        marker->removeFromParent();
}

void DecorationLayer::onTypeCallback(const Node& sender)
{
    logDebug("button----->%d", sender.tag());
}

void DecorationLayer::onTypePageCallback(const Node& sender)
{
    ScrollView& bar = *typeGrid->getScrollView();
    // The lower limit of the offset; the upper one is 0. A view of 596 with contents of 900 gives
    // -304. From an offset of -200, tag 0 leads to min(-50, 0) = -50 and another tag to max(-350,
    // -304) = -304.
    const float end = typeGrid->contentSize().height - bar.container()->contentSize().height;
    const Vec2 offset = bar.contentOffset();
    const float y = sender.tag() == 0 ? std::min(offset.y + kCategoryPage, 0.0f)
                                      : std::max(offset.y - kCategoryPage, end);
    bar.setContentOffset({offset.x, y});
}
