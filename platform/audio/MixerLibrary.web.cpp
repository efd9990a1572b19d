/*
 * Fills the function table once, on the first call, from functions already linked in, so loading
 * cannot fail and the error text stays untouched.
 */
#include "platform/audio/MixerLibrary.h"

namespace platform {

const MixerLibrary* MixerLibrary::Load(std::string&)
{
    static const MixerLibrary linked = [] {
        MixerLibrary mixer;
#define ROLLHOUSE_MIXER_LINK(name) mixer.name = &Mix_##name;
        ROLLHOUSE_MIXER_FUNCTIONS(ROLLHOUSE_MIXER_LINK)
#undef ROLLHOUSE_MIXER_LINK
        return mixer;
    }();
    return &linked;
}

} // namespace platform
