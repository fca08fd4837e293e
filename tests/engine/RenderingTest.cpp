#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlack{0, 0, 0};

using Rendering = StageTest;

TEST_F(Rendering, DrawsASpriteAroundItsPosition)
{
    stage->addChild(makeSprite(plainPicture(20, 10, kRed)))->setPosition({100, 50});
    EXPECT_THAT(pixelAt({109, 54}), IsColor(kRed));
    EXPECT_THAT(pixelAt({111, 54}), IsColor(kBlack));
}

} // namespace
