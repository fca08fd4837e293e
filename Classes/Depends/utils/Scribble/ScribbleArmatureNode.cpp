/*
 * Paints at the touch point less an offset, and replaces all three touch handlers without calling
 * the base, so no delegate is told and no coverage check runs.
 */
#include "Classes/Depends/utils/Scribble/ScribbleArmatureNode.h"

#include "engine/core/Log.h"

using namespace engine;

bool ScribbleArmatureNode::touchBegan(const Touch& touch)
{
    if (!isEnabled())
        return false;
    logDebug("lTouchPoint %f %f", touch.location.x, touch.location.y);
    paint(touch.location - offset);
    return true;
}

void ScribbleArmatureNode::touchMoved(const Touch& touch)
{
    if (paintsOnMove)
        paint(touch.location - offset, touch.previousLocation - offset);
}

void ScribbleArmatureNode::touchEnded(const Touch& touch)
{
    paint(touch.location - offset);
}
