/*
 * Runs a bar from 0 to 100 percent and calls back on the way. showProgressTime drops it in and
 * starts the ticks on landing, each tick adds one percent, and hideProgressTime ends the count and
 * empties the bar for another turn.
 */
#include "Classes/cooking/CookingTimer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Shake.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// At one percent a tick, done comes 5.2 seconds after landing, the warning after 8.1 and burnt
// after 10.
constexpr float kTickSeconds = 0.1f;
constexpr int kDonePercent = 52;
constexpr int kWarningPercent = 81;
constexpr int kBurntPercent = 100;
constexpr Vec2 kWayOut{0, 1000};

} // namespace

bool CookingTimer::init(const Style& look, Step whenDone, Step whenBurnt)
{
    TimeBar::init(0);
    style = look;
    done = std::move(whenDone);
    burnt = std::move(whenBurnt);
    AdapterScreen::getInstance()->setExactPosition(*this, 20, 1320, anchor(), kBorderLeft, kBorderCenter);
    setZOrder(style.zOrder);
    return true;
}

void CookingTimer::showProgressTime()
{
    ActionUtils::moveByEaseBack(*this, -kWayOut, 1.0f,
                                [this] { schedule(&CookingTimer::changeTime, kTickSeconds); });
}

void CookingTimer::changeTime()
{
    setPercentage(percentage() + 1);
    switch (static_cast<int>(percentage())) {
    case kDonePercent: done(); break;
    case kWarningPercent: run(create<Shake>(3.0f, style.shakeStrength)); break;
    case kBurntPercent:
        // Stopped before the callback, so that the count ends at 100 whatever the callback does.
        stopCounting();
        burnt();
        break;
    default: break;
    }
}

void CookingTimer::hideProgressTime(Step then)
{
    stopCounting();
    // Ends a warning shake that still runs. It has to come before the way out is started, or it
    // would stop that too.
    stopAllActions();
    run(sequence(bounceIn(moveBy(style.leaveSeconds, kWayOut)), call([this] { setPercentage(0); }),
                 call(std::move(then))));
}
