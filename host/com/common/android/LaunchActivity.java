package com.common.android;

import sizzle.desktop.EngineGlue;

/** The app on a desktop: loads the game, connects the Java side to it, and runs it in a window. */
public final class LaunchActivity {
    public static void main(String[] arguments) {
        LaunchActivity activity = new LaunchActivity();
        activity.start();
        boolean ran = EngineGlue.run(activity, "Sizzle Stand");
        activity.stop();
        System.exit(ran ? 0 : 1);
    }

    public void start() {
        System.loadLibrary("sizzle");
    }

    public void stop() {}
}
