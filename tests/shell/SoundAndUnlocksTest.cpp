/*
 * Checks the sound helper and the locks on task items, above all what each keeps between runs. The
 * sound tests call the helper and read back which loops, music and volumes the audio engine holds.
 * Where a setting or an unlock has to survive, the test starts the game as a new process on the
 * same data folder and searches the dump it prints. Such a run sees what the test has stored
 * before it, so the order of calls matters.
 */
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Sound : public StageTest {
protected:
    AudioHelp& help = *AudioHelp::getInstance();
};

TEST_F(Sound, PlaysOneLoopAtATime)
{
    help.playLoofEffect("fry.mp3");
    // The slot is taken, so this call is dropped: it neither replaces the first loop nor waits for
    // its turn.
    help.playLoofEffect("machine.mp3");
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/fry.mp3"));
    EXPECT_TRUE(logged("------playLoofEffect----return"));

    help.pauseLoofEffect();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    help.resumeLoofEffect();
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/fry.mp3"));

    help.stopLoofEffect();
    // A second stop finds the slot free already and must do no harm.
    help.stopLoofEffect();
    help.playLoofEffectOnce("machine.mp3");
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/machine.mp3"));
}

TEST_F(Sound, ObeysItsSwitches)
{
    help.playLoofEffect("fry.mp3");
    // Empties the record of played sounds, so that the list checked further down starts after this
    // loop.
    game.takeSounds();
    // Switching effects off also ends the loop that is playing, and the two calls that follow stay
    // silent.
    help.switchEffect();
    help.playSelectEffect();
    help.playLoofEffect("fry.mp3");
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    help.playWaterLoopEffect();
    // The water loop sounds although effects are off, and the second call adds neither a loop nor
    // another entry to the record.
    help.playWaterLoopEffect();
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/add water.mp3")) << "water has its own slot";
    help.stopWaterEffect();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    // Turns effects on again, which is why the start sound is in the record while the select sound
    // is not.
    help.setAudioVolumeMode(true);
    help.playStartEffect();
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/add water.mp3", "Sounds/start.mp3"));

    help.switchSound();
    // Music asked for while it is switched off is silent but remembered: resuming does not start
    // it, and the second switch does.
    help.playBackgroundMusic("startbg.mp3");
    help.ResumeBackgroundMusic();
    EXPECT_EQ(audio().playingMusic(), "");
    help.switchSound();
    EXPECT_EQ(audio().playingMusic(), "Sounds/startbg.mp3");
}

TEST_F(Sound, KeepsItsSwitchesAndVolumesForTheNextRun)
{
    // This first run stores the default settings. The changes have to come after it, so that the
    // second run shows whether they are kept.
    EXPECT_THAT(runDrive(game.dataFolder(), "wait 1\ndump\n"), HasSubstr("loading.mp3"));
    help.setSoundVolume(0.25f);
    help.switchEffect();
    EXPECT_THAT(runDrive(game.dataFolder(), "wait 1\ndump\n"), Not(HasSubstr("loading.mp3")));

    // A new helper, not the shared one, has to read its settings from the store as the next run
    // would. A quarter is exact in binary, so plain equality will do.
    AudioHelp().playBackgroundMusic("startbg.mp3");
    EXPECT_EQ(audio().musicVolume(), 0.25f) << "only the first run writes the defaults";
}

class Unlocks : public StageTest {
protected:
    /// The dump of the screen that the title's mini-game button opens in a new process.
    std::string miniGamesAfterRestart()
    {
        return runDrive(game.dataFolder(), "enter home\nwait 4\ntap 880 560\nwait 1\ndump\n");
    }

    TaskItemController& tasks = *TaskItemController::getInstance();
};

TEST_F(Unlocks, OnlyACategorysTaskItemsAreLockedUntilItIsWon)
{
    const auto lockedIn = [&](const char* category) {
        std::vector<int> locked;
        // The range starts below zero and runs past the last item, because an index that names no
        // item must not count as locked.
        for (int index = -2; index < 14; ++index) {
            if (!tasks.isItemTaskUnLocked(category, index))
                locked.push_back(index);
        }
        return locked;
    };
    EXPECT_THAT(lockedIn("hotDog"), ElementsAre(2, 3));
    EXPECT_THAT(lockedIn("sauce"), IsEmpty());
    EXPECT_THAT(lockedIn("pickles"), IsEmpty());

    // Pickles have no locked items, and unlocking them must change nothing: further down they
    // still do not count as complete.
    tasks.unlockAllTaskItemForCategory("pickles");
    tasks.unlockAllTaskItemForCategory("hotDog");
    EXPECT_THAT(lockedIn("hotDog"), IsEmpty());
    EXPECT_THAT(lockedIn("toppings"), ElementsAre(5, 6, 7, 8, 9, 10, 11));
    // The key in the store is the category, an underscore and the index of the item.
    EXPECT_TRUE(store().getBool("hotDog_3"));
    // Needing a task is a lasting trait of an item and stays true once it is unlocked. A free item
    // is one that was open from the start.
    EXPECT_TRUE(tasks.isItemNeedTask("hotDog", 2) && tasks.isFreeItem("hotDog", 1));
    EXPECT_FALSE(tasks.isFreeItem("pickles", 7) || tasks.isAllTaskItemUnlockForCategory("pickles"));
    EXPECT_TRUE(tasks.isAllTaskItemUnlockForCategory(0));
    EXPECT_FALSE(tasks.isAllTaskItemUnlockForCategory(1) || tasks.isAllTaskItemUnlockForCategory(7));
}

TEST_F(Unlocks, OutlastARestartAndOpenFreePlayOnceComplete)
{
    // Five of the six categories are not enough, and the button still leads to the gifts. Only
    // with cheese does it open the games.
    for (const char* category : {"hotDog", "flags", "sidedishes", "toppings", "vegetable"})
        tasks.unlockAllTaskItemForCategory(category);
    EXPECT_THAT(miniGamesAfterRestart(), HasSubstr(R"("screen": "gifts")"));
    tasks.unlockAllTaskItemForCategory("cheese");
    EXPECT_THAT(miniGamesAfterRestart(), HasSubstr(R"("screen": "games")"));
}

} // namespace
