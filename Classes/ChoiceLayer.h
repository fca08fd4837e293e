#pragma once

#include "Classes/BaseLayer.h"

/// The base of the screens on which the player picks something: a hot dog, a machine, a gift or a
/// game. Back offers to start over.
class ChoiceLayer : public BaseLayer {
public:
    void onNegativeClick(DialogPurpose purpose) override;
    void onPositiveClick(DialogPurpose purpose) override;
    void showAdsLaod(const engine::Event& event) override;
    void closeAdsLaod(const engine::Event& event) override;

protected:
    void onKeyReleasedCallBack(engine::KeyCode key) override;
};
