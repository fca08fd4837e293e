package com.make.base;

import sizzle.desktop.Settings;

/** Tells the game where the more-games list is. */
public final class MyJinHelp {
    private MyJinHelp() {}

    public static String getMoreGameUrl() {
        return Settings.moreGamesList();
    }
}
