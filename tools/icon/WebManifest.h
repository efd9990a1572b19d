#pragma once

#include <string>

namespace icon {

/// The page's web app manifest as JSON text: the game's names, standalone in portrait, the palette's colours
/// and the icons `rollhouse-icon --web` paints beside it.
std::string WebManifest();

} // namespace icon
