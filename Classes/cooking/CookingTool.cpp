/*
 * Keeps two reasons for refusing touches apart: the step's permission and a running glide. A
 * change of either goes through updateTouchability, so the step can change its mind during a
 * glide, and the end of the glide leaves that decision standing.
 */
#include "Classes/cooking/CookingTool.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kRaisedZ = 100;

} // namespace

bool CookingTool::init(const std::string& path, ToolSpriteDelegate* receiver, int tag)
{
    if (!ToolSprite::init(path))
        ToolSprite::init();
    setDelegate(receiver);
    setTag(tag);
    updateTouchability();
    return true;
}

void CookingTool::setUsable(bool mayBeUsed)
{
    usable = mayBeUsed;
    updateTouchability();
}

void CookingTool::setGliding(bool glides)
{
    gliding = glides;
    updateTouchability();
}

void CookingTool::updateTouchability()
{
    cancelEvent(!takesTouches());
    if (!takesTouches())
        letGo();
}

void CookingTool::rememberPlace()
{
    pressPosition = position();
}

void CookingTool::raise()
{
    // Meant once for each lift: a second call before the return would save the raised order as the
    // one to restore.
    savedZOrder = zOrder();
    setZOrder(kRaisedZ);
}

void CookingTool::glideTo(Vec2 worldPoint, Step then)
{
    setGliding(true);
    run(sequence(sineIn(moveTo(kGlideSeconds, parent()->toLocal(worldPoint))),
                 call([this] { setGliding(false); }), call(std::move(then))));
}

void CookingTool::glideBack(Step then)
{
    glideTo(parent()->toWorld(pressPosition), [this, then = std::move(then)] {
        // The order is put back on arrival, so the tool stays above its siblings on the way.
        if (savedZOrder)
            setZOrder(*savedZOrder);
        if (then)
            then();
    });
}
