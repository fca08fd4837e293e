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
    void initGame(int boardLevel);
    void _loadLevel1() { _arrangeCard(4, 2, {360, 520}, 1.0f); }
    void _loadLevel2() { _arrangeCard(6, 3, {270, 520}, 1.0f); }
    void _loadLevel3() { _arrangeCard(8, 4, {180, 500}, 0.9f); }
    void _loadLevel4() { _arrangeCard(10, 5, {150, 420}, 0.7f); }
    void _loadLevel5() { _arrangeCard(12, 4, {270, 550}, 0.7f); }
    /// The origin is the first slot's place; rows go downwards from it.
    void _arrangeCard(int count, int columns, engine::Vec2 origin, float scale);
    void dealCard(int slot, int picture, engine::Vec2 place, float scale);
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
