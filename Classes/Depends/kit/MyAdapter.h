#pragma once

#include "Classes/Depends/kit/XDAdapter.h"

/// Makes items from lists of picture files.
class MyAdapter : public XDAdapter {
public:
    using Files = std::vector<std::string>;

    /// An item for which `selected` has no file shows its normal picture while it is pressed.
    bool init(Files normal, Files selected, std::string icon = "");

    const std::string& getIconName() const { return iconName; }
    void setIconName(std::string name) { iconName = std::move(name); }

    int getCount() const override { return static_cast<int>(normalImages.size()); }
    float getItemWidth() const override { return itemSize().width; }
    float getItemHeight() const override { return itemSize().height; }
    engine::Ref<engine::MenuItem> getView(int index, const engine::Ref<engine::MenuItem>& reusable,
                                          engine::Node& parent) override;

private:
    engine::Size itemSize() const;

    std::string iconName;
    Files normalImages;
    Files selectedImages;
};
