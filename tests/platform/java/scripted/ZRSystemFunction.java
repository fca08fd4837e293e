package com.common.android.jni;

/** Records every call, and does nothing else. */
public final class ZRSystemFunction {
    public void attach() {
        nativeInit();
    }

    public void detach() {
        nativeDestroy();
    }

    public void sendMailByIntent(String subject, String text) {
        Script.record("sendMailByIntent", subject, text);
    }

    public void sendEmailAndAssetPic(String subject, String text, String asset) {
        Script.record("sendEmailAndAssetPic", subject, text, asset);
    }

    public void sendEmailAndFilePic(String subject, String text, String path) {
        Script.record("sendEmailAndFilePic", subject, text, path);
    }

    public void popAlertDialog(String message) {
        Script.record("popAlertDialog", message);
    }

    public void makeToast(String message) {
        Script.record("makeToast", message);
    }

    public void go2MarketDetail(String app) {
        Script.record("go2MarketDetail", app);
    }

    public void refreshDCIM(String path) {
        Script.record("refreshDCIM", path);
    }

    public void showMoreGame() {
        Script.record("showMoreGame");
    }

    public void rating() {
        Script.record("rating");
    }

    public void contactUs() {
        Script.record("contactUs");
    }

    public void blurbix() {
        Script.record("blurbix");
    }

    public void endSession() {
        Script.record("endSession");
    }

    public String getSdCardPath() {
        Script.record("getSdCardPath");
        return Script.storage == null ? null : Script.watch(new String(Script.storage));
    }

    public boolean checkNetworkAvailable() {
        Script.record("checkNetworkAvailable");
        return false;
    }

    public boolean isTabletAvailable() {
        Script.record("isTabletAvailable");
        return true;
    }

    public float densityScale() {
        Script.record("densityScale");
        return 1.5f;
    }

    private native void nativeInit();
    private native void nativeDestroy();
}
