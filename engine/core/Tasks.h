#pragma once

#include <functional>

namespace engine {

/// Hands work to the GL thread, which runs it before its next frame. Callable from any thread.
void postTask(std::function<void()> task);

/// For the loop: runs what has been posted so far, in order.
void runPostedTasks();

/// For a loop that sleeps: `wake` is called on the posting thread after each post.
void setTaskWaker(std::function<void()> wake);

} // namespace engine
