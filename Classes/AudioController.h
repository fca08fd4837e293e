/*
 * Offers sound switches, stored volume values and one-line players for named sounds, all through
 * one shared instance. init() has to run before the values and switches are used, since it loads
 * them or writes their first-launch defaults. The players hand a file straight to the engine
 * without asking the switches; a switch that is off works by having set the volume to zero.
 */
#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"

#include <map>

/// A sound controller with three stored switches and a toggle button for each. The screens use AudioHelp
/// instead, and the pictures and sounds named here are not shipped.
class AudioController : public SingleTon<AudioController> {
public:
    /// The tags of the buttons.
    enum Switch { kAllSound = 10, kMusic, kEffects };

    /// Switches everything on at the first launch; later, mutes what was switched off.
    void init();
    // Meant for one call per launch, which init() makes: a second call finds the marker already
    // set and clears the first-launch flag.
    static void checkFirstLaunch();

    // The caller has to keep the returned button, usually by adding it to a scene, because the
    // controller holds it only weakly.
    engine::Ref<engine::Button> initWithAudioBtn();
    engine::Ref<engine::Button> initWithMusicBtn();
    engine::Ref<engine::Button> initWithSoundBtn();
    // Flips the stored switch for a tag, so 11 toggles music; unknown tags are ignored.
    void switchBtnStatus(int tag);
    // Sets the volume to 0 and leaves the stored switch alone, so playback goes on silently.
    static void muteAudio(int tag);
    static void resumAudio(int tag);

    float getEffectVolume() const { return effectValue; }
    // Changes only the field: the store gets it with updateMusic(), and the engine's volume stays
    // as it is.
    void setEffectVolume(float value) { effectValue = value; }
    float getMusicVolume() const { return musicValue; }
    void setMusicVolume(float value) { musicValue = value; }
    /// Stores the two values.
    void updateMusic() const;

    static void playBackGroundMusic() { engine::audio().playMusic("sound/bg_beach.mp3"); }
    // Also ends the wave loop, whose id is not kept.
    static void stopEffect() { engine::audio().stopAllEffects(); }

    static void playFaucetEffect() { engine::audio().playEffect("water_shuilogntou.mp3"); }
    static void playJumpEffect() { engine::audio().playEffect("monster_jump.mp3"); }
    static void playFallEffect() { engine::audio().playEffect("casedrop.mp3"); }
    static void playStartEffect() { engine::audio().playEffect("play.mp3"); }
    static void playNextEffect() { engine::audio().playEffect("next page.mp3"); }
    static void playSlideEffect() { engine::audio().playEffect("slide.mp3"); }
    static void playChosenEffect() { engine::audio().playEffect("choose.mp3"); }
    static void playNoseEffect() { engine::audio().playEffect("nose.mp3"); }
    static void playFlowerEffect() { engine::audio().playEffect("flower.mp3"); }
    static void playPepperEffect() { engine::audio().playEffect("pepper.mp3"); }
    static void playExplodeEffect() { engine::audio().playEffect("open the bottle.mp3"); }
    static void playPourEffect() { engine::audio().playEffect("soda2.mp3"); }
    static void playFreezeEffect() { engine::audio().playEffect("freezing.mp3"); }
    static void playSnowEffect() { engine::audio().playEffect("snow_wind.mp3"); }
    static void playRecorderEffect() { engine::audio().playEffect("speaker.mp3"); }
    static void playLightFireEffect() { engine::audio().playEffect("party firework.mp3"); }
    static void playFireworkEffect() { engine::audio().playEffect("firework2.mp3"); }
    static void playKissEffect() { engine::audio().playEffect("kiss2.mp3"); }
    static void playUnFreezeEffect() { engine::audio().playEffect("melting.mp3"); }
    static void playResetEffect() { engine::audio().playEffect("reset.mp3"); }
    static void playPreviousEffect() { engine::audio().playEffect("previous page.mp3"); }
    static void playDeleteEffect() { engine::audio().playEffect("delete.mp3"); }
    // Loops until stopEffect() is called, as the returned id is dropped.
    static void playWaveEffect() { engine::audio().loopEffect("seawave.wav"); }

private:
    // Picks the first picture from the stored switch, so a new button shows the current state.
    engine::Ref<engine::Button> makeButton(Switch tag, const char* onPicture, const char* offPicture);
    void touchEvent(const engine::Button& sender, engine::TouchPhase phase);

    /// By tag. They belong to the screen that shows them.
    std::map<int, engine::WeakRef<engine::Button>> buttons;
    // Both values are 0 until init() sets them to 1 on the first launch or to the stored numbers
    // later.
    float effectValue = 0;
    float musicValue = 0;
};
