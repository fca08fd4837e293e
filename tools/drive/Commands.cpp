/*
 * Turns one line of text into an action on the game and answers with one JSON object. runCommand()
 * splits off the name, and parse() reads the arguments and returns a function that has not yet
 * run. Only when nothing is left on the line is that function called. A std::runtime_error from
 * any of these steps becomes an "error" answer, so the caller can go on with the next line.
 */
#include "tools/drive/Commands.h"

#include "engine/core/Text.h"
#include "engine/storage/DataNode.h"

#include <map>
#include <sstream>

using namespace engine;

const char* const kCommandSummary =
    R"(  enter NAME    home favourites types machines stove oven grill roller toast cut
                decorate gifts games balloons market cards
  wait SECONDS
  down X Y | move X Y | up | tap X Y | drag X1 Y1 X2 Y2 SECONDS
  back | background | foreground
  gift N        wins gift 0 to 4 without playing for it
  draw          draws the screen, and answers with any GL error
  shot FILE.png
  dump          the screen's name, what is drawn, the sounds since the last dump, missing assets
Points count from the screen's lower-left corner, where the 960 x 640 design area is centred.
)";

namespace {

// Also keeps the cast in index() well within the range of an int.
constexpr double kLargestNumber = 1e6;

/// The words after a command's name. Each reader throws std::runtime_error on a wrong one.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Gives an empty string at the end of the line, which expectEnd() and the check for an empty
    // command rely on.
    std::string word()
    {
        std::string text;
        words_ >> text;
        return text;
    }

    /// The rest of the line, blanks and all.
    std::string rest()
    {
        std::string text;
        // Skips the blanks before the argument but keeps those inside it, so "shot my game.png"
        // writes to "my game.png".
        if (!std::getline(words_ >> std::ws, text))
            throw std::runtime_error("an argument is missing");
        return text;
    }

    // The braces matter: they fix the order of evaluation, so x is read before y. Between
    // parentheses the two reads could come in either order.
    Vec2 point() { return Vec2{number(-kLargestNumber), number(-kLargestNumber)}; }
    ScriptedGame::Seconds seconds() { return ScriptedGame::Seconds(number(0)); }
    // Fractions are cut off, so 2.7 becomes 2.
    int index() { return static_cast<int>(number(0)); }

    void expectEnd()
    {
        if (!word().empty())
            throw std::runtime_error("too many arguments");
    }

private:
    double number(double least)
    {
        double value = 0;
        // Both bounds are allowed. "wait -1" is refused because seconds() sets the least at 0,
        // while a point may have negative coordinates.
        if (!(words_ >> value) || value < least || value > kLargestNumber)
            throw std::runtime_error("a number is missing or out of range");
        return value;
    }

    std::istringstream words_;
};

std::string jsonList(const auto& items, const auto& toJson)
{
    std::string text;
    // An empty list gives "[]". The comma depends on the text so far, so toJson must not return an
    // empty string.
    for (const auto& item : items)
        text += (text.empty() ? "" : ", ") + toJson(item);
    return "[" + text + "]";
}

std::string shownToJson(const ScriptedGame::Shown& shown)
{
    return format(R"({"picture": %s, "text": %s, "tag": %d, "box": [%.2f, %.2f, %.2f, %.2f]})",
                  quoteJson(shown.picture).c_str(), quoteJson(shown.text).c_str(), shown.tag, shown.box.x,
                  shown.box.y, shown.box.width, shown.box.height);
}

std::string dump(ScriptedGame& game)
{
    // Taking the sounds also clears them, so a second dump straight after lists none of the first
    // one's.
    return R"({"screen": )" + quoteJson(game.screen()) + R"(, "nodes": )" +
           jsonList(game.shown(), shownToJson) + R"(, "sounds": )" + jsonList(game.takeSounds(), quoteJson) +
           R"(, "missing": )" + jsonList(game.missingAssets(), quoteJson) + "}";
}

/// Reads all of a command's arguments, so that a faulty line does nothing at all.
std::function<void()> parse(ScriptedGame& game, const std::string& name, Arguments& arguments)
{
    static const std::map<std::string, void (ScriptedGame::*)()> plain{
        {"up", &ScriptedGame::up},
        {"back", &ScriptedGame::back},
        {"background", &ScriptedGame::background},
        {"foreground", &ScriptedGame::foreground}};
    static const std::map<std::string, void (ScriptedGame::*)(Vec2)> atPoint{
        {"down", &ScriptedGame::down}, {"move", &ScriptedGame::move}, {"tap", &ScriptedGame::tap}};

    if (plain.contains(name))
        return std::bind_front(plain.at(name), &game);
    if (atPoint.contains(name))
        return std::bind_front(atPoint.at(name), &game, arguments.point());
    if (name == "wait")
        return std::bind_front(&ScriptedGame::wait, &game, arguments.seconds());
    if (name == "drag") {
        // The points are read in statements of their own, since the order in which a call's
        // arguments are evaluated is not fixed. The seconds come last on the line and are read
        // after both.
        const Vec2 from = arguments.point();
        const Vec2 to = arguments.point();
        return std::bind_front(&ScriptedGame::drag, &game, from, to, arguments.seconds());
    }
    if (name == "enter") {
        // The capture reads the word now, while the line is being parsed. Only the call into the
        // game is put off.
        return [&game, screen = arguments.word()] {
            if (!game.enter(screen))
                throw std::runtime_error("no screen is called '" + screen + "'");
        };
    }
    if (name == "gift") {
        return [&game, gift = arguments.index()] {
            if (!game.grantGift(gift))
                throw std::runtime_error(format("there is no gift %d", gift));
        };
    }
    if (name == "draw") {
        return [&game] {
            // Zero means no error. Any other code is reported in hexadecimal, so 1282 appears as
            // 0x502.
            if (const unsigned int error = game.draw())
                throw std::runtime_error(format("GL error %#x", error));
        };
    }
    if (name == "shot") {
        return [&game, path = arguments.rest()] {
            if (!game.screenshot().save(path, Image::Alpha::Drop))
                throw std::runtime_error("cannot write " + path);
        };
    }
    // An empty line is accepted and does nothing. For a dump the work is done by runCommand(),
    // which has to return the text.
    if (name.empty() || name == "dump")
        return [] {};
    throw std::runtime_error("no command is called '" + name + "'");
}

} // namespace

std::string runCommand(ScriptedGame& game, const std::string& line)
{
    try {
        Arguments arguments(line);
        const std::string name = arguments.word();
        const auto command = parse(game, name, arguments);
        // Must come before the command runs. With "up 5" the surplus word throws here, and the
        // finger stays down.
        arguments.expectEnd();
        command();
        return name == "dump" ? dump(game) : "{}";
    } catch (const std::runtime_error& error) {
        return R"({"error": )" + quoteJson(error.what()) + "}";
    }
}
