/*
 * Lays out an adapter's items in a grid that scrolls along one axis, and settles it after a drag.
 * layoutView counts the lines, sizes the container through sizeColumns or sizeRows, and then
 * places the items, which need that size. After a drag, onDragged glides to a whole step when
 * paging is on, and otherwise refuses touches for a short rest. Glides go through glideBy, which
 * locks the view until unlock reports the end to the scroll callback.
 */
#include "Classes/Depends/kit/XDGridView.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A single move that is shorter than this on both axes is a trembling finger.
constexpr float kDeadZone = 5;
constexpr float kStepSeconds = 0.5f;
constexpr float kShortestRest = 0.5f;

float lengthOf(int items, float itemLength, float gap)
{
    return items * itemLength + (items - 1) * gap;
}

} // namespace

void XDGridView::setScrollCallback(XDGridViewScrollCallback* receiver)
{
    // Null is ignored, so the former receiver stays.
    if (receiver)
        scrollCallback = receiver;
}

void XDGridView::setEnable(bool on)
{
    enabled = on;
    if (on)
        resting = false;
    else
        cancelItemPress();
}

void XDGridView::setBackground(const Ref<Node>& background)
{
    background->setIgnoresAnchorForPosition(false);
    addChild(at(background, contentSize().centre()), -1);
}

void XDGridView::setAdjustStep(float points)
{
    // A negative value leaves the step to the next layout, which uses one item plus its gap.
    autoStep = points < 0;
    if (!autoStep)
        step = points;
}

void XDGridView::layoutView()
{
    const int count = adapter->getCount();
    const int perLine = std::max(isHorizontal() ? rows : columns, 1);
    // Rounds up, so a part-filled line counts: 7 items at 3 per line need 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    isHorizontal() ? sizeColumns(lines) : sizeRows(lines);
    scrollable = minOffset() < 0;

    logDebug("startY = %f", container->contentSize().height - paddingTop);
    for (int index = 0; index < count; ++index) {
        const auto [line, place] = std::div(index, perLine);
        if (const auto item = addItem(index))
            isHorizontal() ? placeItem(*item, line, place) : placeItem(*item, place, line);
    }
}

void XDGridView::sizeColumns(int count)
{
    logDebug("col:%d", count);
    const float width = paddingLeft + lengthOf(count, adapter->getItemWidth(), spacingX) + paddingRight;
    if (autoStep)
        step = adapter->getItemWidth() + spacingX;
    container->setContentSize({width, contentSize().height});
    minOffsetX = contentSize().width - width;
    scrollView->setContentOffset({0, 0});
}

void XDGridView::sizeRows(int count)
{
    const float height = paddingTop + lengthOf(count, adapter->getItemHeight(), spacingY) + paddingBottom;
    if (autoStep)
        step = adapter->getItemHeight() + spacingY;
    container->setContentSize({contentSize().width, height});
    minOffsetY = contentSize().height - height;
    // The offset counts from the bottom, so the lowest one shows the first row: a view of 300 over
    // content of 500 starts at -200.
    scrollView->setContentOffset({0, minOffsetY});
}

void XDGridView::placeItem(MenuItem& item, int column, int row) const
{
    const Size size = item.boundingBox().size();
    const float top = container->contentSize().height - paddingTop;
    // Positions are centres. With a left padding of 20, a width of 100 and a gap of 10, column 2
    // is centred at 290.
    item.setPosition({paddingLeft + column * (size.width + spacingX) + size.width / 2,
                      top - row * (size.height + spacingY) - size.height / 2});
    logDebug("nodeX = %f, nodeY = %f", item.position().x, item.position().y);
}

void XDGridView::menuCallback(MenuItem& sender)
{
    if (itemClickCall && !adapter->isEmpty())
        itemClickCall(tag(), sender, sender.userData());
}

bool XDGridView::TouchBegan(const Touch& touch)
{
    return enabled && !resting && XDListView::TouchBegan(touch);
}

void XDGridView::TouchMoved(const Touch& touch)
{
    const Vec2 delta = touch.delta();
    logDebug("delta:---->x:%f--------y:%f", delta.x, delta.y);
    if (std::abs(delta.x) >= kDeadZone || std::abs(delta.y) >= kDeadZone)
        XDListView::TouchMoved(touch);
}

void XDGridView::TouchCancelled(const Touch& touch)
{
    XDListView::TouchCancelled(touch);
    if (isBetweenEnds())
        adjustScrollView(scrollOffset() - startOffset);
    else
        scrollView->setContentOffset(scrollView->withinEnds(scrollView->contentOffset()));
}

void XDGridView::onDragged(float distance)
{
    if (isBetweenEnds())
        adjustScrollView(scrollOffset() - startOffset);
    logDebug("m_EndOffset:%f", scrollOffset());
    if (pagingEnabled)
        return;
    resting = true;
    // With a step of 100, a drag of 80 gives 0.2 and so a rest of 0.7 seconds.
    const float stepsOff = step > 0 ? std::abs(step - std::abs(distance)) / step : 0;
    scheduleOnce(&XDGridView::finishResting, stepsOff + kShortestRest);
}

void XDGridView::finishResting()
{
    resting = false;
    if (!locked) // A glide reports its own end.
        unlock();
}

void XDGridView::adjustScrollView(float delta)
{
    // A step of zero would divide by zero below.
    if (!pagingEnabled || step == 0)
        return;
    // With a step of 100, a drag of 130 glides back by 30 in 0.3 seconds, and one of 160 goes on
    // by 40.
    const float toWholeSteps = std::round(delta / step) * step - delta;
    glideBy(toWholeSteps, std::abs(toWholeSteps / step));
}

void XDGridView::moveNextStep()
{
    if (!locked && !isNearToRightBottomSide())
        glideBy(-step, kStepSeconds);
}

void XDGridView::movePreStep()
{
    if (!locked && !isNearToLeftTopSide())
        glideBy(step, kStepSeconds);
}

void XDGridView::glideBy(float points, float seconds)
{
    // Until unlock runs, moveNextStep and movePreStep do nothing.
    lock();
    const float target = scrollOffset() + points;
    scrollView->scrollTo(isHorizontal() ? Vec2(target, 0) : Vec2(0, target), seconds);
    scheduleOnce(&XDGridView::unlock, seconds);
}

void XDGridView::unlock()
{
    // Cleared before the report, so the receiver can start the next step from onScrollEnd.
    locked = false;
    if (scrollCallback)
        scrollCallback->onScrollEnd(scrollView->contentOffset().x, scrollView->contentOffset().y);
}

void XDGridView::scrollViewDidScroll(ScrollView& view)
{
    if (scrollCallback)
        scrollCallback->onScrolling(view.contentOffset().x, view.contentOffset().y);
}

void XDGridView::scrollViewDidZoom(ScrollView& view)
{
    if (scrollCallback)
        scrollCallback->onScrollDidZoom(view);
}
