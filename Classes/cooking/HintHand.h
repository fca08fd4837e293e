#pragma once

#include "engine/scene/Sprite.h"

/// The hand that shows what to do next. There is one at a time: a new hint takes the previous one away.
/// Points are those of the fingertip, in the parent's space.
class HintHand {
public:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;

    /// "Press here", until it is removed.
    void pulse(Node& parent, Vec2 point, float rotation = 0);
    /// "Drag this there", until it is removed.
    void glide(Node& parent, int zOrder, Vec2 from, Vec2 to);
    /// "Drag this there", once; `then` follows unless the hint is removed first.
    void glideOnce(Node& parent, int zOrder, Vec2 from, Vec2 to, std::function<void()> then);
    /// "Push this up or down", once.
    void slide(Node& parent, Vec2 from, float dy);

    void remove();

private:
    engine::Sprite& appear(Node& parent, Vec2 point, int zOrder = 0);

    engine::WeakRef<engine::Sprite> sprite;
};
