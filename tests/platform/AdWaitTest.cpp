/*
 * Checks the wait that covers the game between a request for a full-screen ad and the callback
 * that follows it. A test asks through afterAd(), has the Java side send lines such as "failed 0
 * 1", and reads the outcome from the cover picture and from done, which counts callbacks. The last
 * number of a report is the kind of ad, 0 for an interstitial and 1 for a cross-promotion; a
 * failure puts its error before that. Requests and reports take effect on a later frame, so
 * askAndWait() and report() run the game before anything is looked at.
 */
#include "Classes/Depends/platform/AdBreak.h"
#include "Classes/Depends/platform/AdsLoadingLayer.h"
#include "Classes/GameBaseScene.h"
#include "tests/platform/PlatformTest.h"

using namespace engine;

namespace {

class AdWait : public ScriptedJavaTest {
protected:
    void ask(FullScreenAd kind = FullScreenAd::Interstitial)
    {
        // Starts the count afresh, so that closed() speaks of the latest request alone.
        done = 0;
        afterAd(kind, [this] { ++done; });
    }

    /// Has the Java side report, and gives the game a moment to act on it.
    void report(const std::string& what)
    {
        tell(what);
        game.wait(0.1s);
    }

    void askAndWait(FullScreenAd kind = FullScreenAd::Interstitial)
    {
        ask(kind);
        game.frame();
        ASSERT_TRUE(waiting());
    }

    bool covered() const { return game.shows("images/loading/loading_1136x768(1).jpg"); }
    bool waiting() const { return covered() && done == 0; }
    // A callback that ran twice gives done == 2 and fails here. With the cover gone and no
    // callback run, both this and waiting() are false.
    bool closed() const { return !covered() && done == 1; }

    int done = 0;
};

TEST_F(AdWait, ClosesWhenTheAdIsDismissedHoweverLongThatTakes)
{
    tell("ready");
    askAndWait(FullScreenAd::CrossPromotion);
    report("shown 1");
    // Far beyond the five seconds of silence after which a wait gives up: the report that the ad
    // is shown has ended that limit.
    game.wait(60s);
    EXPECT_TRUE(waiting());
    report("dismissed 1");
    EXPECT_TRUE(closed());
    EXPECT_EQ(takeCalls(), "showCrosspromo");

    askAndWait();
    // All three arrive together, and the second dismissal must not run the callback again.
    tell("shown 0");
    tell("dismissed 0");
    report("dismissed 0");
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, ClosesOnAFailureOfItsOwnKindOfAd)
{
    askAndWait();
    // Each of these is about kind 1, while the wait is for kind 0.
    for (const char* other : {"failed 0 1", "loaded 1", "shown 1", "dismissed 1"})
        report(other);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(takeCalls(), "showInterstitial");
    report("failed 1 0");
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, ShowsAnAdThatLoadsLate)
{
    askAndWait(FullScreenAd::CrossPromotion);
    tell("ready");
    report("loaded 1");
    // The first call was refused, as nothing was ready; the late load of the same kind makes the
    // wait ask again.
    EXPECT_EQ(takeCalls(), "showCrosspromo showCrosspromo");
    report("shown 1");
    report("dismissed 1");
    EXPECT_TRUE(closed());

    askAndWait();
    report("loaded 0");
    EXPECT_EQ(takeCalls(), "showInterstitial") << "an ad that was ready is not shown twice";
}

TEST_F(AdWait, SwallowsTouchesAndGivesUpAfterFiveSecondsOfSilence)
{
    int touches = 0;
    // Counts the touches that get past the cover: the tap during the wait adds none, the one after
    // it makes 1.
    stage->listenToTouches({.began = [&](const Touch&) { return ++touches > 0; }});
    askAndWait();
    game.tap({480, 320});
    game.wait(3.9s);
    EXPECT_TRUE(waiting());
    game.wait(1.1s);
    EXPECT_TRUE(closed());
    game.tap({480, 320});
    EXPECT_EQ(touches, 1);
}

TEST_F(AdWait, AClockThatIsPutBackDoesNotProlongIt)
{
    askAndWait();
    setClock([this] { return std::chrono::duration_cast<std::chrono::microseconds>(game.elapsed()); });
    report("failed 0 0");
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, ADismissalWakesAStepThatTheAdHasFrozen)
{
    stage->addChild(create<GameBaseScene>());
    askAndWait();
    report("shown 0");
    EXPECT_FALSE(director().isAnimating());
    game.wait(10s);
    report("dismissed 0");
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, GoesOnAtOnceWhileAnotherAdCoversTheGame)
{
    // The ad is on the screen before the request, so the callback runs without a call to Java.
    report("shown 0");
    ask();
    game.wait(0.1s);
    EXPECT_TRUE(closed());
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(AdWait, ASecondRequestTakesOverTheLayer)
{
    const auto parent = stage->addChild(create<Node>());
    AdLoadingLayerBase::showLoading<AdsLoadingLayer>(false, parent.get(), 7);
    // The request reuses the layer that is there, with its parent and its z-order of 7, and makes
    // it wait for kind 1.
    askAndWait(FullScreenAd::CrossPromotion);
    ASSERT_EQ(parent->children().size(), 1U);
    EXPECT_EQ(parent->children()[0]->zOrder(), 7);
    report("failed 0 0");
    EXPECT_TRUE(waiting());
    report("failed 0 1");
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, TheCallbackMayStartAnotherWait)
{
    // ask() sets done back to 0 while the first wait is closing, so the 1 at the end belongs to
    // the second callback.
    afterAd(FullScreenAd::CrossPromotion, [this] { ask(); });
    game.frame();
    report("failed 0 1");
    EXPECT_TRUE(waiting());
    report("failed 0 0");
    EXPECT_TRUE(closed());
}

TEST_F(AdWait, ComingBackFromTheBackgroundAsksForAnInterstitial)
{
    game.background();
    game.foreground();
    EXPECT_TRUE(covered());
    EXPECT_EQ(takeCalls(), "showInterstitial");
}

TEST_F(AdWait, SurvivesAnythingAtAnyMoment)
{
    struct Upset {
        const char* name;
        bool dropsCallback;
        std::function<void()> happen;
    };
    const Upset upsets[] = {
        {"background", false,
         [&] {
             game.background();
             game.wait(10s);
             game.foreground();
         }},
        {"second request", false, [] { AdLoadingLayerBase::showLoading<AdsLoadingLayer>(false); }},
        {"replace", true, [] { director().replaceScene(create<Scene>()); }},
        {"fade", true,
         [] {
             director().replaceScene(create<Scene>(), Fade{0.5f, kWhite});
         }},
        {"push", true,
         [] {
             director().pushScene(create<Scene>(), Fade{0.5f, kWhite});
         }},
    };
    for (const Upset& upset : upsets) {
        // From before the layer is there to after it has gone.
        for (int moment = 0; moment <= 5; ++moment) {
            SCOPED_TRACE(format("%s after %d frames", upset.name, moment));
            ask(FullScreenAd::CrossPromotion);
            for (int frame = 0; frame < moment; ++frame) {
                // Moments 3 to 5 get the failure. Moments 0 to 2 stop short of it, so there the
                // wait has to end by itself within the 6 s below.
                if (frame == 2)
                    tell("failed 0 1");
                game.frame();
            }
            upset.happen();
            director().applySceneChanges();
            game.wait(6s);
            EXPECT_FALSE(covered());
            // Where the scene goes, the callback may have run before that or been dropped, so 0
            // and 1 both pass; elsewhere it must have run once.
            EXPECT_THAT(done, testing::AnyOf(1, upset.dropsCallback ? 0 : 1));

            // The next wait works, and runs no callback that was left over.
            done = 0;
            AdLoadingLayerBase::showLoading<AdsLoadingLayer>(false);
            game.frame();
            EXPECT_TRUE(covered());
            report("failed 0 0");
            EXPECT_FALSE(covered());
            // Takes away what was pushed, so that rounds do not stack up; the scene that returns
            // must not bring back a cover.
            director().popToRootScene();
            game.wait(0.1s);
            EXPECT_FALSE(covered());
            EXPECT_EQ(done, 0);
        }
    }
}

TEST_F(AdWait, DropsItsCallbackWhenItsSceneGoes)
{
    askAndWait();
    director().replaceScene(create<Scene>());
    game.frame();
    report("failed 0 0");
    game.wait(6s);
    EXPECT_EQ(done, 0);
}

} // namespace
