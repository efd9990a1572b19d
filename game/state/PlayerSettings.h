#pragma once

#include <string_view>

namespace platform {
class Engine;
class Haptics;
} // namespace platform

/// The player's choices of the settings card: music, sounds and haptics, each on unless its key
/// (StoreKeys::MusicOff, SoundOff, HapticsOff) is in the store. A key present with the value 1 means off, as
/// the tutorial's flags are written; the choices reach the disk with the next save of the progress.
namespace player_settings {

enum class Choice { Music, Sound, Haptics };

/// True when the player keeps `choice` on.
bool IsOn(const platform::Engine& engine, Choice choice);
/// Keeps `choice` on or off in the store and passes it to the audio at once.
void Set(platform::Engine& engine, Choice choice, bool on);
/// Passes the stored music and sound choices to the audio; every scene does at its start.
void ApplyToAudio(platform::Engine& engine);
/// The haptics to pulse: the engine's own while the player keeps them on, a silent stand-in otherwise.
platform::Haptics& Haptics(platform::Engine& engine);

} // namespace player_settings
