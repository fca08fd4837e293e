/*
 * Drives a sprite that is dragged by touch or moved by a timer, and passes what happens to a
 * delegate. The judge point, which is the position plus the response offset and the parent's
 * origin, is tested against the target areas and limits. A press sets held, moves go to moveFreely
 * or stopAtEdge, and a release reports its area and may send the tool home through moveBack and
 * moveOver. Tools share R_Rect, which a sideways drag updates and falling tools test.
 */
#include "Classes/Depends/kit/ToolSprite.h"

#include "engine/Engine.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.01f;
constexpr float kStepPoints = 4;
constexpr Color kMarkerColor{255, 0, 0, 100};

} // namespace

Ref<ToolSprite> makeTool(const std::string& path, ToolSpriteDelegate* delegate, int tag)
{
    auto tool = create<ToolSprite>(path);
    if (!tool)
        tool = create<ToolSprite>();
    tool->setDelegate(delegate);
    tool->setTag(tag);
    return tool;
}

bool ToolSprite::init(const std::string& firstFile, const std::string& secondFile)
{
    setTextureByFileName(firstFile, secondFile.empty() ? firstFile : secondFile);
    return Sprite::init(texture2) && initData();
}

Ref<ToolSprite> ToolSprite::createWithTexture(const Ref<Texture>& texture)
{
    auto tool = create<ToolSprite>();
    tool->texture1 = tool->texture2 = texture;
    tool->textureRect1 = tool->textureRect2 = SpriteFrame::of(texture).rect;
    // The empty init has already added the touch listener, so only the sprite's own init runs
    // here.
    return tool->Sprite::init(texture) ? tool : nullptr;
}

void ToolSprite::setTextureByFileName(const std::string& firstFile, const std::string& secondFile)
{
    texture1 = cache().texture(firstFile);
    texture2 = cache().texture(secondFile);
    textureRect1 = SpriteFrame::of(texture1).rect;
    textureRect2 = SpriteFrame::of(texture2).rect;
}

bool ToolSprite::initData()
{
    responsePoint = anchor();
    listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return TouchBegan(touch); },
        .moved = [this](const Touch& touch) { TouchMoved(touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
        .cancelled = [this](const Touch& touch) { TouchCancelled(touch); },
    });
    return true;
}

void ToolSprite::onEnterStage()
{
    // The offset depends on the anchor and size, which may have changed since it was last worked
    // out.
    setResponsePoint(responsePoint);
    parentOrigin = parent()->worldBox().origin();
    // This replaces a home point that was set before the tool entered.
    originalPoint = position();
}

void ToolSprite::setResponsePoint(Vec2 point)
{
    responsePoint = point;
    // With a centred anchor, a point of (0.5, 1) on an 80 by 100 tool gives an offset of (0, 50).
    responseOffset = (point - anchor()) * contentSize().toVec2();
}

int ToolSprite::isInRect(Vec2 point) const
{
    const auto area = std::ranges::find_if(rects, [point](const Rect& rect) { return rect.contains(point); });
    return area == rects.end() ? kNoArea : static_cast<int>(area - rects.begin());
}

void ToolSprite::addRect(const Rect& rect, Node* debugParent)
{
    rects.push_back(rect);
    if (debugParent)
        debugParent->addChild(create<ColorLayer>(kMarkerColor, rect.size()), 100)->setPosition(rect.origin());
}

void ToolSprite::addRectByNode(const Node& node, Node* debugParent)
{
    if (!node.parent())
        logDebug("this node has not been added to parent,rect maybe incorrect!");
    const Rect box = node.worldBox();
    logDebug("====================>minX:%f  minY:%f  maxX:%f    maxY:%f", box.x, box.y, box.maxX(),
             box.maxY());
    addRect(box, debugParent);
}

bool ToolSprite::TouchBegan(const Touch& touch)
{
    if (eventCancelled || !isVisible() || scale() == 0 ||
        !boundingBox().contains(parent()->toLocal(touch.location)))
        return false;
    held = true;
    // With dragging off, onTouchCancel is how a press is reported.
    if (delegate)
        drag ? delegate->onTouchDown(*this, touch) : delegate->onTouchCancel(*this, touch);
    return true;
}

void ToolSprite::TouchMoved(const Touch& touch)
{
    if (!followsTouch())
        return;
    if (isMove) {
        const Vec2 judge = getJudgePosition() + touch.delta();
        // An empty rectangle means that there is no limit.
        if (moveRect == Rect{} || moveRect.contains(judge))
            moveFreely(touch, judge);
        else
            stopAtEdge(judge);
    }
    if (delegate)
        delegate->onTouchMove(*this, touch);
}

void ToolSprite::moveFreely(const Touch& touch, Vec2 judge)
{
    setPosition(position() + Vec2(touch.delta().x, onlyMoveY ? 0 : touch.delta().y));
    // A cart at (300, 50) gives a line from x 230 to 390 at y 250.
    if (onlyMoveY)
        R_Rect = catchLineAbove(position());
    if (!delegate)
        return;
    // The area is copied, since the delegate may clear the list.
    if (const int index = isInRect(judge); index != kNoArea)
        delegate->onTouchMoveInRect(*this, touch, Rect(rects[index]), index);
    else
        delegate->onTouchMoveOutRect(*this, touch);
}

/// Only the axes on which the judge point would leave the rectangle move.
void ToolSprite::stopAtEdge(Vec2 judge)
{
    const Vec2 edge = glm::clamp(judge, moveRect.origin(), Vec2(moveRect.maxX(), moveRect.maxY()));
    // With x limited to 0..480, a judge point of (520, 100) clamps to (480, 100): x is set so that
    // the point lies on the edge, and y keeps its old value.
    setPosition(glm::mix(position(), edge - responseOffset - parentOrigin, glm::notEqual(edge, judge)));
}

void ToolSprite::TouchEnded(const Touch& touch)
{
    if (!followsTouch())
        return;
    if (delegate)
        delegate->onTouchUp(*this, touch);
    // Read after onTouchUp, so a delegate that moves the tool there changes which area is found.
    const Vec2 judge = getJudgePosition();
    const int index = isInRect(judge);
    if (delegate && index != kNoArea)
        delegate->onTouchUpInRect(*this, touch, Rect(rects[index]), index);
    else if (delegate)
        delegate->onTouchUpOutRect(*this, touch);
    if (noBackRect == Rect{} || !noBackRect.contains(judge))
        moveBack();
}

void ToolSprite::moveBack()
{
    if (!dragBack || eventCancelled)
        return;
    // Blocks touches and a second moveBack until moveOver clears it at the end of the glide.
    eventCancelled = true;
    run(sequence(moveTo(0.3f, originalPoint), call([this] { moveOver(); })));
}

void ToolSprite::moveOver()
{
    setScale(1);
    setFrame({texture2, textureRect2, SpriteFrame::of(texture2).name});
    eventCancelled = false;
}

void ToolSprite::startMove()
{
    schedule(&ToolSprite::toolMove, kStepSeconds);
}

void ToolSprite::stopMove()
{
    unschedule(&ToolSprite::toolMove);
}

void ToolSprite::toolMove()
{
    // At one step every 0.01 seconds, this makes at most about 400 points a second.
    setPosition(position() + Vec2(0, toolMoveUp ? kStepPoints : -kStepPoints));
    if (!toolMoveUp && delegate && boundingBox().intersects(R_Rect)) {
        delegate->onCrash(*this);
        // This runs after the report, so a startMove from within onCrash would be undone.
        stopMove();
    }
}
