/*
 * Presses sprite buttons with scripted touches and counts two things: the clicks they report, and
 * the touches that get past them to a listener on the stage.
 */
#include "Classes/Depends/kit/SpriteButton.h"

#include "tests/support/GameTest.h"

using namespace engine;

using SpriteButtons = StageTest;

TEST_F(SpriteButtons, FireOnlyForATouchThatBeginsAndEndsOnThem)
{
    constexpr Vec2 kOn{300, 300};
    constexpr Vec2 kOff{500, 300};
    int clicks = 0;
    int passed = 0;
    stage->listenToTouches({.began = [&](const Touch&) { return ++passed > 0; }});
    const auto add = [&](Vec2 position, bool swallows, bool tints) {
        auto button = create<SpriteButton>(
            plainPicture(60, 60, kWhite), [&](SpriteButton&) { ++clicks; }, swallows, tints);
        button->setPosition(position);
        return stage->addChild(button);
    };
    const auto button = add(kOn, true, true);

    game.down(kOn);
    EXPECT_THAT(pixelAt(kOn), IsColor(kGrey));
    game.move(kOff);
    EXPECT_THAT(pixelAt(kOn), IsColor(kWhite));
    game.up();
    EXPECT_EQ(clicks, 0);

    game.down(kOn);
    game.move(kOff);
    game.move(kOn);
    // A cancel while the finger is back on the button counts as a click, so clicks goes from 0 to
    // 1.
    input().cancelTouch();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(passed, 0);

    button->setVisible(false);
    game.tap(kOn);
    button->setVisible(true);
    button->setEnable(false);
    game.tap(kOn);
    EXPECT_EQ(clicks, 1);
    // The hidden and the disabled button let one tap each through.
    EXPECT_EQ(passed, 2);

    // This one does not swallow, so one press both clicks and passes, and it swells instead of
    // turning grey.
    const auto swelling = add(kOff, false, false);
    game.down(kOff);
    EXPECT_FLOAT_EQ(swelling->scale(), 1.1f);
    game.up();
    EXPECT_FLOAT_EQ(swelling->scale(), 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(passed, 3);
}
