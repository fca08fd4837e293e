#include "Classes/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/java/JavaGlue.h"

void engine::applicationMain(JNIEnv*, jobject)
{
    writeLog({LogPriority::Debug, "main", "applicationMain"});
    setApplication(std::make_unique<AppDelegate>());
}
