/*
 * Passes the game's requests on to the SystemFunctionManager singleton. The class holds no state
 * of its own, which is why callers can make a temporary object for a single call. saveToAlbum() is
 * the one method with several steps: it builds a path, creates the folder, writes the picture,
 * reports the result and then has the gallery refreshed.
 */
#include "Classes/Depends/platform/WMSystemFunction.h"

#include "Classes/Depends/kit/FileUtility.h"
#include "Classes/Depends/kit/TimeStamp.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "jni/utils/SystemFunctionManager.h"

using namespace engine;

namespace {

SystemFunctionManager& manager()
{
    return *SystemFunctionManager::getInstance();
}

} // namespace

// `done` is called unconditionally, so it must hold a function: calling an empty std::function
// throws.
void WMSystemFunction::saveToAlbum(const Image& image, const std::function<void(bool)>& done,
                                   const std::string& folder)
{
    const std::string storage = getSDCardPath();
    const std::string directory = storage + "/" + folder;
    // The time stamp names the file, as in "/storage/folder/1234567890123.jpg". The format %ld
    // needs a long, and the braces turn a narrowing conversion into a compile error.
    const std::string file = format("%s/%ld.jpg", directory.c_str(), long{millisecondStamp()});
    logDebug("%s", file.c_str());
    // Without a storage path the folder would lie in the root of the file system.
    done(!storage.empty() && FileUtility::createDirectory(directory) && image.save(file, Image::Alpha::Drop));
    refreshDCIM(file);
}

void WMSystemFunction::refreshDCIM(const std::string& path)
{
    logDebug("virtual void WMSystemFunction::refreshDCIM(const std::string &)");
    manager().refreshDCIM(path);
}

std::string WMSystemFunction::getSDCardPath()
{
    return manager().getSdCardPath();
}

void WMSystemFunction::sendEmail(const std::string& subject, const std::string& text)
{
    manager().sendEmail(subject, text);
}

void WMSystemFunction::sendEmailAndAssetPic(const std::string& subject, const std::string& text,
                                            const std::string& asset)
{
    manager().sendEmailAndAssetPic(subject, text, asset);
}

void WMSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& text,
                                           const std::string& path)
{
    manager().sendEmailAndFilePic(subject, text, path);
}

void WMSystemFunction::contactUs()
{
    manager().contactUs();
}

void WMSystemFunction::showMoreGame()
{
    manager().showMoreGame();
}

void WMSystemFunction::rating()
{
    manager().rating();
}

void WMSystemFunction::rateUs()
{
    manager().rateUs();
}

void WMSystemFunction::go2MarketDetail(const std::string& app)
{
    manager().go2MarketDetail(app);
}

// The mode is logged nowhere and not passed on, since doBlurbix() takes no argument; each mode has
// the same effect.
void WMSystemFunction::showBlurbix(BlurbixMode)
{
    logDebug("virtual void WMSystemFunction::showBlurbix(BlurbixMode)");
    manager().doBlurbix();
}

void WMSystemFunction::popAlertDialog(const std::string& message)
{
    manager().popAlertDialog(message);
}

void WMSystemFunction::endSession()
{
    logDebug("virtual void WMSystemFunction::endSession()");
    manager().endSession();
}

bool WMSystemFunction::checkNetworkAvailable()
{
    return manager().checkNetworkAvailable();
}

// MoregameBtn chooses between banner heights of 90 and 50 by this answer. ZRAds puts the same
// question to the manager directly, so both must keep using one source.
bool WMSystemFunction::isTablet()
{
    return manager().isTabletAvailable();
}

// ZRAds::getBannerHeight() multiplies by this same figure, again taken from the manager, whereas
// MoregameBtn works with the unscaled height.
float WMSystemFunction::densityScale()
{
    return manager().densityScale();
}
