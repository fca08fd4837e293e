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

    /// An open device keeps a thread busy even in silence. Closing it ends all that plays.
    void close();
    /// Does nothing where there never was a device.
    void reopen();

    /// False, and reported, when the file is missing or damaged.
    bool play(int channel, const std::string& path, bool loops);
    void stop(int channel) const;
    void setPaused(int channel, bool paused) const;
    void setEffectsVolume(float volume) const;

    bool playMusic(const std::string& path);
    /// Plays the tune from where it was when the device closed.
    void continueMusic(const std::string& path);
    void stopMusic() const;
    void setMusicPaused(bool paused) const;
    void setMusicVolume(float volume) const;

private:
    bool open();
    void makeRoom();

    bool open_ = false;
    bool hasDevice_ = false;
    double musicSeconds_ = 0;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace engine
