/*
 * Declares a dialog that is used for one question and then discarded. Its labels and menu are
 * created in init and kept as members, so that later calls can change the texts and lock the
 * buttons.
 */
#pragma once

#include "Classes/Depends/kit/DialogCallback.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"

enum class DialogButtonMode { Ok = 1, NoAndYes = 2 };

/// Shows only in the log.
enum DialogFuncType : int {};

/// The modal question box: it dims the screen, swallows every touch, and closes at the first answer.
class Dialog : public engine::ColorLayer {
public:
    /// Opens a dialog of the usual size over everything else in `parent`.
    static void open(engine::Node& parent, const std::string& text, DialogPurpose purpose,
                     DialogCallback* callback, DialogButtonMode mode = DialogButtonMode::NoAndYes);

    // Has to run before any of the text setters, since they use the labels it creates.
    bool init(engine::Size size, DialogPurpose purpose, DialogButtonMode mode);

    // The receiver is not owned and must live until the dialog has been answered; null means that
    // nobody is told.
    void setCallback(DialogCallback* receiver) { callback = receiver; }
    void setContentText(const std::string& text);
    void setTitleText(const std::string& text);
    void setPositiveBtnText(const std::string& text) { positiveLabel->setText(text); }
    void setNegativeBtnText(const std::string& text) { negativeLabel->setText(text); }
    DialogFuncType getFuncType() const { return funcType; }
    void setFuncType(DialogFuncType type) { funcType = type; }

private:
    // These marks are stored in the buttons as user data, and onClick tells the answers apart by
    // them.
    static constexpr int kDialogNegativeButton = 1;
    static constexpr int kDialogPositiveButton = 99;

    void addTexts(engine::Node& popup);
    void addButtons(engine::Node& popup);
    engine::Ref<engine::MenuItem> makeButton(const char* picture, const char* pressedPicture, int mark,
                                             engine::Ref<engine::Label>& label);
    // Brings the content from its initial scale of 0.1 to full size.
    void onTransitionFinished() override;
    void refreshPosition();
    void onClick(const engine::MenuItem& sender);
    void dismiss();
    void onBack();

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::ColorLayer> contentLayer;
    engine::Ref<engine::Label> contentLabel;
    engine::Ref<engine::Label> positiveLabel;
    engine::Ref<engine::Label> negativeLabel;
    DialogCallback* callback = nullptr;
    engine::Size dialogSize;
    DialogButtonMode buttonMode = DialogButtonMode::NoAndYes;
    DialogPurpose purpose = {};
    // Its enabled flag also records whether the question is still open.
    engine::Ref<engine::Menu> menu;
    DialogFuncType funcType = {};
};
