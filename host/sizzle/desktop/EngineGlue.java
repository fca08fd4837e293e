package sizzle.desktop;

/** The Java side's way into the engine: its loop and its log. */
public final class EngineGlue {
    private EngineGlue() {}

    /**
     * Makes the calling thread the GL thread. Returns when the game is over; false when it could not
     * start, which the log explains.
     */
    public static boolean run(Object activity, String title) {
        return nativeRun(activity, title, Integer.getInteger("sizzle.width", 1136),
                         Integer.getInteger("sizzle.height", 640), Boolean.getBoolean("sizzle.fullscreen"),
                         Folders.resources(), Folders.writable());
    }

    public static void logDebug(String text) {
        nativeLog(false, text);
    }

    public static void logError(String text) {
        nativeLog(true, text);
    }

    private static native void nativeLog(boolean isError, String text);

    private static native boolean nativeRun(Object activity, String title, int width, int height,
                                            boolean fullscreen, String resources, String writable);
}
