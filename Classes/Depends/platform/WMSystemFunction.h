#pragma once

#include "engine/graphics/Image.h"

#include <functional>
#include <string>

enum class BlurbixMode { Default = 0 };

/// The game's way to the services of the device. Make one on the stack wherever it is needed.
class WMSystemFunction {
public:
    /// Saves a JPEG file into a folder of the storage path, and tells `done`, before it returns, whether
    /// that worked.
    virtual void saveToAlbum(const engine::Image& image, const std::function<void(bool)>& done,
                             const std::string& folder);
    /// Tells the device's gallery of a new picture file.
    virtual void refreshDCIM(const std::string& path);
    /// Where the player's pictures go; empty when there is no such place.
    std::string getSDCardPath();

    virtual void sendEmail(const std::string& subject, const std::string& text);
    virtual void sendEmailAndAssetPic(const std::string& subject, const std::string& text,
                                      const std::string& asset);
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& text,
                                     const std::string& path);
    virtual void contactUs();

    virtual void showMoreGame();
    virtual void rating();
    virtual void rateUs();
    virtual void go2MarketDetail(const std::string& app);
    /// The promotion pop-up.
    virtual void showBlurbix(BlurbixMode mode = BlurbixMode::Default);
    virtual void popAlertDialog(const std::string& message);
    /// The game shows neither a privacy page nor toasts.
    virtual void showPrivacy() {}
    virtual void makeToast(const std::string& /*message*/) {}

    virtual void endSession();

    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    virtual float densityScale();
};
