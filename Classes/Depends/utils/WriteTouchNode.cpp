/*
 * Passes each touch on to WriteNode as a stroke in world points, and holds moves back until they
 * add up to a drawable length.
 */
#include "Classes/Depends/utils/WriteTouchNode.h"

using namespace engine;

bool WriteTouchNode::init(Size size)
{
    if (!WriteNode::init(size))
        return false;
    listenToTouches({
        .began = std::bind_front(&WriteTouchNode::touchBegan, this),
        .moved = std::bind_front(&WriteTouchNode::touchMoved, this),
        .ended = std::bind_front(&WriteTouchNode::touchEnded, this),
        .cancelled = std::bind_front(&WriteTouchNode::touchEnded, this),
    });
    return true;
}

bool WriteTouchNode::touchBegan(const Touch& touch)
{
    drawnUpTo = touch.location;
    WriteNode::touchBegan(touch.location);
    return true;
}

// The exchange stores the new end and hands over the old one as the segment's start, so segments
// join. From x = 10, moves to 10.6 and 11.2 draw once, from 10 to 11.2.
void WriteTouchNode::touchMoved(const Touch& touch)
{
    // A slow finger makes only moves that are too short to draw, so they are added up.
    if (glm::distance(touch.location, drawnUpTo) > kShortestMove)
        WriteNode::touchMoved(touch.location, std::exchange(drawnUpTo, touch.location));
}

void WriteTouchNode::touchEnded(const Touch& touch)
{
    WriteNode::touchEnded(touch.location);
}
