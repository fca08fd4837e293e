package com.common.android.jni;

/** Records every call, and reports only what the test tells it to. */
public final class ZRAds {
    static ZRAds attached;

    volatile boolean ready;
    private volatile boolean showing;

    public void attach() {
        attached = this;
        nativeInit();
    }

    public void detach() {
        nativeDestroy();
    }

    public void requestAds() {
        Script.record("requestAds");
    }

    public void removeAds() {
        Script.record("removeAds");
    }

    public void preloadInterstitial() {
        Script.record("preloadInterstitial");
    }

    public void preloadCrosspromo() {
        Script.record("preloadCrosspromo");
    }

    public void preloadAllInterstitial() {
        Script.record("preloadAllInterstitial");
    }

    public boolean showInterstitial() {
        Script.record("showInterstitial");
        return ready;
    }

    public boolean showCrosspromo() {
        Script.record("showCrosspromo");
        return ready;
    }

    public boolean isInterstitialAdShowing() {
        return showing;
    }

    void report(String what, int[] numbers) {
        if (what.equals("shown") || what.equals("dismissed"))
            showing = what.equals("shown");
        switch (what) {
            case "bannerLoaded" -> nativeAdLoadSuccessfully();
            case "bannerFailed" -> nativeAdLoadFailed(numbers[0]);
            case "bannerClicked" -> nativeClickedBannerAd();
            case "loaded" -> nativeInterstitialAdLoaded(numbers[0]);
            case "failed" -> nativeInterstitialAdFailed(numbers[0], numbers[1]);
            case "shown" -> nativeInterstitialAdShown(numbers[0]);
            case "dismissed" -> nativeInterstitialAdDismissed(numbers[0]);
            default -> throw new IllegalArgumentException(what);
        }
    }

    private native void nativeInit();
    private native void nativeDestroy();
    private native void nativeAdLoadSuccessfully();
    private native void nativeAdLoadFailed(int error);
    private native void nativeClickedBannerAd();
    private native void nativeInterstitialAdLoaded(int adType);
    private native void nativeInterstitialAdFailed(int error, int adType);
    private native void nativeInterstitialAdShown(int adType);
    private native void nativeInterstitialAdDismissed(int adType);
}
