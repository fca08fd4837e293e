#pragma once

#include "Classes/Depends/kit/XDAdapter.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

/// The base of the scrolling lists: a menu of an adapter's items inside a scroll view, and the one
/// listener that tells a tap on an item from a drag of the list. An item's user data is its index.
class XDListView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    using Direction = engine::ScrollView::Direction;

    bool init(engine::Size size) { return initWithSize(size); }
    /// The list is anchored at its centre, and starts vertical and bouncing.
    bool initWithSize(engine::Size size);

    /// Lays the list out, so set its direction and margins first. Null is ignored.
    void setAdapter(const engine::Ref<XDAdapter>& source);
    const engine::Ref<XDAdapter>& getAdapter() const { return adapter; }
    /// Replaces every item with a new one from the adapter, and ends the list's own step or snap. A glide
    /// that the owner started goes on.
    void refresh();

    void setDirection(Direction direction) { scrollView->setDirection(direction); }
    /// Without scrolling the list is a plain menu.
    void setScrollEnable(bool scrolls) { scrollEnabled = scrolls; }

    const engine::Ref<engine::ScrollView>& getScrollView() const { return scrollView; }
    const std::vector<engine::Ref<engine::MenuItem>>& getItems() const { return gridItems; }

protected:
    /// Sizes the container and adds the items, of which there is at least one.
    virtual void layoutView() = 0;
    virtual void menuCallback(engine::MenuItem& sender) = 0;

    virtual bool TouchBegan(const engine::Touch& touch);
    virtual void TouchMoved(const engine::Touch& touch);
    virtual void TouchEnded(const engine::Touch& touch);
    virtual void TouchCancelled(const engine::Touch& touch);
    /// A release that was no tap, that far from the press along the scroll axis.
    virtual void onDragged(float /*distance*/) {}

    /// The adapter's item, in the menu and waiting for its position; null when it has none.
    engine::Ref<engine::MenuItem> addItem(int index);
    void cancelItemPress();
    /// Until unlocked, the list swallows touches and ignores them, the present one included.
    void lock();

    bool isHorizontal() const { return scrollView->direction() == Direction::Horizontal; }
    float alongAxis(engine::Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    float scrollOffset() const { return alongAxis(scrollView->contentOffset()); }

    engine::Ref<XDAdapter> adapter;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Layer> container;
    engine::Ref<engine::Menu> gridMenu;
    float startOffset = 0;
    bool locked = false;
    /// The present touch began on the unlocked list, which has not been locked since.
    bool following = false;

private:
    void letGo();

    engine::Ref<engine::Layer> hitLayer;
    std::vector<engine::Ref<engine::MenuItem>> gridItems;
    engine::Vec2 beginPoint{0, 0};
    bool scrollEnabled = true;
    bool itemPressed = false;
};
