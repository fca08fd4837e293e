#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

/// Animations that start with one call. Each runs on the node, and ends with `step` if there is one.
class ActionUtils {
public:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;
    using Step = std::function<void()>;

    static constexpr int kForever = -1;

    static void moveBy(Node& node, Vec2 offset, float duration, Step step = {});
    static void moveTo(Node& node, Vec2 point, float duration, Step step = {});
    /// Lands with a bounce.
    static void moveByEaseBack(Node& node, Vec2 offset, float duration, Step step = {});
    static void moveByElasticOut(Node& node, Vec2 offset, float duration, Step step = {});
    static void moveByElasticIn(Node& node, Vec2 offset, float duration, Step step = {});
    static void moveToElasticOut(Node& node, Vec2 point, float duration, Step step = {});
    static void moveToElasticIn(Node& node, Vec2 point, float duration, Step step = {});
    /// Lands with a slow elastic swing.
    static void dropOut(Node& node, Vec2 offset, float duration, Step step = {});
    static void roll(Node& node, Vec2 offset, float duration, float turns, Step step = {});

    static void scaleTo(Node& node, float scale, float duration, Step step = {});
    static void fadeIn(Node& node, float duration, Step step = {});
    static void fadeOut(Node& node, float duration, Step step = {});
    static void delayTimeAction(Node& node, float duration, Step step = {});

    /// Swings from side to side, and ends upright.
    static void shakeCup(Node& node, int count, Step step = {});
    static void shakeNode(Node& node, float strength, int count, Step step = {});
    /// Hops for attention every five seconds, for a few minutes.
    static void jumpAction(Node& node, int jumps, float delay = 0);
    /// These two leave the node hidden, unless the count is kForever.
    static void flashAction(Node& node, int count, Step step = {});
    static void zoomAction(Node& node, int count);

    /// A new texture of that picture, recoloured by ImageColorSpace. Null when it cannot be loaded.
    static engine::Ref<engine::Texture> getShapeScribbleTexture(const std::string& path, int hue,
                                                                int saturation, int brightness);
};
