#pragma once

namespace engine {

/// Posted around a trip to the background, before the application itself hears of it.
inline constexpr const char* kBackgroundEvent = "event_come_to_background";
inline constexpr const char* kForegroundEvent = "event_come_to_foreground";

/// What a game gives the engine: the three moments of its life cycle.
class Application {
public:
    virtual ~Application() = default;

    /// Sets up the view and starts the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onReturnToForeground() = 0;
};

} // namespace engine
