/*
 * Makes the particle, sound and looping effects that screens put on their nodes. addBriefParticles
 * and the two celebrations build on addParticles, which adds the system to its parent. The looping
 * functions only return an action, and the caller has to run it.
 */
#include "Classes/Depends/kit/Effects.h"

#include "Classes/Depends/AudioHelp.h"
#include "engine/Engine.h"

using namespace engine;

Ref<ParticleSystem> addParticles(const std::string& path, Node& parent, Vec2 position, int zOrder)
{
    auto particles = create<ParticleSystem>(path);
    particles->setGrouped(true);
    particles->setPosition(position);
    return parent.addChild(particles, zOrder);
}

void addBriefParticles(const std::string& path, Node& parent, Vec2 position, int zOrder, float seconds)
{
    const auto particles = addParticles(path, parent, position, zOrder);
    particles->setDuration(seconds);
    particles->setRemovedWhenFinished(true);
}

void sparkle(Node& parent, Vec2 position)
{
    addParticles(kStarParticles, parent, position, 100);
    AudioHelp::getInstance()->playEffect("all star .mp3");
}

void celebrate(Node& screen)
{
    addParticles("particle/icePop.plist", screen, {500, 0}, 20);
    AudioHelp::getInstance()->playEffect("hot dog animation.mp3");
}

ActionRef pulse(float seconds, float firstScale, float secondScale)
{
    // Both scales are absolute, so the node's own scale is lost; swell works relative to it.
    return forever(sequence(scaleTo(seconds, firstScale), scaleTo(seconds, secondScale)));
}

ActionRef swell(float seconds, float factor)
{
    // The factors cancel out, so the size does not creep: 1.25 is followed by 0.8. The factor must
    // not be 0.
    return forever(sequence(scaleBy(seconds, factor), scaleBy(seconds, 1 / factor)));
}

ActionRef bob(float seconds, Vec2 offset)
{
    return forever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

Animation numberedPictures(const std::string& pattern, int first, int last, float frameSeconds, int loops)
{
    Animation animation{{}, frameSeconds, loops};
    for (int number = first; number <= last; ++number) {
        // A missing picture leaves no gap in time: if 2 of 1 to 3 is missing, 3 follows 1 directly
        // and the animation is one frame shorter.
        if (auto frame = SpriteFrame::of(cache().texture(format(pattern.c_str(), number))))
            animation.frames.push_back(std::move(frame));
    }
    return animation;
}
