/*
 * Checks painting on a canvas, from single dabs through strokes and touches to shapes, coverage
 * and the level in a glass. Most tests lay a canvas of 100 by 100 on the stage, so that touches
 * and canvas points agree, paint pictures of four colours and read pixels back on both sides of an
 * expected edge. A wrong offset, flip or brush size therefore changes a colour. The coverage tests
 * count releases through Listener, because the canvas measures itself on some of them only.
 */
#include "Classes/Depends/utils/Scribble/MyPaintSprite.h"
#include "Classes/Depends/utils/Scribble/ScribbleArmatureNode.h"
#include "Classes/Depends/utils/Scribble/ScribbleShapeNode.h"
#include "Classes/Depends/utils/ShadeSprite.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Size kCanvas{100, 100};

class Painting : public StageTest {
protected:
    /// A square picture of four colours: upper left, upper right, lower left, lower right.
    std::string quarters(int side, std::array<Color, 4> colors)
    {
        Image image(side, side);
        for (int index = 0; index < side * side; ++index)
            image.pixels()[index] = colors.at(2 * (index / side >= side / 2) + (index % side >= side / 2));
        // A new number for each picture keeps a test's files apart, so none is overwritten while
        // in use.
        std::string path = game.dataFolder() / format("quarters%d.png", ++pictures);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    /// Lays a canvas on the stage so that its points are the world's, with a square brush.
    template <class T>
    Ref<T> ready(Ref<T> node, int brushSide = 10)
    {
        stage->addChild(node)->setPosition(kCanvas.centre());
        EXPECT_TRUE(node->useBrush(plainPicture(brushSide, brushSide, kWhite), Scribble::PAINT));
        return node;
    }

    static Color on(const Ref<ScribbleNode>& node, int x, int y)
    {
        const Image image = node->getCanvas().toImage();
        // Image rows count from the top and canvas points from the bottom: in a height of 100, y
        // 60 is row 39.
        return image.at(x, image.height() - 1 - y);
    }

    int pictures = 0;
};

struct Listener : ScribbleTouchDelegate {
    void onScribbleTouchEnded(const Touch&) override { ++releases; }
    // Notes how many releases had come by then, so a test can tell which of them brought the
    // report.
    void onScribbleTouchOver() override { reports.push_back(releases); }

    int releases = 0;
    std::vector<int> reports;
};

TEST_F(Painting, UncoversTheTargetUprightThroughTheBrushAndErasesWithIt)
{
    const auto node = ready(create<ScribbleNode>(kCanvas));
    node->paint({50, 50});
    EXPECT_EQ(on(node, 50, 50), kTransparent) << "there is no target yet";

    // A second engine, made later, must not disturb the first one's uniforms.
    node->useTarget(quarters(60, {kRed, kGreen, kBlue, kWhite}), {40, 60});
    ready(create<ScribbleNode>(kCanvas))->useTarget(plainPicture(8, 8, kBlack));
    node->useBrush(quarters(20, {kBlack, Color{0, 0, 0, 1}, kBlack, kTransparent}), Scribble::PAINT);
    // The brush covers x 30 to 50 and y 50 to 70, and the target's four colours meet at its
    // centre. The checks sit one pixel to each side of that point, so each falls in another
    // quarter of both pictures. The last, at x 29, is just outside the brush.
    node->paint({40, 60});
    EXPECT_EQ(on(node, 39, 60), kRed);
    EXPECT_EQ(on(node, 40, 60), kGreen) << "the faintest brush pixel paints in full";
    EXPECT_EQ(on(node, 39, 59), kBlue);
    EXPECT_EQ(on(node, 40, 59), kTransparent);
    EXPECT_EQ(on(node, 29, 60), kTransparent);

    expectsMissingAssets = true;
    EXPECT_FALSE(node->useBrush("missing.png", Scribble::ERASE));
    EXPECT_FALSE(node->useTarget(std::string("missing.png")));
    // Neither failed load may change anything, so this erases with the quartered brush from
    // before. It now covers x 20 to 40: its faint quarter clears (35, 65), and its clear quarter
    // leaves (35, 55) alone.
    node->useBrush(Scribble::ERASE);
    node->paint({30, 60});
    EXPECT_EQ(on(node, 35, 65), kTransparent);
    EXPECT_EQ(on(node, 35, 55), kBlue) << "under the brush's clear quarter";
}

TEST_F(Painting, HonoursAlphaTestsAndSoftDabs)
{
    // A brush as large as the canvas reaches all four quarters with one dab.
    const auto node = ready(create<ScribbleNode>(kCanvas), 100);
    node->useTarget(quarters(100, {kRed, Color{255, 0, 0, 100}, kTransparent, kRed}));
    Scribble& scribble = node->getScribble();

    node->getCanvas().clear(kBlue);
    // Alpha 100 is about 0.39 and fails the test of 0.5, so the blue stays there, while opaque red
    // passes.
    scribble.setTargetAlphaTestValue(0.5f);
    node->paint({50, 50});
    EXPECT_EQ(on(node, 25, 75), kRed);
    EXPECT_EQ(on(node, 75, 75), kBlue);

    scribble.setTargetAlphaTestValue(0);
    // With the alpha test off and the target no longer solid, even clear pixels are written, and
    // the dab's strength varies over its area.
    scribble.setTargetSolid(false);
    node->paint({50, 50});
    EXPECT_EQ(on(node, 25, 25), kTransparent) << "a clear target pixel replaces what was there";
    EXPECT_NEAR(on(node, 99, 0).a, 180, 2);
    EXPECT_NEAR(on(node, 0, 99).a, 0, 2);

    // The canvas is emptied first, since paint from the earlier dabs would hide that this one
    // leaves no mark.
    node->resetCanvas();
    scribble.setBrushAlphaTestValue(1.5f);
    node->paint({50, 50});
    EXPECT_TRUE(logged("Apha value must in [0.0,1.0]"));
    EXPECT_EQ(on(node, 99, 0), kTransparent);
}

TEST_F(Painting, StrokesStopShortOfTheirEndAndAreMeasured)
{
    const auto node = ready(create<MyPaintSprite>(100, 100), 40);
    node->useTarget(quarters(100, {kRed, kRed, kBlack, kTransparent}));
    node->paint({20, 80}, {60, 80}); // Dabs at 20, 30, 40 and 50.
    // The last dab is at 50 and reaches 20 further, so pixel 69 is painted and pixel 70 is not.
    EXPECT_EQ(on(node, 69, 80), kRed);
    EXPECT_EQ(on(node, 70, 80), kTransparent);
    node->paint({20, 20});
    // The stroke covers x 0 to 70 and is 40 high, and the red half has 100 * 50 pixels. Both
    // counts have 1 added, which keeps the divisor above zero. The dab at (20, 20) lands on the
    // black quarter and adds nothing.
    EXPECT_FLOAT_EQ(node->getPecent(), (70 * 40 + 1) / (100 * 50 + 1.0f)) << "black does not count";
}

TEST_F(Painting, TouchCanvasChecksItsCoverageOnEveryEighthCount)
{
    const auto node = ready(create<ScribbleTouchNode>(kCanvas));
    const auto target = makeSprite(plainPicture(100, 100, kRed));
    target->setPosition(kCanvas.centre());
    node->useTarget(target);
    Listener listener;
    node->setDelegate(&listener);

    // Comes before enable(), so it must leave no paint.
    game.tap({80, 80});
    EXPECT_EQ(on(node, 80, 80), kTransparent);
    node->enable();
    game.drag({10, 10}, {90, 10}, 0.05s);
    EXPECT_EQ(on(node, 50, 10), kRed);
    // Without moves, the drag paints where the finger goes down but not along its way.
    node->enableTouchMoved(false);
    game.drag({10, 30}, {90, 30}, 0.05s);
    EXPECT_EQ(on(node, 10, 30), kRed);
    EXPECT_EQ(on(node, 50, 30), kTransparent);
    game.down({10, 10});
    input().cancelTouch();

    while (listener.releases < 15)
        game.tap({10, 10});
    // The checks come at releases 7, 15 and 23. The first two find little paint and report. The
    // canvas is then filled, so the third finds it covered and stays silent.
    node->getCanvas().clear(kRed);
    while (listener.releases < 23)
        game.tap({10, 10});
    EXPECT_THAT(listener.reports, testing::ElementsAre(7, 15));
}

TEST_F(Painting, KnownTargetsKeepTheirPlaceUntilTheyAreMoved)
{
    const auto node = ready(create<ScribbleNode>(kCanvas));
    const std::string target = quarters(100, {kRed, kGreen, kBlue, kWhite});
    node->addTarget(target);
    // The picture is known already, so this place is ignored. Centred on (0, 0) it would not reach
    // (25, 75), and the check below would find no red.
    node->addTarget(target, {0, 0});
    node->useTarget(target);
    node->paint({25, 75});
    EXPECT_EQ(on(node, 25, 75), kRed);

    // A place given to useTarget does move it. The picture now covers x and y from 50 to 150, so
    // (75, 75) lies in its blue quarter.
    node->useTarget(target, {100, 100});
    const auto twin = makeSprite(target);
    // The sprite itself goes to (50, 50), but the target stays. Had it moved as well, (75, 75)
    // would be green.
    node->useTarget(twin, {50, 50});
    EXPECT_THAT(twin->position(), IsNear({50, 50}));
    node->paint({75, 75});
    EXPECT_EQ(on(node, 75, 75), kBlue) << "a sprite of the same picture leaves the target where it was";
}

TEST_F(Painting, CountsPicturesWithoutAlpha)
{
    Image image(16, 16);
    std::ranges::fill(image.pixels(), kRed);
    // One black pixel leaves 255 that count, and the added 1 makes 256. The tolerance allows for
    // the losses of the JPEG.
    image.pixels()[0] = kBlack;
    for (const char* name : {"opaque.png", "opaque.jpg"}) {
        const std::string path = game.dataFolder() / name;
        ASSERT_TRUE(image.save(path, Image::Alpha::Drop));
        EXPECT_NEAR(CoverageNode::calcute(Image::load(path)), 16 * 16, 1) << name;
    }
    // An empty image has no pixels, so only the added 1 remains.
    EXPECT_EQ(CoverageNode::calcute(Image()), 1);
}

TEST_F(Painting, ReportsOnlyWhenLessThanAFifthIsLeft)
{
    const auto node = ready(create<ScribbleTouchNode>(kCanvas));
    const auto target = makeSprite(plainPicture(9, 11, kRed)); // 99 pixels, which count 100.
    target->setPosition({4.5f, 5.5f});
    node->useTarget(target);
    Listener listener;
    node->setDelegate(&listener);
    node->enable();

    // A strip of 20 pixels counts 21 out of 100 and brings no report, while one of 19 counts 20
    // and does.
    for (const int left : {21, 20}) {
        node->getCanvas().clear();
        const auto strip = makeSprite(plainPicture(left - 1, 1, kRed));
        strip->setPosition({(left - 1) / 2.0f, 0.5f});
        node->getCanvas().paint({strip});
        // Eight releases hold exactly one check, so each strip is measured once. The report at
        // release 15 belongs to the second strip.
        for (const int release = listener.releases + 8; listener.releases < release;)
            game.tap({500, 500}); // Off the canvas, so nothing is painted.
    }
    EXPECT_THAT(listener.reports, testing::ElementsAre(15));
}

TEST_F(Painting, CanvasIsSmoothedOrSharp)
{
    const auto node = stage->addChild(create<ScribbleNode>(Size{2, 1}));
    node->setPosition({480, 320});
    // Each canvas pixel becomes 100 points wide, with the border between red and blue at x 480.
    node->setScale(100);
    const auto left = makeSprite(plainPicture(1, 1, kRed));
    const auto right = makeSprite(plainPicture(1, 1, kBlue));
    left->setPosition({0.5f, 0.5f});
    right->setPosition({1.5f, 0.5f});
    node->getCanvas().paint({left, right});

    Scribble::antiAliasing(node->getCanvas());
    // The pixel centres are at 430 and 530, so 470 is 0.4 of the way to blue: 0.6 * 255 = 153 red
    // and 0.4 * 255 = 102 blue. Without smoothing it belongs wholly to the red pixel.
    EXPECT_THAT(pixelAt({470, 320}), IsColor({153, 0, 102}, 6));
    Scribble::disAntiAliasing(node->getCanvas());
    EXPECT_THAT(pixelAt({470, 320}), IsColor(kRed));
}

TEST_F(Painting, ArmatureCanvasPaintsAtTheReleaseToo)
{
    const auto node = ready(create<ScribbleArmatureNode>(kCanvas));
    node->useTarget(plainPicture(100, 100, kRed));
    node->enable();
    // With moves off, paint at (90, 50) can come from the release alone, and the clear middle
    // shows that no line was drawn.
    node->enableTouchMoved(false);
    game.drag({10, 50}, {90, 50}, 0.05s);
    EXPECT_EQ(on(node, 10, 50), kRed);
    EXPECT_EQ(on(node, 50, 50), kTransparent);
    EXPECT_EQ(on(node, 90, 50), kRed);
}

TEST_F(Painting, ShapeCanvasStaysInsideItsShapeAndPaintsOver)
{
    const auto node = ready(create<ScribbleShapeNode>(kCanvas), 20);
    node->setShape(quarters(100, {kWhite, kTransparent, Color{0, 0, 0, 1}, kWhite}));
    // The brush covers 40 to 60 both ways, so it touches all four quarters of the shape.
    node->paint({50, 50});
    EXPECT_EQ(on(node, 45, 45), kTransparent) << "there is no target yet";
    node->useTargetColor({0, 0, 1, 1});
    node->paint({50, 50});
    // The shape lets paint through wherever it is not fully clear, so alpha 1 in the lower left is
    // enough. The point at x 35 is inside the shape but outside the brush.
    EXPECT_EQ(on(node, 45, 55), kBlue);
    EXPECT_EQ(on(node, 55, 55), kTransparent);
    EXPECT_EQ(on(node, 45, 45), kBlue);
    EXPECT_EQ(on(node, 35, 55), kTransparent);

    // Here a clear target pixel keeps the blue below it, and a translucent one blends: green 128
    // over blue leaves 255 - 128 = 127 of the blue.
    node->useTarget(quarters(100, {kRed, kRed, kTransparent, Color{0, 255, 0, 128}}));
    node->paint({50, 50});
    EXPECT_EQ(on(node, 45, 55), kRed);
    EXPECT_EQ(on(node, 45, 45), kBlue);
    EXPECT_THAT(on(node, 55, 45), IsColor({0, 128, 127}));
}

TEST_F(Painting, DrinkLevelSinksInsideItsMaskWhileResumed)
{
    const std::string glass = quarters(60, {kWhite, kTransparent, kWhite, kWhite});
    const auto level = stage->addChild(
        create<ShadeSprite>(plainPicture(60, 60, kRed), glass, Vec2(0, 0), Vec2(0, 0), shde_action_down));
    // The picture and its mask now cover 100 to 160 both ways, and the glass is clear in the upper
    // right.
    level->setPosition({130, 130});
    int ends = 0;
    level->endCallback = [&](ShadeSprite&) { ++ends; };
    EXPECT_THAT(pixelAt({145, 155}), IsColor(kBlack));

    for (int round = 1; round <= 2; ++round) {
        EXPECT_THAT(pixelAt({115, 155}), IsColor(kRed));
        level->resumAction();
        // The level sinks 15 points in half a second, from 160 to 145, which is checked at 147 and
        // 143. The pause of 3 seconds must not move it, and at y 95 nothing may show below the
        // mask.
        game.wait(0.5s);
        level->pasuAction();
        game.wait(3s);
        EXPECT_THAT(pixelAt({115, 147}), IsColor(kBlack));
        EXPECT_THAT(pixelAt({115, 143}), IsColor(kRed));
        EXPECT_THAT(pixelAt({115, 95}), IsColor(kBlack));

        level->resumAction();
        // A second resume must not double the pace. At 30 points a second the 60 points take 2
        // seconds, of which 1.9 have passed after the next wait.
        level->resumAction();
        game.wait(1.4s);
        EXPECT_EQ(ends, round - 1);
        game.wait(0.1s);
        // A pause right at the end must neither lose the callback nor bring it twice.
        level->pasuAction();
        level->resumAction();
        game.wait(1s);
        EXPECT_EQ(ends, round);
        EXPECT_THAT(level->getSrcSprite()->position(), IsNear({0, -60}));
        // Puts the source back, so that the second round must give the same results.
        level->resetScrSprite();
    }
}

TEST_F(Painting, DrinkLevelRisesAtItsOwnPaceAndTakesANewSource)
{
    const auto source = makeSprite(plainPicture(60, 60, kRed));
    source->setAnchor({0, 1});
    source->setPosition({0, 60});
    const auto mask = makeSprite(plainPicture(60, 60, kWhite));
    mask->setAnchor({0, 0});
    const auto level = stage->addChild(create<ShadeSprite>(source, mask, shde_action_up));
    level->setPosition({130, 130});
    level->setSpeed(60);
    // 30 points at 60 a second take half a second, so the end falls between the checks at 0.45 and
    // 0.55.
    level->setDistance(30);
    int ends = 0;
    level->endCallback = [&](ShadeSprite&) { ++ends; };

    level->resumAction();
    game.wait(0.45s);
    EXPECT_EQ(ends, 0);
    game.wait(0.1s);
    EXPECT_EQ(ends, 1);
    // The source has risen from 60 to 90 and now covers y 130 to 190 on the stage. The mask still
    // ends at 160, so red shows at 145 and nothing at 115.
    EXPECT_THAT(source->position(), IsNear({0, 90}));
    EXPECT_THAT(pixelAt({130, 145}), IsColor(kRed));
    EXPECT_THAT(pixelAt({130, 115}), IsColor(kBlack));

    const auto water = makeSprite(plainPicture(60, 60, kBlue));
    // Anchored at its lower left, the new source fills the mask from 100 to 160, so the emptied
    // part turns blue.
    water->setAnchor({0, 0});
    level->setNewSrc(water);
    EXPECT_EQ(level->getSrcSprite(), water);
    EXPECT_THAT(pixelAt({130, 115}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({130, 165}), IsColor(kBlack)) << "outside the mask";
}

} // namespace
