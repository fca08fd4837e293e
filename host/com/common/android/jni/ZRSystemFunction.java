package com.common.android.jni;

import java.io.File;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;
import sizzle.desktop.EngineGlue;
import sizzle.desktop.Folders;
import sizzle.desktop.Programs;
import sizzle.desktop.Settings;

/** The device's services on a desktop. What has no meaning here is only logged. */
public final class ZRSystemFunction {
    public void attach() {
        nativeInit();
    }

    public void detach() {
        nativeDestroy();
    }

    /** The pictures folder, made if it is absent; empty when it cannot be made. */
    public String getSdCardPath() {
        File folder = new File(Folders.pictures());
        if (folder.isDirectory() || folder.mkdirs())
            return folder.getAbsolutePath();
        EngineGlue.logError("cannot make the folder " + folder);
        return "";
    }

    public void sendMailByIntent(String subject, String text) {
        Programs.writeMail(subject, text, "");
    }

    public void sendEmailAndAssetPic(String subject, String text, String asset) {
        Programs.writeMail(subject, text, new File(Folders.resources(), asset).getAbsolutePath());
    }

    public void sendEmailAndFilePic(String subject, String text, String path) {
        Programs.writeMail(subject, text, path);
    }

    public void showMoreGame() {
        Programs.openPage("the more-games page", Settings.moreGamesPage());
    }

    public void rating() {
        Programs.openPage("the rating page", Settings.ratingPage());
    }

    public boolean checkNetworkAvailable() {
        try {
            for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (link.isUp() && !link.isLoopback())
                    return true;
            }
        } catch (SocketException problem) {
            EngineGlue.logDebug("no network: " + problem.getMessage());
        }
        return false;
    }

    public boolean isTabletAvailable() {
        return false;
    }

    public float densityScale() {
        return 1;
    }

    public void popAlertDialog(String message) {
        EngineGlue.logDebug("alert: " + message);
    }

    public void makeToast(String message) {
        EngineGlue.logDebug("toast: " + message);
    }

    public void go2MarketDetail(String app) {
        EngineGlue.logDebug("no app market to show " + app + " in");
    }

    public void contactUs() {
        EngineGlue.logDebug("no contact form to open");
    }

    public void blurbix() {
        EngineGlue.logDebug("no promotion to show");
    }

    public void endSession() {
        EngineGlue.logDebug("no analytics to end");
    }

    public void refreshDCIM(String path) {
        EngineGlue.logDebug("no gallery to tell of " + path);
    }

    private native void nativeInit();
    private native void nativeDestroy();
}
