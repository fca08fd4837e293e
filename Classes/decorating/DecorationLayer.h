#pragma once

#include "Classes/BaseLayer.h"
#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/XSDecorationAdapter.h"
#include "Classes/Depends/utils/FillMaterialModel.h"
#include "Classes/Depends/utils/WriteTouchNode.h"
#include "Classes/decorating/DecorationCatalog.h"
#include "Classes/decorating/UnitScrollView.h"
#include "engine/ui/Button.h"

/// The screen on which the hot dog gets its toppings, flags, sauce and side dish. What is put on it goes
/// into the layers of DecoratedFood.h, where the eating screen finds it.
class DecorationLayer : public BaseLayer {
public:
    DecorationLayer();
    ~DecorationLayer() override;
    bool init();

    void onNegativeClick(DialogPurpose purpose) override;
    void onPositiveClick(DialogPurpose purpose) override;

    /// Jumps the category bar by a short way: back for a sender with tag 0, on for any other.
    void onTypePageCallback(const engine::Node& sender);
    static void onTypeCallback(const engine::Node& sender);
    void _onTypePageCallback(const engine::Node&) {}
    void onBtnCallBack(const engine::Node&) {}
    virtual void scrollViewTouchBegin(engine::Vec2) {}
    virtual void scrollViewWillScroll() {}

private:
    enum ButtonTag { kResetButton = 51, kUpButton, kDownButton, kNextButton };
    /// The user data of what lies in the two layers.
    enum Mark { kPlacedItem = 1, kSidePlate };

    // --- The table, its entrance and the buttons: DecorationLayer.cpp.

    void onEnterStage() override;
    void onKeyReleasedCallBack(engine::KeyCode key) override;
    void initUI();
    void addMeal();
    void addButtons();
    void startIntro();
    void startAnimtion();
    void showBread();
    void touchEvent(const engine::Button& sender, engine::TouchPhase phase);
    void goOnToEating();

    // --- The category bar and the item list: DecorationLayerLists.cpp.

    void initData();
    void addCategoryBar();
    void addItemList();
    void shieldLists();
    void typeItemClick(int gridTag, engine::MenuItem& item, int index);
    void openCategory(engine::MenuItem& button, int category);
    void closeCategory();
    void unitScrollViewAction(bool show);
    void enableIdleLists();
    void markItem(engine::MenuItem& icon);
    void removeItemMarker();

    // --- What a tap on an item puts on the food: DecorationLayerPlacing.cpp.

    void onUnitCallback(int gridTag, engine::MenuItem& icon, int index);
    void takeUpSauce(int index);
    void putSauceAway();
    void showHand();
    void serveSideDish(int index);
    void placeItem(const engine::MenuItem& icon, int index);
    void awaitArrival(const engine::Ref<engine::Node>& node, engine::Vec2 home, float seconds);
    void finishArrival();
    void hurryArrival();
    void showPlacedEffect(engine::Vec2 position);
    void clearDecorations();
    std::vector<engine::Ref<FillMaterialModel>> placedItems() const;

    /// The globals are these two, until a newer screen puts its own in their place.
    engine::Ref<engine::Layer> eatenLayer;
    engine::Ref<engine::Layer> flagLayer;

    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Sprite> plate;
    engine::Ref<engine::Sprite> bread;
    engine::Ref<engine::Sprite> hotDog;
    engine::Ref<engine::Sprite> cup;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> upButton;
    engine::Ref<engine::Button> downButton;
    engine::Ref<engine::Button> nextButton;

    std::vector<engine::Ref<engine::Sprite>> typeSprites;
    engine::Ref<engine::Sprite> iconFrame;
    engine::Ref<engine::Sprite> banner;
    engine::Ref<XDGridView> typeGrid;
    engine::Ref<XSDecorationAdapter> typeAdapter;
    engine::Ref<UnitScrollView> unitScrollView;
    engine::Ref<engine::MenuItem> selectedTypeItem;
    engine::Ref<engine::Sprite> itemMarker;
    /// The open category.
    int m_pIndex = DecorationCategory::NONE;
    float unitHomeX = 0;
    bool unitShown = false;
    bool unitSliding = false;

    engine::Ref<engine::Sprite> sidePlate;
    engine::Ref<WriteTouchNode> sauceNode;
    bool showHandOnce = true;
    /// The item or side plate that is on its way to the table. The lists wait for it.
    engine::Ref<engine::Node> arriving;
    engine::Vec2 arrivingAt{0, 0};
};

using DecorationScene = SceneOf<DecorationLayer>;
