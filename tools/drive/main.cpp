// drive: plays the game from a script on stdin, without a window.

#include "tools/drive/Commands.h"
#include "tools/drive/GameOptions.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "usage: drive [--size WxH] [--seed N] [--data DIR]";

} // namespace

// Exits with 0 at the end of the input or after the help, 1 after an exception and 2 for a bad
// option.
int main(int count, char** arguments)
try {
    ScriptedGame::Options options;
    for (int index = 1; index < count; index += 2) {
        if (std::string_view(arguments[index]) == "--help") {
            std::cout << kUsage << "\nReads one command a line, and answers each with a line of JSON:\n"
                      << kCommandSummary;
            return 0;
        }
        // The count is tested first, because after a last name without a value comes a null
        // pointer, which must not become a string.
        if (index + 1 == count || !readGameOption(options, arguments[index], arguments[index + 1])) {
            std::cerr << "drive: bad option " << arguments[index] << "; " << kUsage << '\n';
            return 2;
        }
    }
    ScriptedGame game(options);
    // std::endl flushes each answer, so a caller can read it before sending the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(game, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}
