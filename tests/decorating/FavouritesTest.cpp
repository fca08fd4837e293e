/*
 * Checks how favourite pictures are saved, listed and deleted, both through FavoriteManager and
 * through the gallery screen. Storage lies in the test's own data folder: pictures go to
 * Vortle/fav, and a thumbnail of the same file name goes to a folder below it. Tests save through
 * save(), refresh the two path lists with list(), and compare them with the files or with what the
 * strip shows. Failures are provoked by putting plain files where folders are needed. The lists
 * are snapshots, so list() must run again after a deletion.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/decorating/FavoriteManager.h"
#include "tests/support/GameTest.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr const char* kDelete = "images/shop_fav/btn_delete@2x.png";
constexpr const char* kFrame = "images/shop_fav/photo_frame0.png";
constexpr const char* kGallery = "images/shop_fav/fav.png";
/// Where the sign with the title lies in the gallery's picture, counted down from its upper-left corner.
constexpr Rect kTitleSign{500, 74, 500, 102};

class Favourites : public StageTest {
protected:
    explicit Favourites(Size size = {960, 640}) : StageTest({.size = size}) {}

    /// Saves a blue picture with a red upper-left quarter.
    bool save()
    {
        const auto canvas = create<RenderTexture>(Size{200, 100});
        canvas->clear(kBlue);
        // Centred on (50, 75), the 100 by 50 sprite covers x 0 to 100 and y 50 to 100, which is
        // the upper left because y points up.
        canvas->paint({at(makeSprite(plainPicture(100, 50, kRed)), {50, 75})});
        // A list instead of a single flag shows whether the callback ran exactly once. It is read
        // directly after the call, so the answer must come before saveToFavorite returns.
        std::vector<bool> results;
        FavoriteManager::getInstance()->saveToFavorite(
            *canvas, [&](bool saved) { results.push_back(saved); }, "Vortle");
        EXPECT_EQ(results.size(), 1U);
        game.frame();
        return results.at(0);
    }

    void list()
    {
        // obtainFavoritePaths appends to what it is given, so the old entries have to go first.
        pictures.clear();
        thumbnails.clear();
        FavoriteManager::getInstance()->obtainFavoritePaths(pictures, thumbnails, "Vortle");
    }

    /// The thumbnails in the strip, from left to right.
    std::vector<std::string> strip() const
    {
        std::vector<std::string> paths;
        for (const auto& shown : game.shown()) {
            if (shown.picture.starts_with(storage.string()))
                paths.push_back(shown.picture);
        }
        return paths;
    }

    void pressDeleteOnScreen()
    {
        for (const auto& shown : game.shown()) {
            // The rectangle spans x 300 to 960 and skips buttons of items that were dragged out of
            // reach. The first match is tapped and ends the search.
            if (shown.picture == kDelete && Rect{300, 0, 660, 640}.contains(shown.box.centre()))
                return game.tap(shown.box.centre());
        }
        FAIL() << "no delete button is in reach";
    }

    std::string pictureOf(const std::string& thumbnail) const { return fav / fs::path(thumbnail).filename(); }

    std::vector<Rect> boxesOf(const std::string& picture) const
    {
        std::vector<Rect> boxes;
        for (const auto& shown : game.shown()) {
            if (shown.picture == picture)
                boxes.push_back(shown.box);
        }
        // Drawing order need not follow position, so sorting by x lets callers address the boxes
        // from left to right.
        std::ranges::sort(boxes, {}, &Rect::x);
        return boxes;
    }

    // Members are initialised in the order of declaration, so storage has to stay above fav, which
    // is built from it.
    fs::path storage = game.dataFolder() / "Pictures";
    fs::path fav = storage / "Vortle/fav";
    FavoriteManager::Paths pictures;
    FavoriteManager::Paths thumbnails;
};

/// A phone held sideways, which shows much more than the design area's width.
class FavouritesOnAWideScreen : public Favourites {
protected:
    FavouritesOnAWideScreen() : Favourites({2340, 1080}) {}
};

TEST_F(Favourites, SavingWritesAnUprightPictureAndItsThumbnail)
{
    ASSERT_TRUE(save());
    list();
    ASSERT_EQ(thumbnails.size(), 1U);
    ASSERT_THAT(pictures, ElementsAre(pictureOf(thumbnails[0])));
    for (const auto& [path, width] : {std::pair{pictures[0], 200}, {thumbnails[0], 120}}) {
        const Image image = Image::load(path);
        ASSERT_EQ(image.width(), width);
        ASSERT_EQ(image.height(), width / 2);
        // For the 200 pixel picture this probes (98, 48), just inside the red quarter, then (102,
        // 0) to its right and (0, 52) below it. A flipped or mirrored picture fails, and the
        // thumbnail is probed in proportion.
        EXPECT_THAT(image.at(width / 2 - 2, width / 4 - 2), IsColor(kRed));
        EXPECT_THAT(image.at(width / 2 + 2, 0), IsColor(kBlue));
        EXPECT_THAT(image.at(0, width / 4 + 2), IsColor(kBlue));
    }
}

TEST_F(Favourites, NothingIsSavedOrDeletedWithoutStorageAndSavingNeedsAThumbnail)
{
    fs::remove_all(storage);
    std::ofstream(storage) << "a file where the folder should be";
    EXPECT_FALSE(save());
    EXPECT_FALSE(logged("normalImgPath")) << "nothing may be tried in the root of the file system";
    const fs::path stray = game.dataFolder() / "stray.png";
    std::ofstream(stray) << "not a favourite";
    // With no usable storage, a path outside it must be left alone.
    FavoriteManager::getInstance()->deleteFile(stray);
    EXPECT_TRUE(fs::exists(stray));

    fs::remove(storage);
    fs::create_directories(fav);
    // Now the picture itself can be written but its thumbnail cannot, and save() must still report
    // failure.
    std::ofstream(fav / "thumbnail") << "another";
    EXPECT_FALSE(save());
    EXPECT_TRUE(logged("big success") && logged("small failed"));
}

TEST_F(Favourites, OnlyPictureFilesAreListed)
{
    list();
    EXPECT_THAT(pictures, IsEmpty());
    EXPECT_FALSE(logged("invalid path"));

    fs::create_directories(fav / "folder.png");
    // Of these names, a.png and b.jpg count. Upper-case PNG, jpeg, a name without an extension and
    // the folder called folder.png are left out.
    for (const char* name : {"a.png", "b.jpg", "c.PNG", "d.jpeg", "png"})
        std::ofstream(fav / name) << name;
    pictures = {"earlier"};
    FavoriteManager::getInstance()->obtainFavoritePaths(pictures, thumbnails, "Vortle");
    EXPECT_THAT(pictures, UnorderedElementsAre("earlier", fav / "a.png", fav / "b.jpg"));
}

TEST_F(Favourites, TheGalleryDeletesExactlyThePressedItemAfterAsking)
{
    ASSERT_TRUE(save() && save() && save());
    list();
    // The first is damaged, so that the strip's indices are not the folder's.
    const auto listed = thumbnails;
    std::ofstream(listed[0]) << "no picture";
    expectsMissingAssets = true;
    enter("favourites");
    // The strip starts with the folder's second thumbnail. Deleting by the strip's index would
    // therefore remove the wrong file, and the lists compared below would show it.
    ASSERT_THAT(strip(), ElementsAre(listed[1], listed[2]));

    // Brings the second item, listed[2], into reach, so that it is the one whose button gets
    // pressed.
    game.drag({800, 300}, {300, 300}, 0.3s);
    game.wait(0.6s);
    pressDeleteOnScreen();
    EXPECT_TRUE(game.shows("Are you sure you want to delete your Quenzic Food?"));
    answerDialog(false);
    EXPECT_EQ(strip().size(), 2U);

    pressDeleteOnScreen();
    answerDialog(true);
    EXPECT_THAT(game.takeSounds(), testing::Contains("Sounds/delete.mp3"));
    EXPECT_THAT(strip(), ElementsAre(listed[1]));
    list();
    EXPECT_THAT(thumbnails, UnorderedElementsAre(listed[0], listed[1]));
    EXPECT_THAT(pictures, UnorderedElementsAre(pictureOf(listed[0]), pictureOf(listed[1])));

    pressDeleteOnScreen();
    answerDialog(true);
    EXPECT_THAT(strip(), IsEmpty());
    // Dragging a strip with no items left must do no harm, and the way back must still work.
    game.drag({800, 300}, {300, 300}, 0.3s);
    tapOn("images/button/btn_back@2x.png");
    expectScreen("home");
    EXPECT_THAT(game.takeSounds(), testing::Contains("Sounds/previous page.mp3"));
    EXPECT_THAT(game.missingAssets(), ElementsAre(listed[0]));
}

TEST_F(FavouritesOnAWideScreen, EachPictureComesToTheMiddleClearOfTheTitle)
{
    ASSERT_TRUE(save() && save() && save());
    enter("favourites");
    const float middle = view().visibleRect().centre().x;
    // On a screen of the design's shape the frame stands a little right of the middle, for its button.
    constexpr float kOffCentre = 20;
    const Rect gallery = boxOf(kGallery);
    // The sign is measured from the picture's top, so its lower edge lies 74 + 102 = 176 points
    // below the gallery's upper edge.
    const Rect title{gallery.x + kTitleSign.x, gallery.maxY() - kTitleSign.maxY(), kTitleSign.width,
                     kTitleSign.height};

    for (int front = 0; front < 3; ++front) {
        // The first picture is in the middle from the start. Each later pass drags once to the
        // left, and the second of waiting lets the strip settle.
        if (front > 0) {
            game.drag({middle + 250, 300}, {middle - 250, 300}, 0.3s);
            game.wait(1s);
        }
        const auto frames = boxesOf(kFrame);
        ASSERT_EQ(frames.size(), 3U);
        EXPECT_NEAR(frames.at(front).centre().x, middle + kOffCentre, 1) << front;
        for (const Rect& button : boxesOf(kDelete))
            EXPECT_FALSE(button.intersects(title)) << front;
    }
}

} // namespace
