/*
 * Plays sound through SDL_mixer, keeping decoded effects by path and a single tune. While the
 * device is closed or absent, play and playMusic report success and the other controls do nothing,
 * so callers need not ask. hasDevice_ is settled in the constructor and lets reopen tell a device
 * that was closed from one that never opened. Closing frees all loaded sound but remembers the
 * tune's position; afterwards effects load again when played, and continueMusic takes up the tune.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kAllChannels = -1;
/// About twelve seconds of decoded sound.
constexpr std::size_t kEffectsBudget = 2 << 20;

int mixerVolume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

bool isPlaying(const Mix_Chunk* effect)
{
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
        // Both tests are needed: a channel still names its last chunk after that has ended. A
        // paused channel counts as playing.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect)
            return true;
    }
    return false;
}

} // namespace

Mixer::Mixer()
{
    hasDevice_ = open();
}

Mixer::~Mixer()
{
    close();
    Mix_Quit();
}

bool Mixer::open()
{
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
        return true;
    }
    logError("no sound device (%s); playing silently", SDL_GetError());
    // Balances the successful start of the subsystem when only opening the device failed.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Mixer::close()
{
    // Makes a second close harmless, as when the destructor runs after a suspension.
    if (!std::exchange(open_, false))
        return;
    // The position has to be read before the tune is freed, and both tune and effects are freed
    // before the device closes.
    musicSeconds_ = music_ ? Mix_GetMusicPosition(music_.get()) : 0;
    music_.reset();
    effects_.clear(); // They are in this device's format, which the next one may not share.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::reopen()
{
    if (hasDevice_ && !open_)
        open();
}

bool Mixer::play(int channel, const std::string& path, bool loops)
{
    if (!open_)
        return true;
    // Room is made before the new entry goes in, so the effect about to be played cannot be thrown
    // out.
    if (!effects_.contains(path))
        makeRoom();
    auto [effect, isNew] = effects_.try_emplace(path);
    // A failed load leaves an empty handle under its path, so the file is not read again until
    // makeRoom or close drops the entry.
    if (isNew)
        effect->second.reset(Mix_LoadWAV(files().fullPath(path).c_str()));
    if (!effect->second) {
        files().reportUnusable(path, Mix_GetError());
        return false;
    }
    Mix_PlayChannel(channel, effect->second.get(), loops ? kForEver : 0);
    return true;
}

/// Keeps the effects of screens long gone from piling up.
void Mixer::makeRoom()
{
    std::size_t bytes = 0;
    for (const auto& [path, effect] : effects_)
        bytes += effect ? effect->alen : 0;
    // Freeing a chunk would halt the channels that play it, so those in use stay even if the total
    // remains over the budget.
    if (bytes > kEffectsBudget)
        std::erase_if(effects_, [](const auto& entry) { return !isPlaying(entry.second.get()); });
}

void Mixer::stop(int channel) const
{
    if (open_)
        Mix_HaltChannel(channel);
}

void Mixer::setPaused(int channel, bool paused) const
{
    if (open_)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::setEffectsVolume(float volume) const
{
    if (open_)
        Mix_Volume(kAllChannels, mixerVolume(volume));
}

bool Mixer::playMusic(const std::string& path)
{
    musicSeconds_ = 0;
    if (!open_)
        return true;
    music_.reset(Mix_LoadMUS(files().fullPath(path).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForEver) != 0) {
        files().reportUnusable(path, Mix_GetError());
        return false;
    }
    return true;
}

void Mixer::continueMusic(const std::string& path)
{
    // Copied first, because playMusic sets musicSeconds_ back to 0.
    const double seconds = musicSeconds_;
    // playMusic also succeeds on a closed device, hence the test of open_. An unknown position is
    // reported as -1 and leaves the tune at its beginning.
    if (playMusic(path) && open_ && seconds > 0)
        Mix_SetMusicPosition(seconds);
}

void Mixer::stopMusic() const
{
    if (open_)
        Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) const
{
    if (open_)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) const
{
    if (open_)
        Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace engine
