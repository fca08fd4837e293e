#pragma once

/// What a dialog was opened for. It comes back with the answer, which is how a screen tells its dialogs
/// apart.
enum class DialogPurpose {
    Retry = 100,
    Notice = 100,
    StartOver = 101,
    Discard = 102,
    BackKey = 103,
};

/// Hears which button of a Dialog was pressed, after the dialog has gone.
class DialogCallback {
public:
    /// The no button, or the single OK button.
    virtual void onNegativeClick(DialogPurpose purpose) = 0;
    virtual void onPositiveClick(DialogPurpose purpose) = 0;

protected:
    ~DialogCallback() = default;
};
