/*
 * Fetches the address through a static Java method, logs it if there is one, and otherwise returns
 * an empty string.
 */
#include "Classes/Depends/platform/ExtensionFunc.h"

#include "engine/core/Log.h"
#include "engine/java/StaticCall.h"

std::string ExtensionFunc::getMoregameUrl()
{
    const auto address = engine::callStaticStringMethod("com/make/base/MyJinHelp", "getMoreGameUrl");
    if (address)
        engine::logDebug("%s", address->c_str());
    return address.value_or("");
}
