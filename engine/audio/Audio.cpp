/*
 * Keeps a record of what each mixer channel was given and leaves the sounding itself to Mixer.
 * Each playing gets a new id, and stopping, pausing and resuming look up the channel by that id,
 * so an id whose channel has been reused has no effect. Volumes, pause states and the tune's path
 * are recorded here as well, because suspending closes the device and resuming rebuilds the sound
 * from these records.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

Audio::Audio() : mixer_(std::make_unique<Mixer>()), channels_(Mixer::kChannels) {}

Audio::~Audio() = default;

EffectId Audio::playEffect(const std::string& path)
{
    return start(path, false);
}

EffectId Audio::loopEffect(const std::string& path)
{
    return start(path, true);
}

EffectId Audio::start(const std::string& path, bool loops)
{
    logDebug("sound %s", path.c_str());
    const int channel = freeChannel();
    // The record changes only once the mixer has accepted the sound; after a failure the channel
    // keeps its old one.
    if (!mixer_->play(channel, path, loops))
        return 0;
    channels_[channel] = {++lastId_, path, loops, false};
    if (observer_)
        observer_(path);
    return lastId_;
}

/// The channel that has been in use for longest, sparing the loops.
int Audio::freeChannel() const
{
    // Pairs compare by their first part, so a channel without a loop wins over one with a loop,
    // and then the lowest id wins. Free channels have id 0 and go first. Among a loop with id 5
    // and effects 7 and 9, the channel of 7 is taken. If all hold loops, the oldest loop gives
    // way.
    const auto age = [](const Channel& channel) { return std::pair(channel.loops, channel.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, age) - channels_.begin());
}

int Audio::channelOf(EffectId id) const
{
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    // Free channels also carry id 0, so the search would find one of them for an id that names
    // nothing.
    return id == 0 || channel == channels_.end() ? -1 : static_cast<int>(channel - channels_.begin());
}

void Audio::stopEffect(EffectId id)
{
    if (const int channel = channelOf(id); channel >= 0) {
        mixer_->stop(channel);
        channels_[channel] = {};
    }
}

void Audio::pauseEffect(EffectId id)
{
    setPaused(id, true);
}

void Audio::resumeEffect(EffectId id)
{
    setPaused(id, false);
}

void Audio::setPaused(EffectId id, bool paused)
{
    if (const int channel = channelOf(id); channel >= 0) {
        channels_[channel].paused = paused;
        mixer_->setPaused(channel, paused);
    }
}

void Audio::stopAllEffects()
{
    for (const Channel& channel : channels_)
        stopEffect(channel.id);
}

void Audio::suspendEffects(bool suspended)
{
    // A repeated call with the same value ends here, so the device is closed or reopened once for
    // each change.
    if (std::exchange(suspended_, suspended) == suspended)
        return;
    if (suspended) {
        mixer_->close();
        return;
    }
    // The loops and the tune go on; the short effects are over.
    mixer_->reopen();
    // The volumes can be set only after reopening, since a closed mixer ignores them.
    mixer_->setEffectsVolume(effectsVolume_);
    mixer_->setMusicVolume(musicVolume_);
    for (const Channel& channel : channels_) {
        // A loop starts from its beginning on its old channel, so the ids that callers hold stay
        // valid. One begun during the suspension starts here too, because a closed mixer accepts
        // it silently. Playing comes first, then the recorded pause is put back.
        if (channel.loops && mixer_->play(channelOf(channel.id), channel.path, true))
            setPaused(channel.id, channel.paused);
    }
    if (!music_.empty()) {
        mixer_->continueMusic(music_);
        mixer_->setMusicPaused(musicPaused_);
    }
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_->setEffectsVolume(effectsVolume_);
}

std::vector<std::string> Audio::loopingEffects() const
{
    std::vector<std::string> paths;
    for (const Channel& channel : channels_) {
        if (channel.loops && !channel.paused && !suspended_)
            paths.push_back(channel.path);
    }
    return paths;
}

void Audio::playMusic(const std::string& path)
{
    // A tune that fails to load leaves the path empty, so playingMusic() does not name it and a
    // later resume does not try it.
    music_ = mixer_->playMusic(path) ? path : "";
    musicPaused_ = false;
    if (observer_ && !music_.empty())
        observer_(path);
}

void Audio::stopMusic()
{
    mixer_->stopMusic();
    music_.clear();
}

void Audio::pauseMusic()
{
    musicPaused_ = true;
    mixer_->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    musicPaused_ = false;
    mixer_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_->setMusicVolume(musicVolume_);
}

} // namespace engine
