package com.common.android.jni;

import java.util.Timer;
import java.util.TimerTask;
import sizzle.desktop.EngineGlue;
import sizzle.desktop.Settings;

/** The ads of a desktop, which has no ad network: none is ever ready, and each one asked for fails. */
public final class ZRAds {
    private static final int INTERSTITIAL = 0;
    private static final int CROSS_PROMOTION = 1;
    private static final int NO_AD_NETWORK = 0;

    /** Long enough that the game's waiting picture does not flicker, short enough not to bore. */
    private static final long FAILURE_DELAY_MILLISECONDS = 500;

    private Timer reporter;

    public void attach() {
        nativeInit();
    }

    public void detach() {
        if (reporter != null)
            reporter.cancel();
        nativeDestroy();
    }

    public void requestAds() {
        EngineGlue.logDebug("no banner to show");
    }

    public void removeAds() {
        EngineGlue.logDebug("no banner to hide");
    }

    public void preloadInterstitial() {
        EngineGlue.logDebug("no interstitial to load");
    }

    public void preloadCrosspromo() {
        EngineGlue.logDebug("no cross-promotion to load");
    }

    public void preloadAllInterstitial() {
        preloadInterstitial();
        preloadCrosspromo();
    }

    public boolean showInterstitial() {
        reportFailure(INTERSTITIAL);
        return false;
    }

    public boolean showCrosspromo() {
        reportFailure(CROSS_PROMOTION);
        return false;
    }

    public boolean isInterstitialAdShowing() {
        return false;
    }

    private void reportFailure(int adType) {
        if (Settings.isScripted()) {
            nativeInterstitialAdFailed(NO_AD_NETWORK, adType);
            return;
        }
        if (reporter == null)
            reporter = new Timer("ads", true);
        reporter.schedule(new TimerTask() {
            @Override
            public void run() {
                nativeInterstitialAdFailed(NO_AD_NETWORK, adType);
            }
        }, FAILURE_DELAY_MILLISECONDS);
    }

    private native void nativeInit();
    private native void nativeDestroy();

    // The reports may be made on any thread.
    private native void nativeAdLoadSuccessfully();
    private native void nativeAdLoadFailed(int error);
    private native void nativeClickedBannerAd();
    private native void nativeInterstitialAdLoaded(int adType);
    private native void nativeInterstitialAdFailed(int error, int adType);
    private native void nativeInterstitialAdShown(int adType);
    private native void nativeInterstitialAdDismissed(int adType);
}
