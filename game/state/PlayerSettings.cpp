/*
 * Keeps each choice as the presence or absence of one key, so an empty store has everything on.
 * Set changes the key and then refreshes the audio, while the haptics choice is looked up when
 * Haptics is called.
 */
#include "game/state/PlayerSettings.h"

#include "game/state/StoreKeys.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/store/SettingsStore.h"

namespace player_settings {

namespace {

std::string_view KeyOf(Choice choice)
{
    switch (choice) {
    case Choice::Music:
        return StoreKeys::MusicOff;
    case Choice::Sound:
        return StoreKeys::SoundOff;
    case Choice::Haptics:
        break;
    }
    return StoreKeys::HapticsOff;
}

class NoHaptics final : public platform::Haptics {
public:
    void Medium() override {}
    void Success() override {}
    void Selection() override {}
};

} // namespace

bool IsOn(const platform::Engine& engine, Choice choice)
{
    return !engine.Store().HasKey(KeyOf(choice));
}

void Set(platform::Engine& engine, Choice choice, bool on)
{
    // Turning on deletes the key instead of writing 0, because IsOn tests only whether the key
    // exists.
    if (on)
        engine.Store().DeleteKey(KeyOf(choice));
    else
        engine.Store().SetInt(KeyOf(choice), 1);
    ApplyToAudio(engine);
}

void ApplyToAudio(platform::Engine& engine)
{
    engine.GetAudio().SetMusicOn(IsOn(engine, Choice::Music));
    engine.GetAudio().SetSoundOn(IsOn(engine, Choice::Sound));
}

platform::Haptics& Haptics(platform::Engine& engine)
{
    // Static, so the returned reference outlives the call; a caller that keeps it misses later
    // changes of the choice.
    static NoHaptics none;
    return IsOn(engine, Choice::Haptics) ? engine.GetHaptics() : none;
}

} // namespace player_settings
