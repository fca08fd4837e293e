#pragma once

#include "Classes/Depends/utils/Scribble/Scribble.h"

/// A canvas, centred on the node's position, with a brush engine and the target pictures that it knows.
class ScribbleNode : public engine::Node {
public:
    ScribbleNode();
    bool init(engine::Size size);

    /// False, with nothing changed, when the picture cannot be loaded.
    bool useBrush(const std::string& path, Scribble::BrushType type);
    bool useBrush(Scribble::BrushType type);

    // --- Targets. Positions count in the canvas's space; a new target lies at its centre by default.
    // Those that take a path are false, with nothing changed, when the picture cannot be loaded.

    /// A known path keeps its sprite where it is.
    bool addTarget(const std::string& path, engine::Vec2 position);
    bool addTarget(const std::string& path) { return addTarget(path, canvasSize.centre()); }
    bool useTarget(const std::string& path, engine::Vec2 position);
    bool useTarget(const std::string& path);
    bool useTarget(const engine::Ref<engine::Sprite>& sprite, engine::Vec2 position);
    bool useTarget(const engine::Ref<engine::Sprite>& sprite);
    /// Lets go of a target that was added by path. If it is in use, it stays until another one is.
    void removeTarget(const std::string& path) { targets.erase(path); }

    // --- Painting, at world points.

    void paint(engine::Vec2 point) { scribble->paint(*canvas, point); }
    void paint(engine::Vec2 from, engine::Vec2 to) { scribble->paint(*canvas, from, to); }
    void paint(std::span<const engine::Vec2> points) { scribble->paint(*canvas, points); }
    bool resetCanvas();

    engine::RenderTexture& getCanvas() const { return *canvas; }
    engine::Size getCanvasSize() const { return canvasSize; }
    Scribble& getScribble() const { return *scribble; }

protected:
    explicit ScribbleNode(std::unique_ptr<Scribble> brushEngine);

private:
    std::map<std::string, engine::Ref<engine::Sprite>> targets;
    engine::Ref<engine::RenderTexture> canvas;
    engine::Size canvasSize;
    std::unique_ptr<Scribble> scribble;
};
