/*
 * Builds a popup with a title, a text and one or two buttons, and reports the answer to a
 * callback. init creates the whole node tree, so the text setters work only after it; open follows
 * that order. The popup stays at a tenth of its size until onTransitionFinished. A click goes
 * through onClick, which locks the menu, plays the closing animation and ends in dismiss or
 * onBack, where the dialog leaves its parent and the callback gets the purpose.
 */
#include "Classes/Depends/kit/Dialog.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/Engine.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kFont = "images/dialog/HELVETICA_ROUNDED_LT_BLACK.TTF";
constexpr Size kUsualSize{440, 300};
constexpr int kAboveEverything = 9999;

} // namespace

void Dialog::open(Node& parent, const std::string& text, DialogPurpose purpose, DialogCallback* callback,
                  DialogButtonMode mode)
{
    const auto dialog =
        placed(create<Dialog>(kUsualSize, purpose, mode), {0, 0}, {0, 0}, kBorderLeft, kBorderBottom);
    dialog->setContentText(text);
    dialog->setCallback(callback);
    parent.addChild(dialog, kAboveEverything);
}

bool Dialog::init(Size size, DialogPurpose openedFor, DialogButtonMode mode)
{
    ColorLayer::init({0, 0, 0, 150});
    dialogSize = size;
    purpose = openedFor;
    buttonMode = mode;

    contentLayer = addChild(create<ColorLayer>(Color{100, 0, 0, 0}, dialogSize));
    contentLayer->setScale(0.1f);
    const auto popup = contentLayer->addChild(placed(makeSprite("images/dialog/popup_bg.png"), {480, 320}));
    addTexts(*popup);
    addButtons(*popup);
    listenToTouches({.swallows = true, .began = [](const Touch&) { return true; }});
    return true;
}

void Dialog::addTexts(Node& popup)
{
    titleLabel = popup.addChild(
        at(create<Label>(kFont, 40), {dialogSize.width / 2, popup.contentSize().height * 0.9f}));
    // The box wraps the text within whole units: the usual 440 x 300 gives 374 x 120.
    const Size box{std::trunc(0.85f * dialogSize.width), std::trunc(0.4f * dialogSize.height)};
    contentLabel =
        popup.addChild(at(create<Label>(kFont, 30, box), popup.contentSize().centre() - Vec2(0, 30)));
}

void Dialog::addButtons(Node& popup)
{
    const bool onlyOk = buttonMode == DialogButtonMode::Ok;
    const char* negative = onlyOk ? "images/dialog/popup_btn_ok.png" : "images/dialog/popup_btn_no.png";
    // Made in both modes, so that positiveLabel is set and setPositiveBtnText works even when the
    // button is not added to the menu.
    const auto yes = makeButton("images/dialog/popup_btn_yes.png", "images/dialog/ui02_btn_yes.png",
                                kDialogPositiveButton, positiveLabel);

    menu = popup.addChild(create<Menu>(), 88);
    // In Ok mode this is the sole button and keeps the negative mark, so OK is reported through
    // onNegativeClick.
    menu->addChild(makeButton(negative, negative, kDialogNegativeButton, negativeLabel));
    if (!onlyOk)
        menu->addChild(yes);
    // The row can be laid out only once its items are in the menu.
    menu->alignInRow(50);
    menu->setPosition({dialogSize.width / 2, 0.05f * dialogSize.height + 20});
}

Ref<MenuItem> Dialog::makeButton(const char* picture, const char* pressedPicture, int mark, Ref<Label>& label)
{
    auto item = create<MenuItem>(makeSprite(picture), makeSprite(pressedPicture),
                                 [this](const MenuItem& sender) { onClick(sender); });
    item->setUserData(mark);
    item->setAnchor({0.5f, 0});
    label = item->addChild(at(create<Label>(kFont, 30, item->contentSize()), item->contentSize().centre()));
    label->setColor({0, 0, 128});
    return item;
}

void Dialog::setContentText(const std::string& text)
{
    contentLabel->setText(text);
    refreshPosition();
}

void Dialog::setTitleText(const std::string& text)
{
    titleLabel->setText(text);
    refreshPosition();
}

void Dialog::onTransitionFinished()
{
    contentLayer->setScale(1);
    refreshPosition();
}

void Dialog::refreshPosition()
{
    // The text hangs below the title, so it has to be placed again whenever the title's height may
    // have changed. At the usual size, a title 40 high puts it at (230, 140).
    contentLabel->setPosition(
        {dialogSize.width / 2 + 10, 0.6f * dialogSize.height - titleLabel->contentSize().height});
}

void Dialog::onClick(const MenuItem& sender)
{
    if (!menu->isEnabled())
        return;
    // The menu is never enabled again, so a second click during the closing animation is ignored
    // and a dialog gives one answer at most.
    menu->setEnabled(false);
    const auto closingStep = sender.userData() == kDialogNegativeButton ? &Dialog::dismiss : &Dialog::onBack;
    // The shrinking takes 0.1 s and the pause another 0.1 s, so the callback hears the answer
    // about 0.2 s after the click.
    contentLayer->run(sequence(together(fadeOut(0.1f), scaleTo(0.1f, 0)), delay(0.1f),
                               call(std::bind_front(closingStep, this))));
}

void Dialog::dismiss()
{
    removeFromParent();
    logDebug("dismiss -> %d", funcType);
    if (callback)
        callback->onNegativeClick(purpose);
}

void Dialog::onBack()
{
    removeFromParent();
    logDebug("onBack -> %d", funcType);
    if (callback)
        callback->onPositiveClick(purpose);
}
