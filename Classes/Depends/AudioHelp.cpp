/*
 * Filters sound requests through two switches and two volumes, which are loaded once from the
 * store and written back on every change. One-shot effects pass straight through, while a general
 * loop and the water loop each keep their engine id in a slot, where 0 means free. A loop has to
 * be stopped through this class so that its slot empties and the next one can start.
 */
#include "Classes/Depends/AudioHelp.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* kLaunchedKey = "Lanched";
constexpr const char* kEffectKey = "effect";
constexpr const char* kMusicKey = "music";
constexpr const char* kEffectVolumeKey = "effectVolume";
constexpr const char* kMusicVolumeKey = "musicVolume";

} // namespace

AudioHelp::AudioHelp()
{
    // The marker tells a first launch from a player who switched everything off, so the defaults
    // are written just once.
    if (!store().getBool(kLaunchedKey)) {
        store().setBool(kEffectKey, true);
        store().setBool(kMusicKey, true);
        store().setFloat(kEffectVolumeKey, 1);
        store().setFloat(kMusicVolumeKey, 1);
        store().setBool(kLaunchedKey, true);
    }
    effectOn = store().getBool(kEffectKey);
    musicOn = store().getBool(kMusicKey);
    effectVolume = store().getFloat(kEffectVolumeKey);
    musicVolume = store().getFloat(kMusicVolumeKey);
}

void AudioHelp::playEffect(const std::string& name) const
{
    if (!effectOn && !volumeMode)
        return;
    audio().setEffectsVolume(effectVolume);
    audio().playEffect(_getSoundPath(name));
}

bool AudioHelp::mayStartLoop() const
{
    // Volume mode skips both the switch and the test for a free slot.
    return volumeMode || (effectOn && loopEffectId == 0);
}

void AudioHelp::playLoofEffect(const std::string& name)
{
    if (mayStartLoop())
        loopEffectId = audio().loopEffect(_getSoundPath(name));
    else
        logDebug("------playLoofEffect----return");
}

void AudioHelp::playLoofEffectOnce(const std::string& name)
{
    if (!mayStartLoop())
        return;
    // Sets the volume before the loop starts; playLoofEffect() does not set it itself.
    audio().setEffectsVolume(effectVolume);
    playLoofEffect(name);
}

void AudioHelp::stopLoofEffect()
{
    // Empties the slot in the same step, so a second stop passes 0 and not an old id.
    audio().stopEffect(std::exchange(loopEffectId, 0));
}

void AudioHelp::pauseLoofEffect() const
{
    audio().pauseEffect(loopEffectId);
}

void AudioHelp::resumeLoofEffect() const
{
    audio().resumeEffect(loopEffectId);
}

void AudioHelp::stopAllEffects()
{
    audio().stopAllEffects();
    // The engine has already silenced everything; these two calls are needed to empty the slots,
    // without which later loops would be refused.
    stopLoofEffect();
    stopWaterEffect();
}

void AudioHelp::playBackgroundMusic(const std::string& name) const
{
    audio().playMusic(_getSoundPath(name));
    audio().setMusicVolume(musicVolume);
    // The tune is started even when music is off, then paused, so that switchSound() has something
    // to resume.
    if (!musicOn)
        audio().pauseMusic();
}

void AudioHelp::StopBackgroundMusic() const
{
    audio().stopMusic();
}

void AudioHelp::PauseBackgroundMusic() const
{
    // With the switch off the music is already paused.
    if (musicOn)
        audio().pauseMusic();
}

void AudioHelp::ResumeBackgroundMusic() const
{
    // Keeps a general resume, such as after an interruption, from overriding the player's switch.
    if (!musicOn)
        return;
    audio().setMusicVolume(musicVolume);
    audio().resumeMusic();
}

void AudioHelp::restartBackgroundMusic(const std::string& name) const
{
    StopBackgroundMusic();
    playBackgroundMusic(name);
}

void AudioHelp::setEffectVolume(float volume)
{
    effectVolume = volume;
    audio().setEffectsVolume(volume);
    store().setFloat(kEffectVolumeKey, volume);
    store().flush();
}

void AudioHelp::setSoundVolume(float volume)
{
    musicVolume = volume;
    audio().setMusicVolume(volume);
    store().setFloat(kMusicVolumeKey, volume);
    store().flush();
}

void AudioHelp::switchEffect()
{
    effectOn = !effectOn;
    // Runs in both directions, so switching effects on also ends a water loop that was playing.
    stopAllEffects();
    store().setBool(kEffectKey, effectOn);
    store().flush();
}

void AudioHelp::switchSound()
{
    musicOn = !musicOn;
    musicOn ? audio().resumeMusic() : audio().pauseMusic();
    store().setBool(kMusicKey, musicOn);
    store().flush();
}

void AudioHelp::playWaterLoopEffect()
{
    // A repeated call while the water runs keeps the first loop and its id.
    if (waterEffectId == 0)
        waterEffectId = audio().loopEffect(_getSoundPath("add water.mp3"));
}

void AudioHelp::stopWaterEffect()
{
    audio().stopEffect(std::exchange(waterEffectId, 0));
}
