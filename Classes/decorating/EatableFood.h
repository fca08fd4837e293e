#pragma once

#include "Classes/Depends/utils/Scribble/ScribbleTouchNode.h"

#include <map>

/// The decorated hot dog as something to bite. It is drawn into three snapshot files, each shown by a canvas:
/// the food, a darker bun under it that gives every bite its rim, and the flags, which stay.
/// Where the files fail, a plain hot dog that takes no bites stands in.
class EatableFood : public engine::Node {
public:
    /// The delegate hears of the bites. The canvases come a moment later, and take none yet.
    bool init(ScribbleTouchDelegate& delegate);

    void setEatable(bool eatable);
    /// Takes away what is left of the food.
    void clearAway();
    /// Brings a whole one, a moment later, from the same snapshots.
    void serve();
    static void deleteSnapshots();

private:
    /// The canvases would go on hearing touches under another screen.
    void onLeaveStage() override { setEatable(false); }

    bool takeSnapshots();
    bool saveSnapshot(engine::RenderTexture& film, const char* name,
                      std::initializer_list<engine::Ref<engine::Node>> nodes);
    void getScribbleCallback();
    void getScribbleCallbackBom();
    void getScribbleCallbackNotEat();
    engine::Ref<ScribbleTouchNode> addCanvas(const char* snapshot, const char* biteMask, int zOrder);
    void showPlainHotDog();

    ScribbleTouchDelegate* biteDelegate = nullptr;
    /// For each snapshot, the part of it that is not empty, counted from its centre.
    std::map<std::string, engine::Rect> filledAreas;
    engine::Ref<engine::Sprite> bread;
    engine::Ref<engine::Sprite> hotDog;
    engine::Ref<engine::Sprite> darkBread;
    engine::Ref<ScribbleTouchNode> eatNode;
    engine::Ref<ScribbleTouchNode> eatBomNode;
};
