#pragma once

#include "Classes/Depends/kit/XSDecorationAdapter.h"

#include <array>

/// The task category of each kind of item.
inline constexpr std::array<const char*, 8> taskType{"hotDog",   "mac",      "syrupcup", "icecup",
                                                     "icecream", "icespoon", "mould",    "taste"};

/// Also puts a mission badge on each item that is still locked behind a mini game.
class XSSimpleAdapter : public XSDecorationAdapter {
public:
    static constexpr int kHotDogKind = 0;
    static constexpr int kMachineKind = 1;

    /// An index into taskType.
    void setItemKind(int kind) { itemKind = kind; }

private:
    engine::Ref<engine::MenuItem> makeItem(int index, const engine::Ref<engine::Sprite>& sprite) override;

    int itemKind = kHotDogKind;
};
