/*
 * Turns the stored choice into a running scene: a gift looks its game up in a table, and free play
 * uses the number picked in the menu.
 */
#include "Classes/minigames/MiniGameChoice.h"

#include "Classes/SceneManager.h"

namespace {

constexpr std::array<MiniGame, itemSelect.size()> kGameForGift{
    MiniGame::Balloons, MiniGame::Market, MiniGame::Cards, MiniGame::Balloons, MiniGame::Cards};

} // namespace

bool isPlayingForGift()
{
    return MiniGame_Num >= 0 && MiniGame_Num < std::ssize(itemSelect);
}

void enterChosenMiniGame()
{
    if (!isPlayingForGift() && MiniGame_Num != kFreePlay)
        return;
    // In free play a number outside the enum matches no case, and the screen stays.
    switch (isPlayingForGift() ? kGameForGift.at(MiniGame_Num) : static_cast<MiniGame>(MiniGame_Num_1)) {
    case MiniGame::Market: SceneManager::getInstance()->enterMarketGameScene(); break;
    case MiniGame::Balloons: SceneManager::getInstance()->enterBubbleGameScene(); break;
    case MiniGame::Cards: SceneManager::getInstance()->enterCardGameScene(); break;
    }
}
