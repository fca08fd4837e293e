package com.common.android;

import com.common.android.jni.ZRAds;
import com.common.android.jni.ZRSystemFunction;
import sizzle.desktop.EngineGlue;

/** The app on a desktop: loads the game, connects the Java side to it, and runs it in a window. */
public final class LaunchActivity {
    private final ZRAds ads = new ZRAds();
    private final ZRSystemFunction systemFunction = new ZRSystemFunction();

    public static void main(String[] arguments) {
        LaunchActivity activity = new LaunchActivity();
        activity.start();
        boolean ran = EngineGlue.run(activity, "Sizzle Stand");
        activity.stop();
        System.exit(ran ? 0 : 1);
    }

    public void start() {
        System.loadLibrary("sizzle");
        nativeInit();
        ads.attach();
        systemFunction.attach();
    }

    public void stop() {
        systemFunction.detach();
        ads.detach();
        nativeFinalize();
    }

    private native void nativeInit();
    private native void nativeFinalize();
}
