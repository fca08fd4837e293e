/*
 * Damages files, pictures and the disk itself, and checks that the engine reports the failure and
 * keeps what it had. BadAssets runs each kind of asset user on an absent and a cut-off file within
 * a running game. The Storage tests work in a scratch folder on pictures and key-value stores, and
 * use FullDisk to make writes fail, or to kill the process, part of the way through.
 */
#include "tests/support/GameTest.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace engine;
using testing::UnorderedElementsAre;

namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The fixed seed gives the same picture in each run. Noise hardly compresses, so the encoded file
// is long enough for the cuts and limits below.
Image noise(int width, int height)
{
    Image image(width, height);
    std::minstd_rand random(1);
    for (Color& pixel : image.pixels())
        pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), 0};
    return image;
}

/// While it lives, no file can grow beyond a few bytes. `onOverflow` says what a longer write does.
class FullDisk {
public:
    // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
    // fails with an error instead.
    explicit FullDisk(sighandler_t onOverflow = SIG_IGN)
    {
        std::signal(SIGXFSZ, onOverflow);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers the soft limit alone. Keeping the hard one is what lets the destructor raise it
        // again.
        const rlimit tight{40, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

using BadAssets = StageTest;

TEST_F(BadAssets, AreReportedByPathAndTheGameGoesOn)
{
    expectsMissingAssets = true;
    // The keys are file name endings. They differ even between the two kinds of mp3 and of plist,
    // so each user works on paths that no other has reported.
    const std::map<std::string, std::function<void(const std::string&)>> users{
        {"png",
         [&](const std::string& path) {
             // Creating a sprite directly fails with null, while makeSprite() still gives a node
             // to add, of size zero.
             EXPECT_FALSE(create<Sprite>(path));
             EXPECT_EQ(stage->addChild(makeSprite(path))->contentSize(), Size{});
             stage->addChild(create<Button>(path));
             stage->addChild(create<ProgressBar>(path))->setPercentage(50);
         }},
        {"effect.mp3", [](const std::string& path) { EXPECT_EQ(audio().loopEffect(path), 0U); }},
        {"tune.mp3", [](const std::string& path) { audio().playMusic(path); }},
        {"ttf", [&](const std::string& path) { stage->addChild(create<Label>(path, 20))->setText("Hello"); }},
        {"sheet.plist", [](const std::string& path) { cache().addSheet(path); }},
        {"particles.plist", [&](const std::string& path) { stage->addChild(create<ParticleSystem>(path)); }},
    };
    for (const auto& [ending, use] : users) {
        const std::string damaged = game.dataFolder() / ("damaged." + ending);
        // Neither a picture, a sound, a font nor complete XML, so the one text damages all the
        // kinds.
        std::ofstream(damaged) << "<plist><dict><key>frames";
        for (const std::string& path : {"absent." + ending, damaged}) {
            use(path);
            EXPECT_TRUE(logged(path)) << path;
            EXPECT_THAT(game.missingAssets(), testing::Contains(path));
        }
    }
    game.tap({0, 0});
    EXPECT_THAT(pixelAt({0, 0}), IsColor({0, 0, 0}));
}

class Storage : public testing::Test {
protected:
    std::vector<std::string> fileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    ScratchFolder scratch;
    fs::path folder = scratch.path();
    fs::path storeFile = folder / "store.xml";
};

TEST_F(Storage, APictureThatIsCutOffOrTooLargeIsRefused)
{
    for (const char* name : {"noise.png", "noise.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(noise(24, 40).save(folder / name));
        const std::string bytes = contentOf(folder / name);
        // The limit applies to the longer side: 40 is just allowed for 24 x 40, and 39 is not.
        EXPECT_EQ(Image::decode(bytes, 40).width(), 24);
        EXPECT_TRUE(Image::decode(bytes, 39).empty());
        // Tries each byte of the first 200, then every 97th to save time. The subtraction is
        // unsigned, so the file must be longer than 40 bytes.
        for (std::size_t at = 0; at < bytes.size() - 40; at += at < 200 ? 1 : 97) {
            EXPECT_TRUE(Image::decode(bytes.substr(0, at)).empty()) << "cut at " << at;
            std::string garbled = bytes;
            garbled[at] = static_cast<char>(~garbled[at]);
            const Image image = Image::decode(garbled, 40);
            // A flipped byte may still leave a readable picture, so just the size is checked. A
            // refused picture has size 0 and passes too.
            EXPECT_LE(std::max(image.width(), image.height()), 40) << "garbled at " << at;
        }
    }
}

TEST_F(Storage, AFailedSaveSaysSoAndLeavesWhatWasThere)
{
    const Image picture = noise(8, 8);
    std::ofstream(folder / "old.png") << "old";
    // Nobody reads from this pipe, so a save that simply opened it for writing would wait forever.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(picture.save(folder / "pipe"));
    EXPECT_FALSE(picture.save(folder / "nowhere" / "new.png"));
    EXPECT_FALSE(Image().save(folder / "empty.png"));
    {
        // The block restores the limit before the checks that follow. Both pictures need more than
        // 40 bytes.
        const FullDisk full;
        EXPECT_FALSE(picture.save(folder / "old.png"));
        EXPECT_FALSE(picture.save(folder / "new.jpg"));
    }
    // The pipe was not replaced, and no failed save left a partial or temporary file.
    EXPECT_THAT(fileNames(), UnorderedElementsAre("old.png", "pipe"));
    EXPECT_EQ(contentOf(folder / "old.png"), "old");
}

TEST_F(Storage, TheStoreHoldsTheOldStateUntilTheNewIsWhole)
{
    // Holds characters that XML must escape, a line break and one beyond ASCII, all of which have
    // to survive the round trip.
    const std::string key = "<\"odd\" & 🌭\n>";
    KeyValueStore values(storeFile);
    values.setBool(key, true);
    values.setFloat("volume", 0.1f);
    ASSERT_TRUE(values.flush());

    values.setFloat("volume", 0.7f);
    const auto flushOnAFullDisk = [&](sighandler_t onOverflow) {
        const FullDisk full(onOverflow);
        return values.flush();
    };
    EXPECT_FALSE(flushOnAFullDisk(SIG_IGN));
    // The flush runs in a child process, whose handler kills it in the middle of writing. The
    // parent then finds the file as a crash would leave it.
    EXPECT_EXIT(flushOnAFullDisk([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(KeyValueStore(storeFile).getBool(key));
    EXPECT_EQ(KeyValueStore(storeFile).getFloat("volume"), 0.1f);

    // The failed flush must not have marked the change as saved, or 0.7 would not reach the disk
    // now.
    EXPECT_TRUE(values.flush());
    EXPECT_EQ(KeyValueStore(storeFile).getFloat("volume"), 0.7f);
    EXPECT_THAT(fileNames(), UnorderedElementsAre("store.xml"));
}

TEST_F(Storage, AnUnreadableStoreIsSetAside)
{
    // A map iterates in key order, so the contents are written in the order in which the numbered
    // names are given out.
    const std::map<std::string, std::string> keptAs{
        {"store.xml.damaged", R"(<store><entry key="won" value="true"/><ent)"},
        {"store.xml.damaged2", ""},
        {"store.xml.damaged3", "<other/>"}};
    for (const auto& [name, content] : keptAs) {
        std::ofstream(storeFile) << content;
        KeyValueStore values(storeFile);
        // The first content holds a complete entry for "won" before the break, but nothing is
        // taken from a damaged file.
        EXPECT_FALSE(values.getBool("won"));
        values.setBool("won", true);
        // Puts a sound store in place, which the next round overwrites with its own content.
        EXPECT_TRUE(values.flush());
    }
    for (const auto& [name, content] : keptAs) {
        EXPECT_TRUE(fs::exists(folder / name));
        // Checked after all the rounds, so a later damaged store that replaced an earlier copy
        // would be noticed.
        EXPECT_EQ(contentOf(folder / name), content);
    }
}

} // namespace
