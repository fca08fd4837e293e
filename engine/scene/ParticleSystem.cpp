/*
 * Simulates particles on the CPU and draws each as one quad. Entering the stage schedules update,
 * which moves the living particles, drops the expired ones and then emits those that are due. Once
 * emission is over and the last particle is gone, update unschedules itself and may remove the
 * node. Drawing only reads the state that update left.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// 0 at the start of a fade of that length, 1 from its end on.
float ramp(float fraction, float length)
{
    // The test also avoids dividing by zero: no length means no fade.
    return length > 0 ? std::clamp(fraction / length, 0.0f, 1.0f) : 1;
}

} // namespace

bool ParticleSystem::init(const std::string& path)
{
    path_ = path;
    // The fallback style has no texture, so isEmitting is false and the first update finishes the
    // system.
    style_ = ParticleStyle::load(path).value_or(ParticleStyle{});
    // The burst counts as already owed, so the first emitting update sends it out.
    owed_ = static_cast<float>(style_.burst);
    random_.seed(randomSeed());
    return true;
}

void ParticleSystem::onEnterStage()
{
    schedule(&ParticleSystem::update);
}

bool ParticleSystem::isEmitting() const
{
    return style_.texture && (style_.duration == kEndless || elapsed_ < style_.duration);
}

void ParticleSystem::update(float seconds)
{
    // Exponential decay makes the slowing independent of the frame rate: two half steps multiply
    // to the same factor as a whole one.
    const float slowing = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * slowing + style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Goes before emission, so that the places of dead particles count as free under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (isEmitting()) {
        // At a rate of 50, a frame of 0.03 s adds 1.5: one particle is emitted and 0.5 carried
        // over. Whole particles that maxParticles kept out are not made up for later.
        owed_ += style_.rate * seconds;
        emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        elapsed_ += seconds;
    } else if (particles_.empty()) {
        // Entering the stage again would schedule update anew.
        unschedule(&ParticleSystem::update);
        if (removedWhenFinished_)
            removeFromParent();
    }
}

void ParticleSystem::emit(int count)
{
    const Vec2 birthplace = toWorld({0, 0});
    for (; count > 0 && std::ssize(particles_) < style_.maxParticles; --count) {
        const float angle = glm::radians(pick(style_.angle));
        // The minimum life keeps quadOf from dividing by zero. The remainders need at least one
        // shape and one colour, which a loaded style has.
        particles_.push_back({.birthplace = birthplace,
                              .position = {pick(style_.x), pick(style_.y)},
                              .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(style_.speed),
                              .size = pick(style_.size),
                              .rotation = pick(style_.rotation),
                              .spin = pick(style_.spin),
                              .life = std::max(pick(style_.life), 0.01f),
                              .age = 0,
                              .shape = static_cast<int>(random_() % style_.shapes),
                              .color = style_.colors[random_() % style_.colors.size()]});
    }
}

float ParticleSystem::pick(ParticleStyle::Range range)
{
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    for (const Particle& particle : particles_) {
        Transform transform = toWorld;
        // Replacing the translation column pins the particle to its birthplace, while the node's
        // present turn and scale still apply.
        if (!grouped_)
            transform[2] = {particle.birthplace, 1};
        renderer.draw(transform * placement(particle.position, {0, 0}, {1, 1}, particle.rotation),
                      quadOf(particle), style_.texture);
    }
}

Quad ParticleSystem::quadOf(const Particle& particle) const
{
    // Stays below 1, since update erases a particle as soon as its age reaches its life.
    const float lived = particle.age / particle.life;
    const float size = particle.size * std::lerp(1.0f, style_.endScale, lived);
    const float shapeWidth = 1.0f / static_cast<float>(style_.shapes);
    Color color = particle.color;
    // Both fades are fractions of the life. With a fadeIn of 0.2, a particle at 0.1 of its life
    // has half its alpha; the fade-out measures what is left.
    color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * ramp(lived, style_.fadeIn) *
                                        ramp(1 - lived, style_.fadeOut));
    // The shapes lie side by side in the texture: with four of them, shape 2 starts at 0.5 and is
    // 0.25 wide.
    return {{-size / 2, -size / 2, size, size},
            {static_cast<float>(particle.shape) * shapeWidth, 0, shapeWidth, 1},
            color};
}

} // namespace engine
