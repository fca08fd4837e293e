#pragma once

#include <optional>
#include <string>

namespace engine {

/// Calls a static Java method ()Ljava/lang/String; on the GL thread. Empty when the method is missing,
/// throws or returns null.
std::optional<std::string> callStaticStringMethod(const std::string& className, const std::string& method);

} // namespace engine
