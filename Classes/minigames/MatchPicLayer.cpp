/*
 * Deals pairs of cards into a grid and plays one level with them. _arrangeCard() draws the
 * pictures and spreads them over the slots; each click then either stores the card in firstCard or
 * compares it with the one stored there. When the last pair is found, the delegate is told at once
 * to stop the clock, but hears that the level is finished only after the wave has run.
 */
#include "Classes/minigames/MatchPicLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "engine/Engine.h"

#include <cstdlib>
#include <numeric>

using namespace engine;

namespace {

constexpr int kPictures = 20;
// A step right and a step down, before the level's scale is applied.
constexpr Vec2 kCardPitch{240, -280};
constexpr int kFirstLevelOfSmallCards = 4;

int randomInRange(int low, int high)
{
    // Both ends are included, so high must not be below low.
    return low + static_cast<int>(lrand48() % (high - low + 1));
}

/// In ascending order.
std::vector<int> pickDistinctInRange(int count, int low, int high)
{
    std::vector<int> picked(high - low + 1);
    std::iota(picked.begin(), picked.end(), low);
    // Starts from the whole range and strikes out random entries until count are left. If count
    // covers the range, nothing is struck out.
    for (int left = high - low + 1; left > count; --left)
        picked.erase(picked.begin() + randomInRange(0, left - 1));
    return picked;
}

template <class T>
void shuffle(std::vector<T>& items)
{
    // Each place from the last down swaps with a random one at or before it. The signed index lets
    // an empty list skip the loop.
    for (auto last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[randomInRange(0, last)]);
}

} // namespace

bool MatchPicLayer::init(int boardLevel)
{
    initGame(boardLevel);
    return true;
}

void MatchPicLayer::initGame(int boardLevel)
{
    level = boardLevel;
    switch (level) {
    case 1: _loadLevel1(); break;
    case 2: _loadLevel2(); break;
    case 3: _loadLevel3(); break;
    case 4: _loadLevel4(); break;
    case 5: _loadLevel5(); break;
    }
}

void MatchPicLayer::_arrangeCard(int count, int columns, Vec2 origin, float scale)
{
    // The count must be even: with an odd one, the last index / 2 below would reach past the end
    // of the pictures.
    m_iCurLeftCard = count / 2;
    srand48(secondsOfDay());
    std::vector<int> slots = pickDistinctInRange(count, 0, count - 1);
    shuffle(slots);
    const std::vector<int> pictures = pickDistinctInRange(m_iCurLeftCard, 1, kPictures);

    std::vector<std::pair<int, int>> deal;
    deal.reserve(slots.size());
    // Neighbours in the shuffled slots share a picture: indices 0 and 1 take the first, 2 and 3
    // the second.
    for (std::size_t index = 0; index < slots.size(); ++index)
        deal.emplace_back(slots[index], pictures[index / 2]);
    // Changes only the order of dealing, not which picture lies in which slot.
    shuffle(deal);
    for (const auto& [slot, picture] : deal) {
        // In level 3, slot 5 of 4 columns is column 1, row 1, which puts it at (180 + 216, 500 -
        // 252) = (396, 248).
        const Vec2 cell{slot % columns, slot / columns};
        dealCard(slot, picture, origin + cell * kCardPitch * scale, scale);
    }
}

void MatchPicLayer::dealCard(int slot, int picture, Vec2 place, float scale)
{
    const auto card =
        create<TouchSprite>("images/minigames/match/0.png", format("images/minigames/match/%d.png", picture));
    if (!card)
        return;
    card->setScale(scale);
    card->setTag(picture);
    card->setUserData(slot);
    card->setDelegate(this);
    cards.push_back(addChild(placed(card, place)));
}

void MatchPicLayer::onSpriteDidClicked(TouchSprite& card)
{
    // Any click empties firstCard, so after a second card, matching or not, the next click starts
    // a new pair.
    const Ref<TouchSprite> partner = std::exchange(firstCard, nullptr);
    if (!partner) {
        firstCard = refTo(card);
    } else if (partner->tag() == card.tag()) {
        keepPair();
    } else {
        turnBack(*partner);
        turnBack(card);
        AudioHelp::getInstance()->playEffect("notfall.mp3");
    }
}

void MatchPicLayer::keepPair()
{
    --m_iCurLeftCard;
    logDebug("m_iCurLeftCard = %d", m_iCurLeftCard);
    if (m_iCurLeftCard == 0)
        finishLevel();
    AudioHelp::getInstance()->playEffect("fall.mp3");
}

void MatchPicLayer::turnBack(TouchSprite& card)
{
    // The captured reference stays valid because cards holds the sprite for as long as this layer
    // lives.
    ActionUtils::delayTimeAction(*this, 0.35f, [&card] { card.turnOver(); });
}

void MatchPicLayer::finishLevel()
{
    if (delegate) {
        delegate->matchPicGameStopTime(*this);
        delegate->matchPicGameSetGameNotOver(*this);
    }
    wave();
    audio().playEffect(format("match%d.mp3", level));
}

void MatchPicLayer::wave()
{
    const float crest = level < kFirstLevelOfSmallCards ? 1.05f : 0.85f;
    for (const Ref<TouchSprite>& card : cards) {
        const ActionRef report =
            card == cards.back() ? sequence(delay(0.5f), call([this] { _callDelegate(); })) : nullptr;
        // The slot sets the delay, so the wave runs along the rows, 0.1 seconds a card. Cards
        // swell to 1.05 and settle at 0.95, or to 0.85 and 0.75 from level 4 on.
        card->run(sequence(delay(0.1f * static_cast<float>(card->userData())), scaleTo(0.2f, crest),
                           scaleTo(0.2f, crest - 0.1f), report));
    }
}

void MatchPicLayer::_callDelegate()
{
    if (delegate)
        delegate->matchPicGameDidFinished(*this);
}
