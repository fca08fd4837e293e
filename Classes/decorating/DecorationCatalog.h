#pragma once

#include <array>

/// The categories of decorations, in the order of the category bar.
struct DecorationCategory {
    enum : int { NONE = -1, TOPPINGS, FLAGS, VEGETABLE, CHEESE, SAUCE, SIDE_DISHES };
};

/// Their names, as they stand in picture paths and in the keys of the task locks.
inline constexpr std::array<const char*, 6> DEC_ITEM{"toppings", "flags", "vegetable",
                                                     "cheese",   "sauce", "sidedishes"};

/// How many items each has.
inline constexpr std::array<int, 6> DEC_ITEM_Num{20, 20, 20, 20, 7, 20};
