#pragma once

#include "tools/drive/ScriptedGame.h"

// Plays the gift screen, the mini-game menu and the three games by touches, at any screen size.
// Each function returns false when it does not get where it should.

/// Taps a gift on the gift screen twice, and waits for its game.
[[nodiscard]] bool openGift(ScriptedGame& game, int gift);
/// Taps an icon of the mini-game menu, and waits for its game.
[[nodiscard]] bool openFreeGame(ScriptedGame& game, int icon);

/// Plays whichever game is running until the win dialog opens.
[[nodiscard]] bool winMiniGame(ScriptedGame& game);
bool showsWinDialog(const ScriptedGame& game);
bool showsFailDialog(const ScriptedGame& game);

enum class AfterWin { Next, Replay };

/// Waits for the win dialog's buttons, taps one, and waits for the screen that it leads to.
[[nodiscard]] bool leaveWinDialog(ScriptedGame& game, AfterWin choice);

// --- Single moves. Each waits for its chance, as long as the game lasts.

/// Whether that screen is the balloons, the market or the cards.
bool isMiniGame(const std::string& screen);
/// Makes one move towards the win, or lets a moment pass. True when it has scored: a wanted balloon or good,
/// or the last pair of a board.
bool makeMiniGameMove(ScriptedGame& game);

/// Pops the next balloon of that colour.
[[nodiscard]] bool popBalloon(ScriptedGame& game, const std::string& colour);
/// Catches the next of those goods, and dodges all others.
[[nodiscard]] bool catchGood(ScriptedGame& game, const std::string& name);
/// Drags the cart to that x in one sweep, unless it is frozen or a falling good is in the finger's way.
void dragCartTo(ScriptedGame& game, float x);

/// The cards that lie face down. A card's tag gives its face away.
std::vector<ScriptedGame::Shown> faceDownCards(const ScriptedGame& game);
/// Waits for a board, and taps its cards pair by pair. The last are still turning on return.
[[nodiscard]] bool turnAllPairs(ScriptedGame& game);
