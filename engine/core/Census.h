#pragma once

namespace engine {

/// As a member of T, counts how many T are alive, so that a slow leak can be noticed.
template <class T>
class Census {
public:
    Census() { ++count_; }
    Census(const Census&) { ++count_; }
    Census& operator=(const Census&) = default;
    ~Census() { --count_; }

    static int alive() { return count_; }

private:
    static inline int count_ = 0;
};

} // namespace engine
