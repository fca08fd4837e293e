/*
 * Joins a canvas, a brush engine and a map from paths to target sprites. The constructor readies
 * the engine and init() creates the canvas, which painting uses unchecked, so init() has to
 * succeed first. The useTarget() overloads all end in the one that takes just a sprite, which
 * hands it to the engine.
 */
#include "Classes/Depends/utils/Scribble/ScribbleNode.h"

#include "engine/Engine.h"

using namespace engine;

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(create<Sprite>())) {}

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> brushEngine) : scribble(std::move(brushEngine))
{
    // Goes first because the solid flag below is a uniform and needs the program that this
    // installs.
    scribble->setBrushShader();
    scribble->setBrushType(Scribble::PAINT);
    scribble->setTargetSolid(true);
}

bool ScribbleNode::init(Size size)
{
    canvasSize = size;
    canvas = addChild(create<RenderTexture>(size));
    return canvas != nullptr;
}

bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type)
{
    logDebug("Warning: Dot use this function frequently");
    if (path.empty())
        return false;
    const auto texture = cache().texture(path);
    if (!texture) {
        logError("brush is null");
        return false;
    }
    scribble->setBrush(texture);
    return useBrush(type);
}

bool ScribbleNode::useBrush(Scribble::BrushType type)
{
    scribble->setBrushType(type);
    return true;
}

bool ScribbleNode::addTarget(const std::string& path, Vec2 position)
{
    if (targets.contains(path))
        return true;
    const auto sprite = create<Sprite>(path);
    if (!sprite)
        return false;
    sprite->setPosition(position);
    targets.emplace(path, sprite);
    return true;
}

bool ScribbleNode::useTarget(const std::string& path, Vec2 position)
{
    // addTarget() guarantees that at() finds the path. The position is passed again because a path
    // already known would keep its old one.
    return addTarget(path, position) && useTarget(targets.at(path), position);
}

bool ScribbleNode::useTarget(const std::string& path)
{
    return addTarget(path) && useTarget(targets.at(path));
}

bool ScribbleNode::useTarget(const Ref<Sprite>& sprite, Vec2 position)
{
    sprite->setPosition(position);
    return useTarget(sprite);
}

bool ScribbleNode::useTarget(const Ref<Sprite>& sprite)
{
    scribble->setTarget(sprite);
    return true;
}

bool ScribbleNode::resetCanvas()
{
    // Clearing wipes only the pixels; without these two lines a canvas that had been faded or
    // tinted would stay so.
    canvas->picture()->setOpacity(255);
    canvas->picture()->setColor(kWhite);
    canvas->clear();
    return true;
}
