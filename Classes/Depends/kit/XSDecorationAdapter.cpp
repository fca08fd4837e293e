/*
 * Keeps the sprites and wraps one in a new item at each request, leaving the building to
 * makeItem(), which subclasses replace.
 */
#include "Classes/Depends/kit/XSDecorationAdapter.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Tweens.h"

using namespace engine;

bool XSDecorationAdapter::init(Sprites pictures)
{
    setData(std::move(pictures));
    return true;
}

Size XSDecorationAdapter::itemSize() const
{
    // The first sprite's size stands for all of them.
    return sprites.empty() || !sprites.front() ? Size{} : sprites.front()->contentSize();
}

Ref<MenuItem> XSDecorationAdapter::getView(int index, const Ref<MenuItem>&, Node&)
{
    const Ref<Sprite>& sprite = sprites.at(index);
    if (!sprite)
        return nullptr;
    // The sprite may still sit in the item from an earlier request, and a node has one parent at a
    // time.
    sprite->removeFromParent();
    return makeItem(index, sprite);
}

Ref<MenuItem> XSDecorationAdapter::makeItem(int, const Ref<Sprite>& sprite)
{
    auto item = create<MenuItem>(sprite);
    item->run(sequence(scaleTo(0.1f, 1.08f, 0.9f), scaleTo(0.1f, 0.9f, 1.08f), scaleTo(0.1f, 1)));
    return item;
}
