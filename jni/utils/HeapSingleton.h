#pragma once

#include <memory>

/// Gives the class that derives from it one instance, which the Java side can end. Whoever asks after
/// that gets a fresh one.
template <class T>
class HeapSingleton {
public:
    static T* getInstance()
    {
        if (!instance())
            instance() = std::make_unique<T>();
        return instance().get();
    }

    static void destroy() { instance().reset(); }

private:
    static std::unique_ptr<T>& instance()
    {
        static std::unique_ptr<T> held;
        return held;
    }
};
