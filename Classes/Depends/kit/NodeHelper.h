#pragma once

#include "Classes/Depends/kit/TimeStamp.h"
#include "engine/actions/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"

/// Builds and moves nodes in one call, and converts between texts and points, rectangles and colours.
class NodeHelper {
public:
    using Node = engine::Node;
    using SpriteRef = engine::Ref<engine::Sprite>;

    /// Where a file is missing these give an empty sprite.
    static SpriteRef AddSprite(const std::string& file, Node& parent, int zOrder, int tag);
    static SpriteRef createWithNoCache(const std::string& file);
    static SpriteRef addSpriteNoCache(const std::string& file, Node& parent, int zOrder, int tag);
    /// Null, and nothing is added, when no sheet has that frame.
    static SpriteRef AddSpriteByFrame(const std::string& frameName, Node& parent, int zOrder, int tag);

    /// An item that turns grey while it is pressed or disabled.
    static engine::Ref<engine::MenuItem> menuItemSprite(const std::string& file,
                                                        engine::MenuItem::Callback handler);
    static engine::Ref<engine::MenuItem> menuItemSprite(const std::string& normalFile,
                                                        const std::string& selectedFile);
    static void addTouchEventToChildButtons(const Node& node, const engine::Button::Callback& listener,
                                            bool recursive);

    /// Null when there is no such frame.
    static SpriteRef getSpriteFromAnimate(const engine::Animate* animate, int index);
    /// Of the sheet frames from prefix + "1.png" on. Unknown ones are left out.
    static engine::Ref<engine::Animate> createAnimate(const std::string& prefix, int count,
                                                      float frameSeconds, int loops);

    /// The node keeps its place on the screen and its actions.
    static void convertToNewParent(Node& node, Node* newParent);
    /// From the node's origin, and of its content size whatever its scale.
    static engine::Rect getNodeRectInWorld(const Node& node);
    static bool isPointInNode(const Node* node, engine::Vec2 worldPoint);
    static engine::Vec2 getNodeCenterLocal(const Node* node);

    static int milliSecondNow() { return millisecondStamp(); }

    /// Splits at any of the delimiters, and leaves out empty tokens.
    static void splitString(const std::string& text, std::vector<std::string>& tokens,
                            const std::string& delimiters);
    static std::string pointToString(engine::Vec2 point);
    static std::string rectToString(const engine::Rect& rect);
    /// These read whole numbers. A token that is missing, or is no number, counts as 0.
    static engine::Vec2 stringToPoint(const std::string& text, const std::string& delimiters);
    static engine::Rect stringToRect(const std::string& text, const std::string& delimiters);
    static engine::Color stringToColor3B(const std::string& text, const std::string& delimiters);
};
