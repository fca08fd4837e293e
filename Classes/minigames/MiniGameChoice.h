#pragma once

#include <array>

// Which mini game runs, and for what. The gift screen and the mini-game menu choose; the games' dialogs read.

/// The values are the menu's icon numbers.
enum class MiniGame { Market = 1, Balloons, Cards };

inline constexpr int kNoMiniGame = -1;
inline constexpr int kFreePlay = 100;

/// The gift categories. Each is also the key under which its win is stored.
inline constexpr std::array<const char*, 5> itemSelect{"toppings", "sidedishes", "vegetable", "flags",
                                                       "hotDog"};

/// The gift being played for, as an index into itemSelect, or kFreePlay.
inline int MiniGame_Num = kNoMiniGame;

/// In free play, the MiniGame that was picked.
inline int MiniGame_Num_1 = kNoMiniGame;

/// The mini games were entered from the title screen, not from the eating screen.
inline bool b_IsFromHome = false;

bool isPlayingForGift();

/// Replaces the running screen with the game that the two numbers name, if they name one.
void enterChosenMiniGame();
