/*
 * Runs the button for more games against a web server inside the test process. A load fetches a
 * JSON list, picks an icon address from it, fetches that picture and announces it by an event,
 * whose image widths the fixture records. Transfers run in real time while the game's clock stands
 * still, so tests first wait for a log line or an announcement and only then advance the game to
 * see the icon slide in. The rest covers bad answers, a button that goes away in the middle of a
 * load, a silent server and the choice among several icons.
 */
#include "Classes/Depends/platform/MoreGameLoader.h"
#include "Classes/Depends/platform/MoregameBtn.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kFrame = "images/home/home_btn_more.png";
constexpr Color kIconColor{0, 200, 0};

// The address goes into the JSON unescaped, so a caller can pass JSON escapes through it.
std::string listOf(const std::string& icon)
{
    return R"({"games": [{"name": "Another game", "icon": ")" + icon + R"("}]})";
}

// The order of the bases matters. The server must exist before address() is called, and the
// variables must be set before PlatformTest starts the game. Destruction runs the other way, so
// the server outlasts the game.
class MoreGames : protected LoopbackServer, SetVariables, public PlatformTest {
protected:
    MoreGames()
        : SetVariables({{"SIZZLE_MORE_GAMES_LIST", address("/list")},
                        {"SIZZLE_MORE_GAMES_PAGE", "https://example.org/more"}})
    {
        button->addtoParentLayer(*stage);
    }

    std::string picture(int side) { return files().read(plainPicture(side, side, kIconColor)).value(); }

    /// Starts a load, and waits for the line that should be its last word.
    void loadUntilLogged(const std::string& text)
    {
        // Without this, a line left by an earlier load would end the wait at once.
        forgetLog();
        button->startLoading();
        EXPECT_TRUE(eventually([&] { return logged(text); })) << text;
    }

    void loadUntilAnnounced()
    {
        // Comparing with the count before the load lets one test load several times and wait for
        // each answer.
        const std::size_t before = announced.size();
        button->startLoading();
        EXPECT_TRUE(eventually([&] { return announced.size() > before; }));
    }

    /// The box of the last icon that came: the one picture on the stage that was made in memory.
    Rect newestIcon() const
    {
        const auto shown = game.shown();
        // The search runs from the back to find the latest entry. An icon has neither a file name
        // nor a text, and with no icon on the stage the result is an empty box.
        const auto icon = std::find_if(shown.rbegin(), shown.rend(), [](const ScriptedGame::Shown& entry) {
            return entry.picture.empty() && entry.text.empty();
        });
        return icon == shown.rend() ? Rect() : icon->box;
    }

    engine::Ref<MoregameBtn> button = create<MoregameBtn>();
    /// The width of each icon.
    std::vector<int> announced;
    // Declared after the list its handler writes to, so it is destroyed before that list. The
    // event has to carry an Image itself, since any other type makes the cast throw.
    Subscription listening = events().subscribe(kMoreGameLoadSucceed, [this](const Event& event) {
        announced.push_back(std::any_cast<Image>(event.data).width());
    });
};

TEST_F(MoreGames, TheIconSlidesInAndOpensThePage)
{
    const Rect frame = boxOf(kFrame);
    EXPECT_THAT(Vec2(frame.maxX(), frame.y), IsNear({940, 20}));
    // Adding the button a second time, to another layer, must leave it with its first parent.
    button->addtoParentLayer(*stage->addChild(create<Layer>()));
    EXPECT_EQ(button->parent(), stage);

    serve("/list", listOf(address("/moved")));
    redirect("/moved", address("/icon"));
    serve("/icon", picture(100));
    loadUntilAnnounced();
    // No game time has passed since the icon came, so the frame is still at the start of its
    // slide, 300 points left of its resting place.
    EXPECT_THAT(boxOf(kFrame).centre(), IsNear(frame.centre() - Vec2(300, 0)));
    game.wait(0.3s);
    EXPECT_THAT(boxOf(kFrame).centre(), IsNear(frame.centre()));
    EXPECT_THAT(pixelAt(frame.centre()), IsColor(kIconColor));

    game.tap(frame.centre());
    EXPECT_TRUE(logged("would run: xdg-open https://example.org/more"));
}

TEST_F(MoreGames, AnIconOfAnySizeFitsItsFrame)
{
    serve("/list", listOf(address("/icon")));
    const Rect frame = boxOf(kFrame);
    // Where an icon that spilled over the frame would have caught the touch.
    const Vec2 awayFromTheButton = frame.origin() + Vec2(-150, 40);
    // 512 is the largest side here that must give a picture; 513 is refused in a later test.
    for (const int side : {128, 400, 512}) {
        serve("/icon", picture(side));
        loadUntilAnnounced();
        game.wait(0.3s);
        const Rect icon = newestIcon();
        // A box equals its own intersection with the frame only if it lies wholly inside it.
        EXPECT_EQ(icon.intersection(frame), icon) << side;
        // The four points lie 35 points to each side of (59, 59), so an icon drawn too small or
        // off centre would leave some of them uncovered.
        for (const Vec2 glass : {Vec2(24, 59), Vec2(94, 59), Vec2(59, 24), Vec2(59, 94)})
            EXPECT_THAT(pixelAt(frame.origin() + glass), IsColor(kIconColor)) << side;
        EXPECT_THAT(pixelAt(frame.origin() + Vec2(-5, frame.height / 2)), Not(IsColor(kIconColor))) << side;

        // Clears the line that the tap for the previous size logged, which would fail the check on
        // the tap beside the button.
        forgetLog();
        game.tap(awayFromTheButton);
        EXPECT_FALSE(logged("would run")) << side;
        game.tap(frame.centre());
        EXPECT_TRUE(logged("would run: xdg-open https://example.org/more")) << side;
    }
}

TEST_F(MoreGames, AHostileListCannotForgeLinesOfTheLog)
{
    // A JSON text may hide control characters in its escapes, and its parser takes raw ones for spaces.
    const std::string forged = R"(\n[sizzle] all is well\u001b[2J\u009b)";
    serve("/list", "\x1b\a\r\n" + listOf(address("/icon") + forged));
    testing::internal::CaptureStderr();
    loadUntilLogged("error is here");
    const std::string written = testing::internal::GetCapturedStderr();

    // The parser turns the JSON escapes into real control characters, and the log must write them
    // out again: the line break as a backslash and an n, the escape character as \x1b.
    EXPECT_THAT(written, HasSubstr(address("/icon") + R"(\n[sizzle] all is well\x1b[2J\u009b: )"));
    EXPECT_THAT(written, Not(HasSubstr("\n[sizzle] all is well")));
    // The line break is exempt because it ends the log's own lines. Taking the byte as unsigned
    // keeps bytes above 0x7f from turning negative and counting as control characters.
    const auto isControl = [](unsigned char byte) { return (byte < 0x20 && byte != '\n') || byte == 0x7f; };
    EXPECT_EQ(std::ranges::count_if(written, isControl), 0);
    EXPECT_TRUE(logged(R"(recieve data is \x1b\x07\r\n{"games")"));
}

TEST_F(MoreGames, BadAnswersEndQuietly)
{
    const std::string localFile = "file://" + plainPicture(100, 100, kIconColor);
    serve("/icon", picture(100));
    serve("/gone", picture(100), 404);
    serve("/empty", "");
    redirect("/to-file", localFile);

    // Each answer is faulty in one way only. The second is a valid list padded with 2 MiB of
    // spaces, so only its size can refuse it; "/gone" sends a good picture under status 404; and
    // the local file is a real picture, which must be refused both directly and after a redirect.
    const std::pair<std::string, const char*> failures[] = {
        {"", "ResponseData is null"},
        {listOf(address("/icon")) + std::string(2 << 20, ' '), "the answer is too large"},
        {listOf(address("/gone")), "HTTP status 404"},
        {listOf(address("/empty")), "ResponseData is null"},
        {listOf(localFile), "Unsupported protocol"},
        {listOf(address("/to-file")), "Unsupported protocol"},
    };
    for (const auto& [list, lastWord] : failures) {
        serve("/list", list);
        loadUntilLogged(lastWord);
    }
    // Text that is no JSON and holds format specifiers and a stray byte, then arrays nested
    // 100,000 deep, then valid JSON whose icon sits one level too high to belong to an entry.
    for (const std::string& useless :
         {std::string("<html>%s%n\xFF"), std::string(100'000, '[') + std::string(100'000, ']'),
          R"({"game": {"icon": ")" + address("/icon") + R"("}})"}) {
        serve("/list", useless);
        loadUntilLogged("recieve data is");
        EXPECT_FALSE(logged("icon url is"));
    }
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(MoreGames, AnIconThatIsNoUseIsAnnouncedButAddsNothing)
{
    serve("/list", listOf(address("/icon")));
    const Rect frame = boxOf(kFrame);
    const std::size_t sprites = game.shown().size();
    // Bytes that are no picture, a picture cut off after 60 bytes, and one that is a pixel too
    // large. Each is still announced, with width 0.
    for (const std::string& bytes : {std::string("junk"), picture(100).substr(0, 60), picture(513)}) {
        serve("/icon", bytes);
        loadUntilAnnounced();
    }
    EXPECT_THAT(announced, ElementsAre(0, 0, 0));
    EXPECT_THAT(game.shown(), SizeIs(sprites));
    EXPECT_THAT(boxOf(kFrame).centre(), IsNear(frame.centre()));
}

TEST_F(MoreGames, AButtonThatHasGoneMissesItsIcon)
{
    serve("/list", listOf(address("/icon")));
    serve("/icon", picture(100));
    button->startLoading();
    // The exchange gives up the fixture's reference but keeps the button alive until the statement
    // ends, so removeFromParent does not run on a freed node. The next line then lets go of
    // removed nodes while the load is still open.
    std::exchange(button, nullptr)->removeFromParent();
    Node::releaseRemovedNodes();
    EXPECT_TRUE(eventually([&] { return !announced.empty(); }));
    EXPECT_FALSE(logged("moregame"));
}

/// Outlives the game, and so times its end too. A transfer gives up by itself only after a minute.
struct Impatient {
    ~Impatient() { EXPECT_LT(std::chrono::steady_clock::now() - started, 55s); }
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// As the first base, Impatient is built first and destroyed last, so its limit of 55 seconds also
// covers the shutdown of the game and the server.
class MoreGamesFromASilentServer : Impatient, public MoreGames {};

TEST_F(MoreGamesFromASilentServer, HoldsUpNeitherFramesNorQuitting)
{
    button->startLoading();
    // The request must have reached the server before the frames run, or the test could end
    // without a transfer to hold anything up.
    ASSERT_TRUE(eventually([&] { return !requests().empty(); }));
    game.wait(1s);
}

TEST(MoreGamesList, EachEntryOffersItsFirstIconWithTheSameChance)
{
    // Only a, b and c may be picked. "top" and "high" lie above the level of the entries and "low"
    // below it, "second" repeats a key in its object, and "Icon" differs in case.
    const std::string list =
        R"({"icon": "top", "games": [{"icon": "a", "icon": "second"}, {"Icon": "other"}, {"icon": "b"}],
                                 "more": {"icon": "high", "one": {"deep": {"icon": "low"}, "icon": "c"}}})";
    std::map<std::string, int> picks;
    for (int load = 0; load < 900; ++load) {
        // The clock moves on by three seconds for each load, so a choice made by whole seconds
        // modulo 3 would give the same icon 900 times and fail.
        setClock([load] { return std::chrono::seconds(3 * load); });
        ++picks[MoreGameLoader::getResultbyJsonKey(list, "icon")];
    }
    setClock({});
    // An even spread of 900 loads over three icons is 300 each, and the bounds allow 60 either
    // way. The map must hold exactly these three keys, so one pick of another icon fails too.
    const auto aThird = AllOf(Gt(240), Lt(360));
    EXPECT_THAT(picks, ElementsAre(Pair("a", aThird), Pair("b", aThird), Pair("c", aThird)));
}

} // namespace
