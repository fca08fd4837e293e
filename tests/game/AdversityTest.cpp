/*
 * Runs the whole game under bad conditions: an unwritable data folder, a full disk, a damaged
 * store, no network, and missing or truncated assets. Each test first spoils something, then
 * starts the game and plays on, expecting errors in the log but a game that keeps going. The
 * fixture gathers the error lines from before the start, and the tests search them for the
 * expected complaint.
 */
#include "Classes/SceneManager.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "Classes/minigames/WinLayer.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WholeGame.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <thread>

using namespace engine;

namespace fs = std::filesystem;

namespace {

/// A game that starts only when the test has spoilt something for it, and whose log is heard from the start.
class Adversity : public testing::Test {
protected:
    Adversity()
    {
        setLogObserver([this](const LogLine& line) {
            // The lock lets log lines arrive from other threads while a test searches the text.
            const std::lock_guard lock(logMutex_);
            if (line.priority == LogPriority::Error)
                errors_ += line.text + "\n";
        });
    }

    ~Adversity() override
    {
        EXPECT_EQ(takeGlError(), 0U);
        // The game goes before the observer so that its last lines still have somewhere to go, and
        // the observer goes before the members that it writes to.
        game.reset();
        setLogObserver({});
    }

    bool complainsOf(const std::string& text) const
    {
        const std::lock_guard lock(logMutex_);
        return errors_.find(text) != std::string::npos;
    }

    void enter(const std::string& screen)
    {
        // A failed ASSERT leaves only this method; the caller carries on with its next step.
        ASSERT_TRUE(game->enter(screen));
        ASSERT_TRUE(game->waitUntil([&] { return game->screen() == screen; }, 3s)) << screen;
    }

    /// Through every step that writes: the eating screen's snapshots, a photo and a gift.
    void playWithoutSaving()
    {
        enter("decorate");
        ASSERT_TRUE(addDecoration(*game, DecorationCategory::TOPPINGS, 1));
        ASSERT_TRUE(finishDecorating(*game));
        EXPECT_TRUE(takePhoto(*game, "Fail to save photo!"));
        EXPECT_TRUE(winAndGoHome(*game));
        // The gift counts as won in memory even though it could not be written.
        EXPECT_TRUE(isGiftWon(0));
    }

    /// Lets the screen come in, taps and drags all over it, and draws it.
    void pokeAround()
    {
        game->wait(5s);
        // Twenty points, five across and four up, each followed by a drag to the point opposite
        // through the centre of the screen.
        for (float x = 80; x < 960; x += 200) {
            for (float y = 80; y < 640; y += 160) {
                game->tap({x, y});
                game->drag({x, y}, {960 - x, 640 - y}, 0.05s);
            }
        }
        game->back();
        game->wait(5s);
        game->screenshot();
    }

    void visitEveryScreen(const fs::path& resources)
    {
        game.emplace(ScriptedGame::Options{.size = {480, 320}, .resources = resources});
        ASSERT_TRUE(game->waitUntil([&] { return game->screen() == "home"; }, 30s));
        for (const std::string& screen : ScriptedGame::screenNames()) {
            enter(screen);
            pokeAround();
        }

        // Without buttons no touch leads to these.
        enter("decorate");
        SceneManager::getInstance()->enterEatScene();
        ASSERT_TRUE(game->waitUntil([&] { return game->screen() == "eat"; }, 3s));
        pokeAround();
        enter("gifts");
        MiniGame_Num = 0;
        director().runningScene()->addChild(create<WinLayer>(kPopUpDim));
        pokeAround();

        // Shows that the assets really were spoilt; with intact ones the visit would prove
        // nothing.
        EXPECT_TRUE(complainsOf("cannot load images/home/logo.png"));
    }

    ScratchFolder scratch;
    fs::path folder = scratch.path();
    std::optional<ScriptedGame> game;

private:
    mutable std::mutex logMutex_;
    std::string errors_;
};

TEST_F(Adversity, ADataFolderThatCannotBeWrittenOnlyCostsTheSaves)
{
    // Permissions would not stop the superuser; a file in the folder's place does.
    std::ofstream(folder / "file") << "in the way";
    // The path leads through a plain file, so neither the folder nor anything in it can be
    // created.
    game.emplace(ScriptedGame::Options{.data = folder / "file" / "data"});
    EXPECT_TRUE(complainsOf("cannot make the folder"));
    playWithoutSaving();
    EXPECT_TRUE(complainsOf("progress.xml: Not a directory"));
}

TEST_F(Adversity, AGiftWonOnAFullDiskIsSavedOnceThereIsRoom)
{
    game.emplace(ScriptedGame::Options{.data = folder});
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 10 bytes, because an unprivileged process could not raise a
    // lowered hard limit again.
    const rlimit full{10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    playWithoutSaving();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(complainsOf("progress.xml: File too large"));
    // Failed writes must not leave a cut-off file behind, neither a store nor a picture.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_TRUE(entry.is_directory()) << entry << " is left over";

    // Going to the background writes the store again, this time with room, so the gift won earlier
    // reaches the disk.
    game->background();
    EXPECT_TRUE(KeyValueStore(folder / "progress.xml").getBool("toppings"));
}

TEST_F(Adversity, ADamagedStoreAndNoNetworkAreReportedAndTheTitleComes)
{
    // The text breaks off inside its second entry, so the file as a whole is not valid XML
    // although the first entry is complete.
    std::ofstream(folder / "progress.xml") << R"(<store><entry key="toppings" value="true"/><ent)";
    // The server is a temporary that is gone after this statement, so nothing answers at its
    // address. The variable has to be set before the game starts.
    setenv("SIZZLE_MORE_GAMES_LIST", LoopbackServer().address("/gone").c_str(), 1);
    game.emplace(ScriptedGame::Options{.data = folder});
    EXPECT_TRUE(complainsOf("progress.xml.damaged); starting with defaults"));
    ASSERT_TRUE(game->waitUntil([&] { return game->screen() == "home"; }, 30s));

    // The connection fails in real time.
    for (int tries = 0; tries < 3000 && !complainsOf("cannot fetch http"); ++tries, game->frame())
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(complainsOf("cannot fetch http"));
    enter("gifts");
    EXPECT_TRUE(game->shows("images/gift/0.png"));
}

TEST_F(Adversity, EveryScreenRunsWithoutAnyAsset)
{
    visitEveryScreen(folder);
}

TEST_F(Adversity, EveryScreenRunsWithAllAssetsCutInHalf)
{
    // The assets are copied first, so the truncation below touches only the scratch folder.
    fs::copy(ScriptedGame::Options().resources, folder, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            fs::resize_file(entry, entry.file_size() / 2);
    }
    visitEveryScreen(folder);
}

} // namespace
