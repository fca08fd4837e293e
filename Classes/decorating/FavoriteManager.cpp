/*
 * Stores a canvas as a picture and a smaller copy, lists such files and deletes them. Listing and
 * saving work out their paths anew from the storage root through directoriesOf, so without storage
 * a listing adds nothing and a save reports false. Both files of a pair get one stamped name in
 * separate folders, which lets a caller find one from the other.
 */
#include "Classes/decorating/FavoriteManager.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/FileUtility.h"
#include "Classes/Depends/kit/TimeStamp.h"
#include "engine/core/Log.h"

#include <filesystem>

using namespace engine;

namespace {

// Only `top` is passed in. Each of the others is built from the member before it, so the order of
// declaration matters.
struct Directories {
    std::string top;
    std::string pictures = FileUtility::get_file_path(top, "fav");
    std::string thumbnails = FileUtility::get_file_path(pictures, "thumbnail");
};

std::optional<Directories> directoriesOf(const std::string& folder)
{
    const std::string storage = FileUtility::getStoragePath();
    if (storage.empty())
        return std::nullopt;
    return Directories{FileUtility::get_file_path(storage, folder)};
}

} // namespace

void FavoriteManager::obtainFavoritePaths(Paths& pictures, Paths& thumbnails, const std::string& folder) const
{
    if (const auto directories = directoriesOf(folder)) {
        getFilesPathByDir(directories->pictures, pictures);
        getFilesPathByDir(directories->thumbnails, thumbnails);
    }
}

void FavoriteManager::getFilesPathByDir(const std::string& directory, Paths& out) const
{
    if (!FileUtility::is_dir(directory))
        return;
    std::error_code error;
    // The forms that take an error code do not throw. A failed step turns the iterator into the
    // end one, so paths found before it stay in `out` and the error is logged below.
    for (std::filesystem::directory_iterator entry(directory, error); entry != end(entry);
         entry.increment(error)) {
        const std::string path = entry->path();
        // The file test also leaves out the thumbnail folder, which lies inside the pictures
        // folder. Endings are compared with their case, so a.PNG is skipped.
        if (FileUtility::is_file(path) && (path.ends_with(".png") || path.ends_with(".jpg")))
            out.push_back(path);
    }
    if (error)
        logError("invalid path");
}

void FavoriteManager::deleteFile(const std::string& path) const
{
    // Without storage there are no favourites, so a path to delete can only be a stray one.
    if (FileUtility::getStoragePath().empty())
        return;
    if (!FileUtility::removeDir(path))
        logError("cannot delete %s", path.c_str());
}

void FavoriteManager::saveToFavorite(RenderTexture& canvas, const std::function<void(bool)>& done,
                                     const std::string& folder) const
{
    const bool saved = save(canvas, folder);
    // `done` may be empty; otherwise it runs before this method returns.
    if (done)
        done(saved);
}

bool FavoriteManager::save(RenderTexture& canvas, const std::string& folder) const
{
    const auto directories = directoriesOf(folder);
    if (!directories)
        return false;
    // Parents come first, since each directory lies inside the one before it.
    for (const std::string& directory : {directories->top, directories->pictures, directories->thumbnails})
        FileUtility::createDirectory(directory);

    const std::string name = stampedPictureName();
    const std::string picturePath = FileUtility::get_file_path(directories->pictures, name);
    logDebug("==========================>big normalImgPath:%s", picturePath.c_str());
    const bool pictureSaved = canvas.toImage().save(picturePath, Image::Alpha::Drop);

    const std::string thumbnailPath = FileUtility::get_file_path(directories->thumbnails, name);
    logDebug("==========================>small thumbnailPath:%s", thumbnailPath.c_str());
    const bool thumbnailSaved = thumbnailOf(canvas).save(thumbnailPath, Image::Alpha::Drop);

    pictureSaved ? logDebug("big success") : logError("big failed");
    thumbnailSaved ? logDebug("small success") : logError("small failed");
    return pictureSaved && thumbnailSaved;
}

/// Empty for a canvas that is too small to have one.
Image FavoriteManager::thumbnailOf(RenderTexture& canvas) const
{
    const auto picture = at(canvas.picture(), {0, 0}, {0, 0});
    const Size size = picture->contentSize();
    const auto small = create<RenderTexture>(Size{size.width * thumbnailScale, size.height * thumbnailScale});
    if (!small)
        return {};
    // Anchored at its corner, the picture shrinks towards the origin and just fills the small
    // canvas: 960 by 640 becomes 576 by 384. Its scale is put back afterwards because it still
    // belongs to the caller's canvas.
    picture->setScale(thumbnailScale);
    small->paint({picture});
    picture->setScale(1);
    return small->toImage();
}
