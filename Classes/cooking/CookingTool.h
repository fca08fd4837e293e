#pragma once

#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/ToolSprite.h"

/// A tool or a piece of food in a cooking step. The step says when it may be used; while it glides it
/// takes no touches either, and the end of a glide never overrules the step.
class CookingTool : public ToolSprite {
public:
    using Step = ActionUtils::Step;

    static constexpr float kGlideSeconds = 0.5f;

    /// Not usable at first. Never fails: a missing picture gives an empty tool.
    bool init(const std::string& path, ToolSpriteDelegate* receiver, int tag);

    bool takesTouches() const { return usable && !gliding; }
    /// Making it unusable also ends a drag.
    void setUsable(bool mayBeUsed);

    /// Notes where glideBack() leads.
    void rememberPlace();
    /// Lifts it over its siblings until it has glided back.
    void raise();

    void glideTo(engine::Vec2 worldPoint, Step then = {});
    void glideBack(Step then = {});

private:
    void setGliding(bool glides);
    void updateTouchability();

    engine::Vec2 pressPosition{0, 0};
    std::optional<int> savedZOrder;
    bool usable = false;
    bool gliding = false;
};
