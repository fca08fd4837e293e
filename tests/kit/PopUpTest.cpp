/*
 * Opens dialogs, a bare pop-up layer and the lock notice over a stage that counts touches, and
 * checks what they answer, what they block and when they go away. Answers come back through the
 * two click methods as text with the purpose's number. A dialog closes before it answers, so the
 * tests wait 0.2 s between a tap on a button and the check.
 */
#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/kit/PopDialogLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kYes = "images/dialog/popup_btn_yes.png";
constexpr const char* kNo = "images/dialog/popup_btn_no.png";
constexpr const char* kOk = "images/dialog/popup_btn_ok.png";
constexpr const char* kLockNotice = "images/gift/popup.png";

/// A screen that notes its dialogs' answers, and counts the touches that get through to it.
class PopUp : public StageTest, public DialogCallback {
protected:
    PopUp()
    {
        // Claims the touch as well as counting it, since the result is greater than zero from the
        // first touch on.
        stage->listenToTouches({.began = [this](const Touch&) { return ++touchesBelow > 0; }});
    }

    void onNegativeClick(DialogPurpose purpose) override
    {
        answers.push_back(format("no %d", static_cast<int>(purpose)));
    }
    void onPositiveClick(DialogPurpose purpose) override
    {
        answers.push_back(format("yes %d", static_cast<int>(purpose)));
    }

    std::vector<std::string> answers;
    int touchesBelow = 0;
};

TEST_F(PopUp, ADialogBlocksTheScreenAndGivesOnlyTheFirstAnswer)
{
    Dialog::open(*stage, "Sure?", DialogPurpose::Discard, this);
    // Noted while the dialog is open, because the same spot is tapped again once the button has
    // gone.
    const Vec2 no = boxOf(kNo).centre();
    EXPECT_LT(no.x, boxOf(kYes).x);
    // One tap beside the window and one on its text; neither may reach the stage.
    game.tap({5, 5});
    game.tap(boxOf("Sure?").centre());

    tapOn(kYes);
    // The first answer is already on its way, so this one must be dropped.
    game.tap(no);
    EXPECT_THAT(answers, IsEmpty()) << "it closes first";
    game.wait(0.2s);
    EXPECT_THAT(answers, ElementsAre("yes 102"));
    EXPECT_EQ(touchesBelow, 0);
    // With the dialog gone, the same place belongs to the stage again.
    game.tap(no);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(PopUp, NoAndOkAnswerAlikeAndNobodyNeedListen)
{
    Dialog::open(*stage, "Sure?", DialogPurpose::BackKey, this);
    answerDialog(false);

    Dialog::open(*stage, "Saved!", DialogPurpose::Notice, this, DialogButtonMode::Ok);
    EXPECT_FALSE(game.shows(kYes) || game.shows(kNo));
    // The single button answers through onNegativeClick(), hence "no 100" below.
    tapOn(kOk);
    game.wait(0.2s);

    // Without a listener the dialog must still close, which the empty stage confirms.
    Dialog::open(*stage, "Sure?", DialogPurpose::BackKey, nullptr);
    answerDialog(true);
    EXPECT_THAT(answers, ElementsAre("no 103", "no 100"));
    EXPECT_THAT(stage->children(), IsEmpty());
}

TEST_F(PopUp, ADialogCanBeGivenATitleAndButtonTextsAndHandsBackAnyPurpose)
{
    const auto dialog =
        create<Dialog>(Size{440, 300}, static_cast<DialogPurpose>(7), DialogButtonMode::NoAndYes);
    dialog->setCallback(this);
    stage->addChild(dialog, 9999);
    dialog->setContentText("Sure?");
    // Lets the dialog be drawn without a title first, so that the text's height can be compared.
    game.frame();
    const float untitled = boxOf("Sure?").centre().y;

    dialog->setTitleText("Title");
    dialog->setPositiveBtnText("Yes");
    dialog->setNegativeBtnText("No");
    dialog->setFuncType(DialogFuncType{5});
    EXPECT_EQ(dialog->getFuncType(), 5);
    game.frame();
    EXPECT_LT(boxOf("Sure?").centre().y, untitled) << "the text makes room for the title";
    EXPECT_GT(boxOf("Title").centre().y, boxOf("Sure?").centre().y);
    EXPECT_THAT(boxOf("Yes").centre(), IsNear(boxOf(kYes).centre()));
    EXPECT_THAT(boxOf("No").centre(), IsNear(boxOf(kNo).centre()));

    // The caption is centred on its button, so tapping the text presses the button.
    tapOn("No");
    game.wait(0.2s);
    EXPECT_THAT(answers, ElementsAre("no 7"));
    EXPECT_TRUE(logged("dismiss -> 5"));
}

TEST_F(PopUp, ALayerTakesOnlyTheTouchesThatItIsSeenUnder)
{
    using enum XSPopLayer::TouchEventType;
    std::vector<XSPopLayer::TouchEventType> heard;
    int detailed = 0;
    const auto holder = stage->addChild(create<Node>());
    const auto leftHalf = holder->addChild(create<XSPopLayer>(kPopUpDim));
    // Centred on the left edge, the layer covers x = 100 but not x = 700.
    leftHalf->setPosition({0, 320});
    leftHalf->setListener([&](XSPopLayer&, auto type) { heard.push_back(type); });
    leftHalf->setDetailedListener([&](XSPopLayer&, auto, const Touch&) { ++detailed; });

    game.down({100, 100});
    // Leaves the layer, but a touch that began on it stays with it until the release.
    game.move({700, 100});
    game.up();
    game.down({100, 100});
    input().cancelTouch();
    EXPECT_EQ(touchesBelow, 0);

    game.tap({700, 100});
    // Hides the parent and not the layer itself; the layer must let touches through all the same.
    holder->setVisible(false);
    game.tap({100, 100});
    game.wait(4s);
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_THAT(heard, ElementsAre(BEGAN, MOVED, ENDED, BEGAN, CANCELLED));
    // The five events above and the press at x = 700, which the plain listener does not get. The
    // tap under the hidden parent adds nothing.
    EXPECT_EQ(detailed, 6) << "the press beside it as well";
}

TEST_F(PopUp, TheLockNoticeClosesOnceByItselfOrAtATap)
{
    int closed = 0;
    PopDialogLayer::showOver(*stage, [&] { ++closed; });
    game.wait(2.9s);
    EXPECT_TRUE(game.shows(kLockNotice));
    game.down({900, 600});
    // Now 3.1 s have passed, and the notice has gone while the finger is still down. The release
    // that follows must not close it a second time.
    game.wait(0.2s);
    EXPECT_FALSE(game.shows(kLockNotice));
    game.up();
    EXPECT_EQ(closed, 1) << "though a finger was on it";

    PopDialogLayer::showOver(*stage, [&] { ++closed; });
    game.tap({900, 600});
    EXPECT_FALSE(game.shows(kLockNotice));
    // Goes beyond the time at which the notice would have closed by itself, so a leftover timer
    // would count a third closing.
    game.wait(4s);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(touchesBelow, 0);
}

} // namespace
