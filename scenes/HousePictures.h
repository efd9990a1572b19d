#pragma once

#include <vector>

#include "game/building/HouseData.h"
#include "platform/render/Picture.h"

namespace platform {
class Engine;
}

namespace scenes {

/// Side in pixels of a group's picture on the building panel.
inline constexpr int GroupPictureSize = 160;

/// A picture of each group of `house`, in group order: the group's own objects drawn off screen on a
/// clear background when a GL context is current, else the home pictogram, so that the game runs the
/// same with and without a window. Drawn once per process for a given house, then reused.
std::vector<platform::Picture> GroupPictures(platform::Engine& engine, const HouseData& house);

/// The drawn pictures of every group of `house`, not reused; a GL context must be current. For benchmarks.
std::vector<platform::Picture> DrawGroupPictures(platform::Engine& engine, const HouseData& house);

} // namespace scenes
