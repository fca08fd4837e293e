/*
 * Keeps the tree of nodes with their transforms, actions, timers and listeners. Parents hold
 * references to their children, and children point back with a plain pointer. children_ stays
 * sorted by z order, on which drawing and the order of input both rely. A node enters or leaves
 * the stage along with its parent, or when it is added or removed. Removed nodes wait in
 * removedNodes until releaseRemovedNodes(), so a node can be removed from within its own callback
 * and still live to the end of it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// How far from a turning node the eye is, in points. Nearer gives a stronger perspective.
constexpr float kEyeDistance = 560;

std::vector<Ref<Node>> removedNodes;

Transform yawAbout(Vec2 pivot, float degrees)
{
    Transform turn(1);
    // The third component becomes the divisor of the perspective: at 30 degrees, x = 280 lands at
    // 280 * 0.866 / 1.25 = 194, and x = -280 at -242.5 / 0.75 = -323, so the left side looks
    // nearer.
    turn[0] = {std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)) / kEyeDistance};
    return placement(pivot, {0, 0}, {1, 1}, 0) * turn * placement({0, 0}, pivot, {1, 1}, 0);
}

/// Calls `self` between the children that lie behind their parent and those that lie in front.
void inDrawingOrder(const std::vector<Ref<Node>>& children, const auto& self, const auto& child)
{
    // With orders -2, -1, 0 and 3 the parent comes between -1 and 0. The iterators are held during
    // the walk, so the callbacks must not change this list.
    const auto front = std::ranges::lower_bound(children, 0, {}, &Node::zOrder);
    std::for_each(children.begin(), front, child);
    self();
    std::for_each(front, children.end(), child);
}

} // namespace

Node::~Node()
{
    // Children may outlive the parent through other references and must not point to it.
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(const Ref<Node>& child, std::optional<int> zOrder)
{
    if (!child)
        return;
    // No cleaning up, so a node that moves to another parent keeps its actions and timers.
    child->removeFromParent(Cleanup::No);
    child->zOrder_ = zOrder.value_or(child->zOrder_);
    child->parent_ = this;
    insertChild(child);
    // The child catches up with its parent, entering first because finishTransition() ignores a
    // node that is off the stage.
    if (onStage_)
        child->enterStage();
    if (transitionFinished_)
        child->finishTransition();
}

void Node::insertChild(const Ref<Node>& child)
{
    // Goes behind its equals, so of two children with the same order the later one is drawn on
    // top.
    children_.insert(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder), child);
}

void Node::removeFromParent(Cleanup cleanup)
{
    if (!parent_)
        return;
    const Ref<Node> self = refTo(*this);
    const Node* const formerParent = parent_;
    removedNodes.push_back(self);
    leaveStage();
    if (cleanup == Cleanup::Yes)
        cleanUp();
    if (parent_ == formerParent) // A hook may have removed it meanwhile, or put it elsewhere.
        std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeAllChildren()
{
    // Walks a copy, since each removal erases from children_.
    for (const Ref<Node>& child : std::vector(children_))
        child->removeFromParent();
}

// The list is moved aside before it is cleared, so nodes removed meanwhile land in a fresh one and
// go in the next round.
void Node::releaseRemovedNodes()
{
    // A destructor may remove further nodes.
    while (!removedNodes.empty())
        std::exchange(removedNodes, {}).clear();
}

Ref<Node> Node::findChild(int tag) const
{
    const auto child = std::ranges::find(children_, tag, &Node::tag);
    return child == children_.end() ? nullptr : *child;
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor)
{
    inDrawingOrder(
        children_, [&] { visitor(*this); },
        [&](const Ref<Node>& child) { child->forEachInDrawingOrder(visitor); });
}

void Node::setZOrder(int zOrder)
{
    // Must be set before the node is inserted again, as insertChild() reads it. Even an unchanged
    // order moves the node on top of its equals.
    zOrder_ = zOrder;
    if (!parent_)
        return;
    const Ref<Node> self = refTo(*this);
    std::erase(parent_->children_, self);
    parent_->insertChild(self);
}

Transform Node::toParentTransform() const
{
    const Vec2 pivot = anchor_ * contentSize_.toVec2();
    // A size of 100 by 40 with anchor 0.5 has its pivot at (50, 20). Adding that to the position
    // puts the lower-left corner there, while scaling and turning still go about the pivot.
    return placement(ignoresAnchor_ ? position_ + pivot : position_, pivot, scale_, rotation_);
}

// Leaves yaw_ out, which render() alone applies: boxes and hit tests see the node unturned.
Transform Node::toWorldTransform() const
{
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 localPoint) const
{
    return transformed(toWorldTransform(), localPoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const
{
    return transformed(glm::inverse(toWorldTransform()), worldPoint);
}

Rect Node::boundingBox() const
{
    return transformed(toParentTransform(), Rect::of(contentSize_));
}

Rect Node::worldBox() const
{
    return transformed(toWorldTransform(), Rect::of(contentSize_));
}

bool Node::containsWorldPoint(Vec2 worldPoint) const
{
    // A node scaled to zero has no inverse transform, so this is tested before toLocal() is
    // called.
    return glm::determinant(toWorldTransform()) != 0 && Rect::of(contentSize_).contains(toLocal(worldPoint));
}

bool Node::isVisibleWithAncestors() const
{
    return visible_ && (!parent_ || parent_->isVisibleWithAncestors());
}

void Node::render(Renderer& renderer, const Transform& parentToWorld)
{
    if (!visible_ || scale_.x == 0 || scale_.y == 0)
        return;
    const Transform toWorld = parentToWorld * toParentTransform();
    drawWithChildren(renderer,
                     yaw_ == 0 ? toWorld : toWorld * yawAbout(anchor_ * contentSize_.toVec2(), yaw_));
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    inDrawingOrder(
        children_, [&] { draw(renderer, toWorld); },
        [&](const Ref<Node>& child) { child->render(renderer, toWorld); });
}

void Node::run(const ActionRef& action)
{
    // An action that is run again is stopped and restarted, not listed twice.
    if (std::erase(actions_, action) > 0)
        action->stop();
    actions_.push_back(action);
    action->start(*this);
}

void Node::stopAllActions()
{
    // The list is emptied first, so an action that is started while these stop is kept.
    for (const ActionRef& action : std::exchange(actions_, {}))
        action->stop();
}

void Node::stopActionByTag(int tag)
{
    for (const ActionRef& action : std::vector(actions_)) {
        if (action->tag() == tag)
            action->stop();
    }
}

bool Node::hasRunningActions() const
{
    return std::ranges::any_of(actions_, &Action::isRunning);
}

void Node::addTimer(Timer::Key key, std::function<void(float)> callback, float interval, Timer::Mode mode)
{
    // A repeating timer that is still active only takes the new interval: it keeps its old
    // callback, and the one passed in is dropped.
    for (const Ref<Timer>& timer : timers_) {
        if (timer->key() == key && timer->isActive() && timer->mode() == mode &&
            mode == Timer::Mode::Repeating) {
            timer->setInterval(interval);
            return;
        }
    }
    cancelTimer(key);
    timers_.push_back(std::make_shared<Timer>(key, std::move(callback), interval, mode));
}

void Node::cancelTimer(Timer::Key key)
{
    for (const Ref<Timer>& timer : timers_) {
        // Cancelled timers stay in the list, so their keys can occur more than once.
        if (timer->key() == key)
            timer->cancel();
    }
}

Ref<TouchListener> Node::listenToTouches(TouchListener listener)
{
    // The node keeps a reference of its own, so the listener lives on even if the caller drops the
    // result.
    return touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

// The three walks below copy the children and look at the flags again, since a hook may change the tree.

void Node::enterStage()
{
    // The flag changes before the hooks run, so a repeated call from one of them returns at once.
    // Children enter before their parent's own hook.
    if (std::exchange(onStage_, true))
        return;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this)
            child->enterStage();
    }
    if (onStage_)
        onEnterStage();
}

void Node::finishTransition()
{
    // Happens once per stay on the stage; leaveStage() resets the flag.
    if (!onStage_ || std::exchange(transitionFinished_, true))
        return;
    for (const Ref<Node>& child : std::vector(children_))
        child->finishTransition();
    if (onStage_)
        onTransitionFinished();
}

void Node::leaveStage()
{
    if (!std::exchange(onStage_, false))
        return;
    transitionFinished_ = false;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->leaveStage();
    }
    onLeaveStage();
}

// Stops actions and timers in the whole subtree, but leaves the tree, the listeners and the stage
// flags as they are.
void Node::cleanUp()
{
    stopAllActions();
    for (const Ref<Timer>& timer : std::exchange(timers_, {}))
        timer->cancel();
    for (const Ref<Node>& child : std::vector(children_))
        child->cleanUp();
}

} // namespace engine
