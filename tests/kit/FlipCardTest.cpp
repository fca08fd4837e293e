/*
 * Turns a two-sided card by tap and by call, and checks its picture, its sound, its report and
 * whether it can be tapped again. A tap enters through the scripted game and also reaches the
 * counting stage below; when the turn is done, the card calls onSpriteDidClicked(), which notes
 * the side then showing. Turning takes time, so the tests wait before they look.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/TouchSprite.h"

#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOnCard{300, 300};

/// A card of 80 x 100 at (300, 300), over a stage that counts the touches it hears.
class FlipCard : public StageTest, public TouchSpriteDelegate {
protected:
    FlipCard()
    {
        stage->listenToTouches({.began = [this](const Touch&) { return ++touchesBelow > 0; }});
        card->setPosition(kOnCard);
        card->setDelegate(this);
        stage->addChild(card);
        // Empties the list of sounds, so that a test finds just those of its own taps.
        game.takeSounds();
    }

    void onSpriteDidClicked(TouchSprite& clicked) override
    {
        // Judges by the picture at the time of the call, so turning a card back to its face is
        // reported as "still face down".
        reports.push_back(clicked.pictureName() == back ? "turned" : "still face down");
    }

    // Both pictures must be declared before the card, because members are initialised in the order
    // of declaration and the card is made from them.
    std::string face = plainPicture(80, 100, kWhite);
    std::string back = plainPicture(80, 100, {0, 0, 255});
    Ref<TouchSprite> card = create<TouchSprite>(face, back);
    std::vector<std::string> reports;
    int touchesBelow = 0;
};

/// A kind of card that also hears the rest of the touches that it claims.
class ListeningCard : public TouchSprite {
public:
    std::vector<std::string> heard;

protected:
    void touchMoved(const Touch&) override { heard.emplace_back("moved"); }
    void touchEnded(const Touch&) override { heard.emplace_back("ended"); }
};

TEST_F(FlipCard, AKindOfCardHearsTheRestOfItsTouchAndACancelAsAnEnd)
{
    // Lies 300 to the right of the fixture's card, so the two do not share a touch.
    const Vec2 onIt{600, 300};
    const auto listening = stage->addChild(at(create<ListeningCard>(face, back), onIt));
    game.down(onIt);
    game.move(onIt + Vec2(20, 0));
    game.up();
    game.wait(0.8s);
    // A card that has been turned by a tap takes no more touches until it is switched on again.
    listening->setTouchEnable(true);
    game.down(onIt);
    // The second touch has no move, so it adds just one "ended".
    input().cancelTouch();
    EXPECT_THAT(listening->heard, ElementsAre("moved", "ended", "ended"));
}

TEST_F(FlipCard, ATapTurnsItWithASoundAndReportsOnceTheTurnIsDone)
{
    // Misses the card by 200 but still counts on the stage, as does the tap that hits.
    game.tap({500, 300});
    game.tap(kOnCard);
    EXPECT_EQ(touchesBelow, 2) << "it lets every touch through";
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/tap_card.mp3"));
    // At 0.6 s the other side is already showing while the report is still due; it has come by
    // 0.75 s.
    game.wait(0.6s);
    EXPECT_EQ(card->pictureName(), back);
    EXPECT_THAT(reports, IsEmpty());
    game.wait(0.15s);
    EXPECT_THAT(reports, ElementsAre("turned"));

    game.tap(kOnCard);
    game.wait(1s);
    EXPECT_THAT(reports, ElementsAre("turned")) << "a face-up card takes no tap";
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_EQ(card->getNormalImageName(), face);
    EXPECT_EQ(card->getTurnOverImageName(), back);
}

TEST_F(FlipCard, TurningItOverMakesNoSoundNorReportAndLetsItBeTappedAgain)
{
    card->turnOver();
    // Falls within the turn and must be ignored, or there would be a sound.
    game.tap(kOnCard);
    game.wait(0.8s);
    EXPECT_EQ(card->pictureName(), back);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());

    game.tap(kOnCard);
    game.wait(0.8s);
    EXPECT_EQ(card->pictureName(), face);
    EXPECT_THAT(reports, ElementsAre("still face down"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/tap_card.mp3"));

    card->setTouchEnable(false);
    game.tap(kOnCard);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    const std::string green = plainPicture(80, 100, {0, 255, 0});
    // Changed while the face is showing, so the new picture appears at the next turn.
    card->setTurnOverImageName(green);
    card->enableTouch();
    game.tap(kOnCard);
    game.wait(0.8s);
    EXPECT_EQ(card->pictureName(), green);
}

} // namespace
