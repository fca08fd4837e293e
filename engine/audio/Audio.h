#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned int;

/// Plays effects and one looping tune. Without a sound device it keeps its books and stays silent.
class Audio {
public:
    Audio();
    ~Audio();

    EffectId playEffect(const std::string& path);
    EffectId loopEffect(const std::string& path);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    /// Holds every effect while the game is out of sight.
    void suspendEffects(bool suspended);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    /// The paths of the loops that are sounding now.
    std::vector<std::string> loopingEffects() const;

    void playMusic(const std::string& path);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    /// The path of the tune that is sounding now; empty while it is paused or stopped.
    std::string playingMusic() const { return musicPaused_ ? "" : music_; }

    /// The observer hears the path of every effect and tune that starts.
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    struct Channel {
        EffectId id = 0;
        std::string path;
        bool loops = false;
        bool paused = false;
    };

    EffectId start(const std::string& path, bool loops);
    int freeChannel() const;
    int channelOf(EffectId id) const;
    void setPaused(EffectId id, bool paused);

    std::unique_ptr<class Mixer> mixer_;
    std::vector<Channel> channels_;
    EffectId lastId_ = 0;
    bool suspended_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::string music_;
    bool musicPaused_ = false;
    std::function<void(const std::string&)> observer_;
};

Audio& audio();

} // namespace engine
