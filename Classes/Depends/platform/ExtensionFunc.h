#pragma once

#include <string>

/// Asks the Java side where the more-games list is. Make one on the stack.
class ExtensionFunc {
public:
    /// Empty when the Java side knows of none.
    virtual std::string getMoregameUrl();
};
