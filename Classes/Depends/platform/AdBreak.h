#pragma once

#include <functional>

enum class FullScreenAd { Interstitial, CrossPromotion };

/// Covers the running scene with the ad-waiting layer, and calls `then` when that closes.
void afterAd(FullScreenAd kind, std::function<void()> then);
