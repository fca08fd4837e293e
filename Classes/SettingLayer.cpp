/*
 * Slides a panel with two switches in over a dimmed parent screen and out again. The switches
 * start from AudioHelp's current volumes and write straight back to it, so closing has nothing to
 * save. Closing runs the slide, then removes the layer, and leaving the stage gives the parent its
 * menu back.
 */
#include "Classes/SettingLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/XSPopLayer.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kZOrder = 200;

} // namespace

bool SettingLayer::init()
{
    // Not BaseLayer's: a pop-up needs no layers of its own, and leaves the Back key to its parent.
    if (!Layer::init())
        return false;
    addChild(create<ColorLayer>(kPopUpDim));
    panel = makeSprite("images/button/setting_bg.png");
    // The panel is placed by its centre, so its lower edge starts half a panel height above the
    // top of the design area.
    addChild(placed(panel, {480, panel->contentSize().height + kDesignSize.height}));
    addCloseButton();
    addCheckBox({360, 75}, AudioHelp::getInstance()->getEffectVolume(), soundCheckBoxCallback);
    addCheckBox({360, 155}, AudioHelp::getInstance()->getSoundVolume(), musicCheckBoxCallback);
    return true;
}

void SettingLayer::addCloseButton()
{
    const auto close = create<Button>("images/button/btn_close@2x.png", [this](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            _onCloseClickedCallBack();
    });
    panel->addChild(at(close, panel->contentSize().toVec2() - 30.0f));
}

void SettingLayer::addCheckBox(Vec2 position, float volume, std::function<void(bool)> switched)
{
    const auto box = create<CheckBox>("images/button/setting_off.png", "images/button/setting_on.png",
                                      std::move(switched));
    // Any volume above zero shows as on. A volume of 0.3 that is switched off and on again comes
    // back as 1.
    box->setSelected(volume > 0);
    panel->addChild(at(box, position));
}

void SettingLayer::showInParent(ScreenLayer& parent, const Ref<Menu>& menu)
{
    parentMenu = menu;
    parent.addToUILayer(refTo(*this), kZOrder);
    _easeIn();
}

void SettingLayer::onEnterStage()
{
    setZOrder(kZOrder + 1);
}

void SettingLayer::onLeaveStage()
{
    // The reference is weak, so the pop-up does not keep the menu alive, and a menu that is
    // already gone is skipped.
    if (const auto menu = parentMenu.lock())
        menu->setEnabled(true);
}

void SettingLayer::soundCheckBoxCallback(bool selected)
{
    AudioHelp::getInstance()->setEffectVolume(selected ? 1 : 0);
}

void SettingLayer::musicCheckBoxCallback(bool selected)
{
    AudioHelp::getInstance()->setSoundVolume(selected ? 1 : 0);
}

void SettingLayer::_onCloseClickedCallBack()
{
    _easeOut();
    AudioHelp::getInstance()->playDeleteEffect();
}

void SettingLayer::_easeIn()
{
    ZRAds().requestAds();
    panel->run(moveTo(0.5f, AdapterScreen::getInstance()->getExactPostion({480, 320})));
}

void SettingLayer::_easeOut()
{
    // In design units, a panel 400 high moves down by 880, from 320 to -560. Its top edge ends at
    // -360, below the screen.
    const Vec2 away = AdapterScreen::getInstance()->getExactPostion({0, -480 - panel->contentSize().height});
    panel->run(sequence(moveBy(0.3f, away), call([this] { _easeOutDone(); })));
}
