#pragma once

/// Gives the class that derives from it one instance, built on first use and destroyed at exit.
template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance()
    {
        static T instance;
        return &instance;
    }
};
