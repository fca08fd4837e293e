#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Timer.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

#include <bit>
#include <vector>

namespace engine {

class Renderer;

/// A member of the scene graph: it has a place, owns its children, and carries the actions, timers
/// and listeners that work on it. All of those wait while the node is not on the stage.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    /// Whether a removed node loses its actions and timers, and its children theirs.
    enum class Cleanup { Yes, No };

    ~Node() override;
    bool init() { return true; }

    // --- The tree. Children draw by z, then by arrival; those with a negative z behind their parent.

    /// Takes the child from any parent it has, and returns it. Null is ignored.
    template <class T>
    Ref<T> addChild(Ref<T> child, std::optional<int> zOrder = {})
    {
        adopt(child, zOrder);
        return child;
    }

    /// The node stays alive until the frame ends, so a callback may remove any node, even its own.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list to add or remove while walking it.
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// The first child with that tag; null when there is none, or when it is no T.
    template <class T = Node>
    Ref<T> childByTag(int tag) const
    {
        return std::dynamic_pointer_cast<T>(findChild(tag));
    }

    /// Visits this node and all below it, hidden ones too. The visitor must leave the tree as it is.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    int zOrder() const { return zOrder_; }
    /// The node comes to lie on top of its siblings of the same z.
    void setZOrder(int zOrder);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// A number that is the game's to use; 0 at first.
    int userData() const { return userData_; }
    void setUserData(int value) { userData_ = value; }

    // --- Placement. A position counts from the lower-left corner of the parent's content rectangle.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// The point of the content, in fractions of its size, that stands at the position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the position is that of the lower-left corner; the anchor remains the pivot.
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float scale() const { return scale_.x; }
    Vec2 scaleXY() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// A turn about the upright axis through the anchor. It changes the drawing, not the touch area.
    void setYaw(float degrees) { yaw_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;
    /// The content rectangle as the parent sees it, and as the world does.
    Rect boundingBox() const;
    Rect worldBox() const;
    /// Whether the content rectangle, scaled and turned as it is, holds the point.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // --- Looks. Colour and opacity do not pass to children; being hidden does.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisibleWithAncestors() const;
    /// The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    /// Leaves the opacity as it is.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    std::uint8_t opacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity) { color_.a = opacity; }

    /// Draws the node and its children, if visible, onto the renderer's current target.
    void render(Renderer& renderer, const Transform& parentToWorld);

    // --- Time. What is started during a frame first advances in the next.

    void run(const ActionRef& action);
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasRunningActions() const;

    /// Calls a member function, void() or void(float seconds), at an interval; with 0, every frame.
    /// Scheduling it again only changes the interval.
    template <class T, class... Seconds>
    void schedule(void (T::*method)(Seconds...), float interval = 0)
    {
        addTimer(std::bit_cast<Timer::Key>(method), bound(method), interval, Timer::Mode::Repeating);
    }

    /// Scheduling it again starts the wait afresh.
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*method)(Seconds...), float delay)
    {
        addTimer(std::bit_cast<Timer::Key>(method), bound(method), delay, Timer::Mode::Once);
    }

    template <class T, class... Seconds>
    void unschedule(void (T::*method)(Seconds...))
    {
        cancelTimer(std::bit_cast<Timer::Key>(method));
    }

    // --- Input. A hidden node's listeners are asked too: they decide what hiding means.

    /// The listener lives as long as the node. The result lets a caller change it later.
    Ref<TouchListener> listenToTouches(TouchListener listener);
    void stopListeningToTouches() { touchListeners_.clear(); }
    const std::vector<Ref<TouchListener>>& touchListeners() const { return touchListeners_; }
    void listenToKeys(std::function<void(KeyCode)> released) { keyListener_ = std::move(released); }
    const std::function<void(KeyCode)>& keyListener() const { return keyListener_; }

    // --- The stage: the running scene, and during a fade also the one that is leaving.

    bool isOnStage() const { return onStage_; }

    /// For the loop, between frames: lets go of the nodes that have been removed.
    static void releaseRemovedNodes();

protected:
    /// Each hook runs after the children's.
    virtual void onEnterStage() {}
    virtual void onTransitionFinished() {}
    virtual void onLeaveStage() {}

    /// Draws the node's own picture.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// Draws the picture between its children. Nodes that clip wrap this.
    virtual void drawWithChildren(Renderer& renderer, const Transform& toWorld);

private:
    friend class Director;
    friend class Scheduler;

    template <class T, class... Seconds>
    std::function<void(float)> bound(void (T::*method)(Seconds...))
    {
        return [self = static_cast<T*>(this), method]([[maybe_unused]] float seconds) {
            (self->*method)(static_cast<Seconds>(seconds)...);
        };
    }

    void adopt(const Ref<Node>& child, std::optional<int> zOrder);
    void insertChild(const Ref<Node>& child);
    Ref<Node> findChild(int tag) const;
    void addTimer(Timer::Key key, std::function<void(float)> callback, float interval, Timer::Mode mode);
    void cancelTimer(Timer::Key key);
    void enterStage();
    void finishTransition();
    void leaveStage();
    void cleanUp();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    int userData_ = 0;

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float yaw_ = 0;
    Color color_;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool onStage_ = false;
    bool transitionFinished_ = false;

    std::vector<ActionRef> actions_;
    std::vector<Ref<Timer>> timers_;
    std::vector<Ref<TouchListener>> touchListeners_;
    std::function<void(KeyCode)> keyListener_;
    Census<Node> census_;
};

} // namespace engine
