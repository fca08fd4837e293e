#pragma once

#include "Classes/Depends/kit/ToolSpriteDelegate.h"
#include "engine/scene/Sprite.h"

/// The catch line that falling tools are tested against, in their parent's space.
inline engine::Rect R_Rect;

/// The catch line of a cart that stands at that position.
constexpr engine::Rect catchLineAbove(engine::Vec2 cart)
{
    return {cart.x - 70, cart.y + 200, 160, 1};
}

/// A sprite that follows the finger and tells its delegate which target area it is over. It decides
/// nothing about the game. It can also be a press-only control, or rise or fall by itself.
class ToolSprite : public engine::Sprite {
public:
    static constexpr int kNoArea = -1;

    /// Shows the second picture, or the first when there is no second. Fails when that is missing.
    bool init(const std::string& firstFile, const std::string& secondFile = "");
    /// An empty tool.
    bool init() { return initData(); }
    static engine::Ref<ToolSprite> createWithTexture(const engine::Ref<engine::Texture>& texture);
    void setTextureByFileName(const std::string& firstFile, const std::string& secondFile);

    void setDelegate(ToolSpriteDelegate* receiver) { delegate = receiver; }

    // --- Target areas, in world coordinates. A debug parent gets a red marker for each.

    /// The point that is tested against the areas, in fractions of the tool's size; at first its anchor.
    void setResponsePoint(engine::Vec2 point);
    engine::Vec2 getJudgePosition() const { return position() + responseOffset + parentOrigin; }
    /// The first area that holds the point, or kNoArea.
    int isInRect(engine::Vec2 point) const;
    void addRect(const engine::Rect& rect, engine::Node* debugParent = nullptr);
    void addRectByNode(const engine::Node& node, engine::Node* debugParent = nullptr);
    void clearRectVector() { rects.clear(); }
    /// Areas may repeat, and go only all at once.
    static bool isContain(const engine::Rect&) { return false; }
    static void removeRectByID(int) {}

    // --- Dragging.

    /// While cancelled the tool ignores touches; a finger that is still down afterwards drags on.
    void cancelEvent(bool cancelled) { eventCancelled = cancelled; }
    /// Ignores the rest of the present touch, its release included.
    void letGo() { held = false; }
    void setIsMove(bool moves) { isMove = moves; }
    /// Drags then move the tool sideways only, and take R_Rect along.
    void setOnlyMoveY(bool sideways) { onlyMoveY = sideways; }
    void setDrag(bool drags) { drag = drags; }
    void setDragBack(bool glides) { dragBack = glides; }
    void setOriginalPoint(engine::Vec2 point) { originalPoint = point; }
    void setMoveRect(const engine::Rect& rect) { moveRect = rect; }
    void setMoveRectByNode(const engine::Node& node) { moveRect = node.worldBox(); }
    void setNoBackRectByNode(const engine::Node& node) { noBackRect = node.worldBox(); }
    void moveBack();

    // --- Moving by itself.

    void setToolMove(bool up) { toolMoveUp = up; }
    void startMove();
    void stopMove();

private:
    bool initData();
    void onEnterStage() override;
    bool TouchBegan(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void TouchCancelled(const engine::Touch& touch) { TouchEnded(touch); }
    bool followsTouch() const { return held && drag && !eventCancelled; }
    void moveFreely(const engine::Touch& touch, engine::Vec2 judge);
    void stopAtEdge(engine::Vec2 judge);
    void moveOver();
    void toolMove();

    ToolSpriteDelegate* delegate = nullptr;
    engine::Vec2 responseOffset{0, 0};
    engine::Vec2 responsePoint{0, 0};
    engine::Vec2 parentOrigin{0, 0};
    std::vector<engine::Rect> rects;
    engine::Rect moveRect;
    engine::Rect noBackRect;
    bool dragBack = false;
    bool eventCancelled = false;
    bool held = false;
    bool drag = true;
    bool isMove = true;
    bool toolMoveUp = true;
    bool onlyMoveY = false;
    engine::Ref<engine::Texture> texture1;
    engine::Ref<engine::Texture> texture2;
    engine::Rect textureRect1;
    engine::Rect textureRect2;
    engine::Vec2 originalPoint{0, 0};
};

/// Never null: where the picture is missing the tool is empty, and the screen goes on without it.
engine::Ref<ToolSprite> makeTool(const std::string& path, ToolSpriteDelegate* delegate, int tag);
