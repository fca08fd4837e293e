package sizzle.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Where the game keeps things: by the XDG conventions, or all under the folder given with --data. */
public final class Folders {
    private static final String DATA = System.getProperty("sizzle.data", "");
    private static final String PICTURES_SETTING = "XDG_PICTURES_DIR=\"";

    private Folders() {}

    public static String resources() {
        return System.getProperty("sizzle.resources", "Resources");
    }

    /** For progress and the game's working files. */
    public static String writable() {
        return DATA.isEmpty() ? absoluteOr("XDG_DATA_HOME", home() + "/.local/share") + "/sizzle-stand"
                              : DATA;
    }

    /** For photos: where a parent would look for them. It may not exist yet. */
    public static String pictures() {
        if (!DATA.isEmpty())
            return DATA + "/Pictures";
        String chosen = chosenPictures();
        return chosen.startsWith("/") ? chosen : home() + "/Pictures";
    }

    /** What the desktop's settings name, in a line like XDG_PICTURES_DIR="$HOME/Bilder"; or nothing. */
    private static String chosenPictures() {
        String value = "";
        for (String line : userDirs().split("\\s*\n\\s*")) {
            if (line.startsWith(PICTURES_SETTING) && line.lastIndexOf('"') >= PICTURES_SETTING.length())
                value = line.substring(PICTURES_SETTING.length(), line.lastIndexOf('"'));
        }
        String unescaped = value.replaceAll("\\\\(.)", "$1");
        return value.startsWith("$HOME") ? home() + unescaped.substring("$HOME".length()) : unescaped;
    }

    private static String userDirs() {
        try {
            return Files.readString(
                Path.of(absoluteOr("XDG_CONFIG_HOME", home() + "/.config"), "user-dirs.dirs"));
        } catch (IOException absent) {
            return "";
        }
    }

    private static String home() {
        return absoluteOr("HOME", System.getProperty("user.home"));
    }

    private static String absoluteOr(String variable, String fallback) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? value : fallback;
    }
}
