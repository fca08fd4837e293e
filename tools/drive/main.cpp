// drive: plays the game from a script on stdin, without a window.

#include "tools/drive/Commands.h"

#include <iostream>
#include <sstream>

namespace {

constexpr const char* kUsage = "usage: drive [--size WxH] [--seed N] [--data DIR]";

bool readOption(ScriptedGame::Options& options, std::string_view name, const std::string& value)
{
    std::istringstream text(value);
    if (name == "--data") {
        options.data = value;
        return !value.empty();
    }
    if (name == "--seed")
        return text >> options.seed && text.eof() && options.seed < 1'000'000'000;
    int width = 0;
    int height = 0;
    if (name != "--size" || !(text >> width && text.get() == 'x' && text >> height && text.eof()))
        return false;
    options.size = {static_cast<float>(width), static_cast<float>(height)};
    return std::min(width, height) > 0 && std::max(width, height) <= engine::Image::kMaxSide;
}

} // namespace

int main(int count, char** arguments)
try {
    ScriptedGame::Options options;
    for (int index = 1; index < count; index += 2) {
        if (std::string_view(arguments[index]) == "--help") {
            std::cout << kUsage << "\nReads one command a line, and answers each with a line of JSON:\n"
                      << kCommandSummary;
            return 0;
        }
        if (index + 1 == count || !readOption(options, arguments[index], arguments[index + 1])) {
            std::cerr << "drive: bad option " << arguments[index] << "; " << kUsage << '\n';
            return 2;
        }
    }
    ScriptedGame game(options);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(game, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}
