#include "jni/utils/ZR_JNI_Helper.h"
#include "tests/game/Repeats.h"
#include "tests/support/GameTest.h"
#include "tests/support/WholeGame.h"

#include <jvmti.h>

using namespace engine;

namespace {

using Counts = std::map<std::string, int>;

/// Asks the JVM for the roots of its heap, and counts those that native code holds.
void countJniReferences(Counts& counts)
{
    JavaVM* vm = nullptr;
    jvmtiEnv* inspector = nullptr;
    ZR_JNI_Helper::getJNIEnv()->GetJavaVM(&vm);
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&inspector), JVMTI_VERSION_1_2), JNI_OK);
    jvmtiCapabilities abilities{};
    abilities.can_tag_objects = 1;
    ASSERT_EQ(inspector->AddCapabilities(&abilities), JVMTI_ERROR_NONE);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* data) -> jint {
        Counts& found = *static_cast<Counts*>(data);
        if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL)
            ++found["global JNI references"];
        else if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL)
            ++found["local JNI references"];
        return 0;
    };
    EXPECT_EQ(inspector->FollowReferences(0, nullptr, nullptr, &callbacks, &counts), JVMTI_ERROR_NONE);
    inspector->DisposeEnvironment();
}

class PlayThrough : public GameTest {
protected:
    // The JVM's compiler takes references of its own whenever it likes, so it is switched off.
    PlayThrough() : GameTest({.jvmOptions = {"-Xcheck:jni", "-Xint"}}) {}

    /// What is alive once the title's intro is over.
    Counts census()
    {
        game.wait(15s);
        // The cache keeps the last screen's pictures until the next change, and that screen varies.
        cache().dropUnusedTextures();
        Counts counts{{"nodes", Census<Node>::alive()},
                      {"textures", Census<Texture>::alive()},
                      {"touch listeners", Census<TouchListener>::alive()},
                      {"event subscribers", Census<Subscriber>::alive()}};
        countJniReferences(counts);
        return counts;
    }
};

TEST_F(PlayThrough, LeadsFromLoadingToAGiftAndMoreGamesLeaveNothingBehind)
{
    expectScreen("loading");
    ASSERT_TRUE(playWholeGame(game));
    EXPECT_TRUE(KeyValueStore(game.dataFolder() / "progress.xml").getBool("toppings"));
    const std::filesystem::directory_iterator album(game.dataFolder() / "Pictures" / "Zud Eve");
    ASSERT_NE(album, end(album));
    EXPECT_EQ(Image::load(album->path()).width(), 1136);

    const Counts first = census();
    std::cout << "After the first game: " << testing::PrintToString(first) << std::endl;
    ASSERT_THAT(first,
                testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(0)))));
    for (int round = 1; round < repeats("SIZZLE_GAMES", 3); ++round) {
        ASSERT_TRUE(playWholeGame(game, round)) << "in game " << round + 1;
        ASSERT_EQ(census(), first) << "after game " << round + 1;
    }
}

} // namespace
