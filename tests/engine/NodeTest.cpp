/*
 * Checks the scene graph: coordinates, the hooks a node hears as it joins or leaves the stage, and
 * removal from inside a node's own callbacks. Geometry is compared with points worked out by hand.
 * For the hooks, recorder nodes write into one journal, and each take() must yield exactly the
 * entries made since the one before. Removal is judged by a count of calls and by the number of
 * nodes still alive.
 */
#include "tests/engine/HookRecorder.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Nodes = StageTest;

TEST_F(Nodes, CountFromTheirParentsCornerAndTurnClockwise)
{
    const auto parent = stage->addChild(makeSprite(plainPicture(100, 40, kWhite)));
    parent->setPosition({200, 100});
    const auto child = parent->addChild(create<Node>());
    child->setPosition({100, 20});
    // The parent is placed by its centre, so its corner is at (150, 80), and the child's (100, 20)
    // counts from there.
    EXPECT_THAT(child->toWorld({0, 0}), IsNear({250, 100}));

    parent->setRotation(90);
    parent->setScale(2);
    // The child sits 50 to the right of the parent's centre; doubled and turned a quarter
    // clockwise, that becomes 100 straight down.
    EXPECT_THAT(child->toWorld({0, 0}), IsNear({200, 0}));
    EXPECT_THAT(parent->toLocal({200, 0}), IsNear({100, 20}));
    EXPECT_TRUE(parent->containsWorldPoint({200, 190}));
    EXPECT_FALSE(parent->containsWorldPoint({290, 100}));
    EXPECT_EQ(parent->childByTag(-1), child);

    parent->setPicture(plainPicture(30, 50, kWhite));
    EXPECT_EQ(parent->contentSize(), (Size{30, 50}));
}

TEST_F(Nodes, LayersStandOnTheirCornerAndScaleAboutTheirCentre)
{
    for (const Ref<Layer>& layer :
         std::vector<Ref<Layer>>{create<Layer>(), create<Menu>(), create<Scene>()}) {
        layer->setPosition({10, 20});
        EXPECT_EQ(layer->boundingBox(), (Rect{10, 20, 960, 640}));
        layer->setScale(0.5f);
        // Halving keeps the centre at (490, 340), so the corner moves to (490 - 240, 340 - 160).
        EXPECT_EQ(layer->boundingBox(), (Rect{250, 180, 480, 320}));
        layer->setIgnoresAnchorForPosition(false);
        EXPECT_THAT(layer->boundingBox().centre(), IsNear({10, 20}));
    }
}

TEST_F(Nodes, HearEachHookOnceWhateverTheHooksDo)
{
    Journal journal;
    const auto node = create<HookRecorder<Node>>("node", journal);
    stage->addChild(node);
    EXPECT_THAT(journal.take(), ElementsAre("node enters", "node is ready"));

    const auto shelter = stage->addChild(create<Node>());
    node->afterLeaving = [&] { shelter->addChild(node); };
    node->removeFromParent();
    EXPECT_THAT(journal.take(), ElementsAre("node leaves", "node enters", "node is ready"));
    EXPECT_EQ(node->parent(), shelter.get());

    const auto family = create<Node>();
    const auto first = family->addChild(create<HookRecorder<Node>>("first", journal));
    const auto second = family->addChild(create<HookRecorder<Node>>("second", journal));
    // This changes the family's children while they are being told that they have entered. The
    // second must hear nothing, and the third must hear each hook once, though both addChild() and
    // the walk over the children could reach it.
    first->afterEntering = [&] {
        second->removeFromParent();
        family->addChild(create<HookRecorder<Node>>("third", journal));
    };
    stage->addChild(family);
    EXPECT_THAT(journal.take(),
                ElementsAre("first enters", "third enters", "first is ready", "third is ready"));
}

TEST_F(Nodes, MayBeRemovedByAnyOfTheirOwnCallbacks)
{
    struct Doomed : Layer {
        int* calls = nullptr;

        void removeEverything()
        {
            director().runningScene()->removeAllChildren();
            ++*calls; // Reads the node after its last owner has let go.
        }
    };
    const std::vector<std::function<void(Doomed&)>> ways{
        [](Doomed& node) { node.run(forever(call([&node] { node.removeEverything(); }))); },
        [](Doomed& node) { node.schedule(&Doomed::removeEverything, 0.001f); },
        [](Doomed& node) { node.listenToKeys([&node](KeyCode) { node.removeEverything(); }); },
        [](Doomed& node) {
            node.listenToTouches({.began = [&node](const Touch&) { return node.removeEverything(), true; },
                                  .ended = [&node](const Touch&) { node.removeEverything(); }});
        },
    };
    const int nodesBefore = Census<Node>::alive();
    for (const auto& arm : ways) {
        int calls = 0;
        for (int twin = 0; twin < 2; ++twin) {
            // From the next statement on only the tree owns the node, so removeEverything() drops
            // its last owner while its callback is still running.
            Doomed& node = *stage->addChild(create<Node>())->addChild(create<Doomed>());
            node.calls = &calls;
            arm(node);
        }
        game.tap({1, 1});
        game.back();
        // The first twin to be called takes the other with it, and a touch whose node went in
        // began brings no ended.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Census<Node>::alive(), nodesBefore);
    }
}

} // namespace
