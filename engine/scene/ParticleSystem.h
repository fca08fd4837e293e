#pragma once

#include "engine/graphics/QuadBatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleStyle.h"

#include <random>

namespace engine {

/// Sends out particles from its position, in the style of a plist file.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Never fails: a missing or damaged file gives a system that has finished already.
    bool init(const std::string& path);

    /// For how long it emits; the last particles live on after that.
    void setDuration(float seconds) { style_.duration = seconds; }
    /// Grouped particles move along with the system; others stay in the world where they were born.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    void setRemovedWhenFinished(bool removed) { removedWhenFinished_ = removed; }

    const std::string& path() const { return path_; }
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 birthplace; ///< where the system stood in the world
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age;
        int shape;
        Color color;
    };

    void onEnterStage() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void update(float seconds);
    bool isEmitting() const;
    void emit(int count);
    float pick(ParticleStyle::Range range);
    Quad quadOf(const Particle& particle) const;

    std::string path_;
    ParticleStyle style_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float owed_ = 0; ///< particles that are due, and the fraction of the next one
    bool grouped_ = false;
    bool removedWhenFinished_ = false;
};

} // namespace engine
