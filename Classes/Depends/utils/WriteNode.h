#pragma once

#include "Classes/Depends/utils/InkLayer.h"

#include <random>

/// A surface for finger painting. A stroke is stamped dab by dab into layers of its own, so that its
/// outline never covers its body, and joins the canvas when it ends.
class WriteNode : public engine::Node {
public:
    enum PenType : int { NONE, PLAIN, OUTLINED, OUTLINED_ALT, SPACED, RAINBOW, MAGIC, ERASER };

    /// Fails for a size that cannot be drawn into.
    bool init(engine::Size size);

    bool getDrawing() const { return drawing; }
    /// Switching off ends a stroke that is under way, and keeps it.
    void setDrawing(bool draws);
    /// Takes effect at the next setPenType.
    void setPenScale(float scale) { penScale = scale; }
    /// The colours take effect at the next stroke.
    void setPenColor(engine::Color colour) { penColor = colour; }
    void setPenStrokeColor(engine::Color colour) { strokeColor = colour; }
    /// An empty path stands for the type's own brush. Ends a stroke that is under way, and keeps it.
    void setPenType(PenType type, const std::string& penPath, const std::string& strokePath);

    /// These take world points.
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point, engine::Vec2 previousPoint);
    void touchEnded(engine::Vec2) { endStroke(); }

    /// These take the node's own points.
    void draw(engine::Sprite& sprite, InkLayer& layer, engine::Vec2 point);
    void draw(engine::Sprite& sprite, InkLayer& layer, std::span<const engine::Vec2> points);
    void draw(engine::Sprite& sprite, InkLayer& layer, engine::Vec2 from, engine::Vec2 to);
    static std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step);

    void reset() { canvas->wipe(); }

protected:
    /// A move no longer than this leaves no mark.
    static constexpr float kShortestMove = 1;

    using Node::draw;

private:
    void onLeaveStage() override;

    bool addCanvas();
    bool addWetLayers();
    void removeWetLayers();
    void update2();
    engine::Ref<engine::Sprite> makeBrush(const std::string& path) const;
    float dabStep() const;
    void drawWithEveryBrush(std::span<const engine::Vec2> points);
    void stampMagic(engine::Vec2 point);
    void endStroke();

    PenType penType = NONE;
    engine::Ref<engine::Sprite> penSprite;
    engine::Ref<engine::Sprite> strokeSprite;
    engine::Ref<engine::Sprite> eraserSprite;
    engine::Ref<InkLayer> penLayer;
    engine::Ref<InkLayer> strokeLayer;
    engine::Ref<InkLayer> canvas;
    bool drawing = false;
    bool inStroke = false;
    engine::Color penColor{0, 0, 255, 255};
    engine::Color strokeColor{0, 0, 255, 5};
    engine::Size canvasSize;
    engine::Vec2 lastStamp{0, 0};
    float penScale = 1;
    std::mt19937 random;
};
