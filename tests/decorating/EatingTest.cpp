/*
 * Covers what happens to the decorated food after it is served: bites, the timed challenge, the
 * drink, the photo with its album and email buttons, and starting again. The fixture opens the
 * decorating screen, and serve() leads from there to eating, so food placed in decorationLayer or
 * notEatLayer must be added before that call. Most rounds start the challenge, eat or let the
 * count run out, and then wait for the eat-again button. Bites are recognised by their sound or by
 * pixels, and the count by the digit within the visible area. Several tests interrupt the count
 * with the photo or another scene to show that it stands still meanwhile.
 */
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/EatingPlayer.h"
#include "tests/support/GameTest.h"

#include <fstream>

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBun = "images/dec/decorate/bread.png";
constexpr const char* kCup = "images/dec/decorate/glass.png";
constexpr const char* kInvitation = "images/dec/tips_txt1.png";
constexpr const char* kWon = "images/dec/tips_txt2.png";
constexpr const char* kFailed = "images/dec/tips_txt3.png";
constexpr const char* kEatAgain = "images/dec/eat again.png";
constexpr const char* kNext = "images/button/btn_next.png";
constexpr const char* kBack = "images/button/btn_back.png";
constexpr const char* kShare = "images/button/btn_share.png";
constexpr const char* kFrame = "images/button/album_bg.png";
constexpr const char* kAlbum = "images/button/album_btn_album.png";
constexpr const char* kEmail = "images/button/album_btn_email.png";
constexpr const char* kClose = "images/button/album_btn_close.png";

constexpr Vec2 kTable{480, 120};
constexpr Vec2 kSausage{480, 310};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

class Eating : public GameTest {
protected:
    explicit Eating(Size size = {960, 640}) : GameTest({.size = size})
    {
        enter("decorate");
        game.wait(3s);
    }

    // A failed ASSERT leaves just this helper, and the calling test runs on.
    void serve() { ASSERT_TRUE(finishDecorating(game)); }

    void serveAndStart()
    {
        serve();
        ASSERT_TRUE(startEatingChallenge(game));
    }

    /// Two rows along the plain hot dog, from left to right.
    void bite(int times)
    {
        // Needs at least two bites, because the step divides by times - 1. With 14 bites the x
        // values start 325, 348, 372 and end at 635, while y alternates between 330 and 270.
        for (int index = 0; index < times; ++index)
            game.tap({325 + 310 * index / (times - 1), index % 2 ? 270 : 330});
    }

    void openPhoto()
    {
        tapOn(kShare);
        game.wait(0.5s);
    }

    void closePhoto()
    {
        tapOn(kClose);
        game.wait(0.5s);
    }

    void visitGifts()
    {
        tapOn(kNext);
        expectScreen("gifts");
        game.wait(1s);
        game.takeSounds();
        // The tap must not reach the food behind the gift screen, and the 15 seconds are longer
        // than the whole count, so a timer that kept running would be heard.
        game.tap({480, 5});
        game.wait(15s);
        EXPECT_THAT(game.takeSounds(), Not(Contains(testing::AnyOf("Sounds/eat.mp3", "Sounds/clock.mp3"))));
        director().popScene();
        expectScreen("eat");
    }

    bool takesBiteAt(Vec2 point)
    {
        // Earlier sounds are dropped so that exactly one new bite makes this true.
        game.takeSounds();
        game.tap(point);
        return std::ranges::count(game.takeSounds(), "Sounds/eat.mp3") == 1;
    }

    bool showsCount(int count) const
    {
        // The digit can be in the scene while its panel is still outside the view, so its box has
        // to overlap the visible area too.
        const auto digit = game.find(format("images/dec/countDown/count_%d.png", count));
        return digit && view().visibleRect().intersects(digit->box);
    }

    std::vector<fs::path> picturesIn(const std::string& folder) const
    {
        std::error_code ignored;
        // With the error code passed, a missing folder gives an empty list instead of an
        // exception.
        return {fs::directory_iterator(game.dataFolder() / "Pictures" / folder, ignored), {}};
    }

    static void addPatch(Node& layer, Color color, Vec2 centre)
    {
        // A layer is placed by its lower-left corner, so half its size is taken off: centred on
        // (200, 150), the patch covers 190 to 210 by 140 to 160.
        layer.addChild(create<ColorLayer>(color, Size{20, 20}))->setPosition(centre - 10.0f);
    }
};

/// 1137.8 points wide.
class EatingOnAWideScreen : public Eating {
protected:
    EatingOnAWideScreen() : Eating({1280, 720}) {}
};

TEST_F(EatingOnAWideScreen, ShowsTheSameFoodInTheSamePlaceAndEatsItDecorated)
{
    const Rect bun = boxOf(kBun);
    const Image before = game.screenshot();
    serve();
    const Image after = game.screenshot();

    const float pixelsPerPoint = 720 / 640.0f;
    double difference = 0;
    int compared = 0;
    for (float y = bun.y + 30; y < bun.maxY() - 30; ++y) { // Clear of the table, which lies differently.
        for (float x = bun.x + 70; x < bun.maxX() - 70; ++x) {
            // There are 1.125 pixels to a point, and image rows count downwards while points count
            // upwards: y 320 is row 360.
            const glm::ivec2 pixel(x * pixelsPerPoint, 720 - y * pixelsPerPoint);
            difference += std::abs(before.at(pixel.x, pixel.y).g - after.at(pixel.x, pixel.y).g);
            ++compared;
        }
    }
    EXPECT_LT(difference / compared, 0.1) << "a shift by a tenth of a point gives 0.2";

    tapOn(kBack);
    expectScreen("decorate");
    ASSERT_TRUE(decorateHotDog(game));
    serve();
    EXPECT_TRUE(eatUp(game));
}

TEST_F(Eating, BitesTakeEverythingButTheFlagsAndTheSidePlate)
{
    // Both patches lie on the same spot, one in each layer. Blue is seen until it is bitten away,
    // and then the green that cannot be eaten appears.
    addPatch(*decorationLayer, kBlue, {200, 150});
    addPatch(*notEatLayer, kGreen, {200, 150});
    b_IsHasPlate = true;
    serve();
    const Vec2 rim = kSausage + Vec2(42, 0);
    const Color unbitten = pixelAt(rim);
    EXPECT_FALSE(takesBiteAt({200, 150})) << "the first touch only starts the challenge";
    game.wait(3s);
    EXPECT_THAT(pixelAt({200, 150}), IsColor(kBlue));
    EXPECT_TRUE(takesBiteAt({200, 150}));
    game.drag(kSausage, {600, 310}, 0.1s);
    game.wait(2s);
    EXPECT_THAT(pixelAt({200, 150}), IsColor(kGreen));
    EXPECT_TRUE(game.shows(kSidePlatePicture));
    // 42 points from the middle of a bite lies on its edge, which stays but is darkened to four
    // fifths.
    EXPECT_NEAR(pixelAt(rim).r, 0.8 * unbitten.r, 2);
    const Image left = foodCanvas()->getCanvas().toImage();
    // The canvas counts rows from the top, so the bite at y 310 is row 640 - 310 = 330. The drag's
    // end at x 600 keeps its food.
    EXPECT_EQ(left.at(480, 330).a, 0);
    EXPECT_EQ(left.at(600, 330).a, 255) << "a drag bites only where it began";

    ASSERT_TRUE(eatUp(game));
    EXPECT_THAT(pixelAt({200, 150}), IsColor(kGreen));
    tapOn(kEatAgain);
    game.wait(0.3s);
    EXPECT_THAT(pixelAt({200, 150}), IsColor(kBlue));

    tapOn(kBack);
    expectScreen("decorate");
    EXPECT_FALSE(takesBiteAt(kSausage));
    // The snapshots written for eating must go away together with the screen.
    for (const char* snapshot : {"eat.png", "eatBom.png", "eat1.png"})
        EXPECT_FALSE(fs::exists(files().writablePath(snapshot)));
}

TEST_F(Eating, FifteenBitesWinRoundAfterRoundAndSevenDoNot)
{
    serve();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(game.shows(kInvitation));
        ASSERT_TRUE(startEatingChallenge(game));
        EXPECT_TRUE(showsCount(10));
        // Seven bites at x 345 to 615 must not win. The eight further points make fifteen and are
        // tapped while the count shows 1, just before time runs out.
        for (int index = 0; index < 7; ++index) // As much as seven bites can take.
            game.tap({345 + 45 * index, index % 2 ? 268 : 328});
        EXPECT_FALSE(game.shows(kWon));
        game.wait(9.3s);
        EXPECT_TRUE(showsCount(1));
        for (const Vec2 point : {Vec2(305, 290),
                                 {345, 258},
                                 {390, 340},
                                 {435, 258},
                                 {480, 340},
                                 {525, 258},
                                 {570, 340},
                                 {650, 280}})
            game.tap(point);
        ASSERT_TRUE(game.shows(kWon));

        game.tap(kTable);
        ASSERT_TRUE(game.waitUntil([&] { return offersToEatAgain(game); }, 4.1s));
        EXPECT_NEAR(boxOf(kEatAgain).maxY(), 540, 0.1);
        EXPECT_NEAR(boxOf(kEatAgain).width, 280, 2) << "the last round's pulse has gone";
        game.wait(0.4s);
        tapOn(kEatAgain);
        game.wait(0.3s);
    }
}

TEST_F(Eating, GoesOnWithoutATimerAfterLosing)
{
    serveAndStart();
    game.wait(10.5s);
    EXPECT_TRUE(showsCount(0));
    EXPECT_TRUE(takesBiteAt(kSausage)) << "while the panel shakes";
    game.wait(0.6s);
    EXPECT_TRUE(game.shows(kFailed));
    EXPECT_FALSE(showsCount(0));

    visitGifts();
    tapOn(kFailed);
    // Together with the bite taken while the panel shook, this makes fifteen. After a loss the
    // food can still be finished, but no win is announced and the button comes within 1.1 seconds.
    bite(14);
    EXPECT_FALSE(game.shows(kWon));
    EXPECT_TRUE(game.waitUntil([&] { return offersToEatAgain(game); }, 1.1s));
}

TEST_F(Eating, FinishingBeforeTheCountCallsItOffAndDropsTheButtonOnce)
{
    serve();
    for (const auto headStart : {0.1s, 1.1s, 2.1s}) { // During "ready", "go" and the panel's drop.
        openPhoto();
        closePhoto();
        game.tap(kTable);
        // Once the challenge has begun, the share button must no longer open the photo.
        tapOn(kShare);
        EXPECT_FALSE(game.shows(kFrame));
        game.wait(headStart);
        bite(13); // The two taps above were bites too.
        ASSERT_TRUE(game.shows(kWon));
        game.takeSounds();
        // Five seconds cover the rest of the start sequence and would expose a count that was not
        // called off, as well as a second drop of the button.
        game.wait(5s);
        EXPECT_THAT(game.takeSounds(), IsEmpty());
        EXPECT_FALSE(showsCount(10));

        // The photo makes the crumbs eatable, and they are finished once more.
        openPhoto();
        closePhoto();
        bite(9);
        game.wait(5s);
        ASSERT_TRUE(offersToEatAgain(game));
        tapOn(kEatAgain);
        game.wait(0.3s);
    }
}

TEST_F(Eating, TheCountWaitsForThePhotoAndForOtherScreens)
{
    serveAndStart();
    // With 2.3 seconds gone the count is at 8. The 20 seconds under the photo do not count, so 1.3
    // more make 3.6 and show 7.
    game.wait(2.3s);
    openPhoto();
    game.wait(20s);
    EXPECT_FALSE(takesBiteAt(kSausage));
    tapOn(kCup);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    closePhoto();
    EXPECT_TRUE(showsCount(8));
    game.wait(1.3s);
    EXPECT_TRUE(showsCount(7));

    visitGifts();
    EXPECT_TRUE(takesBiteAt(kSausage));
    // About 3.6 seconds of the count are used up and losing takes some 11 in total, so the failure
    // fits into 8 seconds only if the gift visit cost no time.
    EXPECT_TRUE(game.waitUntil([&] { return game.shows(kFailed); }, 8s));
    visitGifts();
}

TEST_F(Eating, NothingIsEatenUnderAnotherScreenOrThePhoto)
{
    serve();
    game.tap(kTable);
    game.wait(2.8s); // The panel lands while the screen fades out.
    visitGifts();

    ASSERT_TRUE(game.waitUntil([&] { return showsCount(0); }, 11s));
    openPhoto(); // The fail bubble comes up behind it.
    game.wait(1s);
    EXPECT_FALSE(takesBiteAt(kSausage));
    closePhoto();
    tapOn(kFailed);

    bite(15);
    openPhoto(); // And so does the eat-again button.
    game.wait(1s);
    // Tapped behind the open photo, and again while it closes, the button must do nothing. That it
    // is still offered a second later proves that neither tap was taken.
    tapOn(kEatAgain);
    tapOn(kClose);
    tapOn(kEatAgain);
    game.wait(1s);
    ASSERT_TRUE(offersToEatAgain(game));
    tapOn(kEatAgain);
    EXPECT_TRUE(game.waitUntil([&] { return foodCanvas() && game.shows(kInvitation); }, 1s));
}

TEST_F(Eating, TheCupDrainsWhileHeldAndFallsSilent)
{
    serve();
    const Vec2 juice = boxOf(kCup).centre() + Vec2(-12, -25);
    const Color full = pixelAt(juice);
    game.down(juice);
    EXPECT_THAT(audio().loopingEffects(), Contains("Sounds/drinking.mp3"));
    // A cancelled touch must end the sip just as lifting the finger does. The long wait then shows
    // that nothing drains unheld.
    input().cancelTouch();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    game.wait(8s);
    EXPECT_THAT(pixelAt(juice), IsColor(full));

    game.down(juice);
    game.wait(7s);
    // The finger is still down, so the silence comes from the empty cup.
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    game.up();
    EXPECT_THAT(pixelAt(juice), Not(IsColor(full, 40)));
    // Visiting the photo does not refill the cup, hence no sound on the next press. Only the new
    // round below does that.
    openPhoto();
    closePhoto();
    game.down(juice);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    game.up();

    ASSERT_TRUE(eatUp(game));
    tapOn(kEatAgain);
    game.wait(5s);
    EXPECT_THAT(pixelAt(juice), IsColor(full));
}

TEST_F(Eating, AlbumGetsAnUprightJpegWithoutButtonsOrSaysThatItFailed)
{
    addPatch(*decorationLayer, kBlue, {200, 150});
    serve();
    const Vec2 juice = boxOf(kCup).centre() + Vec2(-12, -25);
    const Color juiceColor = pixelAt(juice);
    const Vec2 button = boxOf(kNext).centre() + Vec2(0, 30);
    const Color buttonColor = pixelAt(button);
    openPhoto();

    fs::create_directories(game.dataFolder() / "Pictures");
    // A plain file holds the name the album folder needs, so the first save fails. The end of the
    // loop's first pass removes it, and the second pass can create the folder.
    std::ofstream(game.dataFolder() / "Pictures/Zud Eve") << "in the folder's way";
    for (const char* notice : {"Fail to save photo!", "Your photo has been saved to your album!"}) {
        tapOn(kAlbum);
        EXPECT_TRUE(game.shows(notice));
        tapOn("images/dialog/popup_btn_ok.png");
        game.wait(0.3s);
        if (!fs::is_directory(game.dataFolder() / "Pictures/Zud Eve"))
            fs::remove(game.dataFolder() / "Pictures/Zud Eve");
    }

    const auto album = picturesIn("Zud Eve");
    ASSERT_EQ(album.size(), 1U);
    // Every JPEG begins with these two bytes, so the format is judged by content and not by the
    // file's name.
    EXPECT_TRUE(files().read(album[0])->starts_with("\xFF\xD8"));
    const Image photo = Image::load(album[0]);
    // Points count upwards and image rows downwards: the patch at y 150 is row 489. An upside-down
    // photo would miss the colours below, whose tolerances allow for lossy compression.
    const auto inPhoto = [&](glm::ivec2 point) { return photo.at(point.x, 639 - point.y); };
    EXPECT_THAT(inPhoto({200, 150}), IsColor(kBlue, 12));
    EXPECT_THAT(inPhoto(juice), IsColor(juiceColor, 16));
    EXPECT_THAT(inPhoto(button), Not(IsColor(buttonColor, 40)));
}

TEST_F(Eating, EmailGetsOnePngHoweverOftenThePopUpIsTapped)
{
    serve();
    openPhoto();
    // The repeated taps land while the pop-up is already leaving, and must not write a second
    // picture.
    for (const char* button : {kEmail, kEmail, kClose})
        tapOn(button);
    game.wait(1.1s);
    const auto sent = picturesIn("hotDog");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(files().read(sent[0])->starts_with("\x89PNG"));
    EXPECT_EQ(Image::load(sent[0]).width(), 960);
    EXPECT_TRUE(logged("Let's play together.  --attach " + sent[0].string()));
    EXPECT_FALSE(game.shows(kFrame));

    openPhoto();
    // Here closing comes first, so the email tap must be ignored. The folder still holds one
    // picture at the end.
    for (const char* button : {kClose, kClose, kEmail})
        tapOn(button);
    game.wait(0.5s);
    openPhoto();
    game.wait(1s);
    EXPECT_THAT(boxOf(kFrame).centre(), IsNear({480, 320}));
    EXPECT_EQ(picturesIn("hotDog").size(), 1U);
}

TEST_F(Eating, ShowsAPlainHotDogWhenTheSnapshotsFail)
{
    expectsMissingAssets = true;
    addPatch(*decorationLayer, kBlue, {200, 150});
    serve();
    ASSERT_TRUE(eatUp(game));
    // The snapshot is spoilt after the meal, so it is the reload for the next round that fails and
    // has to fall back to the plain hot dog without a canvas.
    std::ofstream(files().writablePath("eatBom.png")) << "damaged";
    tapOn(kEatAgain);
    game.wait(0.3s);
    EXPECT_TRUE(game.shows(kBun));
    EXPECT_EQ(foodCanvas(), nullptr);

    // Starting over leaves that game's files on disk, and now they cannot be replaced.
    game.back();
    answerDialog(true);
    expectScreen("home", 10s);
    // A folder with something in it takes the name eat.png.part, so no file can be written there.
    // The old game's snapshot, with its blue patch, must not be shown in its place.
    fs::create_directories(files().writablePath("eat.png.part/blocked"));
    enter("decorate");
    serve();
    EXPECT_TRUE(game.shows(kBun));
    EXPECT_THAT(pixelAt({200, 150}), Not(IsColor(kBlue)));
    game.tap(kTable);
    visitGifts();
    tapOn(kBack);
    expectScreen("decorate");
}

} // namespace
