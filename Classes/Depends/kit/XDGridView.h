#pragma once

#include "Classes/Depends/kit/XDListView.h"

/// Hears how an XDGridView moves. The numbers are its content offset.
class XDGridViewScrollCallback {
public:
    virtual void onScrolling(float /*x*/, float /*y*/) {}
    virtual void onScrollEnd(float /*x*/, float /*y*/) {}
    virtual void onScrollDidZoom(engine::ScrollView&) {}

protected:
    ~XDGridViewScrollCallback() = default;
};

/// A list in rows and columns that reports taps. After a drag it snaps to whole steps or, without
/// paging, coasts and takes no touches for a moment.
class XDGridView : public XDListView {
public:
    using ItemClickCall = std::function<void(int gridTag, engine::MenuItem& item, int index)>;

    void setItemClickCall(ItemClickCall receiver) { itemClickCall = std::move(receiver); }
    /// Null is ignored.
    void setScrollCallback(XDGridViewScrollCallback* receiver);
    XDGridViewScrollCallback* getScrollCallback() const { return scrollCallback; }
    /// A disabled grid lets touches pass, until its owner enables it again.
    void setEnable(bool on);
    void setBackground(const engine::Ref<engine::Node>& background);
    static void loadLayoutConfig(const std::string& /*file*/, int) {}

    /// Fixes the step. With a negative value the layout sets it again, to an item and its gap.
    void setAdjustStep(float points);
    /// These glide by one whole step, unless the list is at that end or is gliding already.
    void moveNextStep();
    void movePreStep();
    void unlock();
    bool isNearToLeftTopSide() const { return scrollOffset() >= 0; }
    bool isNearToRightBottomSide() const { return scrollOffset() <= minOffset(); }

    // --- The layout, in points. Changes show after setAdapter() or refresh().

    float paddingTop = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingBottom = 0;
    float spacingX = 0;
    float spacingY = 0;
    /// Items in each row of a vertical grid, and in each column of a horizontal one; at least 1 is used.
    int columns = 0;
    int rows = 0;
    bool pagingEnabled = true;

private:
    void layoutView() override;
    void sizeColumns(int count);
    void sizeRows(int count);
    void placeItem(engine::MenuItem& item, int column, int row) const;
    void menuCallback(engine::MenuItem& sender) override;

    bool TouchBegan(const engine::Touch& touch) override;
    void TouchMoved(const engine::Touch& touch) override;
    void TouchCancelled(const engine::Touch& touch) override;
    void onDragged(float distance) override;
    void finishResting();
    void adjustScrollView(float delta);
    void glideBy(float points, float seconds);

    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;

    float minOffset() const { return isHorizontal() ? minOffsetX : minOffsetY; }
    bool isBetweenEnds() const { return scrollable && scrollOffset() >= minOffset() && scrollOffset() <= 0; }

    ItemClickCall itemClickCall;
    XDGridViewScrollCallback* scrollCallback = nullptr;
    float step = 0;
    float minOffsetX = 0;
    float minOffsetY = 0;
    bool autoStep = true;
    bool scrollable = false;
    bool enabled = true;
    /// The pause after a drag. It is kept apart from `enabled`, so that its end undoes nothing of the
    /// owner's.
    bool resting = false;
};
