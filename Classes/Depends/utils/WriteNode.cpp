/*
 * Draws strokes on two wet layers above a canvas and merges them into it when the stroke ends.
 * touchBegan() opens a stroke, touchMoved() adds dabs and endStroke() closes it, as do a new
 * touch, a change of pen, switching drawing off and leaving the stage. The eraser works on the
 * canvas directly. The wet layers are dropped off stage and created again by the next touch that
 * draws.
 */
#include "Classes/Depends/utils/WriteNode.h"

#include "Classes/Depends/utils/DabPoints.h"
#include "engine/Engine.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kRoundBrush = "pen/pen_brush_1.png";
constexpr const char* kSoftBrush = "pen/pen_brush_4.png";
constexpr float kSpacedStep = 5;
constexpr float kMagicGap = 50;

// A null path means that the pen type has no brush of that kind.
struct Brushes {
    const char* pen = nullptr;
    const char* stroke = nullptr;
};

Brushes brushesOf(WriteNode::PenType type)
{
    switch (type) {
    case WriteNode::PLAIN:
    case WriteNode::RAINBOW: return {kRoundBrush};
    case WriteNode::OUTLINED: return {kRoundBrush, "pen/pen_brush_3.png"};
    case WriteNode::OUTLINED_ALT: return {kRoundBrush, kSoftBrush};
    case WriteNode::SPACED: return {"pen/pen_brush_2.png"};
    case WriteNode::MAGIC: return {"pen/magic_pen_1.png"};
    default: return {};
    }
}

void dip(const Ref<Sprite>& brush, Color colour)
{
    if (!brush)
        return;
    brush->setColor(colour);
    brush->setOpacity(colour.a);
}

} // namespace

bool WriteNode::init(Size size)
{
    canvasSize = size;
    random.seed(randomSeed());
    schedule(&WriteNode::update2);
    return addCanvas();
}

bool WriteNode::addCanvas()
{
    canvas = addChild(create<InkLayer>(canvasSize), -10);
    return canvas && addWetLayers();
}

/// These hold the stroke that is being drawn. There are both or none.
bool WriteNode::addWetLayers()
{
    // Lies between the canvas at -10 and the pen layer at -7, matching the order in which
    // endStroke() merges them.
    strokeLayer = addChild(create<InkLayer>(canvasSize), -9);
    penLayer = addChild(create<InkLayer>(canvasSize), -7);
    if (!strokeLayer || !penLayer) {
        // One of the two may have been created, and touchBegan() looks at penLayer alone to tell
        // whether both exist.
        removeWetLayers();
        return false;
    }
    return true;
}

void WriteNode::removeWetLayers()
{
    for (Ref<InkLayer>* layer : {&strokeLayer, &penLayer}) {
        if (*layer)
            std::exchange(*layer, nullptr)->removeFromParent();
    }
}

/// Under another screen, three empty layers of this size are too much memory to keep.
void WriteNode::onLeaveStage()
{
    // Has to come first, since it reads the layers that the next line removes.
    endStroke();
    removeWetLayers();
}

void WriteNode::update2()
{
    renderer().flush();
}

void WriteNode::setDrawing(bool draws)
{
    if (!draws)
        endStroke();
    drawing = draws;
}

void WriteNode::setPenType(PenType type, const std::string& penPath, const std::string& strokePath)
{
    endStroke();
    penType = type;
    const Brushes own = brushesOf(type);
    // A custom path replaces only a brush that the type already has: a strokePath given with PLAIN
    // is ignored.
    penSprite = own.pen ? makeBrush(penPath.empty() ? own.pen : penPath) : nullptr;
    strokeSprite = own.stroke ? makeBrush(strokePath.empty() ? own.stroke : strokePath) : nullptr;
    // The blend below adds no colour and scales down what is there, so a brush pixel with alpha
    // 0.25 leaves three quarters of the canvas pixel.
    eraserSprite = type == ERASER ? create<Sprite>(kSoftBrush) : nullptr;
    if (eraserSprite)
        eraserSprite->setBlend({Blend::Zero, Blend::OneMinusSourceAlpha});
}

Ref<Sprite> WriteNode::makeBrush(const std::string& path) const
{
    auto brush = create<Sprite>(path);
    if (brush)
        brush->setScale(penScale);
    return brush;
}

void WriteNode::touchBegan(Vec2 point)
{
    endStroke();
    // The eraser needs the wet layers as well, because endStroke() merges both without a check.
    if (!drawing || penType == NONE || (!penLayer && !addWetLayers()))
        return;
    inStroke = true;
    lastStamp = toLocal(point);
    // The magic pen keeps its picture's own colours.
    if (penType != MAGIC) {
        dip(strokeSprite, strokeColor);
        dip(penSprite, penColor);
    }
    drawWithEveryBrush({&lastStamp, 1});
}

void WriteNode::touchMoved(Vec2 point, Vec2 previousPoint)
{
    // Skips the moves of a touch that opened no stroke, or whose stroke was closed midway.
    if (!inStroke)
        return;
    const Vec2 here = toLocal(point);
    const Vec2 before = toLocal(previousPoint);
    if (penType == MAGIC)
        stampMagic(here);
    else if (glm::distance(here, before) > kShortestMove)
        drawWithEveryBrush(interpolate(here, before, dabStep()));
}

void WriteNode::stampMagic(Vec2 point)
{
    // The gap counts from the last stamp, not from the previous event, so slow moves add up: with
    // steps of 12 points in a straight line, the fifth one, at 60, leaves a stamp.
    if (!penSprite || glm::distance(point, lastStamp) < kMagicGap)
        return;
    lastStamp = point;
    penSprite->setScale(std::uniform_real_distribution(0.5f, 1.0f)(random));
    draw(*penSprite, *penLayer, point);
    penSprite->setScale(1);
}

void WriteNode::drawWithEveryBrush(std::span<const Vec2> points)
{
    if (strokeSprite)
        draw(*strokeSprite, *strokeLayer, points);
    if (penSprite)
        draw(*penSprite, *penLayer, points);
    if (eraserSprite)
        draw(*eraserSprite, *canvas, points);
}

void WriteNode::endStroke()
{
    // Tests and clears the flag in one go, so a second call does nothing and a stroke is merged
    // once.
    if (!std::exchange(inStroke, false))
        return;
    canvas->absorb(*strokeLayer);
    canvas->absorb(*penLayer);
}

void WriteNode::draw(Sprite& sprite, InkLayer& layer, Vec2 point)
{
    draw(sprite, layer, std::span(&point, 1));
}

void WriteNode::draw(Sprite& sprite, InkLayer& layer, std::span<const Vec2> points)
{
    // The colour is picked once per call, so the dabs of one move share it. Each channel runs from
    // 0 to 254.
    if (penType == RAINBOW) {
        const auto channel = [this] { return static_cast<std::uint8_t>(random() % 255); };
        sprite.setColor({channel(), channel(), channel()});
    }
    layer.dab(sprite, points);
}

void WriteNode::draw(Sprite& sprite, InkLayer& layer, Vec2 from, Vec2 to)
{
    draw(sprite, layer, interpolate(from, to, dabStep()));
}

float WriteNode::dabStep() const
{
    // Spaced dabs lie 5 apart at scale 1 and 2 apart at scale 0.5, where 2.5 is cut. Other pens
    // dab at every point, for an unbroken line.
    return penType == SPACED && penSprite ? std::trunc(penSprite->scale() * kSpacedStep) : 1;
}

std::vector<Vec2> WriteNode::interpolate(Vec2 from, Vec2 to, float step)
{
    return dabPoints(from, to, step);
}
