#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewDidZoom(ScrollView&) {}

protected:
    ~ScrollViewDelegate() = default;
};

/// A window onto a larger container, which a drag moves along one axis and which then coasts to rest.
/// It has no listener: its owner decides which touches are drags, and hands those over.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    /// The container's content size is the size of what can be scrolled.
    bool init(Size viewSize, const Ref<Node>& container);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// A bouncing view can be pulled past its ends, and springs back.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    const Ref<Node>& container() const { return container_; }

    /// The container's position: (0, 0) shows its lower-left corner, and scrolling on makes it negative.
    Vec2 contentOffset() const { return container_->position(); }
    /// Only a bouncing view accepts an offset beyond its ends.
    void setContentOffset(Vec2 offset);
    /// Glides from the present offset to any other, in place of whatever else was moving it.
    void scrollTo(Vec2 offset, float seconds);
    void stopCoasting();
    /// The nearest offset at which the content can rest.
    Vec2 withinEnds(Vec2 offset) const;

    void dragBegan(const Touch& touch);
    void dragMoved(const Touch& touch);
    /// For a cancelled touch as well.
    void dragEnded();

private:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;
    void moveContent(Vec2 offset);
    void coast(float seconds);

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = true;
    std::optional<Vec2> fingerAt_;
    Vec2 draggedThisFrame_{};
    Vec2 velocity_{};
};

} // namespace engine
