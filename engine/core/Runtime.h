#pragma once

#include "engine/core/Application.h"

#include <filesystem>
#include <memory>

namespace engine {

/// Owns the engine's services, which director(), audio() and their like reach while it lives.
/// The platform glue makes one, and tells it of the application's life cycle.
class Runtime {
public:
    struct Folders {
        std::filesystem::path resources;
        std::filesystem::path writable;
    };

    explicit Runtime(const Folders& folders);
    ~Runtime();

    bool launch();
    void enterBackground();
    void returnToForeground();
    bool isInBackground() const { return inBackground_; }

    /// One turn of the loop without the drawing: posted tasks, then `seconds` of game time.
    void update(double seconds);

    /// False while no time passes and nothing is to be drawn.
    bool isAnimating() const;

private:
    bool inBackground_ = false;
};

/// Called by a game's entry function.
void setApplication(std::unique_ptr<Application> application);

} // namespace engine
