#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

/// The base of everything that is reference counted. Objects are made by create() and never copied.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

/// The two-phase factory: constructs a T, then lets its init() build it. Null when init() fails.
template <class T, class... Arguments>
Ref<T> create(Arguments&&... arguments)
{
    auto object = std::make_shared<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// A strong reference to an object that is past its constructor.
template <class T>
Ref<T> refTo(T& object)
{
    return Ref<T>(object.shared_from_this(), &object);
}

} // namespace engine
