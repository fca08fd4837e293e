#pragma once

#include "Classes/BaseScene.h"

/// The first scene of every run: it tells a short story on orange, then gives way to the title screen.
class LoadingScene : public BaseScene {
public:
    bool init();

    /// Lets effects play whatever their switch says.
    static void preLoad();

private:
    void loading();
    static void callBack();
};
