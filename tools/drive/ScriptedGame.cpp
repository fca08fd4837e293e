/*
 * Runs the game in a headless host, one sixtieth of a second at a time, and steers it by touches,
 * keys and jumps to named screens. Whatever lets time pass ends in advance(), which counts a frame
 * and updates the game; the virtual clock is worked out from that count. Playing methods write
 * their command to the transcript, if there is one, before they act on the game. The methods that
 * look at the game read the director's scenes and leave the frame count alone.
 */
#include "tools/drive/ScriptedGame.h"

#include "Classes/SceneManager.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"
#include "engine/graphics/GlName.h"
#include "tools/drive/Transcript.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The virtual clock starts a seed's worth of hours after this, and all chance follows from the clock.
constexpr std::chrono::seconds kFirstDay{1'700'000'000};

// Rounds to the nearest frame, so that a product a hair below a whole number does not lose one:
// 0.5 seconds are 30 frames, 0.02 seconds are 1, and 0.008 seconds are none.
long framesIn(ScriptedGame::Seconds time)
{
    return std::lround(time.count() * ScriptedGame::kFramesPerSecond);
}

/// With enough digits to be read back as the very same point.
std::string atPoint(const char* command, Vec2 point)
{
    return format("%s %.9g %.9g", command, point.x, point.y);
}

// The caller's class path goes in front of host.jar, because Java takes a class from the first
// entry that has it. The caller's JVM options follow the fixed ones.
HeadlessHost::Options hostOptions(const ScriptedGame::Options& options, const std::filesystem::path& data)
{
    const std::string build = SIZZLE_BUILD_DIR;
    const std::string before = options.classPath.empty() ? "" : options.classPath + ":";
    std::vector<std::string> jvmOptions{"-Djava.class.path=" + before + build + "/host.jar",
                                        "-Djava.library.path=" + build,
                                        "-Dsizzle.data=" + data.string(),
                                        "-Dsizzle.scripted=true",
                                        "-Xrs",
                                        "-XX:+UseSerialGC",
                                        "-XX:-UsePerfData",
                                        "-XX:+DisplayVMOutputToStderr"};
    jvmOptions.insert(jvmOptions.end(), options.jvmOptions.begin(), options.jvmOptions.end());
    return {options.size,
            {options.resources, data},
            SIZZLE_JVM_LIBRARY,
            jvmOptions,
            "com/common/android/LaunchActivity"};
}

SceneManager& scenes()
{
    return *SceneManager::getInstance();
}

void finishFade(ScriptedGame& game)
{
    // One frame passes before the first test. The loop also ends when the director stops
    // animating, as a fade might then never finish.
    for (game.frame(); director().isFading() && director().isAnimating(); game.frame()) {
    }
}

void reachTitle(ScriptedGame& game)
{
    scenes().enterHomeScene();
    finishFade(game);
}

void reachTitleForMiniGames(ScriptedGame& game)
{
    reachTitle(game);
    b_IsFromHome = true;
}

// Goes through the title and the selection screen first, so that both lie on the way as they would
// for a player. The choice travels in the two globals, which must be set before
// enterChosenMiniGame(), since that takes no argument.
void enterFreePlay(ScriptedGame& game, MiniGame miniGame)
{
    reachTitleForMiniGames(game);
    scenes().enterSelectMiniGameScene(false);
    finishFade(game);
    MiniGame_Num = kFreePlay;
    MiniGame_Num_1 = static_cast<int>(miniGame);
    enterChosenMiniGame();
}

// A screen's name and the way to it. The lambdas in the table capture nothing, so plain function
// pointers can hold them and the table can be constexpr.
struct Entrance {
    const char* name;
    void (*enter)(ScriptedGame&);
};

// clang-format off
constexpr Entrance kEntrances[] = {
    {"home",       [](ScriptedGame&) { scenes().enterHomeScene(); }},
    {"favourites", [](ScriptedGame& game) { reachTitle(game); scenes().enterFavScene(); }},
    {"types",      [](ScriptedGame&) { scenes().enterSelectScene(); }},
    {"machines",   [](ScriptedGame&) { scenes().enterSelectMacScene(); }},
    {"stove",      [](ScriptedGame&) { scenes().enterMakeHotDao(MachineType::STOVE); }},
    {"oven",       [](ScriptedGame&) { scenes().enterMakeHotDao(MachineType::OVEN); }},
    {"grill",      [](ScriptedGame&) { scenes().enterMakeHotDao(MachineType::GRILL); }},
    {"roller",     [](ScriptedGame&) { scenes().enterMakeHotDao(MachineType::HOT_DOG_MACHINE); }},
    {"toast",      [](ScriptedGame&) { scenes().enterMakeBread(BreadStep::TOASTING); }},
    {"cut",        [](ScriptedGame&) { scenes().enterMakeBread(BreadStep::CUTTING); }},
    {"decorate",   [](ScriptedGame&) { scenes().enterDecScene(); }},
    {"gifts",      [](ScriptedGame& game) { reachTitleForMiniGames(game); scenes().enterSelectGifiScene(false); }},
    {"games",      [](ScriptedGame& game) { reachTitleForMiniGames(game); scenes().enterSelectMiniGameScene(false); }},
    {"balloons",   [](ScriptedGame& game) { enterFreePlay(game, MiniGame::Balloons); }},
    {"market",     [](ScriptedGame& game) { enterFreePlay(game, MiniGame::Market); }},
    {"cards",      [](ScriptedGame& game) { enterFreePlay(game, MiniGame::Cards); }},
};
// clang-format on

bool isDrawn(const Node& node)
{
    // Hiding or a zero scale anywhere up the chain of parents hides the node, while opacity is
    // taken from the node alone.
    for (const Node* step = &node; step; step = step->parent()) {
        if (!step->isVisible() || step->scaleXY().x == 0 || step->scaleXY().y == 0)
            return false;
    }
    return node.opacity() > 0;
}

} // namespace

// The scratch folder is made only when no data folder is given. It is declared before data_, so it
// already exists as an empty optional when data_ is initialised from it.
ScriptedGame::ScriptedGame(const Options& options)
    : data_(options.data.empty() ? scratch_.emplace().path() : std::filesystem::absolute(options.data))
{
    setClock([this, start = kFirstDay + std::chrono::hours(options.seed)] {
        // Computed from the frame count each time, so rounding never adds up. With seed 1 and 90
        // frames this is kFirstDay plus one hour and 1.5 seconds.
        return start + std::chrono::microseconds(1s) * frames_ / kFramesPerSecond;
    });
    // Comes after setClock(), so that the game sees virtual time from its very start.
    host_.emplace(hostOptions(options, data_));
    audio().setObserver([this](const std::string& path) { sounds_.push_back(path); });
}

ScriptedGame::~ScriptedGame()
{
    // The host goes first, while the clock it may still ask is in place. Then the clock is
    // cleared, because its lambda holds a pointer to this object.
    host_.reset();
    setClock({});
}

void ScriptedGame::record(const std::filesystem::path& script)
{
    transcript_ = std::make_unique<Transcript>(script);
}

void ScriptedGame::note(const std::string& command)
{
    if (transcript_)
        transcript_->add(command);
}

void ScriptedGame::frame()
{
    wait(Seconds(1.0 / kFramesPerSecond));
}

// Passes one frame without noting a wait, for the frame that belongs to a touch or a key. After
// quitting, frames are still counted but the game is no longer updated.
void ScriptedGame::advance()
{
    ++frames_;
    if (!hasQuit())
        host_->runtime().update(1.0 / kFramesPerSecond);
}

void ScriptedGame::wait(Seconds time)
{
    // Notes the time of the whole frames that will pass, not the time asked for: 0.02 seconds
    // become one frame, so a sixtieth is added.
    if (transcript_)
        transcript_->addWait(static_cast<double>(framesIn(time)) / kFramesPerSecond);
    for (long left = framesIn(time); left > 0; --left)
        advance();
}

bool ScriptedGame::waitUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is tested before the first frame and again after the last. A limit of 0.05
    // seconds allows 3 frames and 4 tests; a limit of zero still allows one test.
    for (long left = framesIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

bool ScriptedGame::takesInput()
{
    return !host_->runtime().isInBackground();
}

void ScriptedGame::down(Vec2 point)
{
    note(atPoint("down", point));
    // In the background the touch is not passed on, yet the command is noted and its frame passes.
    if (takesInput())
        input().beginTouch(point);
    advance();
}

void ScriptedGame::move(Vec2 point)
{
    note(atPoint("move", point));
    input().moveTouch(point);
    advance();
}

void ScriptedGame::up()
{
    note("up");
    input().endTouch();
    advance();
}

void ScriptedGame::tap(Vec2 point)
{
    down(point);
    up();
}

void ScriptedGame::drag(Vec2 from, Vec2 to, Seconds time)
{
    down(from);
    // At least one move is made, even for a time of zero. A drag of 0.05 seconds makes 3 moves, at
    // one third, two thirds and exactly the end point, and takes 5 frames with the press and the
    // release.
    const long moves = std::max(1L, framesIn(time));
    for (long step = 1; step <= moves; ++step)
        move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(moves)));
    up();
}

void ScriptedGame::back()
{
    note("back");
    if (takesInput())
        input().releaseKey(KeyCode::Back);
    advance();
}

void ScriptedGame::background()
{
    note("background");
    host_->runtime().enterBackground();
    advance();
}

void ScriptedGame::foreground()
{
    note("foreground");
    host_->runtime().returnToForeground();
    advance();
}

// An unknown name gives false and changes nothing, but a known one throws when the game has quit
// or is not animating.
bool ScriptedGame::enter(const std::string& screenName)
{
    const auto* entrance = std::ranges::find(kEntrances, screenName, &Entrance::name);
    if (entrance == std::end(kEntrances))
        return false;
    if (!host_->runtime().isAnimating() || hasQuit())
        throw std::runtime_error("the game is not running");
    // Must come before the transcript is moved away, because note() writes nothing without one.
    note("enter " + screenName);
    auto transcript = std::move(transcript_); // The frames on the way belong to that one command.
    director().popToRootScene();
    entrance->enter(*this);
    director().applySceneChanges();
    transcript_ = std::move(transcript);
    return true;
}

bool ScriptedGame::grantGift(int gift)
{
    // Checked before the note, so a number out of range never reaches the script.
    if (gift < 0 || gift >= std::ssize(itemSelect))
        return false;
    note(format("gift %d", gift));
    recordGiftWon(gift);
    return true;
}

unsigned int ScriptedGame::draw()
{
    note("draw");
    director().draw();
    return takeGlError();
}

std::vector<std::string> ScriptedGame::screenNames()
{
    std::vector<std::string> names;
    for (const Entrance& entrance : kEntrances)
        names.emplace_back(entrance.name);
    return names;
}

std::string ScriptedGame::screen() const
{
    const Scene* scene = director().runningScene();
    return !scene || director().isFading() || hasQuit() ? "" : scene->name();
}

// Lists sprites that have a texture and labels that have text, if they are drawn. Without a scene,
// or after quitting, the list is empty.
std::vector<ScriptedGame::Shown> ScriptedGame::shown() const
{
    std::vector<Shown> found;
    if (hasQuit() || !director().shownScene())
        return found;
    director().shownScene()->forEachInDrawingOrder([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const auto* label = dynamic_cast<const Label*>(&node);
        if (((sprite && sprite->texture()) || (label && !label->text().empty())) && isDrawn(node)) {
            found.push_back({&node, sprite ? sprite->pictureName() : "", label ? label->text() : "",
                             node.tag(), node.worldBox()});
        }
    });
    return found;
}

std::optional<ScriptedGame::Shown> ScriptedGame::find(const std::string& pictureOrText) const
{
    const std::vector<Shown> all = shown();
    // Searches backwards, because what is drawn last lies on top.
    const auto match = std::find_if(all.rbegin(), all.rend(), [&](const Shown& entry) {
        return entry.picture == pictureOrText || entry.text == pictureOrText;
    });
    return match == all.rend() ? std::nullopt : std::optional(*match);
}

std::vector<std::string> ScriptedGame::missingAssets() const
{
    return {files().unusable().begin(), files().unusable().end()};
}

Image ScriptedGame::screenshot() const
{
    // Passing frames only updates the game, so the scene has to be drawn before its pixels can be
    // read.
    director().draw();
    return renderer().readScreen();
}

ScriptedGame::Seconds ScriptedGame::elapsed() const
{
    return Seconds(static_cast<double>(frames_) / kFramesPerSecond);
}

bool ScriptedGame::hasQuit() const
{
    return director().hasEnded();
}
