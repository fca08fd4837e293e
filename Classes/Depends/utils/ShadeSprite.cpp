/*
 * Slides a source picture up or down behind a fixed mask by running a tagged move on it.
 * resumAction() heads for startY plus or minus distance, pasuAction() drops the move but leaves
 * the source where it is, and endAction() records the end and tells the callback. After that,
 * resetScrSprite() has to run before another slide can start.
 */
#include "Classes/Depends/utils/ShadeSprite.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/Engine.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kSlideTag = 9876;
constexpr float kMaskAlphaThreshold = 0.05f;

} // namespace

bool ShadeSprite::init(const std::string& sourcePath, const std::string& maskPath, Vec2 sourcePosition,
                       Vec2 maskPosition, shde_action_type type)
{
    return initSprite(sourcePath, maskPath, sourcePosition, maskPosition, type);
}

bool ShadeSprite::init(const Ref<Sprite>& source, const Ref<Sprite>& mask, shde_action_type type)
{
    direction = type;
    return initSprite(source, mask);
}

bool ShadeSprite::initSprite(const std::string& sourcePath, const std::string& maskPath, Vec2 sourcePosition,
                             Vec2 maskPosition, shde_action_type type)
{
    const auto source = create<Sprite>(sourcePath);
    const auto mask = create<Sprite>(maskPath);
    // A source 100 high at y 0 covers -100 to 0 when it is to go up, and 0 to 100 when it is to go
    // down.
    const Vec2 sourceAnchor{0, type == shde_action_up ? 1 : 0};
    // Goes through init() so that the direction is stored before the sprites are set up.
    return source && mask &&
           init(at(source, sourcePosition, sourceAnchor), at(mask, maskPosition, {0, 0}), type);
}

bool ShadeSprite::initSprite(const Ref<Sprite>& source, const Ref<Sprite>& mask)
{
    if (!source || !mask)
        return false;
    maskSprite = mask;
    setContentSize(mask->contentSize());
    setAnchor(kAnchorCenter);
    clippingNode = addChild(create<ClippingNode>(mask, kMaskAlphaThreshold));
    srcSprite = clippingNode->addChild(source);
    // Both values come from the first source; setNewSrc() leaves them alone.
    distance = source->contentSize().height;
    startY = source->position().y;
    return true;
}

void ShadeSprite::resumAction()
{
    if (running || ended)
        return;
    running = true;
    const float endY = startY + (direction == shde_action_up ? distance : -distance);
    // Only the rest of the way is timed, so the speed holds after a pause. From startY 200 with
    // distance 100, going down and paused at 160, 60 points remain, which take 2 seconds at speed
    // 30.
    const float remaining = endY - srcSprite->position().y;
    const auto slide =
        sequence(moveBy(std::abs(remaining) / speed, {0, remaining}), call([this] { endAction(); }));
    slide->setTag(kSlideTag);
    srcSprite->run(slide);
}

void ShadeSprite::pasuAction()
{
    srcSprite->stopActionByTag(kSlideTag);
    running = false;
}

void ShadeSprite::resetScrSprite()
{
    pasuAction();
    srcSprite->setPosition({srcSprite->position().x, startY});
    ended = false;
}

void ShadeSprite::endAction()
{
    // Set before the callback, which may itself call resetScrSprite() to clear it.
    ended = true;
    if (endCallback)
        endCallback(*this);
}

void ShadeSprite::setNewSrc(const Ref<Sprite>& source)
{
    // The move belongs to the old sprite; the new one stays still until resumAction().
    pasuAction();
    srcSprite->removeFromParent();
    srcSprite = clippingNode->addChild(source);
}
