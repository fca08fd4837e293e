#pragma once

#include "engine/core/Handle.h"

#include <SDL_mixer.h>
#include <map>
#include <string>

namespace engine {

/// The sound device behind Audio. When there is none, every call succeeds and nothing is heard.
class Mixer {
public:
    static constexpr int kChannels = 24;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// False, and reported, when the file is missing or damaged.
    bool play(int channel, const std::string& path, bool loops);
    void stop(int channel) const;
    void setPaused(int channel, bool paused) const;
    void setEffectsVolume(float volume) const;

    bool playMusic(const std::string& path);
    void stopMusic() const;
    void setMusicPaused(bool paused) const;
    void setMusicVolume(float volume) const;

private:
    bool open_ = false;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace engine
