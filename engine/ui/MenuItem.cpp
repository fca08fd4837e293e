#include "engine/ui/MenuItem.h"

#include "engine/ui/Button.h"

namespace engine {

bool MenuItem::init(const Ref<Sprite>& normal, const Ref<Sprite>& selected, Callback callback)
{
    setAnchor({0.5f, 0.5f});
    setNormalImage(normal);
    replaceImage(selected_, selected);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::setNormalImage(const Ref<Sprite>& image)
{
    replaceImage(normal_, image);
    setContentSize(image ? image->contentSize() : Size{});
}

void MenuItem::replaceImage(Ref<Sprite>& slot, const Ref<Sprite>& image)
{
    if (slot && slot->parent() == this)
        slot->removeFromParent();
    slot = addChild(image);
    if (image) {
        image->setAnchor({0, 0});
        image->setPosition({0, 0});
    }
    showCurrentImage();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    showCurrentImage();
}

void MenuItem::setPressed(bool pressed)
{
    pressed_ = pressed;
    showCurrentImage();
}

void MenuItem::activate()
{
    if (const Callback callback = callback_; callback && enabled_) // A copy, since it may replace itself.
        callback(*this);
}

const Ref<Sprite>& MenuItem::currentImage() const
{
    if (!enabled_ && disabled_)
        return disabled_;
    return pressed_ && selected_ ? selected_ : normal_;
}

void MenuItem::showCurrentImage()
{
    for (const Ref<Sprite>& image : {normal_, selected_, disabled_}) {
        if (image && image->parent() == this)
            image->setVisible(image == currentImage());
    }
}

void MenuItem::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    // A press shows even when the item has no other look for it.
    const Ref<Sprite>& image = currentImage();
    const bool shade =
        pressed_ && image && normal_ && image->texture() == normal_->texture() && image->color() == kWhite;
    if (shade)
        image->setColor(pressedShade(kWhite));
    Node::drawWithChildren(renderer, toWorld);
    if (shade)
        image->setColor(kWhite);
}

} // namespace engine
