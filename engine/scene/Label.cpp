/*
 * Renders text to a texture whenever it is set, and draws that texture each frame. init() has to
 * come before setText(), which divides by the font size.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Font.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

bool Label::init(std::string fontPath, float fontSize, Size box)
{
    fontPath_ = std::move(fontPath);
    fontSize_ = fontSize;
    box_ = box;
    setAnchor({0.5f, 0.5f});
    setContentSize(box);
    return true;
}

void Label::setText(std::string text)
{
    text_ = std::move(text);
    const float pixelSize =
        std::round(fontSize_ * std::max(1.0f, view().viewport().height / view().visibleSize().height));
    const float density = pixelSize / fontSize_;
    texture_ = create<Texture>(
        renderText(text_, fontPath_, static_cast<int>(pixelSize), static_cast<int>(box_.width * density)));
    const Size pixels = texture_ ? texture_->size() : Size{};
    textSize_ = {pixels.width / density, pixels.height / density};
    setContentSize(box_ == Size{} ? textSize_ : box_);
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!texture_)
        return;
    // Centres the text in the box, on whole points.
    const Vec2 corner = glm::round(contentSize().centre() - textSize_.centre());
    renderer.draw(toWorld, {.area = Rect::of(corner, textSize_), .color = color()}, texture_);
}

} // namespace engine
