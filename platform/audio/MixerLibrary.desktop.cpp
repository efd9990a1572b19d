#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

constexpr const char* LibraryFile = "libSDL2_mixer-2.0.so.0";

// Fills `mixer` from the library; why it cannot, or empty.
std::string Resolve(MixerLibrary& mixer)
{
    // Lazily bound, as if linked: binding all of its codecs' functions now would cost more than they do.
    void* library = dlopen(LibraryFile, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::string("cannot load ") + LibraryFile + ": " + dlerror();
#define ROLLHOUSE_MIXER_RESOLVE(name)                                                                    \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(dlsym(library, "Mix_" #name));      \
    if (!mixer.name)                                                                                   \
        return std::string(LibraryFile) + " has no function Mix_" #name;
    ROLLHOUSE_MIXER_FUNCTIONS(ROLLHOUSE_MIXER_RESOLVE)
#undef ROLLHOUSE_MIXER_RESOLVE
    return "";
}

} // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error)
{
    struct Loaded {
        MixerLibrary mixer;
        std::string error;
    };
    static const Loaded loaded = [] {
        Loaded result;
        result.error = Resolve(result.mixer);
        return result;
    }();
    if (!loaded.error.empty()) {
        error = "no sound: " + loaded.error;
        return nullptr;
    }
    return &loaded.mixer;
}

} // namespace platform
