/*
 * Checks how an item that can be dragged answers touches: where it can be grasped, how it is
 * raised while held, when its frame hides and what its close button does. The fixture puts items
 * on a stage, and the tests move game time by waits and drags. An item at kHome has its frame's
 * corners 100 points from its centre both ways, and the touch points are worked out from that.
 */
#include "Classes/Depends/utils/FillMaterialModel.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kHandle = "controlTip_magnify.png";
constexpr Vec2 kHome{480, 320};

/// An item whose 200-point frame spans x 380 to 580 and y 220 to 420.
class Item : public StageTest {
protected:
    engine::Ref<FillMaterialModel> place(Vec2 position = kHome)
    {
        auto item = stage->addChild(create<FillMaterialModel>(plainPicture(100, 100, {255, 0, 0})));
        item->setPosition(position);
        return item;
    }
};

} // namespace

TEST_F(Item, ClaimsTouchesNearItsFrameAndLiftsWhileInHand)
{
    const auto item = place();
    const auto other = place({480, 100});
    struct Case {
        float left;
        bool moves;
    };
    // The frame's left edge is at 380. A touch 30 points outside is ignored, while one 20 points
    // outside still takes hold.
    for (const Case touch : {Case{380 - 30, false}, Case{380 - 20, true}}) {
        const Vec2 before = item->position();
        game.drag({touch.left, 320}, {touch.left, 340}, 0.1s);
        EXPECT_EQ(item->position() != before, touch.moves) << touch.left;
    }

    const int zOrder = item->zOrder();
    game.down(item->position());
    // The item in hand is raised by 50. After the other one has been tapped, both must be back at
    // the common order, so the raises do not add up.
    EXPECT_EQ(item->zOrder(), zOrder + 50);
    game.up();
    game.tap(other->position());
    EXPECT_EQ(item->zOrder(), zOrder);
    EXPECT_EQ(other->zOrder(), zOrder);

    item->setEnable(false);
    const Vec2 before = item->position();
    game.drag(before, before + Vec2(50, 0), 0.1s);
    EXPECT_THAT(item->position(), IsNear(before));
}

TEST_F(Item, HidesItsFrameASecondAfterTheFingerLifts)
{
    const auto item = place();
    // The second counts from the item's creation here: the frame still shows after 0.9 seconds and
    // is gone after 1.1.
    game.wait(0.9s);
    EXPECT_TRUE(game.shows(kHandle));
    game.wait(0.2s);
    EXPECT_FALSE(game.shows(kHandle));

    game.down(kHome);
    // Holds for longer than the frame's second, to show that the time runs from the release.
    game.wait(2s);
    EXPECT_TRUE(game.shows(kHandle)) << "not while it is held";
    game.up();
    game.wait(0.9s);
    EXPECT_TRUE(game.shows(kHandle));
    game.wait(0.2s);
    EXPECT_FALSE(game.shows(kHandle));

    // A close button that is taken away deletes nothing and says nothing.
    item->setNotDeleteSelf();
    game.tap(kHome);
    // Empties the list of sounds, so that the check below hears the corner tap alone.
    game.takeSounds();
    // The frame's upper left corner, at 480 - 100 and 320 + 100.
    game.tap({380, 420});
    EXPECT_TRUE(item->parent());
    EXPECT_THAT(game.takeSounds(), IsEmpty());
}
