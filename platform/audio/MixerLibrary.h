#pragma once

#include <string>

#include <SDL_mixer.h>

namespace platform {

// Every SDL_mixer function the game calls, by its name without the Mix_ prefix.
#define ROLLHOUSE_MIXER_FUNCTIONS(F)                                                                    \
    F(OpenAudioDevice) F(CloseAudio) F(AllocateChannels) F(ReserveChannels) F(GroupChannels)             \
    F(GroupAvailable) F(GroupOldest) F(SetPostMix) F(LoadWAV) F(QuickLoad_RAW) F(FreeChunk) F(Volume)   \
    F(PlayChannel) F(HaltChannel) F(HaltGroup) F(Pause) F(Resume) F(RegisterEffect)

/// SDL_mixer, reached through this table. On the desktop the library and the dozens of codec libraries
/// it links are loaded when the sound device first opens, which is after the first frame and off the
/// frames' thread, so the start does not wait for them; in the browser the table holds the linked
/// functions.
struct MixerLibrary {
#define ROLLHOUSE_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    ROLLHOUSE_MIXER_FUNCTIONS(ROLLHOUSE_MIXER_MEMBER)
#undef ROLLHOUSE_MIXER_MEMBER

    /// The library, loaded on the first call from any thread; null with `error` set to one sentence
    /// when it cannot be loaded.
    static const MixerLibrary* Load(std::string& error);
};

} // namespace platform
