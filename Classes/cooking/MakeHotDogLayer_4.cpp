/*
 * Plays the stove step as a chain of animations and drops, steered by a handful of flags. Pressing
 * the button lights the stove, heats the pan and brings in the tongs; after that each sausage goes
 * through pickUp, putIn, takeOut and deliver, with the cooking timer calling showHand3 in between.
 * tongsEmpty, panArmed, cookedReady and plateReady open one drop at a time, so each handler must
 * close its own flag and see that the next is opened. endTurn resets them for the next sausage, or
 * after the third arms the button again to switch off and finish.
 */
#include "Classes/cooking/MakeHotDogLayer_4.h"

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr CookingTimer::Style kStoveTimer{.leaveSeconds = 0.5f};

constexpr const char* kStoveOff = "images/makeDog/4/stove0.png";
constexpr const char* kButtonOff = "images/makeDog/4/stove button0.png";
constexpr const char* kPlate = "images/makeDog/4/plate.png";
constexpr const char* kOpenTongs = "images/makeDog/4/tong.png";
constexpr const char* kPanFrames = "images/makeDog/4/pan%d.png";

constexpr int kButtonTag = 3;
constexpr int kTongsTag = 4;
constexpr int kFriedTag = 101;

/// The tongs' target areas that follow those of the three sausages.
constexpr int kPanArea = 3;
constexpr int kPlateArea = 4;

constexpr Vec2 kPlateWayDown{0, -500};
constexpr Vec2 kWayOut{500, 0};

// The values are part of the picture names: Raw picks the file ending in 1.png, Fried the one
// ending in 2.png.
enum class Doneness { Raw = 1, Fried = 2 };

std::string sausageInTongs(Doneness doneness)
{
    return format("images/makeDog/4/%s%d.png", chosenHotDog(), static_cast<int>(doneness));
}

Ref<Sprite> sausageInPan(Doneness doneness)
{
    const std::string path = format("images/makeDog/3/%s%d.png", chosenHotDog(), static_cast<int>(doneness));
    return at(makeSprite(path), {220, 386});
}

} // namespace

Ref<Scene> MakeHotDogLayer_4::createScene()
{
    return sceneAround<MakeHotDogLayer_4>();
}

bool MakeHotDogLayer_4::init()
{
    if (!TimedStep::init({.background = "images/bg/default_bg1.png", .entryDelay = 0.5f}, kStoveTimer))
        return false;
    initUI();
    return true;
}

void MakeHotDogLayer_4::initUI()
{
    addStove();
    addPlatesAndTongs();
    // Both areas are measured where the things will stand, not where they are now: the pan after
    // the stove has slid in, the plate after showPlate has lowered it by 500.
    panArea = areaFrom(machine->position() + kInFromLeft, {108, 238, 270, 270});
    plateArea = areaOfPlateAt(plate->position() + kPlateWayDown);
}

void MakeHotDogLayer_4::addStove()
{
    machine =
        addToContentLayer(placed(makeSprite(kStoveOff), {-950, 50}, {0, 0}, kBorderLeft, kBorderBottom));
    stoveButton = machine->addChild(at(create<CookingTool>(kButtonOff, this, kButtonTag), {241, 89}));
    stoveButton->setIsMove(false);
    pan = machine->addChild(at(makeSprite(format(kPanFrames, 0)), {20, 0}, {0, 0}));
    // Starts upside down; the half turn in MaterialComing2 completes the circle and leaves it
    // upright.
    pan->setRotation(180);
}

void MakeHotDogLayer_4::addPlatesAndTongs()
{
    tray = addToContentLayer(placed(makeSprite(kPlate), {-950, 130}, {1, 0}, kBorderRight, kBorderBottom));
    Vec2 place{119, 189};
    for (auto& sausage : sausages) {
        sausage = tray->addChild(at(makeSprite(format("images/makeDog/1/%s1.png", chosenHotDog())), place));
        place.y -= 50;
    }
    plate = placed(makeSprite(kPlate), {650, -360}, kAnchorCenter, kBorderCenter, kBorderTop);
    addToContentLayer(plate, 2);

    tongs = placed(create<CookingTool>(kOpenTongs, this, kTongsTag), {-950, 300}, {1, 0}, kBorderRight);
    addToContentLayer(tongs, 5)->setResponsePoint({0.2f, 0.2f});
}

void MakeHotDogLayer_4::MaterialComing1()
{
    swish();
    ActionUtils::moveByElasticOut(*machine, kInFromLeft, 1.0f, [this] { MaterialComing2(); });
    ActionUtils::moveByElasticOut(*tray, kInFromRight, 1.0f);
}

void MakeHotDogLayer_4::MaterialComing2()
{
    swish();
    pan->run(sequence(rotateBy(1.0f, 180), call([this] { showHand1(); })));
}

void MakeHotDogLayer_4::pointAtButton()
{
    hand.pulse(*machine, stoveButton->position() + Vec2(0, 36), -90);
}

void MakeHotDogLayer_4::showHand1()
{
    pointAtButton();
    stoveButton->setUsable(true);
}

void MakeHotDogLayer_4::onTouchDown(ToolSprite& tool, const Touch& touch)
{
    TimedStep::onTouchDown(tool, touch);
    if (tool.tag() != kButtonTag)
        return;
    // Each press uses the button up; showHand1 makes it usable for lighting, and endTurn for
    // switching off.
    stoveButton->setUsable(false);
    stoveOff ? switchOn() : switchOff();
}

void MakeHotDogLayer_4::switchOn()
{
    machine->setPicture("images/makeDog/4/stove1.png");
    stoveButton->setPicture("images/makeDog/4/stove button1.png");
    panAction();
}

/// A pat of butter goes in...
void MakeHotDogLayer_4::panAction()
{
    pan->run(sequence(animate(numberedPictures(kPanFrames, 1, 1, 0.2f, 5)), delay(1.0f), call([this] {
                          panAction2();
                          MaterialComing4();
                      })));
}

/// ...and bubbles.
void MakeHotDogLayer_4::panAction2()
{
    // This never ends by itself: switchOff has to stop the pan's actions.
    pan->run(forever(animate(numberedPictures(kPanFrames, 3, 4, 0.2f))));
}

void MakeHotDogLayer_4::MaterialComing4()
{
    swish();
    aimTongs();
    ActionUtils::moveByElasticOut(*tongs, kInFromRight, 1.0f, [this] { showHand2(); });
}

void MakeHotDogLayer_4::aimTongs()
{
    // The order matters, because onTouchMoveInRect goes by index: the sausages get 0 to 2, the pan
    // kPanArea and the plate kPlateArea.
    for (const auto& sausage : sausages)
        tongs->addRectByNode(*sausage);
    tongs->addRect(panArea);
    tongs->addRect(plateArea);
}

void MakeHotDogLayer_4::showTongsHand(Vec2 target, Step then)
{
    // It starts on the jaws, since they are what has to get there.
    hand.glideOnce(*contentLayer, 25, tongs->getJudgePosition(), target, std::move(then));
}

void MakeHotDogLayer_4::showHand2()
{
    showTongsHand(tray->position() + Vec2(-150, 150), [this] { tongs->setUsable(true); });
}

void MakeHotDogLayer_4::onTouchMoveInRect(ToolSprite&, const Touch&, const Rect&, int index)
{
    logDebug("--------%d", index);
    // The index says no more than that a sausage area was hit; pickUp works out which one.
    if (index < kSausageCount && tongsEmpty)
        pickUp();
    else if (index == kPanArea && panArmed)
        cookedReady ? takeOut() : putIn();
    else if (index == kPlateArea && plateReady)
        deliver();
}

void MakeHotDogLayer_4::pickUp()
{
    // The areas overlap, and that of a sausage that is gone must not hide the next one's.
    const auto* const taken = std::ranges::find_if(sausages, [this](const Ref<Sprite>& sausage) {
        return sausage->isVisible() && sausage->containsWorldPoint(tongs->getJudgePosition());
    });
    // Hidden sausages keep their areas, so the jaws can be in one with nothing left to take; the
    // tongs then stay empty.
    if (taken == sausages.end())
        return;
    (*taken)->setVisible(false);
    tongsEmpty = false;
    // With cookedReady still false, the next drop on the pan means putIn.
    panArmed = true;
    closeTongsOn(sausageInTongs(Doneness::Raw));
}

void MakeHotDogLayer_4::closeTongsOn(const std::string& sausagePicture)
{
    tongs->setPicture("images/makeDog/4/tong_dog.png");
    tongs->addChild(at(makeSprite(sausagePicture), {0, 0}, {0, 0}));
    tongs->addChild(at(makeSprite("images/makeDog/4/tong_s.png"), {0, 0}, {0, 0}), -1);
}

void MakeHotDogLayer_4::emptyTongs()
{
    play("fontin.mp3");
    // They stay unusable until the next stage is ready: showHand3 frees them after putIn, endTurn
    // after deliver.
    tongs->setUsable(false);
    tongs->removeAllChildren();
    tongs->setPicture(kOpenTongs);
    tongs->glideBack();
}

void MakeHotDogLayer_4::putIn()
{
    panArmed = false;
    // The third sausage has left the tray, so the empty tray goes.
    if (++panCount == kSausageCount)
        ActionUtils::moveBy(*tray, kWayOut, 0.5f);
    emptyTongs();

    // Raw and fried pictures lie at the same spot and cross-fade over 5 seconds; the tag lets
    // onFoodBurnt find the fried one.
    ActionUtils::fadeOut(*pan->addChild(sausageInPan(Doneness::Raw)), 5.0f);
    const auto fried = pan->addChild(sausageInPan(Doneness::Fried));
    fried->setTag(kFriedTag);
    fried->setOpacity(0);
    ActionUtils::fadeIn(*fried, 5.0f);

    progressFrame->showProgressTime();
    startLoop("fry.mp3");
}

void MakeHotDogLayer_4::showHand3()
{
    showTongsHand(machine->position() + Vec2(200, 400), [this] {
        tongs->setUsable(true);
        // Both flags are needed: panArmed lets the pan react again, and cookedReady turns that
        // drop into takeOut.
        cookedReady = true;
        panArmed = true;
    });
}

void MakeHotDogLayer_4::onFoodBurnt()
{
    tongs->setUsable(false);
    pan->childByTag<Sprite>(kFriedTag)->setPicture("images/makeDog/4/over_dog.png");
    addSmoke(*pan, {220, 186}, sequence(scaleTo(0.5f, 1.0f), delay(2.0f)));
}

void MakeHotDogLayer_4::takeOut()
{
    panArmed = false;
    // Takes out the faded raw picture along with the fried one, so the next sausage starts in an
    // empty pan.
    pan->removeAllChildren();
    stopLoop();
    closeTongsOn(sausageInTongs(Doneness::Fried));
    showPlate();
    progressFrame->hideProgressTime();
}

void MakeHotDogLayer_4::showPlate()
{
    // The flag waits for the plate to arrive, so a drop on its area before that has no effect.
    ActionUtils::moveBy(*plate, kPlateWayDown, 1.0f, [this] { plateReady = true; });
}

void MakeHotDogLayer_4::deliver()
{
    plateReady = false;
    emptyTongs();
    // As a child of the plate it leaves with it, and endTurn clears it away before the plate comes
    // down again.
    plate->addChild(at(makeSprite(sausageInTongs(Doneness::Fried)), {189, 189}));
    hidePlate();
}

void MakeHotDogLayer_4::hidePlate()
{
    ++deliveredCount;
    ActionUtils::moveBy(*plate, -kPlateWayDown, 1.0f, [this] { endTurn(); });
}

void MakeHotDogLayer_4::endTurn()
{
    plate->removeAllChildren();
    tongsEmpty = true;
    cookedReady = false;
    if (deliveredCount < kSausageCount) {
        tongs->setUsable(true);
        return;
    }
    ActionUtils::moveBy(*tongs, kWayOut, 0.5f);
    // Makes the next press call switchOff; up to here the flag was true.
    stoveOff = false;
    showHand4();
    stoveButton->setUsable(true);
}

void MakeHotDogLayer_4::switchOff()
{
    machine->setPicture(kStoveOff);
    stoveButton->setPicture(kButtonOff);
    pan->stopAllActions();
    finish();
}

void MakeHotDogLayer_4::enterFreshStep()
{
    SceneManager::getInstance()->enterMakeHotDao(MachineType::STOVE);
}

void MakeHotDogLayer_4::enterNextScreen()
{
    SceneManager::getInstance()->enterMakeBread(BreadStep::TOASTING);
}
