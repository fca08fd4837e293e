#include "Classes/Depends/TaskItemController.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "Classes/minigames/WinLayer.h"
#include "tests/game/Repeats.h"
#include "tests/support/GameTest.h"

#include <csignal>
#include <ctime>

using namespace engine;

namespace fs = std::filesystem;

namespace {

constexpr const char* kStore = "progress.xml";
constexpr int kGifts = static_cast<int>(itemSelect.size());

/// The system's timer strikes in the middle of whatever the process is doing, however busy the machine is.
void killAfter(std::chrono::nanoseconds delay)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = delay.count()}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        std::abort();
}

/// Wins the gifts in their order, from an empty store, again and again: most of that time goes into writing.
[[noreturn]] void winGiftsUntilKilled(const fs::path& data, std::chrono::nanoseconds delay)
{
    ScriptedGame game({.size = {240, 160}, .data = data});
    std::vector<Ref<WinLayer>> dialogs;
    for (MiniGame_Num = 0; MiniGame_Num < kGifts; ++MiniGame_Num)
        dialogs.push_back(create<WinLayer>(kPopUpDim));
    game.frame();

    for (killAfter(delay);; fs::remove(data / kStore)) {
        store() = KeyValueStore(data / kStore);
        for (const auto& dialog : dialogs)
            director().runningScene()->addChild(dialog)->removeFromParent();
    }
}

/// What a gift unlocks, counted item by item: 0 for none, 1 for all.
float shareUnlocked(int gift)
{
    const TaskItemController& tasks = *TaskItemController::getInstance();
    std::vector<std::string> categories{itemSelect.at(gift)};
    if (categories.front() == "sidedishes")
        categories.emplace_back("cheese");
    float items = 0;
    float unlocked = 0;
    for (const std::string& category : categories) {
        for (int index = 0; index < 12; ++index) {
            items += tasks.isItemNeedTask(category, index);
            unlocked += tasks.isItemNeedTask(category, index) && tasks.isItemTaskUnLocked(category, index);
        }
    }
    return unlocked / items;
}

TEST(Kills, LeaveAStoreThatLoadsWithEachGiftOnOfferOrWhollyWon)
{
    const std::vector<ScratchFolder> folders(repeats("SIZZLE_KILLS", 4));
    std::minstd_rand random(1);
    for (const ScratchFolder& folder : folders) {
        const std::chrono::microseconds delay(1 + random() % 100'000);
        ASSERT_EXIT(winGiftsUntilKilled(folder.path(), delay), testing::KilledBySignal(SIGKILL), "");
    }

    const ScriptedGame game({.size = {240, 160}});
    int duringAWrite = 0;
    for (const ScratchFolder& folder : folders) {
        const std::string file = folder.path() / kStore;
        store() = KeyValueStore(file);
        ASSERT_FALSE(fs::exists(file + ".damaged"));
        duringAWrite += fs::exists(file + ".part");
        for (int gift = 0; gift < kGifts; ++gift) {
            EXPECT_EQ(shareUnlocked(gift), isGiftWon(gift) ? 1 : 0) << itemSelect.at(gift);
            // Gifts were won in order, so a gap would be one that has been lost.
            if (gift > 0 && shareUnlocked(gift) > 0) {
                EXPECT_TRUE(isGiftWon(gift - 1)) << itemSelect.at(gift - 1);
            }
        }
    }
    std::cout << folders.size() << " kills: " << duringAWrite << " while a file was being written"
              << std::endl;
}

} // namespace
