/*
 * Keeps three on/off switches in the key-value store and applies them as volumes. init() settles
 * whether this is the first launch, then either writes the defaults or mutes what is stored as
 * off. After that a tap travels from touchEvent() to switchBtnStatus(), which updates the picture,
 * the store and the volume together. The table of toggles ties each button tag to its key and
 * pictures.
 */
#include "Classes/AudioController.h"

#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace {

constexpr const char* kEverLaunchedKey = "everLaunchA";
constexpr const char* kFirstLaunchKey = "firstLaunchA";
constexpr const char* kMusicValueKey = "musicValue";
constexpr const char* kEffectValueKey = "soundValue";
constexpr const char* kOnPicture = "button/setting_on.png";
constexpr const char* kOffPicture = "button/setting_off.png";

struct Toggle {
    const char* key;
    const char* onPicture;
    const char* offPicture;
};

const std::map<int, Toggle> kToggles{
    {AudioController::kAllSound, {"audioStatus", "button/btn_sound.png", "button/btn_sound_h.png"}},
    {AudioController::kMusic, {"musicStatus", kOnPicture, kOffPicture}},
    {AudioController::kEffects, {"soundStatus", kOnPicture, kOffPicture}},
};

bool isOn(int tag)
{
    return store().getBool(kToggles.at(tag).key);
}

void setVolumes(int tag, float volume)
{
    // The all-sound tag passes both tests and so sets both volumes.
    if (tag == AudioController::kAllSound || tag == AudioController::kMusic)
        audio().setMusicVolume(volume);
    if (tag == AudioController::kAllSound || tag == AudioController::kEffects)
        audio().setEffectsVolume(volume);
}

} // namespace

void AudioController::init()
{
    checkFirstLaunch();
    const bool firstLaunch = store().getBool(kFirstLaunchKey);
    // Runs after checkFirstLaunch(), whose flag decides between writing defaults and reading
    // stored switches.
    for (const auto& [tag, toggle] : kToggles) {
        if (firstLaunch)
            store().setBool(toggle.key, true);
        else if (!isOn(tag))
            muteAudio(tag);
    }
    musicValue = firstLaunch ? 1 : store().getFloat(kMusicValueKey);
    effectValue = firstLaunch ? 1 : store().getFloat(kEffectValueKey);
    // Its flush also covers the switches written in the loop.
    updateMusic();
}

void AudioController::checkFirstLaunch()
{
    // Reads the old marker before the next line sets it, so the flag is true throughout the first
    // run and false from the second on.
    store().setBool(kFirstLaunchKey, !store().getBool(kEverLaunchedKey));
    store().setBool(kEverLaunchedKey, true);
}

Ref<Button> AudioController::initWithAudioBtn()
{
    return makeButton(kAllSound, "start/btn_sound.png", "start/btn_sound_h.png");
}

Ref<Button> AudioController::initWithMusicBtn()
{
    return makeButton(kMusic, kOnPicture, kOffPicture);
}

Ref<Button> AudioController::initWithSoundBtn()
{
    return makeButton(kEffects, kOnPicture, kOffPicture);
}

Ref<Button> AudioController::makeButton(Switch tag, const char* onPicture, const char* offPicture)
{
    // The callback holds a plain pointer to this controller, which works because the single
    // instance lives until exit.
    auto button = create<Button>(isOn(tag) ? onPicture : offPicture,
                                 std::bind_front(&AudioController::touchEvent, this));
    button->setTag(tag);
    button->setZoomsWhenPressed(tag == kAllSound);
    // Replaces an earlier button with the same tag, so later picture changes go to the newest one.
    buttons[tag] = button;
    return button;
}

void AudioController::touchEvent(const Button& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        switchBtnStatus(sender.tag());
}

void AudioController::switchBtnStatus(int tag)
{
    // Must precede at(), which throws for an unknown tag.
    if (!kToggles.contains(tag))
        return;
    const Toggle& toggle = kToggles.at(tag);
    const bool on = !isOn(tag);
    // With no live button the lock gives null, and the switch still changes.
    if (const auto button = buttons[tag].lock())
        button->setPicture(on ? toggle.onPicture : toggle.offPicture);
    store().setBool(toggle.key, on);
    store().flush();
    on ? resumAudio(tag) : muteAudio(tag);
}

void AudioController::muteAudio(int tag)
{
    setVolumes(tag, 0);
}

void AudioController::resumAudio(int tag)
{
    setVolumes(tag, 1);
}

void AudioController::updateMusic() const
{
    store().setFloat(kMusicValueKey, musicValue);
    store().setFloat(kEffectValueKey, effectValue);
    store().flush();
}
