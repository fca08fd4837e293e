#pragma once

#include "Classes/Depends/kit/FileUtility.h"
#include "Classes/Depends/kit/TimeStamp.h"
#include "engine/ui/MenuItem.h"

/// Sprites, textures and menu items in one call, and a few odds and ends.
class Utils {
public:
    using Callback = engine::MenuItem::Callback;

    /// These four give null for a file that cannot be loaded.
    static engine::Ref<engine::Sprite> getUISprite(const std::string& file);
    static engine::Ref<engine::Sprite> getContentSprite(const std::string& file) { return getUISprite(file); }
    static engine::Ref<engine::Texture> getUITexture(const std::string& file);
    static engine::Ref<engine::Texture> getContentTexture(const std::string& file)
    {
        return getUITexture(file);
    }

    /// Never null, and already added to the parent.
    static engine::Ref<engine::MenuItem> getMenuItemSprite(const std::string& normalFile,
                                                           const std::string& selectedFile,
                                                           engine::Node& parent, Callback handler);
    static engine::Ref<engine::MenuItem> getMenuItemSpriteWithFrameName(const std::string& normalFrame,
                                                                        const std::string& selectedFrame,
                                                                        engine::Node& parent,
                                                                        Callback handler);

    static bool isExistFile(const std::string& path) { return FileUtility::isFileExist(path); }
    static int getCurrentTime() { return millisecondStamp(); }
    /// Replaces every occurrence in place, and returns a copy of the result.
    static std::string replaceStr(std::string& text, const std::string& search,
                                  const std::string& replacement);
};
