#pragma once

namespace platform {

/// Whether the sound folder holds every sound file yet. On the desktop the files ship with the game and are
/// always there; in the browser they come in a package of their own that the page fetches after the first
/// frame, so that the start does not wait for them, and writes into the sound folder all at once.
bool SoundFilesArrived();

} // namespace platform
