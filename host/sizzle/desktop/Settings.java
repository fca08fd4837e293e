package sizzle.desktop;

/** What can be set from outside. The addresses are empty by default, and the game then stays offline. */
public final class Settings {
    private Settings() {}

    /** True when a script plays: runs must repeat, and no other program may be started. */
    public static boolean isScripted() {
        return Boolean.getBoolean("sizzle.scripted");
    }

    public static String moreGamesList() {
        return address("SIZZLE_MORE_GAMES_LIST");
    }

    public static String moreGamesPage() {
        return address("SIZZLE_MORE_GAMES_PAGE");
    }

    public static String ratingPage() {
        return address("SIZZLE_RATING_PAGE");
    }

    private static String address(String variable) {
        return System.getenv().getOrDefault(variable, "");
    }
}
