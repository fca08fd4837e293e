#pragma once

#include "Classes/BaseLayer.h"
#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/XDGridView.h"
#include "Classes/Depends/kit/XFavoriteAdapter.h"

/// The gallery: a strip of the favourite pictures, each of which can be deleted.
class FavLayer : public BaseLayer, public XDGridViewScrollCallback {
public:
    bool init();

    void onPositiveClick(DialogPurpose purpose) override;

private:
    void initData();
    void initUI();
    void addStrip();
    static void touchEvent(engine::Button& sender, engine::TouchPhase phase);
    void onDeleteCallback(int index);
    void deleteFavorite(const std::string& thumbnailPath) const;
    void onScrollEnd(float x, float y) override;

    std::vector<std::string> picturePaths;
    /// These two go by the strip's index.
    std::vector<std::string> thumbnailPaths;
    XFavoriteAdapter::Sprites thumbnails;
    engine::Ref<XDGridView> grid;
    engine::Ref<XFavoriteAdapter> adapter;
    int selectedIndex = 0;
    bool ignoreNextScrollEnd = true;
};

using FavScene = SceneOf<FavLayer>;
