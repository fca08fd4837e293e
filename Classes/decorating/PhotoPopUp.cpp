/*
 * Photographs nodes into a texture and flies a framed preview of it from a home point to the
 * middle of the design area. The frame's buttons then save the texture to the album, send it by
 * e-mail or close the frame. `state` steers all this: taps count only while it is Open, and
 * setState also dims the screen and tells the observer. If the texture cannot be made, share
 * returns with the state unchanged and the observer untold.
 */
#include "Classes/decorating/PhotoPopUp.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/kit/FileUtility.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/Depends/kit/TimeStamp.h"
#include "Classes/Depends/kit/XSPopLayer.h"
#include "Classes/Depends/platform/WMSystemFunction.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kPreviewTag = 101;
constexpr Size kPreviewSize{542, 352};
constexpr float kFlightSeconds = 0.5f;
constexpr const char* kAlbumFolder = "Zud Eve";
constexpr const char* kEmailText = "I just made this yummy hot dog in the application! Let's play together. ";

ActionRef flyTo(Vec2 position, float scale)
{
    return together(moveTo(kFlightSeconds, position), scaleTo(kFlightSeconds, scale));
}

} // namespace

bool PhotoPopUp::init(Vec2 home, DialogCallback& noticeReceiver, std::function<void(State)> stateObserver)
{
    sharePosition = home;
    dialogCallback = &noticeReceiver;
    observer = std::move(stateObserver);

    dimLayer = addChild(create<ColorLayer>(kPopUpDim));
    dimLayer->setVisible(false);
    albumBg = addChild(at(makeSprite("images/button/album_bg.png"), sharePosition));
    // At scale 0 the frame is unseen until showPhotoBg. The buttons are its children, so they move
    // and grow with it.
    albumBg->setScale(0);
    albumButton = addButton("images/button/album_btn_album.png", kAlbum, {139, 12});
    emailButton = addButton("images/button/album_btn_email.png", kEmail, {421, 12});
    closeButton = addButton("images/button/album_btn_close.png", kClose, {550, 363});
    return true;
}

Ref<Button> PhotoPopUp::addButton(const char* picture, ButtonTag tag, Vec2 position)
{
    const auto button = makeButton(picture, tag, std::bind_front(&PhotoPopUp::touchEvent, this));
    return albumBg->addChild(at(button, position));
}

void PhotoPopUp::touchEvent(const Button& sender, TouchPhase phase)
{
    // Once the pop-up is on its way out, a second tap must not send or close anything again.
    if (phase != TouchPhase::Ended || state != State::Open)
        return;
    switch (sender.tag()) {
    case kAlbum:
        AudioHelp::getInstance()->playCameraEffect();
        // The state stays Open here, so the disabled button is what prevents a second save;
        // addFavoriteCallback enables it again.
        albumButton->setEnabled(false);
        scheduleOnce(&PhotoPopUp::saveToPhoto, 0.01f);
        break;
    case kEmail:
        // Leaving Open blocks further taps during the half second before savePic.
        setState(State::Mailing);
        writeEmailPicture();
        scheduleOnce(&PhotoPopUp::savePic, 0.5f);
        break;
    case kClose: hidePhotoBg(); break;
    }
}

void PhotoPopUp::setState(State next)
{
    state = next;
    dimLayer->setVisible(state != State::Closed);
    // The observer is called without a check, so init needs one that can be called.
    observer(state);
}

void PhotoPopUp::share(std::initializer_list<Ref<Node>> subjects)
{
    photoTexture = create<RenderTexture>(view().visibleSize());
    if (!photoTexture)
        return;
    photoTexture->paint(subjects);
    addPreview();
    showPhotoBg();
}

void PhotoPopUp::addPreview()
{
    const auto preview = create<Sprite>(photoTexture->texture());
    // Each axis is scaled by itself to fill kPreviewSize: a texture of 960 by 640 gets about 0.565
    // and 0.55.
    const Vec2 scale = kPreviewSize.toVec2() / preview->contentSize().toVec2();
    preview->setScale(scale.x, scale.y);
    // A render texture's rows run from the bottom up, so the preview is flipped to stand upright.
    preview->setFlippedY(true);
    preview->setTag(kPreviewTag);
    albumBg->addChild(at(preview, albumBg->contentSize().centre() + Vec2(5, 9)), -1);
}

void PhotoPopUp::showPhotoBg()
{
    setState(State::Open);
    albumBg->run(flyTo(AdapterScreen::getInstance()->getExactPostion({480, 320}), 1));
}

void PhotoPopUp::hidePhotoBg()
{
    setState(State::Closing);
    // The opening flight may still be running and would pull the frame the other way.
    albumBg->stopAllActions();
    albumBg->run(sequence(flyTo(sharePosition, 0), call([this] {
                              // The preview stays for the whole flight and is gone before Closed
                              // is announced, so the next share starts with an empty frame.
                              albumBg->childByTag(kPreviewTag)->removeFromParent();
                              setState(State::Closed);
                          })));
}

void PhotoPopUp::saveToPhoto()
{
    WMSystemFunction().saveToAlbum(
        photoTexture->toImage(), [this](bool saved) { addFavoriteCallback(saved); }, kAlbumFolder);
}

void PhotoPopUp::addFavoriteCallback(bool saved)
{
    Dialog::open(*parent(), saved ? "Your photo has been saved to your album!" : "Fail to save photo!",
                 DialogPurpose::Notice, dialogCallback, DialogButtonMode::Ok);
    // This happens after a failure too, so that saving can be tried again.
    albumButton->setEnabled(true);
}

void PhotoPopUp::writeEmailPicture()
{
    // Cleared first, so that without storage savePic does not pass on the path of an earlier
    // picture.
    emailPicturePath.clear();
    const std::string storage = WMSystemFunction().getSDCardPath();
    if (storage.empty()) {
        logError("there is no storage for the e-mail's picture");
        return;
    }
    const std::string folder = storage + "/hotDog";
    FileUtility::createDirectory(folder);
    emailPicturePath = folder + "/" + stampedPictureName();
    logDebug("%s", emailPicturePath.c_str());
    if (photoTexture->toImage().save(emailPicturePath, Image::Alpha::Drop))
        logDebug("----------->success!");
}

void PhotoPopUp::savePic()
{
    WMSystemFunction().sendEmailAndFilePic("", kEmailText, emailPicturePath);
    hidePhotoBg();
}
