/*
 * Passes closures between threads through a queue under one mutex, emptied a batch at a time.
 */
#include "engine/core/Tasks.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex taskMutex;
std::vector<std::function<void()>> postedTasks;
std::function<void()> taskWaker;

} // namespace

void postTask(std::function<void()> task)
{
    const std::lock_guard lock(taskMutex);
    postedTasks.push_back(std::move(task));
    // Called with the mutex held, so the waker must not post.
    if (taskWaker)
        taskWaker();
}

void runPostedTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(taskMutex);
        // Swapped out, so that tasks run unlocked; what they post waits for the next call.
        tasks.swap(postedTasks);
    }
    for (const auto& task : tasks)
        task();
}

void setTaskWaker(std::function<void()> wake)
{
    const std::lock_guard lock(taskMutex);
    taskWaker = std::move(wake);
}

} // namespace engine
