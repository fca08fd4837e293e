/*
 * Sets up a canvas whose engine is a ScribbleShape, and passes the shape and the flat colour on to
 * it. The constructor is what makes the unchecked cast in getScribble() valid. init() also changes
 * how the canvas is blended into the scene.
 */
#include "Classes/Depends/utils/Scribble/ScribbleShapeNode.h"

using namespace engine;

ScribbleShapeNode::ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(create<Sprite>())) {}

bool ScribbleShapeNode::init(Size size)
{
    if (!ScribbleNode::init(size))
        return false;
    // A flat colour reaches the canvas as it was given, without its alpha multiplied in.
    getCanvas().picture()->setBlend({Blend::SourceAlpha, Blend::OneMinusSourceAlpha});
    return true;
}

bool ScribbleShapeNode::setShape(const std::string& path, Vec2 position)
{
    const auto shape = create<Sprite>(path);
    if (!shape)
        return false;
    // Dabs are measured from this position, in the canvas's space.
    shape->setPosition(position);
    getScribble().setShape(shape);
    return true;
}

bool ScribbleShapeNode::useTargetColor(const Vec4& color)
{
    getScribble().setTarget(color);
    return true;
}
