#pragma once

#include "Classes/Depends/kit/DialogCallback.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"

/// Shows a photo in a frame over the dimmed screen, and saves it to the album or sends it by e-mail.
class PhotoPopUp : public engine::Node {
public:
    enum class State { Closed, Open, Mailing, Closing };

    /// It grows from and shrinks to `home`. The observer hears every change of state.
    bool init(engine::Vec2 home, DialogCallback& noticeReceiver, std::function<void(State)> stateObserver);

    /// Photographs those nodes, the first one hindmost, and opens.
    void share(std::initializer_list<engine::Ref<engine::Node>> subjects);

private:
    enum ButtonTag { kAlbum = 5, kEmail, kClose };

    engine::Ref<engine::Button> addButton(const char* picture, ButtonTag tag, engine::Vec2 position);
    void touchEvent(const engine::Button& sender, engine::TouchPhase phase);
    void setState(State next);
    void addPreview();
    void showPhotoBg();
    void hidePhotoBg();

    void saveToPhoto();
    void addFavoriteCallback(bool saved);
    void writeEmailPicture();
    void savePic();

    State state = State::Closed;
    std::function<void(State)> observer;
    DialogCallback* dialogCallback = nullptr;
    engine::Vec2 sharePosition{0, 0};
    engine::Ref<engine::ColorLayer> dimLayer;
    engine::Ref<engine::Sprite> albumBg;
    engine::Ref<engine::Button> albumButton;
    engine::Ref<engine::Button> emailButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RenderTexture> photoTexture;
    std::string emailPicturePath;
};
