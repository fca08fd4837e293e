/*
 * Builds the frame and its child bar, which must exist before setPercentage can pass the starting
 * value on.
 */
#include "Classes/Depends/kit/TimeBar.h"

using namespace engine;

bool TimeBar::init(float startPercentage)
{
    setPicture("images/makeDog/progress-bar.png");
    setAnchor({0, 0.5f});
    progressTimer = addChild(create<ProgressBar>("images/makeDog/progress_time.png"));
    progressTimer->setAnchor({0, 0});
    progressTimer->setTag(kBarTag);
    setPercentage(startPercentage);
    return true;
}
