#pragma once

#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Texture.h"

#include <map>

namespace engine {

/// What has been loaded or built once and is found again by name.
class ResourceCache {
public:
    /// The picture at that path, loaded on first use. Null when it is missing or damaged.
    Ref<Texture> texture(const std::string& path);
    /// The same for a caller that has loaded the picture already, which saves decoding it twice.
    Ref<Texture> addTexture(const std::string& path, Image image);
    /// Makes the next texture() read the file again.
    void forgetTexture(const std::string& path) { textures_.erase(path); }
    void dropUnusedTextures();

    /// Learns the frames of a sprite sheet from its plist file.
    void addSheet(const std::string& plistPath);
    /// A frame of a known sheet; empty when there is none of that name.
    SpriteFrame frame(const std::string& name);

    std::map<std::string, Animation> animations;
    std::map<std::string, Ref<ShaderProgram>> programs;

private:
    /// Names its texture by path, so that a sheet leaves memory once nothing shows it.
    struct SheetFrame {
        std::string texturePath;
        Rect rect;
    };

    std::map<std::string, Ref<Texture>> textures_;
    std::map<std::string, SheetFrame> frames_;
};

ResourceCache& cache();

} // namespace engine
