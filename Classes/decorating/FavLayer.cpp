/*
 * Shows the saved pictures as a horizontal strip of thumbnails and deletes one, along with its
 * full-size picture, once a dialog is confirmed. The lists are read from disk first, since the
 * strip's adapter is built from them. A delete button's index travels through selectedIndex to
 * onPositiveClick, which removes the files, reads the lists again and refreshes the grid.
 */
#include "Classes/decorating/FavLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/SceneManager.h"
#include "Classes/decorating/FavoriteManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr const char* kFolder = "Vortle";
constexpr int kBackButtonTag = 30;
constexpr float kSmallestDeletableScale = 0.8f;

} // namespace

bool FavLayer::init()
{
    if (!BaseLayer::init())
        return false;
    initData();
    initUI();
    return true;
}

void FavLayer::initData()
{
    picturePaths.clear();
    thumbnailPaths.clear();
    thumbnails.clear();
    std::vector<std::string> listed;
    FavoriteManager::getInstance()->obtainFavoritePaths(picturePaths, listed, kFolder);
    for (const std::string& path : listed) {
        // A thumbnail that fails to load is left out of both lists, so an index from the strip
        // still finds its own path in thumbnailPaths.
        if (const auto thumbnail = create<Sprite>(path)) {
            thumbnailPaths.push_back(path);
            thumbnails.push_back(thumbnail);
        }
    }
}

void FavLayer::initUI()
{
    addToBackGroundLayer(placed(makeSprite("images/shop_fav/fav.png"), {480, 320}), 1);
    const auto back = makeButton("images/button/btn_back@2x.png", kBackButtonTag, touchEvent);
    addToUILayer(placed(back, {10, 10}, {0, 1}, kBorderLeft, kBorderTop), 20);
    addStrip();
}

void FavLayer::addStrip()
{
    adapter = create<XFavoriteAdapter>(thumbnails);
    adapter->setDeleteCallback([this](int index, Button&) { onDeleteCallback(index); });

    grid = create<XDGridView>(Size{windowSize.width, 550});
    grid->setDirection(XDGridView::Direction::Horizontal);
    grid->rows = 1;
    grid->spacingX = 100;
    grid->paddingTop = 38.5f;
    // The grid spans the window, so its first picture is moved in by the width that the window adds on
    // the left of the design area, and stands where it does on a screen of the design's shape.
    grid->paddingLeft = 200 + AdapterScreen::getInstance()->getExactPostion({0, 0}).x;
    // Half the screen plus half an item: widths of 960 and 300 give 630.
    grid->paddingRight = (visibleSize.width + adapter->getItemWidth()) / 2;
    grid->setScrollCallback(this);
    grid->setAdapter(adapter);
    grid->getScrollView()->setBounceable(false);
    addToContentLayer(placed(grid, {480, 280}), 1);
}

void FavLayer::touchEvent(Button& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || sender.tag() != kBackButtonTag)
        return;
    SceneManager::getInstance()->popScene();
    AudioHelp::getInstance()->playPreEffect();
}

void FavLayer::onDeleteCallback(int index)
{
    selectedIndex = index;
    Dialog::open(*uiLayer, "Are you sure you want to delete your Quenzic Food?", DialogPurpose::Discard,
                 this);
}

void FavLayer::onPositiveClick(DialogPurpose)
{
    AudioHelp::getInstance()->playDeleteEffect();
    // The files must go before initData, which would otherwise list them again, and while
    // selectedIndex still fits the old thumbnailPaths.
    deleteFavorite(thumbnailPaths.at(selectedIndex));
    initData();
    adapter->setData(thumbnails);
    grid->refresh();
}

// The argument refers into thumbnailPaths, so that list must stay unchanged until this returns.
void FavLayer::deleteFavorite(const std::string& thumbnailPath) const
{
    using Path = std::filesystem::path;
    FavoriteManager::getInstance()->deleteFile(thumbnailPath);
    for (const std::string& picturePath : picturePaths) {
        // Pictures are matched by file name, as the two folders' listings need not share an order:
        // thumbnail/a.png goes with fav/a.png.
        if (Path(picturePath).filename() == Path(thumbnailPath).filename())
            FavoriteManager::getInstance()->deleteFile(picturePath);
    }
}

void FavLayer::onScrollEnd(float, float)
{
    // The flag starts out true, so the first scroll end shows no delete buttons and only clears it
    // for the later ones.
    if (std::exchange(ignoreNextScrollEnd, false))
        return;
    for (const Ref<MenuItem>& item : grid->getItems()) {
        logDebug("scale----->%f", item->scale());
        if (item->scale() >= kSmallestDeletableScale)
            item->childByTag(XFavoriteAdapter::kDeleteButtonTag)->setVisible(true);
    }
}
