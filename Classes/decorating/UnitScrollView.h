#pragma once

#include "Classes/Depends/kit/XDGridView.h"
#include "Classes/Depends/kit/XSDecorationAdapter.h"

/// The decorating screen's list of the items of one category, with a badge on those that are still
/// locked. It is hidden until it is first filled.
class UnitScrollView : public XDGridView {
public:
    bool init(engine::Size size) { return initUI() && initWithSize(size); }

    /// Replaces the icons with those of a DecorationCategory.
    void loadingUnitScrollViewWithType(int type);
    std::string getDecType() const { return decType; }

    /// Jumps by the list's height: on for a sender with tag 0, back for any other.
    void _onTypePageCallback(const engine::Node& sender);

private:
    bool initUI();
    engine::Ref<engine::Sprite> makeIcon(int index) const;

    XSDecorationAdapter::Sprites unitSprites;
    engine::Ref<XSDecorationAdapter> unitAdapter;
    std::string decType;
};
