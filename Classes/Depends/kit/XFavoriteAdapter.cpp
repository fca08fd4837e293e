/*
 * Builds each item from a photo scaled into a frame, with a delete button on top. A released
 * button finds its index through its parent, the item, so it must stay a direct child of it.
 */
#include "Classes/Depends/kit/XFavoriteAdapter.h"

#include "Classes/Depends/AdapterScreen.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFrameBorder = 30;

Ref<Sprite> framed(const Ref<Sprite>& photo)
{
    auto frame = makeSprite("images/shop_fav/photo_frame0.png");
    // The smaller ratio keeps the whole photo inside the border. A 660 by 460 frame leaves 600 by
    // 400, so a photo of 1200 by 1000 gives 0.5 and 0.4 and is scaled by 0.4.
    const Vec2 fit = (frame->contentSize().toVec2() - 2 * kFrameBorder) / photo->contentSize().toVec2();
    photo->setScale(std::min(fit.x, fit.y));
    frame->addChild(at(photo, frame->contentSize().centre()));
    return frame;
}

} // namespace

Ref<MenuItem> XFavoriteAdapter::makeItem(int index, const Ref<Sprite>& photo)
{
    auto item = create<MenuItem>(framed(photo));
    item->setUserData(index);
    const auto button = create<Button>("images/shop_fav/btn_delete@2x.png",
                                       std::bind_front(&XFavoriteAdapter::touchEvent, refTo(*this)));
    button->setTag(kDeleteButtonTag);
    item->addChild(at(button, item->contentSize().toVec2() - Vec2(0, 10)), 2);
    return item;
}

void XFavoriteAdapter::touchEvent(Button& sender, TouchPhase phase) const
{
    if (phase == TouchPhase::Ended && deleteCallback)
        deleteCallback(sender.parent()->userData(), sender);
}
