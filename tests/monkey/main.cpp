// monkey: a seeded random player that tries to break the game.

#include "engine/core/Text.h"
#include "tests/monkey/Monkey.h"
#include "tools/drive/GameOptions.h"

#include <array>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kUsage = "usage: monkey [--seed N] [--events N] [--size WxH] [--script FILE]";

/// Without --size, the seed picks one.
constexpr std::array<engine::Size, 5> kSizes{
    {{1136, 640}, {960, 640}, {1024, 768}, {2340, 1080}, {1280, 800}}};

struct Run {
    ScriptedGame::Options game{.size = {}};
    int events = 2000;
    std::string script;
};

bool readOption(Run& run, std::string_view name, const std::string& value)
{
    std::istringstream text(value);
    if (name == "--events")
        return text >> run.events && text.eof() && run.events > 0;
    if (name == "--script")
        return !(run.script = value).empty();
    // A data folder with a history would not be the same for the replay.
    return name != "--data" && readGameOption(run.game, name, value);
}

void play(Run run)
{
    const unsigned int seed = run.game.seed;
    if (run.game.size.width == 0)
        run.game.size = kSizes.at(seed % kSizes.size());
    if (run.script.empty())
        run.script = engine::format("%s/monkey-%u.drive", SIZZLE_BUILD_DIR, seed);
    // Said first, because a sanitiser leaves no chance to say it afterwards.
    std::cout << "to repeat: " SIZZLE_BUILD_DIR "/drive --seed " << seed << " --size " << run.game.size.width
              << 'x' << run.game.size.height << " < " << run.script << std::endl;

    ScriptedGame game(run.game);
    game.record(run.script);
    Monkey monkey(game, seed);
    monkey.play(run.events);
    for (const auto& [screen, events] : monkey.eventsByScreen())
        std::cout << "events " << (screen.empty() ? "(fading)" : screen) << ' ' << events << '\n';
    std::cout << "nothing broke in " << game.elapsed().count() << " s of play" << std::endl;
}

} // namespace

int main(int count, char** arguments)
try {
    Run run;
    for (int index = 1; index < count; index += 2) {
        if (index + 1 == count || !readOption(run, arguments[index], arguments[index + 1])) {
            std::cerr << kUsage << '\n';
            return 2;
        }
    }
    play(run);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
