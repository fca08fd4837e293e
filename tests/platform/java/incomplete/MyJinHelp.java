package com.make.base;

/** Lacks the method that the game looks for. */
public final class MyJinHelp {}
