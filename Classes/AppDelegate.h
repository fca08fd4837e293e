#pragma once

#include "engine/core/Application.h"

/// Starts the game, and holds it still while it is in the background.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onReturnToForeground() override;
};
