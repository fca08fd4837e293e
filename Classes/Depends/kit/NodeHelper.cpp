/*
 * Gathers shortcuts for making sprites, menu items and animations, for geometry in world
 * coordinates, and for turning texts into values. The sprite adders differ in where the picture
 * comes from and share addTagged for the rest. The text readers all go through leadingIntegers,
 * which splits with splitString and fills up what is missing. No state is kept between calls.
 */
#include "Classes/Depends/kit/NodeHelper.h"

#include "engine/core/Text.h"
#include "engine/graphics/ResourceCache.h"

#include <array>
#include <cstdlib>

using namespace engine;

namespace {

Ref<Sprite> addTagged(const Ref<Sprite>& sprite, Node& parent, int zOrder, int tag)
{
    // The sprite is null when AddSpriteByFrame finds no frame, so the tag is set only on a real
    // one.
    if (sprite)
        sprite->setTag(tag);
    return parent.addChild(sprite, zOrder);
}

Ref<Sprite> greySprite(const std::string& file)
{
    auto sprite = makeSprite(file);
    sprite->setColor(kGrey);
    return sprite;
}

template <class Number, std::size_t Count>
std::array<Number, Count> leadingIntegers(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> tokens;
    NodeHelper::splitString(text, tokens, delimiters);
    // Brings the list to exactly Count tokens: surplus ones are dropped and missing ones become
    // empty strings, which strtol reads as 0.
    tokens.resize(Count);
    std::array<Number, Count> numbers{};
    // strtol stops at the first character that is no digit, so "12.7" gives 12. The cast does not
    // clamp: as a colour part, 300 becomes 44.
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = static_cast<Number>(std::strtol(tokens[i].c_str(), nullptr, 10));
    return numbers;
}

} // namespace

Ref<Sprite> NodeHelper::AddSprite(const std::string& file, Node& parent, int zOrder, int tag)
{
    return addTagged(makeSprite(file), parent, zOrder, tag);
}

Ref<Sprite> NodeHelper::createWithNoCache(const std::string& file)
{
    auto sprite = create<Sprite>();
    // The texture is built straight from the file, so each call loads the picture again and gets a
    // texture of its own.
    sprite->setFrame(SpriteFrame::of(create<Texture>(Image::load(file), file)));
    return sprite;
}

Ref<Sprite> NodeHelper::addSpriteNoCache(const std::string& file, Node& parent, int zOrder, int tag)
{
    return addTagged(createWithNoCache(file), parent, zOrder, tag);
}

Ref<Sprite> NodeHelper::AddSpriteByFrame(const std::string& frameName, Node& parent, int zOrder, int tag)
{
    return addTagged(create<Sprite>(cache().frame(frameName)), parent, zOrder, tag);
}

Ref<MenuItem> NodeHelper::menuItemSprite(const std::string& file, MenuItem::Callback handler)
{
    auto item = create<MenuItem>(makeSprite(file), greySprite(file), std::move(handler));
    // A second grey sprite is made because the pressed and the disabled image are separate nodes.
    item->setDisabledImage(greySprite(file));
    return item;
}

Ref<MenuItem> NodeHelper::menuItemSprite(const std::string& normalFile, const std::string& selectedFile)
{
    return create<MenuItem>(makeSprite(normalFile), makeSprite(selectedFile));
}

void NodeHelper::addTouchEventToChildButtons(const Node& node, const Button::Callback& listener,
                                             bool recursive)
{
    // The node itself is not given the listener, even if it is a button. Without recursion only
    // its direct children are looked at; with it, the children of buttons are visited too.
    for (const Ref<Node>& child : node.children()) {
        if (const auto button = std::dynamic_pointer_cast<Button>(child))
            button->setCallback(listener);
        if (recursive)
            addTouchEventToChildButtons(*child, listener, true);
    }
}

Ref<Sprite> NodeHelper::getSpriteFromAnimate(const Animate* animate, int index)
{
    if (!animate || index < 0 || index >= std::ssize(animate->animation().frames))
        return nullptr;
    return create<Sprite>(animate->animation().frames[index]);
}

Ref<Animate> NodeHelper::createAnimate(const std::string& prefix, int count, float frameSeconds, int loops)
{
    Animation animation{{}, frameSeconds, loops};
    for (int number = 1; number <= count; ++number) {
        // Only the number goes through format, so a percent sign in the prefix does no harm. With
        // prefix "run" and count 2 the names are run1.png and run2.png.
        if (auto frame = cache().frame(prefix + format("%d.png", number)))
            animation.frames.push_back(std::move(frame));
    }
    return animate(std::move(animation));
}

void NodeHelper::convertToNewParent(Node& node, Node* newParent)
{
    if (!node.parent() || !newParent)
        return;
    // The position goes through world coordinates while the old parent is still set; after
    // addChild, parent() would no longer give the old one. Scale and rotation are not converted,
    // so the node may look different under a parent that has others.
    node.setPosition(newParent->toLocal(node.parent()->toWorld(node.position())));
    newParent->addChild(refTo(node));
}

Rect NodeHelper::getNodeRectInWorld(const Node& node)
{
    return Rect::of(node.toWorld({0, 0}), node.contentSize());
}

bool NodeHelper::isPointInNode(const Node* node, Vec2 worldPoint)
{
    // The test uses the unscaled rectangle: a 100 x 50 node at scale 2 is still hit only within
    // 100 x 50 from its origin. A null node contains no point.
    return node && getNodeRectInWorld(*node).contains(worldPoint);
}

Vec2 NodeHelper::getNodeCenterLocal(const Node* node)
{
    return node ? node->contentSize().centre() : Vec2(0, 0);
}

void NodeHelper::splitString(const std::string& text, std::vector<std::string>& tokens,
                             const std::string& delimiters)
{
    tokens.clear();
    for (auto start = text.find_first_not_of(delimiters); start != std::string::npos;) {
        const auto end = text.find_first_of(delimiters, start);
        // For the last token end is npos; the length is then far too large, and substr cuts it at
        // the end of the text. The next search from npos finds nothing, which ends the loop.
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

std::string NodeHelper::pointToString(Vec2 point)
{
    return format("(%.2f, %.2f)", point.x, point.y);
}

std::string NodeHelper::rectToString(const Rect& rect)
{
    return format("(%.2f, %.2f, %.2f, %.2f)", rect.x, rect.y, rect.width, rect.height);
}

Vec2 NodeHelper::stringToPoint(const std::string& text, const std::string& delimiters)
{
    // Text from pointToString loses its decimals here: "(1.50, 2.00)" with the delimiters "(, )"
    // gives 1 and 2.
    const auto [x, y] = leadingIntegers<float, 2>(text, delimiters);
    return {x, y};
}

Rect NodeHelper::stringToRect(const std::string& text, const std::string& delimiters)
{
    const auto [x, y, width, height] = leadingIntegers<float, 4>(text, delimiters);
    return {x, y, width, height};
}

Color NodeHelper::stringToColor3B(const std::string& text, const std::string& delimiters)
{
    const auto [red, green, blue] = leadingIntegers<std::uint8_t, 3>(text, delimiters);
    return {red, green, blue};
}
