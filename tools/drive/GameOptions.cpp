/*
 * Turns one name and value pair from the command line into a field of the options, and refuses a
 * number that has other text after it.
 */
#include "tools/drive/GameOptions.h"

#include <sstream>

bool readGameOption(ScriptedGame::Options& options, std::string_view name, const std::string& value)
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
    // With the eof test 1136x640 passes, while 1136x640px fails.
    if (name != "--size" || !(text >> width && text.get() == 'x' && text >> height && text.eof()))
        return false;
    options.size = {static_cast<float>(width), static_cast<float>(height)};
    return std::min(width, height) > 0 && std::max(width, height) <= engine::Image::kMaxSide;
}
