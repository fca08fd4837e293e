/*
 * Cuts the bun open and puts the chosen sausage into it, with no timer and no way to fail. Board,
 * bun and knife come in one after the other, then a finger shows the drag and unlocks the knife.
 * The knife's arrival at the bun starts the cut, and the end of the cut brings the sausage and
 * plate, with the same finger for the sausage. Both tools share one target area and one handler,
 * which tells them apart by tag.
 */
#include "Classes/cooking/MakeBreadLayer2.h"

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSausageTag = 0;
constexpr int kKnifeTag = 1;
constexpr Vec2 kFingerDrop{0, -120};
/// Where the first finger starts, from the knife's lower-right corner: above the middle of the blade.
constexpr Vec2 kFingerOverKnife{-85, 291};

// Used for the tool and for the filling, so that both show the same sausage. With DogHot_Num at 1
// the path is "images/makeDog/3/beef-dog2.png".
std::string sausagePicture()
{
    return format("images/makeDog/3/%s2.png", chosenHotDog());
}

} // namespace

Ref<Scene> MakeBreadLayer2::createScene()
{
    return sceneAround<MakeBreadLayer2>();
}

bool MakeBreadLayer2::init()
{
    if (!CookingStep::init({}))
        return false;
    initUI();
    return true;
}

void MakeBreadLayer2::initUI()
{
    board = makeSprite("images/makeBread/2/chopping-board.png");
    addToContentLayer(placed(board, {-520, 130}, {0.5f, 0}, kBorderCenter, kBorderBottom));
    bun = board->addChild(at(makeSprite("images/makeBread/2/bun3.png"), {240, 150}));
    bun->setScale(0);

    plate = makeSprite("images/makeBread/2/plate1.png");
    addToContentLayer(placed(plate, {-1000, 220}, {0, 0}, kBorderLeft, kBorderBottom));
    knife = create<CookingTool>("images/makeBread/2/knife0.png", this, kKnifeTag);
    addToContentLayer(placed(knife, {-950, 100}, {1, 0}, kBorderRight, kBorderBottom));
    // The knife cuts with the part of the blade that the finger presses, so that taking it there and
    // going where the finger goes opens the bun.
    const Vec2 pressed = kFingerOverKnife + kFingerDrop;
    const Size knifeSize = knife->contentSize();
    // The pressed spot is (-85, 171) from the lower-right corner, which is also the anchor (1, 0).
    // Divided by the size it becomes a fraction of the picture: one of 340 by 684 would give
    // (0.75, 0.25).
    knife->setResponsePoint(knife->anchor() +
                            Vec2(pressed.x / knifeSize.width, pressed.y / knifeSize.height));
    sausage = create<CookingTool>(sausagePicture(), this, kSausageTag);
    addToContentLayer(placed(sausage, {-1000, 260}, {0, 0}, kBorderLeft, kBorderBottom));

    // The board is not in yet, so the area is laid out where it will stand. It is measured from
    // the middle of the board's lower edge, the board's anchor.
    const Rect bunArea = areaFrom(board->position() + kInFromLeft, {-133, 139, 250, 80});
    knife->addRect(bunArea);
    sausage->addRect(bunArea);
}

void MakeBreadLayer2::MaterialComing1()
{
    swish();
    ActionUtils::moveByEaseBack(*board, kInFromLeft, 1.0f, [this] { MaterialComing2(); });
}

void MakeBreadLayer2::MaterialComing2()
{
    swish();
    ActionUtils::delayTimeAction(*this, 1.0f, [this] { MaterialComing3(); });
}

void MakeBreadLayer2::MaterialComing3()
{
    popIn(*bun, 0.5f, [this] { MaterialComing4(); });
}

void MakeBreadLayer2::MaterialComing4()
{
    ActionUtils::moveByEaseBack(*knife, kInFromRight, 1.0f, [this] { showHand1(); });
}

// Plays the drag once and unlocks the tool at its end, so the player cannot start before the hint
// is over: 2 seconds after the wait, from four moves of half a second. The tool is held by
// reference and has to outlive the finger.
void MakeBreadLayer2::showFinger(CookingTool& tool, Vec2 start, float wait)
{
    const auto finger =
        addToContentLayer(at(makeSprite("images/makeBread/2/finger.png"), start, {0.5f, 0}), 20);
    // Keeps the finger out of sight during the wait; show() in the sequence brings it back.
    finger->setVisible(false);
    const auto press = sequence(moveBy(0.5f, kFingerDrop), scaleTo(0.5f, 1, 0.8f), scaleTo(0.5f, 1, 1));
    finger->run(sequence(delay(wait), show(), press, moveTo(0.5f, bun->toWorld(bun->position())),
                         call([&tool] { tool.setUsable(true); }), removeSelf()));
}

void MakeBreadLayer2::showHand1()
{
    showFinger(*knife, knife->position() + kFingerOverKnife, 0);
}

void MakeBreadLayer2::onTouchMoveInRect(ToolSprite& tool, const Touch&, const Rect&, int)
{
    const bool isKnife = tool.tag() == kKnifeTag;
    CookingTool& used = isKnife ? *knife : *sausage;
    // Ends the drag and blocks a new one, so the same tool cannot set off its stage twice.
    used.setUsable(false);
    // The bun gets its own picture of the blade or the sausage instead, as a child.
    used.setVisible(false);
    isKnife ? cut() : fill();
}

void MakeBreadLayer2::cut()
{
    startLoop("cut2.mp3");
    const auto blade = bun->addChild(at(makeSprite("images/makeBread/2/knife1.png"), {382, 130}, {0.2f, 1}));
    // The blade goes from x = 382 to 92 in the bun's space, and the bun opens only when it is
    // gone.
    blade->run(sequence(moveBy(1.0f, {-290, 0}), removeSelf(), call([this] { endCut(); })));
}

void MakeBreadLayer2::endCut()
{
    stopLoop();
    bun->setPicture("images/makeBread/2/bun4.png");
    sparkle(*board, bun->position());
    ActionUtils::moveByEaseBack(*sausage, kInFromLeft, 1.0f);
    ActionUtils::moveByEaseBack(*plate, kInFromLeft, 1.0f);
    showHand2();
}

void MakeBreadLayer2::showHand2()
{
    // The sausage has only just set out, so its way in is added, and the wait of 1 second lasts
    // until it has arrived. Taking off the drop starts the finger 120 higher, so that it presses
    // the middle of the sausage.
    showFinger(*sausage, sausage->boundingBox().centre() + kInFromLeft - kFingerDrop, 1.0f);
}

void MakeBreadLayer2::fill()
{
    // As a child of the bun the filling keeps its place on it.
    bun->addChild(at(makeSprite(sausagePicture()), {230, 169}));
    sparkle(*board, bun->position());
    ActionUtils::moveBy(*plate, -kPlateWayIn, 0.5f);
    finish();
}

void MakeBreadLayer2::enterNextScreen()
{
    SceneManager::getInstance()->enterDecScene();
}
