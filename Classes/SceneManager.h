#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/scene/Layer.h"

/// The machine numbers, in the order of the selection strip.
struct MachineType {
    enum : int { STOVE = 1, OVEN, GRILL, HOT_DOG_MACHINE };
};

struct BreadStep {
    enum : int { TOASTING = 1, CUTTING };
};

/// The one way from screen to screen. When a scene cannot be made, or a number names none, that is
/// logged and the running screen stays.
class SceneManager : public SingleTon<SceneManager> {
public:
    // --- These replace the running screen.

    void enterLoadingScene();
    engine::Ref<engine::Scene> enterHomeScene();
    engine::Ref<engine::Scene> enterSelectScene();
    void enterSelectMacScene();
    void enterMakeHotDao(int machine);
    void enterMakeBread(int step);
    void enterDecScene();
    void enterBubbleGameScene();
    void enterMarketGameScene();
    void enterCardGameScene();

    // --- These cover it.

    engine::Ref<engine::Scene> enterEatScene();
    void enterFavScene();
    void enterShareScene();

    // --- These do either.

    void enterSelectGifiScene(bool replace);
    void enterSelectMiniGameScene(bool replace);

    void popScene();
    /// Drops every screen, and shows a new title screen.
    void popToRootScene();

    /// The two transitions: a long fade that replaces, and a short one that covers.
    void replaceScene(const engine::Ref<engine::Scene>& scene);
    void showScene(const engine::Ref<engine::Scene>& scene);

private:
    void replaceOrShow(bool replace, const engine::Ref<engine::Scene>& scene);
};
