#include "engine/ui/ScrollView.h"

#include "engine/actions/Tweens.h"
#include "engine/graphics/Renderer.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

/// How much of the finger's way the content follows once it is past an end.
constexpr float kPullBeyondEnd = 0.4f;

// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 40;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 25;

constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5f;

/// Tells the glide of scrollTo() from the actions that move the view itself.
constexpr int kGlideTag = -2;

} // namespace

bool ScrollView::init(Size viewSize, const Ref<Node>& container)
{
    setContentSize(viewSize);
    container_ = addChild(container);
    return container_ != nullptr;
}

void ScrollView::setContentOffset(Vec2 offset)
{
    moveContent(bounces_ ? offset : withinEnds(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds)
{
    stopCoasting();
    stopActionByTag(kGlideTag);
    const auto glide = tween(seconds, [this, from = contentOffset(), offset](Node&) {
        return [this, from, offset](float t) { moveContent(glm::mix(from, offset, t)); };
    });
    glide->setTag(kGlideTag);
    run(glide);
}

void ScrollView::stopCoasting()
{
    unschedule(&ScrollView::coast);
    velocity_ = draggedThisFrame_ = {};
}

void ScrollView::dragBegan(const Touch& touch)
{
    fingerAt_ = toLocal(touch.location);
    velocity_ = {};
}

void ScrollView::dragMoved(const Touch& touch)
{
    if (!fingerAt_)
        return;
    stopActionByTag(kGlideTag);
    const Vec2 axis = direction_ == Direction::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    Vec2 step = (toLocal(touch.location) - *fingerAt_) * axis;
    fingerAt_ = toLocal(touch.location);
    if (withinEnds(contentOffset()) != contentOffset())
        step *= kPullBeyondEnd;
    setContentOffset(contentOffset() + step);
    draggedThisFrame_ += step;
    schedule(&ScrollView::coast);
}

void ScrollView::dragEnded()
{
    fingerAt_.reset();
    draggedThisFrame_ = {};
}

void ScrollView::coast(float seconds)
{
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (fingerAt_) {
        // While the finger is down this only takes its speed.
        if (seconds > 0)
            velocity_ =
                glm::mix(std::exchange(draggedThisFrame_, {}) / seconds, velocity_, decay(kVelocityMemory));
        return;
    }
    const Vec2 offset = contentOffset() + velocity_ * seconds;
    const Vec2 overshoot = offset - withinEnds(offset);
    velocity_ *= decay(overshoot == Vec2(0) ? kFriction : kFrictionBeyondEnd);
    const bool resting = glm::length(velocity_) < kRestingSpeed && glm::length(overshoot) < kRestingDistance;
    setContentOffset(withinEnds(offset) + (resting ? Vec2(0) : overshoot * decay(kSpringBack)));
    if (resting)
        stopCoasting();
}

Vec2 ScrollView::withinEnds(Vec2 offset) const
{
    // Content that is smaller than the view rests at its left and its top.
    const Vec2 slack = contentSize().toVec2() - container_->contentSize().toVec2();
    return glm::clamp(offset, Vec2(std::min(slack.x, 0.0f), slack.y), Vec2(0, std::max(slack.y, 0.0f)));
}

void ScrollView::moveContent(Vec2 offset)
{
    container_->setPosition(offset);
    if (delegate_)
        delegate_->scrollViewDidScroll(*this);
}

void ScrollView::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    renderer.clipToRect(transformed(toWorld, Rect::of(contentSize())),
                        [&] { Layer::drawWithChildren(renderer, toWorld); });
}

} // namespace engine
