#pragma once

#include "engine/scene/Node.h"

/// What a coordinate is measured from: the centred design area, or inwards from a visible edge.
enum BorderType {
    kBorderNone = 0,
    kBorderCenter = 1,
    kBorderLeft = 2,
    kBorderRight = 4,
    kBorderTop = 8,
    kBorderBottom = 16,
};

enum kRelativeLocationType {
    kRelativeLeft = 1,
    kRelativeAbove = 2,
    kRelativeRight = 4,
    kRelativeBelow = 8,
};

inline constexpr engine::Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr engine::Size kDesignSize{960, 640};

/// Fits the design area into a screen of any shape without borders or cropping, and places nodes in it.
class AdapterScreen {
public:
    virtual ~AdapterScreen() = default;
    static AdapterScreen* getInstance();

    void setUpScreenAdapter(float width, float height);

    void setExactPosition(engine::Node& node, float x, float y, engine::Vec2 anchor, BorderType bx,
                          BorderType by) const;
    /// A point of the design area in world coordinates.
    engine::Vec2 getExactPostion(engine::Vec2 point) const { return point + designOffset; }
    engine::Vec2 getCenterFromNode(const engine::Node& node, int dx, int dy) const;
    engine::Vec2 setPositionByNode(engine::Node& node, const engine::Node& reference, float gap,
                                   kRelativeLocationType where) const;

    engine::Vec2 designOffset{0, 0};
    engine::Size frameSize;

private:
    static std::unique_ptr<AdapterScreen> m_pAdapterScreen;
};

/// The design resolution that shows all of `design` on a frame, and more along one axis.
engine::Size resolutionCovering(engine::Size design, engine::Size frame);

/// AdapterScreen::setExactPosition for a node on its way into the scene:
/// addToUILayer(placed(makeSprite(path), {10, 10}, {0, 1}, kBorderLeft, kBorderTop), 20).
template <class T>
engine::Ref<T> placed(engine::Ref<T> node, engine::Vec2 point, engine::Vec2 anchor = kAnchorCenter,
                      BorderType bx = kBorderCenter, BorderType by = kBorderCenter)
{
    AdapterScreen::getInstance()->setExactPosition(*node, point.x, point.y, anchor, bx, by);
    return node;
}

/// The same for a plain position in its parent's space.
template <class T>
engine::Ref<T> at(engine::Ref<T> node, engine::Vec2 position, engine::Vec2 anchor = kAnchorCenter)
{
    node->setAnchor(anchor);
    node->setPosition(position);
    return node;
}
