#pragma once

#include "Classes/Depends/AdapterScreen.h"

/// Another way to fit the design area into the screen. Unlike AdapterScreen it takes every point in design
/// coordinates, and moves it so that it keeps its distance from the edges that are named.
class ZRVisibleRect {
public:
    using Node = engine::Node;
    using Rect = engine::Rect;
    using Size = engine::Size;
    using Vec2 = engine::Vec2;

    static void setupVisibleRect(float width, float height);

    /// Takes the margins that the device keeps for itself, in pixels, and posts "NotifyRetainOffset".
    static void initRetainOffset(int left, int top, int right, int bottom);
    /// In design points.
    static int getRetainOffsetTop() { return retainOffsets.top; }

    // --- With the edges as border types. Lists are changed in place; rectangles keep their size.

    static Vec2 getPositionAdapted(Vec2 point, BorderType bx, BorderType by);
    static void getPositionAdapted(std::vector<Vec2>& points, BorderType bx, BorderType by);
    static void setPositionAdapted(Node& node, Vec2 point, BorderType bx, BorderType by);
    static void setPositionAdapted(Node& node, float x, float y, BorderType bx, BorderType by);
    static Rect getRectAdapted(const Rect& rect, BorderType bx, BorderType by);
    static Rect getRectAdapted(float x, float y, float width, float height, BorderType bx, BorderType by);
    static void getRectAdapted(std::vector<Rect>& rects, BorderType bx, BorderType by);

    // --- The same with a flag for each edge. Top wins over bottom, and left over right.

    static Vec2 getRealPositionForDesignPosition(Vec2 point, bool top, bool bottom, bool left, bool right);
    static void getRealPositionForDesignPosition(std::vector<Vec2>& points, bool top, bool bottom, bool left,
                                                 bool right);
    static void setPosition(Node& node, Vec2 point, bool top, bool bottom, bool left, bool right);
    static void setPosition(Node& node, float x, float y, bool top, bool bottom, bool left, bool right);
    static Rect getRealRect(const Rect& rect, bool top, bool bottom, bool left, bool right);
    static Rect getRealRect(float x, float y, float width, float height, bool top, bool bottom, bool left,
                            bool right);
    static void getRealRects(std::vector<Rect>& rects, bool top, bool bottom, bool left, bool right);

    // --- Measures.

    static Size getDesignSize() { return designSize; }
    static Vec2 getDesignCenter() { return designSize.centre(); }
    static Size getFrameSize() { return frameSize; }
    static Size getRealDesignSize() { return realDesignSize; }
    /// How much longer the screen's loose side is than the design area's.
    static float getRealDesignScale() { return realDesignScale; }
    static Vec2 getDesignOffset() { return realDesignSize.centre() - designSize.centre(); }

    static Vec2 getPointOfSceneLeftBottom();
    static Vec2 getPointOfSceneRightUp();
    static Vec2 getCenterOfScene();
    static Vec2 getPointOfSceneUp();

    // --- Strips along the visible edges in which the node's position may move.

    static Rect getBottomMoveRect(const Node& node);
    static Rect getTopMoveRect(const Node& node);
    static Rect getLeftMoveRect(const Node& node);
    static Rect getRightMoveRect(const Node& node);

private:
    struct Margins {
        int left;
        int top;
        int right;
        int bottom;
    };

    static inline Size designSize;
    static inline Size frameSize;
    static inline Size realDesignSize;
    static inline float realDesignScale = 1;
    static inline Margins retainOffsets{};
};
