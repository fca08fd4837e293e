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

/// A frame that is missing stays in as a blank, so that the story keeps time with its sound.
Animation loadStory()
{
    cache().addSheet("images/loading/loading.plist");
    Animation story{{}, kFrameSeconds};
    for (int number = 1; number <= kLastFrame; ++number) {
        if (number != kSkippedFrame)
            story.frames.push_back(cache().frame(format("%03d.png", number)));
    }
    return story;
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
    const Animation story = loadStory();
    const auto picture = create<Sprite>();
    picture->setFrame(story.frames.front());
    addChild(placed(picture, {480, 320}));
    picture->run(sequence(animate(story), call(callBack)));
    ActionUtils::delayTimeAction(*this, 0.3f, [] { AudioHelp::getInstance()->playEffect("loading.mp3"); });
}

void LoadingScene::callBack()
{
    SceneManager::getInstance()->enterHomeScene();
    WMSystemFunction().showBlurbix();
}
