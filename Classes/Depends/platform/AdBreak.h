#pragma once

#include <functional>

enum class FullScreenAd { Interstitial, CrossPromotion };

/// Covers the running scene with the ad-waiting layer, and calls `then`, if there is one, when that
/// closes. While an ad is showing already there is no second one, and `then` is called at once.
void afterAd(FullScreenAd kind, std::function<void()> then);
