#include "Classes/LoadingScene.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/platform/WMSystemFunction.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Color kOrange{255, 125, 1};
constexpr int kLastFrame = 54;
constexpr int kSkippedFrame = 29;
constexpr float kFrameSeconds = 0.1f;

SpriteFrame storyFrame(int number)
{
    return cache().frame(format("%03d.png", number));
}

/// Each frame is fetched when its turn comes, so that the first picture does not wait for the whole sheet.
/// One that is missing stays in as a blank, and the story keeps time with its sound.
ActionRef tellStory(Sprite& picture)
{
    std::vector<ActionRef> steps;
    for (int number = 1; number <= kLastFrame; ++number) {
        if (number == kSkippedFrame)
            continue;
        steps.push_back(call([&picture, number] { picture.setFrame(storyFrame(number)); }));
        steps.push_back(delay(kFrameSeconds));
    }
    return sequence(std::move(steps));
}

} // namespace

bool LoadingScene::init()
{
    if (!BaseScene::init())
        return false;
    loading();
    return true;
}

void LoadingScene::preLoad()
{
    AudioHelp::getInstance()->setAudioVolumeMode(true);
}

void LoadingScene::loading()
{
    addChild(create<ColorLayer>(kOrange));
    cache().addSheet("images/loading/loading.plist");
    const auto picture = create<Sprite>();
    picture->setFrame(storyFrame(1));
    addChild(placed(picture, {480, 320}));
    picture->run(sequence(tellStory(*picture), call(callBack)));
    ActionUtils::delayTimeAction(*this, 0.3f, [] { AudioHelp::getInstance()->playEffect("loading.mp3"); });
}

void LoadingScene::callBack()
{
    SceneManager::getInstance()->enterHomeScene();
    WMSystemFunction().showBlurbix();
}
