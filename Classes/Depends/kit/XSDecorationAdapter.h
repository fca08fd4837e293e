#pragma once

#include "Classes/Depends/kit/XDAdapter.h"

/// Turns sprites into items that squash once as they appear. Each sprite moves into its newest item,
/// so the same sprites cannot feed two lists.
class XSDecorationAdapter : public XDAdapter {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;

    bool init(Sprites pictures);
    /// Shows once the list is refreshed.
    void setData(Sprites pictures) { sprites = std::move(pictures); }

    int getCount() const override { return static_cast<int>(sprites.size()); }
    float getItemWidth() const override { return itemSize().width; }
    float getItemHeight() const override { return itemSize().height; }
    engine::Ref<engine::MenuItem> getView(int index, const engine::Ref<engine::MenuItem>& reusable,
                                          engine::Node& parent) override;

protected:
    virtual engine::Size itemSize() const;
    /// The sprite is not null, and has left its earlier item.
    virtual engine::Ref<engine::MenuItem> makeItem(int index, const engine::Ref<engine::Sprite>& sprite);

private:
    Sprites sprites;
};
