/*
 * Builds the sprites of the meal and puts the side plate in place. The buns and the cup hold their
 * parts as children, so moving or scaling one carries its parts along, and makeFilledBun only adds
 * to what makeOpenBun returns.
 */
#include "Classes/decorating/ServedFood.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/core/Text.h"

using namespace engine;

Ref<Sprite> makeOpenBun()
{
    auto bread = makeSprite("images/dec/decorate/bread.png");
    const auto hotDog = makeSprite(format("images/dec/decorate/%s.png", chosenHotDog()));
    bread->addChild(at(hotDog, {185, 80}))->setTag(kHotDogTag);
    return bread;
}

Ref<Sprite> makeFilledBun()
{
    auto bread = makeOpenBun();
    bread->addChild(at(makeSprite("images/dec/decorate/bread1.png"), {0, 0}, {0, 0}), 10);
    return bread;
}

Ref<Sprite> makeCup(const Ref<Node>& water)
{
    auto cup = makeSprite("images/dec/decorate/drink.png");
    cup->setScale(0.75f);
    cup->addChild(at(makeSprite("images/dec/decorate/straw0.png"), {82, 64}, {0.68f, 0}), 4)
        ->setTag(kStrawTag);
    // Water is optional. Its order of 5 puts it over the straw at 4 and under the glass at 10.
    if (water)
        cup->addChild(at(water, {0, 0}, {0, 0}), 5);
    cup->addChild(at(makeSprite("images/dec/decorate/glass.png"), {0, 0}, {0, 0}), 10);
    return cup;
}

Ref<Sprite> makeSidePlate()
{
    auto plate = makeSprite(kSidePlatePicture);
    placeSidePlate(*plate);
    return plate;
}

void placeSidePlate(Node& plate, float beyondEdge)
{
    // The anchor is the plate's lower right corner, so a beyondEdge of 0 sets it flush with the
    // edge.
    AdapterScreen::getInstance()->setExactPosition(plate, -beyondEdge, 60, {1, 0}, kBorderRight,
                                                   kBorderBottom);
}
