#pragma once

#include "Classes/Depends/kit/TouchSprite.h"
#include "engine/scene/Layer.h"

class MatchPicLayer;

/// Keeps the clock for a board, and hears when it is finished.
class MatchPicLayerDelegate {
public:
    virtual void matchPicGameDidFinished(MatchPicLayer&) {}
    virtual void matchPicGameStopTime(MatchPicLayer&) {}
    virtual void matchPicGameStartTime(MatchPicLayer&) {}
    /// The last pair counts even if the time has just run out.
    virtual void matchPicGameSetGameNotOver(MatchPicLayer&) {}

protected:
    ~MatchPicLayerDelegate() = default;
};

/// The board of one level of the card game: pairs stay face up, and other cards turn back.
/// A card's tag is the number of its picture, and its user data its slot in the grid.
class MatchPicLayer : public engine::Layer, public TouchSpriteDelegate {
public:
    static constexpr int kLastLevel = 5;

    /// A level that does not exist gives an empty board.
    static engine::Ref<MatchPicLayer> createWithLevel(int level)
    {
        return engine::create<MatchPicLayer>(level);
    }
    bool init(int boardLevel);

    void setDelegate(MatchPicLayerDelegate* receiver) { delegate = receiver; }
    int getLevel() const { return level; }

    void onSpriteDidClicked(TouchSprite& card) override;

private:
    struct Layout;

    void initGame();
    void _arrangeCard(const Layout& layout);
    void dealCard(const Layout& layout, int slot, int picture);
    void keepPair();
    void turnBack(TouchSprite& card);
    void finishLevel();
    void wave();
    void _callDelegate();

    /// In dealing order.
    std::vector<engine::Ref<TouchSprite>> cards;
    /// The card that waits face up for its partner.
    engine::Ref<TouchSprite> firstCard;
    /// Counts pairs.
    int m_iCurLeftCard = 0;
    MatchPicLayerDelegate* delegate = nullptr;
    int level = 0;
};
