#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/scene/RenderTexture.h"

/// Keeps favourite pictures on the external storage, in <folder>/fav, each with a thumbnail of the same
/// name in <folder>/fav/thumbnail. A device without storage has no favourites.
class FavoriteManager : public SingleTon<FavoriteManager> {
public:
    using Paths = std::vector<std::string>;

    /// These two append full paths.
    void obtainFavoritePaths(Paths& pictures, Paths& thumbnails, const std::string& folder) const;
    void getFilesPathByDir(const std::string& directory, Paths& out) const;

    /// Does nothing on a device without storage.
    void deleteFile(const std::string& path) const;

    /// Tells `done` whether both files were written. The canvas's picture is left anchored at its corner.
    void saveToFavorite(engine::RenderTexture& canvas, const std::function<void(bool)>& done,
                        const std::string& folder) const;

private:
    bool save(engine::RenderTexture& canvas, const std::string& folder) const;
    engine::Image thumbnailOf(engine::RenderTexture& canvas) const;

    float thumbnailScale = 0.6f;
};
