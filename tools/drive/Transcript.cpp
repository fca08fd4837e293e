/*
 * Writes a script line by line, and joins neighbouring waits by writing over the last line.
 */
#include "tools/drive/Transcript.h"

#include "engine/core/Text.h"

#include <utility>

Transcript::Transcript(const std::filesystem::path& script) : file_(script)
{
    if (!file_)
        throw std::runtime_error("cannot write " + script.string());
}

void Transcript::add(const std::string& command)
{
    file_ << command << std::endl;
    settledLength_ += std::exchange(waitLength_, 0) + std::ssize(command) + 1;
    waited_ = 0;
}

void Transcript::addWait(double seconds)
{
    if (seconds <= 0)
        return;
    // The line can only grow, so it covers the one that it replaces.
    const std::string line = engine::format("wait %.3f\n", waited_ += seconds);
    // After waits of 0.5 and 1.5 seconds, "wait 2.000" replaces "wait 0.500": writing starts again
    // at settledLength_, where the commands before them end.
    if (std::exchange(waitLength_, std::ssize(line)) > 0)
        file_.seekp(settledLength_);
    file_ << line << std::flush;
}
