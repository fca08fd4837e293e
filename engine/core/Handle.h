#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a C library's handle: Handle<SDL_Surface, SDL_FreeSurface>.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace engine
