package sizzle.desktop;

/** Where the game keeps things: by the XDG conventions, or all under the folder given with --data. */
public final class Folders {
    private static final String DATA = System.getProperty("sizzle.data");

    private Folders() {}

    /** For progress and the game's working files. */
    public static String writable() {
        return DATA != null ? DATA : absoluteOr("XDG_DATA_HOME", home() + "/.local/share") + "/sizzle-stand";
    }

    private static String home() {
        return absoluteOr("HOME", System.getProperty("user.home"));
    }

    private static String absoluteOr(String variable, String fallback) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? value : fallback;
    }
}
