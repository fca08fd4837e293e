/*
 * Feeds one touch listener into both the menu and the scroll view. A press goes to both, a move
 * with scrolling on takes it away from the menu, and the release counts as a tap or a drag by its
 * distance along the scroll axis. Subclasses supply the layout and the reaction to taps and drags,
 * while refresh() rebuilds the items through them.
 */
#include "Classes/Depends/kit/XDListView.h"

#include "engine/core/Log.h"

#include <cmath>

using namespace engine;

namespace {

/// A release that is this far from the press, or farther, is no tap.
constexpr float kDragDistance = 10;

} // namespace

bool XDListView::initWithSize(Size size)
{
    if (!Layer::init())
        return false;
    setContentSize(size);
    setIgnoresAnchorForPosition(false);

    container = create<Layer>();
    gridMenu = container->addChild(create<Menu>());
    // Presses are handed on from the list's own listener, so the menu must not hear them by itself
    // as well.
    gridMenu->stopListeningToTouches();
    scrollView = addChild(create<ScrollView>(size, container), 1);
    scrollView->setDelegate(this);
    hitLayer = addChild(create<Layer>(), 0);
    hitLayer->setContentSize(size);

    listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return TouchBegan(touch); },
        .moved = [this](const Touch& touch) { following ? TouchMoved(touch) : void(); },
        .ended = [this](const Touch& touch) { following ? TouchEnded(touch) : void(); },
        .cancelled = [this](const Touch& touch) { following ? TouchCancelled(touch) : void(); },
    });
    return true;
}

void XDListView::setAdapter(const Ref<XDAdapter>& source)
{
    if (!source)
        return;
    adapter = source;
    refresh();
}

void XDListView::refresh()
{
    // The list's own step or snap would carry the new items to where the old ones were going. A glide
    // that the owner started is the owner's to stop.
    if (locked)
        scrollView->stopAllActions();
    scrollView->stopCoasting();
    gridMenu->removeAllChildren();
    gridItems.clear();
    // An empty adapter leaves an empty menu, and the container keeps its former size.
    if (adapter && adapter->getCount() > 0)
        layoutView();
}

Ref<MenuItem> XDListView::addItem(int index)
{
    // A null item gets no entry in gridItems, so places there can fall behind the indexes: if item
    // 1 of three is missing, gridItems[1] carries the user data 2.
    auto item = gridMenu->addChild(adapter->getView(index, nullptr, *gridMenu));
    if (!item)
        return nullptr;
    item->setCallback([this](MenuItem& sender) { menuCallback(sender); });
    item->setUserData(index);
    item->setAnchor({0.5f, 0.5f});
    gridItems.push_back(item);
    return item;
}

bool XDListView::TouchBegan(const Touch& touch)
{
    if (!isVisibleWithAncestors() || !hitLayer->containsWorldPoint(touch.location))
        return false;
    beginPoint = touch.location;
    startOffset = scrollOffset();
    following = !locked;
    itemPressed = following && gridMenu->pressBegan(touch);
    if (following && scrollEnabled)
        scrollView->dragBegan(touch);
    // A locked list claims the touch too, so that nothing beneath it reacts, but `following` stays
    // false and the later phases are dropped.
    return true;
}

void XDListView::TouchMoved(const Touch& touch)
{
    if (!scrollEnabled) {
        gridMenu->pressMoved(touch);
        return;
    }
    scrollView->dragMoved(touch);
    cancelItemPress();
}

void XDListView::TouchEnded(const Touch& touch)
{
    following = false;
    scrollView->dragEnded();
    const float distance = alongAxis(touch.location - beginPoint);
    logDebug("distance:%f", distance);
    // The sign only tells the direction: -10 is a drag as much as 10. A shorter release whose
    // press was already cancelled by a move is neither a drag nor a tap.
    if (scrollEnabled && std::abs(distance) >= kDragDistance) {
        if (itemPressed)
            logDebug("cancel menu click!");
        cancelItemPress();
        onDragged(distance);
    } else if (std::exchange(itemPressed, false)) {
        gridMenu->pressEnded();
        logDebug("excute menu click!");
    }
}

void XDListView::TouchCancelled(const Touch&)
{
    letGo();
}

void XDListView::cancelItemPress()
{
    itemPressed = false;
    gridMenu->pressCancelled();
}

void XDListView::lock()
{
    locked = true;
    letGo();
}

void XDListView::letGo()
{
    // From here on the listener ignores the moves and the release still to come from this finger.
    following = false;
    scrollView->dragEnded();
    cancelItemPress();
}
