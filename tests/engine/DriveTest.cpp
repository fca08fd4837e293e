/*
 * Checks the drive tool's commands in two ways. The Drive tests pass single lines to runCommand()
 * within this process and compare the JSON answers with the state of the game. The DriveProcess
 * tests start the built program through a shell, feed it a script and examine its output, error
 * stream and exit status, which covers options, seeding and the debug switch.
 */
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"

#include <fstream>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class Drive : public StageTest {
protected:
    std::string ask(const std::string& line) { return runCommand(game, line); }
};

TEST_F(Drive, AnswersAFaultyLineWithAnErrorAndDoesNothing)
{
    // Covers unknown words, a lone quote, missing, surplus and malformed arguments, numbers out of
    // range and a path that cannot be written. Each must give parseable JSON with an error text
    // and leave the game's clock alone.
    for (const char* line : {"dance", "\"", "wait", "wait -1", "wait 1e99", "wait nan", "wait 1 2", "tap 1",
                             "tap 1 x", "drag 1 2 3 4", "up now", "enter", "enter kitchen", "enter home now",
                             "shot", "shot /nowhere/a.png", "dump all"}) {
        const auto before = game.elapsed();
        const auto answer = parseJson(ask(line));
        ASSERT_TRUE(answer) << line;
        EXPECT_NE(answer->textOf("error"), "") << line;
        EXPECT_EQ(game.elapsed(), before) << line;
    }
    EXPECT_EQ(director().runningScene(), stage);

    EXPECT_EQ(ask("background"), "{}");
    // The same command is valid in the foreground. Once the game is in the background it is
    // refused.
    EXPECT_THAT(ask("enter home"), StartsWith(R"({"error")"));
}

TEST_F(Drive, DumpsWhatIsDrawnAndHeard)
{
    expectsMissingAssets = true;
    stage->setName("test");
    const std::string picture = plainPicture(20, 10, kWhite);
    const auto sprite = stage->addChild(makeSprite(picture));
    sprite->setPosition({100, 50});
    sprite->setScale(2);
    sprite->setTag(7);
    // These three additions draw nothing and must not be listed: one is transparent, one has no
    // size, and one is visible itself but sits in a hidden parent.
    stage->addChild(makeSprite(picture))->setOpacity(0);
    stage->addChild(makeSprite(picture))->setScale(0);
    stage->addChild(makeSprite(picture))->addChild(makeSprite(picture))->parent()->setVisible(false);
    stage->addChild(makeSprite("absent.png"));
    stage->addChild(create<Label>("images/dialog/HELVETICA_ROUNDED_LT_BLACK.TTF", 20, Size{80, 40}), -1)
        ->setText("\"Hi\"\n");
    // Drops sounds from before, so that the dump lists just the one played next.
    game.takeSounds();
    audio().playEffect("Sounds/swish.mp3");

    // The label was added last but has z-order -1, so it comes first. The sprite's box follows
    // from its centre: 20 x 10 doubled is 40 x 20, and (100 - 20, 50 - 10) is the corner (80, 40).
    // Quotes and line breaks in the text appear escaped.
    EXPECT_EQ(ask("dump"),
              R"({"screen": "test", "nodes": [)"
              R"({"picture": "", "text": "\"Hi\"\n", "tag": -1, "box": [-40.00, -20.00, 80.00, 40.00]}, )"
              R"({"picture": ")" +
                  picture +
                  R"(", "text": "", "tag": 7, "box": [80.00, 40.00, 40.00, 20.00]}], )"
                  R"("sounds": ["Sounds/swish.mp3"], "missing": ["absent.png"]})");
    // A dump takes the sounds with it, so the next one starts empty.
    EXPECT_THAT(ask("dump"), HasSubstr(R"("sounds": [])"));

    // The space in the name shows that a path may contain one.
    const std::string shot = game.dataFolder() / "a shot.png";
    EXPECT_EQ(ask("shot " + shot), "{}");
    // Rows of the saved picture count from the top, those of the stage from the bottom.
    EXPECT_THAT(Image::load(shot).at(100, 640 - 50), IsColor(kWhite));

    EXPECT_EQ(ask("enter types"), "{}");
    // Right after the command the screen's name is still empty. It appears once the game has run
    // for a second.
    EXPECT_THAT(ask("dump"), StartsWith(R"({"screen": "",)"));
    EXPECT_EQ(ask("wait 1"), "{}");
    EXPECT_THAT(ask("dump"), StartsWith(R"({"screen": "types",)"));
}

/// All that a drive process of its own prints on stdout, with the exit status on the last line.
/// `errors` gets what it prints on stderr.
std::string outputOf(const std::string& options, const std::string& script, std::string* errors = nullptr,
                     const std::string& environment = "")
{
    const ScratchFolder scratch;
    const std::string folder = scratch.path();
    std::ofstream(folder + "/script") << script;
    // The file names are relative to the scratch folder, hence the cd. The options stay unquoted
    // so that the shell splits them into words.
    const std::string command =
        format("cd '%s'; %s '%s/drive' %s <script >output %s; echo status $? >>output", folder.c_str(),
               environment.c_str(), SIZZLE_BUILD_DIR, options.c_str(), errors ? "2>errors" : "");
    // This is the status of the closing echo, so a failing drive does not show here but in the
    // output's last line.
    EXPECT_EQ(std::system(command.c_str()), 0);
    if (errors)
        *errors = contentOf(folder + "/errors");
    return contentOf(folder + "/output");
}

TEST(DriveProcess, PlaysTheSameForTheSameSeed)
{
    const std::string script = "enter balloons\nwait 7\nnonsense\ndrag 100 100 800 300 0.5\nwait 1\ndump\n";
    const std::string first = outputOf("--seed 5", script);
    // Six commands give six lines, the faulty one included, and that one does not spoil the exit
    // status. The line break is spliced in from an ordinary string, because a raw \n inside the
    // brackets would not mean a line break.
    EXPECT_THAT(first, testing::MatchesRegex(R"((\{[^)"
                                             "\n"
                                             R"(]*\})"
                                             "\n){6}status 0\n"));
    EXPECT_EQ(outputOf("--seed 5", script), first);
    EXPECT_NE(outputOf("--seed 6", script), first);
}

TEST(DriveProcess, WritesDebugLinesOnlyOnRequest)
{
    const std::string script = "enter decorate\nwait 2\n";
    std::string errors;
    const std::string debugLine = "scene 'decorate' enters";
    outputOf("", script, &errors);
    EXPECT_THAT(errors, Not(HasSubstr(debugLine)));
    outputOf("", script, &errors, "SIZZLE_DEBUG=1");
    EXPECT_THAT(errors, HasSubstr(debugLine));
}

TEST(DriveProcess, RefusesABadOption)
{
    // The status line is the whole output, so the dump in the script was not answered.
    for (const char* options :
         {"--fast", "--seed", "--seed -1", "--size 960", "--size 0x640", "--size 9x9x9"})
        EXPECT_EQ(outputOf(options, "dump\n"), "status 2\n") << options;
}

} // namespace
