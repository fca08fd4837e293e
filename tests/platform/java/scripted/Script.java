package com.common.android.jni;

import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;

/** Lets a test steer the Java side: it writes a command into the data folder, and calls obey(). */
public final class Script {
    static String storage;

    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();
    private static boolean throwing;

    private Script() {}

    public static String obey() throws Exception {
        String[] words = Files.readString(Path.of(System.getProperty("sizzle.data"), "command")).split(" ");
        if (words[0].equals("calls"))
            return takeCalls();
        if (words[0].equals("leaks"))
            return String.valueOf(countLeaks());
        switch (words[0]) {
            case "ready" -> ZRAds.attached.ready = true;
            case "storage" -> storage = words[1];
            case "throw" -> throwing = true;
            default -> reportFromAnotherThread(words);
        }
        return "";
    }

    static void record(String method, String... texts) {
        for (String text : texts)
            watch(text);
                if (throwing)
                    throw watch(new IllegalStateException("out of order"));
                calls.add(texts.length == 0 ? method : method + "(" + String.join(",", texts) + ")");
            }

            /** For what crosses the bridge: only a reference that the bridge forgot can keep it alive. */
            static <T> T watch(T object) {
                watched.add(new WeakReference<>(object));
                return object;
            }

            private static long countLeaks() {
                System.gc();
                return watched.stream().filter(reference -> reference.get() != null).count();
            }

            private static String takeCalls() {
                String all = String.join(" ", calls);
                calls.clear();
                return all;
            }

            private static void reportFromAnotherThread(String[] words) throws Exception {
                int[] numbers = Arrays.stream(words).skip(1).mapToInt(Integer::parseInt).toArray();
                FutureTask<Void> report =
                    new FutureTask<>(() -> ZRAds.attached.report(words[0], numbers), null);
                new Thread(report).start();
                report.get();
            }
    }
