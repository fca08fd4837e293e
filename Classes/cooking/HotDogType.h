#pragma once

#include <array>

/// The names of the hot dog types, as they stand in picture paths.
inline constexpr std::array<const char*, 7> CHOOSE_HOTDOG_PATH{
    "regular-dog",   "beef-dog",       "chicken-dog",    "beef-spicy-dog",
    "bratwurst-dog", "vegetarian-dog", "red-snapper-dog"};

/// The type that the player chose last, as an index into CHOOSE_HOTDOG_PATH.
inline int DogHot_Num = 1;

inline const char* chosenHotDog()
{
    return CHOOSE_HOTDOG_PATH.at(DogHot_Num);
}
