/*
 * Wraps the creation of sprites, textures and menu items, and replaces text in strings. Pictures
 * come from files or, for one kind of menu item, from cached frames.
 */
#include "Classes/Depends/kit/Utils.h"

#include "engine/graphics/ResourceCache.h"

using namespace engine;

Ref<Sprite> Utils::getUISprite(const std::string& file)
{
    return create<Sprite>(file);
}

Ref<Texture> Utils::getUITexture(const std::string& file)
{
    return cache().texture(file);
}

Ref<MenuItem> Utils::getMenuItemSprite(const std::string& normalFile, const std::string& selectedFile,
                                       Node& parent, Callback handler)
{
    return parent.addChild(
        create<MenuItem>(getUISprite(normalFile), getUISprite(selectedFile), std::move(handler)));
}

Ref<MenuItem> Utils::getMenuItemSpriteWithFrameName(const std::string& normalFrame,
                                                    const std::string& selectedFrame, Node& parent,
                                                    Callback handler)
{
    return parent.addChild(create<MenuItem>(create<Sprite>(cache().frame(normalFrame)),
                                            create<Sprite>(cache().frame(selectedFrame)),
                                            std::move(handler)));
}

std::string Utils::replaceStr(std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search text matches at every position, so the loop below would never end.
    if (search.empty())
        return text;
    // The search resumes after the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (auto at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
    return text;
}
