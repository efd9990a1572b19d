/*
 * Answers true at once, so nothing waits for sound files.
 */
#include "platform/audio/SoundFiles.h"

namespace platform {

bool SoundFilesArrived()
{
    return true;
}

} // namespace platform
