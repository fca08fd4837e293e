package com.common.android.jni;

/** Has only the first of the methods that the game looks for. */
public final class ZRAds {
    public void attach() {
        nativeInit();
    }

    public void detach() {
        nativeDestroy();
    }

    public void requestAds() {}

    private native void nativeInit();
    private native void nativeDestroy();
}
