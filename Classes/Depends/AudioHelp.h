#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/audio/Audio.h"

/// Plays music and effects from "Sounds/" under the player's stored switches and volumes, with at most
/// one looping effect at a time.
class AudioHelp : public SingleTon<AudioHelp> {
public:
    AudioHelp();

    void playEffect(const std::string& name) const;
    /// Refused while another loop plays.
    void playLoofEffect(const std::string& name);
    void playLoofEffectOnce(const std::string& name);
    void stopLoofEffect();
    void pauseLoofEffect() const;
    void resumeLoofEffect() const;
    /// Silences every effect, and frees the loop slots for whatever comes next.
    void stopAllEffects();

    void playBackgroundMusic(const std::string& name) const;
    void StopBackgroundMusic() const;
    void PauseBackgroundMusic() const;
    void ResumeBackgroundMusic() const;
    /// Stops the music and plays that tune from its beginning.
    void restartBackgroundMusic(const std::string& name) const;

    float getEffectVolume() const { return effectVolume; }
    void setEffectVolume(float volume);
    float getSoundVolume() const { return musicVolume; }
    void setSoundVolume(float volume);
    void switchEffect();
    void switchSound();
    /// In volume mode effects play whatever their switch says.
    void setAudioVolumeMode(bool on) { volumeMode = on; }

    void playStartEffect() const { playEffect("start.mp3"); }
    void playSelectEffect() const { playEffect("select.mp3"); }
    void playDeleteEffect() const { playEffect("delete.mp3"); }
    void playNextEffect() const { playEffect("next page.mp3"); }
    void playPreEffect() const { playEffect("previous page.mp3"); }
    void playResetEffect() const { playEffect("reset.mp3"); }
    void playCameraEffect() const { playEffect("button_camera.mp3"); }
    void playWaxEffect() const { playEffect("wax.mp3"); }
    void playJumpEffect() const { playEffect("bounce.mp3"); }
    void playPumpEffect() const { playEffect("pump.mp3"); }
    void playHonkEffect() const { playEffect("honk.mp3"); }
    void playChooseTruckEffect() const { playEffect("choose a truck.mp3"); }
    void playCongratulationEffect() const { playEffect("congratulation.mp3"); }
    void playRightEffect() const { playEffect("right.mp3"); }
    void playWrongEffect() const { playEffect("wrong.mp3"); }

    void playBrushLoopEffect() { playLoofEffect("brush.mp3"); }
    void playBigBrushLoopEffect() { playLoofEffect("big brush.mp3"); }
    void playSpongeLoopEffect() { playLoofEffect("sponge.mp3"); }
    void playTowelLoopEffect() { playLoofEffect("towel.mp3"); }
    void playShowerLoopEffect() { playLoofEffect("shower.mp3"); }
    void playCarRunLoopEffect() { playLoofEffect("car run.mp3"); }
    void playCraneLoopEffect() { playLoofEffect("animation_crane.mp3"); }

    /// The water loop has a slot of its own, and ignores the switches.
    void playWaterLoopEffect();
    void stopWaterEffect();

    static std::string _getSoundPath(const std::string& name) { return "Sounds/" + name; }

private:
    bool mayStartLoop() const;

    bool effectOn = true;
    bool musicOn = true;
    engine::EffectId loopEffectId = 0;
    engine::EffectId waterEffectId = 0;
    bool volumeMode = false;
    float musicVolume = 1;
    float effectVolume = 1;
};
