/*
 * Changes only how an item is built and what size is reported; the sprites and getView() stay with
 * the base classes.
 */
#pragma once

#include "Classes/Depends/kit/XSSimpleAdapter.h"
#include "engine/ui/Button.h"

/// Shows photos in picture frames, each with a delete button on its corner.
class XFavoriteAdapter : public XSSimpleAdapter {
public:
    using DeleteCallback = std::function<void(int index, engine::Button& button)>;

    static constexpr int kDeleteButtonTag = 101;

    void setDeleteCallback(DeleteCallback receiver) { deleteCallback = std::move(receiver); }

private:
    // Fixed, so unlike the inherited size it depends on no sprite and holds for an empty adapter
    // too.
    engine::Size itemSize() const override { return {600, 463}; }
    engine::Ref<engine::MenuItem> makeItem(int index, const engine::Ref<engine::Sprite>& photo) override;
    void touchEvent(engine::Button& sender, engine::TouchPhase phase) const;

    DeleteCallback deleteCallback;
};
