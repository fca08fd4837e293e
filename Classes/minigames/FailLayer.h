#pragma once

#include "Classes/Depends/kit/DialogCallback.h"
#include "Classes/Depends/kit/XSPopLayer.h"

/// Covers a lost mini game and offers another try; no leads back to where the game was picked.
class FailLayer : public XSPopLayer, public DialogCallback {
public:
    bool init(engine::Color color);

    void onNegativeClick(DialogPurpose purpose) override;
    void onPositiveClick(DialogPurpose purpose) override;

private:
    void initUI();
};
