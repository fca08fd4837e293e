/*
 * Supplies menu items and their size from lists of picture files.
 */
#include "Classes/Depends/kit/MyAdapter.h"

using namespace engine;

bool MyAdapter::init(Files normal, Files selected, std::string icon)
{
    normalImages = std::move(normal);
    selectedImages = std::move(selected);
    iconName = std::move(icon);
    return true;
}

// The first picture stands for all items. Each call makes a sprite just to measure it, and an
// empty list gives a zero size.
Size MyAdapter::itemSize() const
{
    return isEmpty() ? Size{} : makeSprite(normalImages.front())->contentSize();
}

Ref<MenuItem> MyAdapter::getView(int index, const Ref<MenuItem>& reusable, Node&)
{
    if (reusable)
        return reusable;
    const auto selected =
        index < std::ssize(selectedImages) ? create<Sprite>(selectedImages[index]) : nullptr;
    return create<MenuItem>(makeSprite(normalImages.at(index)), selected);
}
