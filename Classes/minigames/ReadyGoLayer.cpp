/*
 * Plays the opening of a level as a chain in which each step starts the next. init() builds the
 * dimming layer and three sprites at opacity 0, and nothing moves until _startAnimation(). The
 * level picture's sequence ends in ready(), which leads to go() and then to goDidFinish().
 */
#include "Classes/minigames/ReadyGoLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Vec2 kBannerDrop{0, -600};

void callOut(Sprite& word, const std::string& sound, std::function<void()> then)
{
    AudioHelp::getInstance()->playEffect(sound);
    word.run(sequence(fadeIn(0.1f), delay(0.5f), fadeOut(0.1f), call(std::move(then))));
}

} // namespace

bool ReadyGoLayer::init(int announcedLevel)
{
    level = announcedLevel;
    _initNode();
    return true;
}

void ReadyGoLayer::_initNode()
{
    dimLayer = addChild(create<ColorLayer>(Color{0, 0, 0, 0}));
    levelSprite = addUnseen(format("levels/level_%d.png", level));
    readySprite = addUnseen("levels/ready.png");
    goSprite = addUnseen("levels/go.png");
}

Ref<Sprite> ReadyGoLayer::addUnseen(const std::string& picture)
{
    auto sprite = addChild(placed(makeSprite(picture), {480, 320}));
    sprite->setOpacity(0);
    return sprite;
}

void ReadyGoLayer::showInNode(Node& node)
{
    node.addChild(refTo(*this), 20);
}

void ReadyGoLayer::_startAnimation()
{
    AudioHelp::getInstance()->playEffect("level.mp3");
    dimLayer->run(fadeTo(0.75f, 100));
    // Subtracting the drop lifts the picture by 600, so that the move by -600 ends exactly where
    // addUnseen() put it.
    levelSprite->setPosition(levelSprite->position() - kBannerDrop);
    // ready() still runs after removeSelf() because call() is an instant step; a timed step in
    // that place would not be started.
    levelSprite->run(sequence(together(exponentialOut(moveBy(1.0f, kBannerDrop)), fadeIn(0.35f)),
                              scaleTo(0.15f, 1.2f), scaleTo(0.35f, 1.0f), delay(0.75f), fadeOut(0.15f),
                              removeSelf(), call([this] { ready(); })));
}

void ReadyGoLayer::ready()
{
    callOut(*readySprite, "ready.mp3", [this] { go(); });
}

void ReadyGoLayer::go()
{
    callOut(*goSprite, "go.mp3", [this] { goDidFinish(); });
}

void ReadyGoLayer::goDidFinish()
{
    // The delegate is told while the layer still has its parent; without a delegate the layer just
    // goes away.
    if (delegate)
        delegate->readyGoDidFinished(level);
    removeFromParent();
}
