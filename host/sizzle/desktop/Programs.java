package sizzle.desktop;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

/** Opens the user's browser and mail program, without making the game wait for them. */
public final class Programs {
    private Programs() {}

    public static void openPage(String what, String address) {
        if (address.isEmpty())
            EngineGlue.logDebug("no address is set for " + what);
        else
            launch(List.of("xdg-open", address));
    }

    /** What is empty, or is no file, is left out: xdg-email would refuse the whole mail over it. */
    public static void writeMail(String subject, String text, String attachment) {
        List<String> command = new ArrayList<>(List.of("xdg-email", "--utf8"));
        if (!subject.isEmpty())
            command.addAll(List.of("--subject", subject));
        if (!text.isEmpty())
            command.addAll(List.of("--body", text));
        if (new File(attachment).isFile())
            command.addAll(List.of("--attach", attachment));
        launch(command);
    }

    private static void launch(List<String> command) {
        if (Settings.isScripted()) {
            EngineGlue.logDebug("would run: " + String.join(" ", command));
            return;
        }
        Thread launcher = new Thread(() -> run(command), command.get(0));
        launcher.setDaemon(true);
        launcher.start();
    }

    private static void run(List<String> command) {
        try {
            int status = new ProcessBuilder(command)
                             .redirectInput(new File("/dev/null"))
                             .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                             .redirectError(ProcessBuilder.Redirect.DISCARD)
                             .start()
                             .waitFor();
            if (status != 0)
                EngineGlue.logError(command.get(0) + " failed with status " + status);
        } catch (IOException | InterruptedException problem) {
            EngineGlue.logError(problem.getMessage());
        }
    }
}
