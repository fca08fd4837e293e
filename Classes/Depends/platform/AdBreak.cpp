#include "Classes/Depends/platform/AdBreak.h"

void afterAd(FullScreenAd, std::function<void()> then)
{
    then();
}
