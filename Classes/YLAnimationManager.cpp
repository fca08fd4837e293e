/*
 * Turns plist entries into frame animations and keeps them in the shared resource cache, keyed by
 * name. The constructor loads the descriptions; a request looks in the cache first, and only then
 * builds from the entry and stores the result. A name that is already cached therefore wins over
 * its entry.
 */
#include "Classes/YLAnimationManager.h"

#include "Classes/Depends/kit/NodeHelper.h"
#include "engine/core/Text.h"
#include "engine/graphics/ResourceCache.h"

#include <cstdlib>

using namespace engine;

namespace {

Animation animationOf(const DataNode& entry)
{
    Animation animation{{}, entry.numberOf("delay")};
    const std::string prefix = entry.textOf("namePre");
    std::vector<std::string> numbers;
    NodeHelper::splitString(entry.textOf("frames"), numbers, ",");
    for (const std::string& number : numbers) {
        // Leading zeros are lost: "run_" with "01" gives "run_1.png".
        const std::string path =
            format("%s%ld.png", prefix.c_str(), std::strtol(number.c_str(), nullptr, 10));
        // A picture that gives no frame is left out, which makes the animation shorter.
        if (auto frame = SpriteFrame::of(cache().texture(path)))
            animation.frames.push_back(std::move(frame));
    }
    return animation;
}

} // namespace

void YLAnimationManager::_loadConfig()
{
    config = loadPlist("AnimationConfig.plist").value_or(DataNode{});
}

Ref<Animate> YLAnimationManager::getAniamte(const std::string& name) const
{
    auto& known = cache().animations;
    if (!known.contains(name)) {
        const DataNode* entry = config.find(name);
        if (!entry)
            return nullptr;
        known[name] = animationOf(*entry);
    }
    return animate(known.at(name));
}
