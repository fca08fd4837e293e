/*
 * Sends touches through a running stage and checks who hears them, in which order, and how
 * controls react. Recording listeners write their label and phase into a shared journal, which a
 * test empties with take() after each step. Buttons and menus go through one common check, while
 * the scroll view is judged by its position and offset.
 */
#include "tests/engine/HookRecorder.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOnControl{100, 100};
constexpr Vec2 kElsewhere{500, 500};

class Touches : public StageTest {
protected:
    Ref<Node> listening(Node& parent, const char* name, int zOrder, bool swallows = false)
    {
        auto node = parent.addChild(create<Node>(), zOrder);
        node->listenToTouches(touchRecorder(name, journal, swallows));
        return node;
    }

    /// For a white control at kOnControl that notes "tapped".
    void expectBehavesAsAButton(const Ref<Node>& control, const std::function<void(bool)>& setEnabled)
    {
        // Lies beneath the control and shows which touches get past it.
        stage->listenToTouches(touchRecorder("below", journal));
        const auto holder = stage->addChild(create<Node>());
        holder->addChild(control);

        game.down(kOnControl);
        EXPECT_LT(pixelAt(kOnControl).r, 230);
        game.up();
        EXPECT_THAT(pixelAt(kOnControl), IsColor(kWhite));
        // The listener below heard nothing, so the control keeps the touches it accepts to itself.
        EXPECT_THAT(journal.take(), ElementsAre("tapped"));

        // A touch released away from the control is no tap, and it is not handed to the listener
        // below either.
        game.drag(kOnControl, kElsewhere, 0.1s);
        EXPECT_THAT(journal.take(), IsEmpty());

        // Hides the holder rather than the control, so the control has to heed its ancestors.
        const std::function<void(bool)> setVisible = [&](bool visible) { holder->setVisible(visible); };
        for (const auto& setUsable : {setEnabled, setVisible}) {
            // The control becomes unusable while pressed, so this release must not count as a tap.
            // The tap after it passes through, and its two phases are the only entries.
            game.down(kOnControl);
            setUsable(false);
            game.up();
            game.tap(kOnControl);
            EXPECT_THAT(journal.take(), ElementsAre("below began", "below ended"));
            setUsable(true);
        }
    }

    Journal journal;
};

TEST_F(Touches, ReachTheTopmostFirstAndFixedPrioritiesLast)
{
    // Registered before priority 1, to show that the number decides and not the order of
    // registration.
    const auto second = input().listenAtFixedPriority(*stage, 2, touchRecorder("fixed 2", journal));
    const auto first = input().listenAtFixedPriority(*stage, 1, touchRecorder("fixed 1", journal));
    listening(*stage, "top", 1);
    const auto parent = listening(*stage, "parent", 0);
    listening(*parent, "behind", -1);
    listening(*stage, "later", 0);
    game.down(kElsewhere);
    // The higher z-order comes first, then the later of two equals. A child with a negative
    // z-order lies behind its parent and hears after it.
    EXPECT_THAT(journal.take(), ElementsAre("top began", "later began", "parent began", "behind began",
                                            "fixed 1 began", "fixed 2 began"));
    game.up();
    journal.take();

    listening(*stage, "swallower", 0, true);
    game.tap(kElsewhere);
    // "swallower" is the newest node at z-order 0, so "top" still hears first. The nodes beneath
    // and the fixed listeners get neither phase.
    EXPECT_THAT(journal.take(), ElementsAre("top began", "swallower began", "top ended", "swallower ended"));
}

TEST_F(Touches, AHandlerMayCancelTheTouchThatItIsHearing)
{
    listening(*stage, "below", 0);
    const auto top = stage->addChild(create<Node>())->listenToTouches(touchRecorder("top", journal));
    // Cancelling from within the first move ends the touch for both listeners. "below" hears no
    // move, and the rest of the drag goes unheard.
    top->moved = [](const Touch&) { input().cancelTouch(); };
    game.drag(kOnControl, kElsewhere, 0.1s);
    EXPECT_THAT(journal.take(), ElementsAre("top began", "below began", "top cancelled", "below cancelled"));

    // Here the touch is cancelled before its listener has claimed it. That listener is still told,
    // but "below" never learns of the touch.
    top->began = [](const Touch&) { return input().cancelTouch(), true; };
    game.tap(kElsewhere);
    EXPECT_THAT(journal.take(), ElementsAre("top cancelled"));
}

TEST_F(Touches, WorkAButton)
{
    // The callback gets other phases too, so the check has to pick out the end.
    const auto button = create<Button>(plainPicture(40, 40, kWhite), [&](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            journal.note("tapped");
    });
    button->setPosition(kOnControl);
    expectBehavesAsAButton(button, [&](bool enabled) { button->setEnabled(enabled); });
}

TEST_F(Touches, WorkAMenu)
{
    const auto menu = create<Menu>();
    const auto item = menu->addChild(create<MenuItem>(makeSprite(plainPicture(40, 40, kWhite)), nullptr,
                                                      [&](MenuItem&) { journal.note("tapped"); }));
    item->setPosition(kOnControl);
    expectBehavesAsAButton(menu, [&](bool enabled) { item->setEnabled(enabled); });
}

TEST_F(Touches, DragAScrollViewWithoutHaltingItsOwnEntrance)
{
    const auto content = create<Node>();
    // Content 1000 high in a window of 200 can scroll between offsets -800 and 0.
    content->setContentSize({100, 1000});
    const auto list = stage->addChild(create<ScrollView>(Size{100, 200}, content));
    list->listenToTouches({.began = [&](const Touch& touch) { return list->dragBegan(touch), true; },
                           .moved = [&](const Touch& touch) { list->dragMoved(touch); },
                           .ended = [&](const Touch&) { list->dragEnded(); }});
    // The drag must stop the scrolling but not this movement, although both are under way when it
    // begins.
    list->run(moveTo(1, {300, 0}));
    list->scrollTo({0, -800}, 5);

    game.drag({50, 190}, {50, 90}, 0.2s);
    game.wait(5s);
    EXPECT_THAT(list->position(), IsNear({300, 0}));
    // The finger accounts for about 100, so passing -150 shows the coasting. Had scrollTo() gone
    // on, the offset would have reached -800 by now.
    EXPECT_THAT(list->contentOffset().y, testing::AllOf(testing::Lt(-150), testing::Gt(-400))) << "it coasts";

    // The list has arrived at x = 300, hence the new place. Even from -400, moving up by 620 goes
    // past the limit of 0.
    game.drag({350, 10}, {350, 630}, 0.3s);
    EXPECT_GT(list->contentOffset().y, 0);
    game.wait(2s);
    EXPECT_THAT(list->contentOffset(), IsNear({0, 0})) << "it springs back";
}

} // namespace
