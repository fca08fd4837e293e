#include "engine/core/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/EventBus.h"
#include "engine/core/Tasks.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ResourceCache.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <optional>

namespace engine {
namespace {

/// In order of dependence: each may use those above it, and goes before them.
struct Services {
    explicit Services(const Runtime::Folders& folders)
        : files(folders.resources, folders.writable), store(folders.writable / "progress.xml")
    {}

    Files files;
    KeyValueStore store;
    EventBus events;
    std::unique_ptr<View> view;
    std::optional<Renderer> renderer;
    ResourceCache cache;
    Audio audio;
    HttpClient http;
    Input input;
    Director director;
    std::unique_ptr<Application> application;
};

std::unique_ptr<Services> owner;
/// Unlike the owner, this stays valid while the services are being destroyed.
Services* services = nullptr;

} // namespace

Runtime::Runtime(const Folders& folders)
{
    owner = std::make_unique<Services>(folders);
    services = owner.get();
}

Runtime::~Runtime()
{
    // Scenes go while every service is still there for their hooks and destructors.
    director().dismissScenes();
    store().flush();
    owner.reset();
    services = nullptr;
}

bool Runtime::launch()
{
    if (!services->application || !services->application->onLaunch())
        return false;
    director().applySceneChanges();
    return true;
}

void Runtime::enterBackground()
{
    if (inBackground_)
        return;
    inBackground_ = true;
    input().cancelTouch();
    events().post(kBackgroundEvent);
    services->application->onEnterBackground();
    audio().suspendEffects(true);
    store().flush();
}

void Runtime::returnToForeground()
{
    if (!inBackground_)
        return;
    inBackground_ = false;
    audio().suspendEffects(false);
    events().post(kForegroundEvent);
    services->application->onReturnToForeground();
}

void Runtime::update(double seconds)
{
    // Served even while the animation is stopped: a posted task may be what starts it again.
    runPostedTasks();
    if (isAnimating())
        director().update(seconds);
    Node::releaseRemovedNodes();
}

bool Runtime::isAnimating() const
{
    return !inBackground_ && director().isAnimating();
}

void setApplication(std::unique_ptr<Application> application)
{
    services->application = std::move(application);
}

void setView(std::unique_ptr<View> view)
{
    services->view = std::move(view);
    services->renderer.emplace();
}

// clang-format off
Files& files() { return services->files; }
KeyValueStore& store() { return services->store; }
EventBus& events() { return services->events; }
bool hasView() { return services->view != nullptr; }
View& view() { return *services->view; }
Renderer& renderer() { return *services->renderer; }
ResourceCache& cache() { return services->cache; }
Audio& audio() { return services->audio; }
HttpClient& http() { return services->http; }
Input& input() { return services->input; }
Director& director() { return services->director; }
// clang-format on

} // namespace engine
