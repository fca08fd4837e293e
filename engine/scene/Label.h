#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text in a TTF font, drawn at the screen's own resolution. It is anchored at its centre.
class Label : public Node {
public:
    /// With a box, the text wraps and is centred in it; without, the label has the text's size.
    bool init(std::string fontPath, float fontSize, Size box = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    void draw(Renderer& renderer, const Transform& toWorld) override;

    std::string fontPath_;
    float fontSize_ = 0;
    Size box_;
    std::string text_;
    Ref<Texture> texture_;
    Size textSize_;
};

} // namespace engine
