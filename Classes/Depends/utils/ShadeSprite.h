#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

enum shde_action_type { shde_action_up, shde_action_down };

/// A level that sinks or rises: a source picture that shows only where a mask picture is opaque, and slides
/// away by its own height. It has the mask's size, and is anchored at its centre.
class ShadeSprite : public engine::Node {
public:
    /// Called when the slide has gone all the way.
    std::function<void(ShadeSprite&)> endCallback;

    /// Both fail when a picture is missing.
    bool init(const std::string& sourcePath, const std::string& maskPath, engine::Vec2 sourcePosition,
              engine::Vec2 maskPosition, shde_action_type type);
    bool init(const engine::Ref<engine::Sprite>& source, const engine::Ref<engine::Sprite>& mask,
              shde_action_type type);

    /// Starts the slide, or goes on with it from where it was paused.
    void resumAction();
    void pasuAction();
    /// Puts the source back, ready for another whole slide.
    void resetScrSprite();

    const engine::Ref<engine::Sprite>& getSrcSprite() const { return srcSprite; }
    const engine::Ref<engine::Sprite>& getMaskSprite() const { return maskSprite; }
    /// Takes the place of the present source.
    void setNewSrc(const engine::Ref<engine::Sprite>& source);
    void setSpeed(float pointsPerSecond) { speed = pointsPerSecond; }
    void setDistance(float points) { distance = points; }
    static void drink(float) {}

protected:
    virtual bool initSprite(const std::string& sourcePath, const std::string& maskPath,
                            engine::Vec2 sourcePosition, engine::Vec2 maskPosition, shde_action_type type);
    virtual bool initSprite(const engine::Ref<engine::Sprite>& source,
                            const engine::Ref<engine::Sprite>& mask);
    virtual void endAction();

private:
    engine::Ref<engine::Sprite> srcSprite;
    engine::Ref<engine::Sprite> maskSprite;
    engine::Ref<engine::ClippingNode> clippingNode;
    float speed = 30;
    float distance = 0;
    bool running = false;
    bool ended = false;
    shde_action_type direction = shde_action_down;
    float startY = 0;
};
