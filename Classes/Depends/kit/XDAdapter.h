#pragma once

#include "engine/ui/MenuItem.h"

/// Supplies a list with its items.
class XDAdapter : public engine::Object {
public:
    virtual int getCount() const = 0;
    virtual bool isEmpty() const { return getCount() == 0; }
    virtual float getItemWidth() const = 0;
    virtual float getItemHeight() const = 0;
    /// An item that has no parent yet. Null leaves a gap in the list.
    virtual engine::Ref<engine::MenuItem> getView(int index, const engine::Ref<engine::MenuItem>& reusable,
                                                  engine::Node& parent) = 0;
};
