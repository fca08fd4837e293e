package sizzle.desktop;

/** Hands the calling thread to the engine, which makes it the GL thread. */
public final class EngineGlue {
    private EngineGlue() {}

    /** Returns when the game is over; false when it could not start, which the log explains. */
    public static boolean run(Object activity, String title) {
        return nativeRun(activity, title, Integer.getInteger("sizzle.width", 1136),
                         Integer.getInteger("sizzle.height", 640), Boolean.getBoolean("sizzle.fullscreen"),
                         System.getProperty("sizzle.resources", "Resources"), Folders.writable());
    }

    private static native boolean nativeRun(Object activity, String title, int width, int height,
                                            boolean fullscreen, String resources, String writable);
}
