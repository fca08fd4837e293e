/*
 * Draws small scenes and compares single pixels with colours worked out by hand, which covers draw
 * order, tints, batching, canvases, masks, bars, perspective and scroll views. The helpers build
 * blocks of plain colour placed by their lower left corner, so a block's area can be read directly
 * as screen points. Points count upwards from the bottom, while image rows count downwards from
 * the top. Black is the bare background, and a black sample therefore means that nothing was drawn
 * there.
 */
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBlack{0, 0, 0};

struct Sample {
    Vec2 point;
    Color color;
};

class Rendering : public StageTest {
protected:
    using StageTest::StageTest;

    /// A sprite that covers the area, with one colour in its upper half and another in its lower.
    static Ref<Sprite> halves(Rect area, Color upper, Color lower)
    {
        Image image(static_cast<int>(area.width), static_cast<int>(area.height));
        std::ranges::fill(image.pixels(), lower);
        // Pixels are stored from the top row down, so the first half of the buffer is the upper
        // half of the picture.
        std::fill_n(image.pixels().begin(), image.pixels().size() / 2, upper);
        auto sprite = create<Sprite>(create<Texture>(image));
        sprite->setAnchor({0, 0});
        sprite->setPosition(area.origin());
        return sprite;
    }

    static Ref<Sprite> block(Rect area, Color color) { return halves(area, color, color); }

    static Ref<Node> clipped(const Ref<Node>& stencil, const Ref<Node>& content)
    {
        auto clipper = create<ClippingNode>(stencil, 0.5f);
        clipper->addChild(content);
        return clipper;
    }

    void expectScreenShows(std::initializer_list<Sample> samples)
    {
        for (const auto& [point, color] : samples)
            EXPECT_THAT(pixelAt(point), IsColor(color)) << "at " << testing::PrintToString(point);
    }
};

TEST_F(Rendering, GoesByZThenByArrivalAndKeepsTintsToEachNode)
{
    stage->addChild(block({0, 0, 10, 10}, kWhite), 1);
    const auto parent = stage->addChild(block({0, 0, 30, 10}, kRed));
    parent->addChild(block({0, 0, 40, 10}, kBlue), -1);
    stage->addChild(block({0, 0, 20, 10}, kGreen));
    // The blocks share their left edge and differ in width, so each sample further right has one
    // block fewer on top. The blue child is behind its own parent because its z is negative.
    expectScreenShows(
        {{{5, 5}, kWhite}, {{15, 5}, kGreen}, {{25, 5}, kRed}, {{35, 5}, kBlue}, {{45, 5}, kBlack}});

    parent->setColor({128, 255, 255});
    parent->setOpacity(128);
    // The tint leaves 128 of the red, and half opacity makes that 64 over 127 of the blue behind.
    // At x = 35 the child is pure blue, so it takes neither tint nor opacity from its parent.
    expectScreenShows({{{25, 5}, {64, 0, 127}}, {{35, 5}, kBlue}});
}

TEST_F(Rendering, BatchesSpritesOfOnePictureHoweverMany)
{
    const auto texture = block({0, 0, 2, 2}, kRed)->texture();
    // The sprites form a gapless grid of 100 columns and 50 rows. The last one is centred on (199,
    // 99), the point sampled below, so finding red there shows that the batch was drawn to its
    // end.
    for (int index = 0; index < 5000; ++index)
        stage->addChild(create<Sprite>(texture))->setPosition({index % 100 * 2 + 1, index / 100 * 2 + 1});
    const long callsBefore = renderer().drawCalls();
    EXPECT_THAT(pixelAt({199, 99}), IsColor(kRed));
    EXPECT_LE(renderer().drawCalls() - callsBefore, 2);
}

TEST_F(Rendering, ASnapshotIsUprightAndHasNoDarkFringe)
{
    const Color veil{255, 200, 100, 64};
    const auto canvas = create<RenderTexture>(Size{20, 40});
    const auto picture = halves({0, 0, 20, 20}, veil, kTransparent);
    picture->setScale(1, 2);
    canvas->paint({picture});
    const std::string path = game.dataFolder() / "snapshot.png";
    ASSERT_TRUE(canvas->toImage().save(path));

    const Image saved = Image::load(path);
    EXPECT_THAT(saved.at(5, 5), IsColor(veil));
    // Row 20 has its centre at 10.25 rows of the unscaled picture, a quarter of the way back to
    // the last veiled row, so the alpha is 64 / 4 = 16. The colour must stay that of the veil;
    // mixing in the transparent pixels' own colour would show as a fringe.
    EXPECT_THAT(saved.at(5, 20), IsColor({255, 200, 100, 16}, 10)) << "where it blends into nothing";
    EXPECT_EQ(saved.at(5, 35).a, 0);

    stage->addChild(create<ColorLayer>(kWhite));
    stage->addChild(makeSprite(path))->setPosition({10, 20});
    // A quarter of the veil over white gives 200 * 0.25 + 255 * 0.75, about 241, for green, and
    // 216 for blue.
    expectScreenShows({{{5, 35}, {255, 241, 216}}, {{5, 5}, kWhite}});
}

TEST_F(Rendering, ACanvasIsCentredStoredBottomUpAndSurvivesTheBackground)
{
    const auto canvas = stage->addChild(create<RenderTexture>(Size{100, 100}));
    canvas->setPosition({200, 200});
    const auto farAway = create<Node>();
    farAway->setPosition({500, 500});
    // The block is painted at its own position, (0, 0), and the parent's (500, 500) does not
    // count. It covers the left half of the canvas, which spans 150 to 250 on screen both ways.
    canvas->paint({farAway->addChild(halves({0, 0, 50, 100}, kRed, kBlue))});
    stage->addChild(create<Sprite>(canvas->texture()))->setPosition({400, 200});
    // The last sample is the same spot of the canvas, (5, 95), seen through a plain sprite. It is
    // blue instead of red because the texture is stored bottom up and such a sprite does not turn
    // it over.
    expectScreenShows({{{155, 245}, kRed}, {{155, 155}, kBlue}, {{205, 245}, kBlack}, {{355, 245}, kBlue}});
    EXPECT_THAT(canvas->picture()->toLocal({155, 245}), IsNear({5, 95}));

    events().post(kBackgroundEvent);
    // Clearing plays the part of a graphics context that loses its contents in the background. The
    // old picture can come back only from a copy taken when the background event was posted.
    canvas->clear(kGreen);
    events().post(kForegroundEvent);
    expectScreenShows({{{155, 245}, kRed}, {{155, 155}, kBlue}, {{205, 245}, kBlack}});
}

TEST_F(Rendering, MasksNestAndLeaveNoTraceOnScreenOrInACanvas)
{
    const Rect all{0, 0, 200, 100};
    // The threshold of 0.5 falls between the two alphas, 100 / 255 = 0.39 above and 160 / 255 =
    // 0.63 below. Only the area with x below 100 and y below 50 shows through.
    const auto outer = clipped(halves({0, 0, 100, 100}, {0, 0, 0, 100}, {0, 0, 0, 160}), block(all, kRed));
    outer->addChild(clipped(block({20, 0, 10, 100}, kWhite), block(all, kGreen)));
    outer->addChild(clipped(create<ColorLayer>(kWhite, Size{10, 100}), block(all, kBlue)));
    // Drawn after two nested masks, this strip shows whether the outer mask is in force again:
    // white at (25, 5), nothing at (120, 5).
    outer->addChild(block({0, 0, 200, 10}, kWhite));
    const auto group = stage->addChild(create<Node>());
    group->addChild(outer);
    group->addChild(clipped(block({150, 0, 10, 100}, kWhite), block(all, kGreen)));
    group->addChild(block({180, 0, 10, 100}, kBlue));
    const auto expectPattern = [&] {
        expectScreenShows({{{50, 25}, kRed}, {{50, 75}, kBlack}, {{120, 25}, kBlack}});
        expectScreenShows({{{25, 25}, kGreen}, {{25, 75}, kBlack}, {{5, 25}, kBlue}});
        expectScreenShows({{{25, 5}, kWhite}, {{120, 5}, kBlack}, {{155, 75}, kGreen}, {{185, 75}, kBlue}});
    };
    expectPattern();

    const auto canvas = stage->addChild(create<RenderTexture>(all.size()));
    // The canvas covers the same points as the group did, so one pattern serves for both.
    canvas->setPosition(all.centre());
    canvas->paint({group});
    group->removeFromParent();
    expectPattern();
}

TEST_F(Rendering, ABarFillsUpwardsAndATurningCardHasPerspective)
{
    const auto bar = stage->addChild(create<ProgressBar>(plainPicture(20, 100, kRed)));
    bar->setPosition({10, 50});
    bar->setPercentage(30);
    // The bar spans y from 0 to 100, so 30 percent ends at y = 30, between the two samples.
    expectScreenShows({{{10, 28}, kRed}, {{10, 32}, kBlack}});
    bar->setPercentage(130);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-1);
    EXPECT_EQ(bar->percentage(), 0);

    const auto card = stage->addChild(makeSprite(plainPicture(200, 200, kBlue)));
    card->setPosition({480, 320});
    // Without perspective the turned card would span x from 430 to 530 and y from 220 to 420. The
    // samples at heights 428 and 412 come out the other way round from that.
    card->run(orbit(0, 0, -60));
    game.frame();
    // The near edge is taller than the card, and the far edge shorter.
    expectScreenShows({{{530, 428}, kBlue}, {{440, 412}, kBlack}, {{440, 400}, kBlue}, {{560, 320}, kBlack}});
}

TEST_F(Rendering, APictureWithAClearMarginIsDrawnWhereItsColourIs)
{
    // A red block at columns 6 to 15 and rows 4 to 9 from the top of a clear 40 x 40 picture.
    constexpr std::ptrdiff_t kSide = 40;
    Image image(kSide, kSide);
    for (std::ptrdiff_t row = 4; row < 10; ++row)
        std::fill_n(image.pixels().begin() + row * kSide + 6, 10, kRed);
    const std::string path = game.dataFolder() / "margin.png";
    ASSERT_TRUE(image.save(path));
    const auto sprite = stage->addChild(makeSprite(path));
    sprite->setAnchor({0, 0});
    sprite->setPosition({100, 100});
    sprite->setScale(2);
    // At double size the picture spans 100 to 180 both ways, which puts the red at x from 112 to
    // 132 and y from 160 to 172.
    expectScreenShows({{{114, 162}, kRed}, {{129, 169}, kRed}, {{110, 166}, kBlack}, {{122, 158}, kBlack}});
    EXPECT_EQ(sprite->contentSize(), (Size{40, 40})) << "the whole picture still takes touches";

    const auto bar = stage->addChild(create<ProgressBar>(path));
    bar->setAnchor({0, 0});
    bar->setPosition({300, 100});
    bar->setPercentage(50);
    // The red spans y from 130 to 136. Half of the whole picture ends at 120, below it; half of
    // the red alone would reach 133 and colour this point.
    expectScreenShows({{{310, 131}, kBlack}});
    bar->setPercentage(80);
    expectScreenShows({{{310, 131}, kRed}});
}

class LargeScreen : public Rendering {
protected:
    // The stage still measures 960 x 640 points, so each point is two pixels wide and a clip area
    // that mixed up the units would be off by that factor.
    LargeScreen() : Rendering({.size = {1920, 1280}}) {}
};

TEST_F(LargeScreen, AScrollViewClipsToItsViewportInPoints)
{
    // The inner view is wider than the outer one, so its red may reach x = 300 only, where the
    // outer viewport ends, and y = 150, where its own does.
    const auto inner = create<ScrollView>(Size{500, 50}, block({-900, -900, 2000, 2000}, kRed));
    const auto content = create<Node>();
    content->addChild(block({-50, -50, 300, 300}, kBlue));
    content->addChild(inner);
    stage->addChild(create<ScrollView>(Size{100, 100}, content))->setPosition({200, 100});
    stage->addChild(block({0, 0, 10, 10}, kGreen));
    expectScreenShows({{{201, 101}, kRed}, {{299, 149}, kRed}, {{299, 199}, kBlue}, {{5, 5}, kGreen}});
    expectScreenShows(
        {{{199, 101}, kBlack}, {{301, 101}, kBlack}, {{250, 99}, kBlack}, {{250, 201}, kBlack}});
}

} // namespace
