#include "Classes/Depends/kit/TimeStamp.h"
#include "Classes/Depends/platform/ExtensionFunc.h"
#include "Classes/Depends/platform/WMSystemFunction.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "jni/utils/SystemFunctionManager.h"
#include "jni/utils/ZR_JNI_Helper.h"
#include "tests/platform/PlatformTest.h"

using namespace engine;
using namespace testing;

namespace {

/// Writes down, in order, what the delegate and the event listeners hear.
class AdListener final : public ZRAdsDelegate {
public:
    AdListener()
    {
        ZRAds().setAdsDelegate(this);
        for (const char* name :
             {kAdNotifyBannerLoadSuccessful, kAdNotifyBannerLoadFailed, kAdNotifyBannerClicked,
              kAdNotifyInterstitialLoadSuccessful, kAdNotifyInterstitialLoadFailed,
              kAdNotifyInterstitialShown, kAdNotifyInterstitialDismissed}) {
            subscriptions_.push_back(events().subscribe(name, [this](const Event& event) {
                // The pointer form of any_cast gives null for an event without such data, so a
                // banner event is written down by its name alone and a full-screen one as its name
                // and kind, such as "kAdNotifyInterstitialShown 0".
                const auto* data = std::any_cast<AdEventData>(&event.data);
                heard.push_back(event.name + (data ? format(" %d", data->at("adType")) : ""));
            }));
        }
    }
    // The delegate is a bare pointer to this object, so it must be withdrawn before the object
    // goes.
    ~AdListener() { ZRAds().setAdsDelegate(nullptr); }

    void onBannerLoadSuccessfully() override { heard.emplace_back("bannerLoaded"); }
    void onBannerLoadFailed(int error) override { heard.push_back(format("bannerFailed %d", error)); }
    void onBannerClicked() override { heard.emplace_back("bannerClicked"); }
    void onInterstitialAdLoaded(int type) override { heard.push_back(format("loaded %d", type)); }
    void onInterstitialAdFailed(int error, int type) override
    {
        // The error comes first: "failed 7 1" is error 7 for kind 1.
        heard.push_back(format("failed %d %d", error, type));
    }
    void onInterstitialShown(int type) override { heard.push_back(format("shown %d", type)); }
    void onInterstitialDismissed(int type) override { heard.push_back(format("dismissed %d", type)); }

    std::vector<std::string> heard;

private:
    std::vector<Subscription> subscriptions_;
};

// Relies on the callback running before the call returns, since it writes to a local vector.
// Exactly one result is expected; with none, at() throws and the test fails.
bool saveToAlbum(const std::string& folder)
{
    std::vector<bool> results;
    WMSystemFunction().saveToAlbum(
        Image(8, 6), [&](bool saved) { results.push_back(saved); }, folder);
    EXPECT_EQ(results.size(), 1U);
    return results.at(0);
}

using Bridge = ScriptedJavaTest;

TEST_F(Bridge, EachOperationReachesItsJavaMethod)
{
    WMSystemFunction system;
    system.sendEmail("a", "b");
    system.sendEmailAndAssetPic("a", "b", "c");
    // The empty string must arrive as an empty argument. The emoji lies outside the 16-bit range,
    // where JNI's modified UTF-8 differs from the usual one, so a plain copy of the bytes would
    // garble it.
    system.sendEmailAndFilePic("", "süß 🌭", "/c");
    system.popAlertDialog("a");
    system.go2MarketDetail("a");
    EXPECT_EQ(takeCalls(),
              "sendMailByIntent(a,b) sendEmailAndAssetPic(a,b,c) sendEmailAndFilePic(,süß 🌭,/c) "
              "popAlertDialog(a) go2MarketDetail(a)");

    system.showMoreGame();
    system.rating();
    system.rateUs();
    system.contactUs();
    system.showBlurbix();
    system.endSession();
    system.showPrivacy();
    // Neither this nor showPrivacy() reaches Java, which is why the list below goes from
    // endSession straight to the manager's own toast. rating() and rateUs() both arrive as
    // "rating".
    system.makeToast("unseen");
    SystemFunctionManager::getInstance()->makeToast("a");
    EXPECT_EQ(takeCalls(), "showMoreGame rating rating contactUs blurbix endSession makeToast(a)");

    ZRAds ads;
    ads.preloadInterstitial();
    ads.preloadCrosspromo();
    ads.preloadAllInterstitial();
    // The call is made even though no ad is ready; Java's answer is what turns the result to
    // false.
    EXPECT_FALSE(ads.showInterstitial());
    tell("ready");
    EXPECT_TRUE(ads.showCrosspromo());
    EXPECT_EQ(takeCalls(),
              "preloadInterstitial preloadCrosspromo preloadAllInterstitial showInterstitial showCrosspromo");

    EXPECT_FALSE(system.checkNetworkAvailable());
    EXPECT_EQ(ads.getBannerHeight(), 135);
    EXPECT_EQ(system.getSDCardPath(), "");
    tell("storage /home/zoë🌭");
    EXPECT_EQ(system.getSDCardPath(), "/home/zoë🌭");
    EXPECT_EQ(tell("leaks"), "0");
}

TEST_F(Bridge, ResumingBringsBackTheBannerThatWasLastAskedFor)
{
    // Resuming repeats the last request or removal. With no banner asked for yet, that is a
    // removal.
    ZRAds().resumeBannerAd();
    EXPECT_EQ(takeCalls(), "removeAds");

    ZRAds().requestAds();
    // A pause also sends removeAds but does not count as a wish, so the resume after it requests
    // again. The state outlives the ZRAds objects, as each line makes a new one.
    ZRAds().pauseBannerAd();
    ZRAds().resumeBannerAd();
    EXPECT_EQ(takeCalls(), "requestAds removeAds requestAds");

    ZRAds().removeAds();
    ZRAds().resumeBannerAd();
    EXPECT_EQ(takeCalls(), "removeAds removeAds");
}

TEST_F(Bridge, ReportsReachTheDelegateAndThenEveryoneOnTheGlThread)
{
    // What the Java side reports, and the event that comes of it. An event carries the kind of ad
    // but not the error, so "failed 7 1" ends in 1.
    const std::pair<const char*, const char*> reports[] = {
        {"bannerLoaded", "kAdNotifyBannerLoadSuccessful"},
        {"bannerFailed 4", "kAdNotifyBannerLoadFailed"},
        {"bannerClicked", "kAdNotifyBannerClicked"},
        {"loaded 1", "kAdNotifyInterstitialLoadSuccessful 1"},
        {"failed 7 1", "kAdNotifyInterstitialLoadFailed 1"},
        {"shown 0", "kAdNotifyInterstitialShown 0"},
        {"dismissed 0", "kAdNotifyInterstitialDismissed 0"},
    };
    for (const auto& [report, event] : reports) {
        AdListener listener;
        tell(report);
        EXPECT_THAT(listener.heard, IsEmpty());
        game.frame();
        // Without a delegate the second report still reaches the subscribers, so the list reads
        // report, event, event.
        ZRAds().setAdsDelegate(nullptr);
        tell(report);
        game.frame();
        EXPECT_THAT(listener.heard, ElementsAre(report, event, event));
    }
}

TEST_F(Bridge, AThrowingMethodCountsAsAFailedCall)
{
    // An ad and a storage path are there, so the failures below come from the exception and not
    // from a lack of either.
    tell("ready");
    tell("storage /pictures");
    tell("throw");
    WMSystemFunction system;
    system.sendEmailAndFilePic("a", "b", "c");
    EXPECT_TRUE(logged("IllegalStateException: out of order"));
    EXPECT_TRUE(logged("SystemFunctionManager::sendEmailAndFilePic() failed!"));
    EXPECT_EQ(system.getSDCardPath(), "");
    EXPECT_EQ(system.densityScale(), 0);
    EXPECT_FALSE(ZRAds().showInterstitial());
    // A throw must not leave references behind, and must be cleared, since JNI allows hardly any
    // call while an exception is pending.
    EXPECT_EQ(tell("leaks"), "0");
}

TEST_F(Bridge, WritesItsTracesAmongTheErrorsUnderItsOwnTag)
{
    testing::internal::CaptureStderr();
    WMSystemFunction().showBlurbix();
    // With its manager gone, the next call has to fail, which gives an error line to find beside
    // the trace.
    SystemFunctionManager::destroy();
    WMSystemFunction().refreshDCIM("/a.jpg");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, HasSubstr("[from jni] jni/utils/ZR_SystemFunction_Android doBlurbix\n"));
    EXPECT_THAT(written, HasSubstr("[from jni] SystemFunctionManager::refreshDCIM() failed!\n"));
}

TEST_F(Bridge, EndedManagersCallNothing)
{
    // Makes an ad available, so that the refusal below can only come from the ended manager.
    tell("ready");
    ZRAds().destroy();
    SystemFunctionManager::destroy();

    WMSystemFunction system;
    EXPECT_FALSE(ZRAds().showCrosspromo());
    // These are the fallbacks for when Java cannot be asked. The network counts as available here,
    // though the scripted side answers no when it is asked.
    EXPECT_TRUE(system.isTablet());
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_EQ(system.densityScale(), 0);
    EXPECT_EQ(system.getSDCardPath(), "");
    EXPECT_EQ(takeCalls(), "");
    EXPECT_TRUE(logged("ZRAds::showCrosspromo() failed!"));
}

TEST_F(Bridge, AnyThreadCanCallJavaEvenAfterTheHelperHasEnded)
{
    ZR_JNI_Helper::getInstance()->finalize();
    // The capture is evaluated on the thread that makes the lambda, so it holds that thread's
    // environment. A JNIEnv belongs to one thread: the new thread must get another, and the same
    // one when it asks again.
    std::jthread([glThreads = ZR_JNI_Helper::getJNIEnv()] {
        JNIEnv* own = ZR_JNI_Helper::getJNIEnv();
        EXPECT_THAT(own, AllOf(NotNull(), Ne(glThreads), Eq(ZR_JNI_Helper::getJNIEnv())));
        ZRAds().requestAds();
    }).join();
    EXPECT_EQ(takeCalls(), "requestAds");
}

TEST_F(Bridge, TheAlbumTellsTheTruthAndAlwaysRefreshesTheGallery)
{
    const std::string data = game.dataFolder();
    // Worked out before the pictures are saved, so the test relies on the stamp standing still
    // until the end.
    const std::string name = format("/%d.jpg", millisecondStamp());

    // Without a storage path, this folder would count from the root and so land in the data folder.
    EXPECT_FALSE(saveToAlbum(data.substr(1) + "/stray"));
    EXPECT_FALSE(std::filesystem::exists(data + "/stray"));

    tell("storage " + data);
    EXPECT_TRUE(saveToAlbum("Our Album"));
    // The two bytes are those that open a JPEG file.
    EXPECT_THAT(files().read(data + "/Our Album" + name), Optional(StartsWith("\xFF\xD8")));
    EXPECT_THAT(takeCalls(), EndsWith("refreshDCIM(" + data + "/Our Album" + name + ")"));

    // A plain file in the place of the album folder makes the save fail, yet the gallery must
    // still be told of the path.
    std::ofstream(data + "/blocked") << "a file";
    EXPECT_FALSE(saveToAlbum("blocked"));
    EXPECT_THAT(takeCalls(), EndsWith("refreshDCIM(" + data + "/blocked" + name + ")"));
}

class IncompleteJavaSide : public PlatformTest {
protected:
    IncompleteJavaSide() : PlatformTest("incomplete_host.jar") {}
};

// A missing method fails by itself, with a log line or an empty answer, while densityScale() still
// gets its 1 from Java. A failed call would give 0.
TEST_F(IncompleteJavaSide, OnlyWhatIsMissingFails)
{
    ZRAds().requestAds();
    EXPECT_TRUE(logged("ZRAds::requestAds() failed!"));
    EXPECT_EQ(ExtensionFunc().getMoregameUrl(), "");
    EXPECT_EQ(WMSystemFunction().densityScale(), 1);
}

using ScriptedDesktop = PlatformTest;

TEST_F(ScriptedDesktop, FailsAdsAtOnceAndKeepsToTheDataFolder)
{
    AdListener listener;
    EXPECT_FALSE(ZRAds().showCrosspromo());
    game.frame();
    EXPECT_THAT(listener.heard, Contains("failed 0 1"));

    EXPECT_TRUE(saveToAlbum("Album"));
    // The storage path is the Pictures folder within the data folder, so nothing lands among the
    // user's own pictures.
    const std::string photo = game.dataFolder() / format("Pictures/Album/%d.jpg", millisecondStamp());
    WMSystemFunction().sendEmailAndFilePic("", "Look!", photo);
    // The command is logged instead of run. The empty subject leaves out its option altogether.
    EXPECT_TRUE(logged("would run: xdg-email --utf8 --body Look! --attach " + photo));
}

/// A home folder with stand-ins for the desktop's programs. Each writes down its arguments, and then
/// stays open for as long as the folder is there.
struct FakeHome : ScratchFolder {
    FakeHome()
    {
        std::filesystem::create_directories(home / ".config");
        for (const char* program : {"xdg-email", "xdg-open"}) {
            // printf repeats its format for each argument, so "a b" and "c" become [a b][c] and
            // show where one ends. The list is renamed into place when complete, so a reader
            // cannot catch it half written.
            std::ofstream(home / program)
                << "#!/bin/sh\n"
                   "printf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n"
                   "while [ -e \"$0\" ]; do sleep 0.1; done\n";
            std::filesystem::permissions(home / program, std::filesystem::perms::owner_all);
        }
    }

    // The space and the letters beyond ASCII put every path built on it to the test. It is set
    // before the constructor's body uses it.
    const std::filesystem::path home = path() / "zoë 🌭";
};

// The order of the bases matters: the folder must exist before the variables name it, and the
// variables must be set before PlatformTest starts the Java side. They are undone in reverse.
class Desktop : protected FakeHome, SetVariables, public PlatformTest {
protected:
    // The scratch home leads PATH, so its programs are found before real ones of the same name;
    // the system folders stay for the mv and sleep that the scripts use.
    Desktop()
        : SetVariables({{"HOME", home},
                        {"XDG_CONFIG_HOME", ""},
                        {"PATH", home.string() + ":/usr/bin:/bin"},
                        {"SIZZLE_MORE_GAMES_PAGE", ""},
                        {"SIZZLE_RATING_PAGE", "https://example.org/?a=1&b=2"}}),
          PlatformTest("", {"-Dsizzle.scripted=false", "-Dsizzle.data="})
    {}

    // Waits, since the program runs on its own. Removing the file makes the next call wait for a
    // new start instead of reading old arguments.
    std::string takeArgumentsOf(const std::string& program)
    {
        const std::string file = home / (program + ".arguments");
        EXPECT_TRUE(eventually([&] { return std::filesystem::exists(file); }));
        std::string arguments = files().read(file).value_or("");
        std::filesystem::remove(file);
        return arguments;
    }
};

TEST_F(Desktop, PicturesGoWhereTheUserKeepsThem)
{
    WMSystemFunction system;
    EXPECT_EQ(system.getSDCardPath(), home / "Pictures");

    // The first line is a comment and the last is about music, so both must be passed over. In the
    // middle one, $HOME is filled in and the escaped quotes become part of the name.
    std::ofstream(home / ".config/user-dirs.dirs") << "# XDG_PICTURES_DIR=\"/not/this\"\n"
                                                      "XDG_PICTURES_DIR=\"$HOME/Meine \\\"Bilder\\\"\"\n"
                                                      "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    // The same object gives a new answer, so the file is read again for each call.
    EXPECT_EQ(system.getSDCardPath(), home / "Meine \"Bilder\"");
    EXPECT_TRUE(std::filesystem::is_directory(home / "Meine \"Bilder\""));

    // /dev/null is not a folder, so nothing can be made below it and the path comes back empty.
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/dev/null/pictures\"\n";
    EXPECT_EQ(system.getSDCardPath(), "");
}

TEST_F(Desktop, OpensMailAndPagesWithoutAShellAndWithoutWaiting)
{
    WMSystemFunction system;
    const std::string photo = home / "photo.png";
    // The photo does not exist yet, so no --attach is passed, and the empty text passes no --body.
    system.sendEmailAndFilePic("Hello", "", photo);
    EXPECT_EQ(takeArgumentsOf("xdg-email"), "[--utf8][--subject][Hello]");

    std::ofstream(photo) << "picture";
    // A shell would run $(together) and split at the semicolon; here the text must arrive as one
    // argument, unchanged. The programs stay open, so a call that waited for them would hang.
    system.sendEmailAndFilePic("", "Let's play $(together); ", photo);
    EXPECT_EQ(takeArgumentsOf("xdg-email"),
              "[--utf8][--body][Let's play $(together); ][--attach][" + photo + "]");

    system.showMoreGame();
    EXPECT_TRUE(logged("no address is set for the more-games page"));
    system.rateUs();
    EXPECT_EQ(takeArgumentsOf("xdg-open"), "[https://example.org/?a=1&b=2]");
}

TEST_F(Desktop, AnAdFailsAfterAMoment)
{
    AdListener listener;
    // Taken before the request, so the time measured cannot come out shorter than the real delay.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(ZRAds().showInterstitial());
    ASSERT_TRUE(eventually([&] { return !listener.heard.empty(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 450ms);
    EXPECT_EQ(listener.heard.front(), "failed 0 0");
}

} // namespace
