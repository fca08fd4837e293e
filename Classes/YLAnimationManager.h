#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/actions/Tweens.h"
#include "engine/storage/DataNode.h"

/// Builds the frame animations that "AnimationConfig.plist" describes, each once. An entry has the frame
/// numbers ("frames", with commas), the start of the pictures' paths ("namePre") and a frame's seconds
/// ("delay").
class YLAnimationManager : public SingleTon<YLAnimationManager> {
public:
    YLAnimationManager() { _loadConfig(); }

    /// Null for a name that is neither cached nor described.
    engine::Ref<engine::Animate> getAniamte(const std::string& name) const;

private:
    void _loadConfig();

    engine::DataNode config;
};
