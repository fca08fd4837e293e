#pragma once

#include "engine/desktop/HeadlessHost.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "tools/drive/ScratchFolder.h"

#include <chrono>

class Transcript;

/// The whole game, played without a window on a virtual clock of 60 frames a second: the same for
/// the same seed, and fast, because the screen is drawn only for a screenshot.
/// Points are design coordinates. Every touch event and key is followed by one frame.
class ScriptedGame {
public:
    static constexpr long kFramesPerSecond = 60;

    using Seconds = std::chrono::duration<double>;

    struct Options {
        engine::Size size{1136, 640};
        unsigned int seed = 1;
        /// Where the game writes; by default a scratch folder.
        std::filesystem::path data = {};
        std::filesystem::path resources = SIZZLE_BUILD_DIR "/Resources";
        /// Searched before the shipped Java side.
        std::string classPath = {};
        std::vector<std::string> jvmOptions = {};
    };

    /// A sprite or a label that is on the screen.
    struct Shown {
        engine::Node* node; ///< good until time passes
        std::string picture;
        std::string text;
        int tag;
        engine::Rect box;
    };

    explicit ScriptedGame(const Options& options);
    ~ScriptedGame();

    // --- Playing.

    void frame();
    void wait(Seconds time);
    /// Lets frames pass until the condition holds; false when the limit came first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Seconds limit);

    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up();
    void tap(engine::Vec2 point);
    /// Presses, moves in a straight line with one move a frame, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, Seconds time);
    void back();
    void background();
    void foreground();

    /// Starts the fade to a screen, with the scenes below it that a player would have passed through.
    /// False for an unknown name.
    [[nodiscard]] bool enter(const std::string& screenName);
    static std::vector<std::string> screenNames();
    /// Wins a gift without playing for it. False for an unknown number.
    [[nodiscard]] bool grantGift(int gift);
    /// Draws the screen, and gives the first GL error since the last call, or 0.
    [[nodiscard]] unsigned int draw();

    /// From now on all of the above is written to that file, as a script for drive.
    void record(const std::filesystem::path& script);

    // --- Looking and listening.

    /// Empty during a fade and after quitting.
    std::string screen() const;
    /// In drawing order.
    std::vector<Shown> shown() const;
    /// The topmost sprite with that picture, or label with that text.
    std::optional<Shown> find(const std::string& pictureOrText) const;
    bool shows(const std::string& pictureOrText) const { return find(pictureOrText).has_value(); }
    /// The paths of the sounds that have started since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<std::string> missingAssets() const;
    engine::Image screenshot() const;

    Seconds elapsed() const;
    bool hasQuit() const;
    const std::filesystem::path& dataFolder() const { return data_; }

private:
    bool takesInput();
    void advance();
    void note(const std::string& command);

    std::optional<ScratchFolder> scratch_;
    std::filesystem::path data_;
    long frames_ = 0;
    std::vector<std::string> sounds_;
    std::unique_ptr<Transcript> transcript_;
    std::optional<engine::HeadlessHost> host_;
};
