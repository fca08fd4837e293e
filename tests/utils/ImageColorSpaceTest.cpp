/*
 * Checks the shift of hue, saturation and brightness, first on single pixels and then as a texture
 * drawn on the stage. The table fixes exact results, including wrapped angles, extreme numbers and
 * translucent colours, so a change in rounding shows up here too.
 */
#include "Classes/Depends/utils/ImageColorSpace.h"

#include "Classes/Depends/kit/ActionUtils.h"
#include "tests/support/GameTest.h"

#include <climits>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};

TEST(ImageColorSpace, ShiftsHueSaturationAndBrightness)
{
    struct Case {
        Color from;
        int hue;
        int saturation;
        int brightness;
        Color to;
    };
    // Hue is in degrees and wraps: 240 + 3 * 360 acts as 240, and INT_MAX as 127. Saturation -100
    // gives the middle of the largest and smallest channel, (200 + 50) / 2 = 125, and -200 mirrors
    // the channels about it, so 200 becomes 50. Brightness 20 goes a fifth of the way to 255: 100
    // + 31 = 131. Alpha is kept and limits the channels, hence 128 at full brightness.
    for (const Case& shift : std::initializer_list<Case>{
             {kRed, 120, 0, 0, {0, 255, 0}},
             {kRed, 30, 0, 0, {255, 127, 0}},
             {kRed, -60, 0, 0, {255, 0, 254}},
             {kRed, 240 + 3 * 360, 0, 0, {0, 0, 255}},
             {kRed, 120 - 3 * 360, 0, 0, {0, 255, 0}},
             {kRed, INT_MAX, 0, 0, {0, 255, 30}},
             {{200, 100, 50, 77}, 180, 0, 0, {50, 151, 200, 77}},
             {{200, 100, 50}, 0, -100, 0, {125, 125, 125}},
             {{200, 100, 50}, 0, 20, 0, {218, 94, 32}},
             {{200, 100, 50}, 0, 100, 0, {250, 84, 0}},
             {{200, 100, 50}, 0, -200, 0, {50, 150, 200}},
             {{200, 100, 50}, 0, INT_MIN, INT_MAX, {255, 255, 255}},
             {{200, 100, 50, 128}, 0, 0, -50, {101, 51, 26, 128}},
             {{200, 100, 50, 128}, 0, 0, 100, {128, 128, 128, 128}},
             {{100, 100, 100}, 90, 80, 20, {131, 131, 131}},
             {{0, 0, 0, 200}, 90, 80, 100, {0, 0, 0, 200}},
         }) {
        // One pixel is enough, as each row tests a single colour.
        Image image(1, 1);
        image.pixels()[0] = shift.from;
        EXPECT_EQ(
            ImageColorSpace::imageWithHSB(image, shift.hue, shift.saturation, shift.brightness).at(0, 0),
            shift.to)
            << shift.hue << ", " << shift.saturation << ", " << shift.brightness;
    }
}

using RecolouredTexture = StageTest;

TEST_F(RecolouredTexture, ShowsTheShiftedPictureOrIsNull)
{
    // Red turned by 120 degrees is green. Drawing the texture in a sprite tests what reaches the
    // screen as well as the sum.
    stage->addChild(
        create<Sprite>(ActionUtils::getShapeScribbleTexture(plainPicture(40, 40, kRed), 120, 0, 0)));
    EXPECT_THAT(pixelAt({10, 10}), IsColor({0, 255, 0}));

    expectsMissingAssets = true;
    // A picture that cannot be loaded must give null and a line in the log.
    EXPECT_EQ(ActionUtils::getShapeScribbleTexture("nothing.png", 120, 0, 0), nullptr);
    EXPECT_TRUE(logged("Create PixelData error!"));
}

} // namespace
