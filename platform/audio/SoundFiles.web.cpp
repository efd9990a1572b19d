#include "platform/audio/SoundFiles.h"

#include <emscripten.h>

namespace platform {

namespace {

bool arrived = false;

} // namespace

bool SoundFilesArrived()
{
    return arrived;
}

} // namespace platform

/// From the page, once the sounds' package has been written into the sound folder (Page.web.js).
extern "C" EMSCRIPTEN_KEEPALIVE void rollhouse_sounds_arrived()
{
    platform::arrived = true;
}
