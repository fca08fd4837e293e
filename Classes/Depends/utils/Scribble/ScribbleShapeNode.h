#pragma once

#include "Classes/Depends/utils/Scribble/ScribbleNode.h"
#include "Classes/Depends/utils/Scribble/ScribbleShape.h"

/// A canvas for colouring in: its brush stays inside a shape picture.
class ScribbleShapeNode : public ScribbleNode {
public:
    ScribbleShapeNode();
    bool init(engine::Size size);

    /// False, with nothing changed, when the picture cannot be loaded.
    bool setShape(const std::string& path, engine::Vec2 position);
    bool setShape(const std::string& path) { return setShape(path, getCanvasSize().centre()); }
    bool useTargetColor(const engine::Vec4& color);

    ScribbleShape& getScribble() const { return static_cast<ScribbleShape&>(ScribbleNode::getScribble()); }
};
