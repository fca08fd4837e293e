#pragma once

/// The game's way to the ads of the Java side. Make one on the stack wherever it is needed.
class ZRAds {
public:
    void requestAds() {}
    void removeAds() {}
};
