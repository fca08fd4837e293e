/*
 * Keeps textures by path and sprite frames by name. A sheet stores only rectangles and page paths;
 * frame() goes through texture(), so a page is loaded on demand and again after it was dropped.
 */
#include "engine/graphics/ResourceCache.h"

#include "engine/storage/DataNode.h"
#include "engine/storage/Files.h"

namespace engine {

Ref<Texture> ResourceCache::texture(const std::string& path)
{
    if (const auto known = textures_.find(path); known != textures_.end())
        return known->second;
    return addTexture(path, Image::load(path));
}

Ref<Texture> ResourceCache::addTexture(const std::string& path, Image image)
{
    // A failed texture is not stored, so the next request tries again. When the path is already
    // known, emplace keeps the old texture and returns that one.
    auto texture = create<Texture>(std::move(image), path);
    return texture ? textures_.emplace(path, texture).first->second : nullptr;
}

void ResourceCache::dropUnusedTextures()
{
    // A count of one is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void ResourceCache::addSheet(const std::string& plistPath)
{
    const auto sheet = loadPlist(plistPath);
    const DataNode* frames = sheet ? sheet->find("frames") : nullptr;
    if (!frames) {
        files().reportUnusable(plistPath, "it lists no frames");
        return;
    }
    for (const DataNode& frame : frames->children) {
        const Rect rect{frame.numberOf("x"), frame.numberOf("y"), frame.numberOf("width"),
                        frame.numberOf("height")};
        // A sheet may be spread over several pages, each loaded when a frame on it is first asked for.
        const std::string page = (frame.find("texture") ? frame : *sheet).textOf("texture");
        // The page lies beside the plist: "a/b.plist" with page "c.png" gives "a/c.png". A later
        // sheet replaces frames of the same name.
        frames_[frame.name] = {std::filesystem::path(plistPath).replace_filename(page), rect};
    }
}

SpriteFrame ResourceCache::frame(const std::string& name)
{
    const auto known = frames_.find(name);
    auto sheet = known == frames_.end() ? nullptr : texture(known->second.texturePath);
    return sheet ? SpriteFrame{std::move(sheet), known->second.rect, name} : SpriteFrame{};
}

} // namespace engine
