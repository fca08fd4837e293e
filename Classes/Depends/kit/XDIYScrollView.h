#pragma once

#include "Classes/Depends/kit/XDListView.h"

/// A list whose items step down one by one, at its left and its right edge in turn. It has room for five.
class XDIYScrollView : public XDListView {
private:
    void layoutView() override;
    void menuCallback(engine::MenuItem&) override {}
    float measureItem(int index);
};
