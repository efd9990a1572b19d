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

/// A picture of each group of `house`, in group order: where a GL context is current, the group's own
/// objects drawn off screen on a clear background, else the home pictogram, so that the game runs the same
/// with and without a window. The same pictures for the same house all through the process; each is drawn
/// only once it is shown (DrawShownGroupPictures), and is blank until then.
std::vector<platform::Picture> GroupPictures(const HouseData& house);

/// Draws the pictures from GroupPictures among `shown` that are not drawn yet. Call it before a frame
/// is drawn, with a GL context current.
void DrawShownGroupPictures(platform::Engine& engine, const std::vector<platform::Picture>& shown);

/// Lets go of the pictures GroupPictures made for every house but those in `kept`: the houses no longer
/// near the camera. A house asked for again later is drawn again.
void LetGoGroupPicturesBut(const std::vector<HouseData>& kept);

/// The drawn pictures of every group of `house`, not reused; a GL context must be current. For benchmarks.
std::vector<platform::Picture> DrawGroupPictures(platform::Engine& engine, const HouseData& house);

/// Side in pixels of the picture of a whole house on the card of a finished house.
inline constexpr int HousePictureSize = 288;

/// A picture of the whole of `house`, finished, framed as a group's picture is: where a GL context is current,
/// every object of the house drawn off screen on a clear background once it is shown (DrawShownHousePicture),
/// and blank until then; else the home pictogram. The same picture for the same house while it is among the
/// last few asked for.
platform::Picture HousePicture(const HouseData& house);

/// Draws `shown`, a picture from HousePicture, if it is not drawn yet; anything else is left as it is. Call it
/// before a frame that shows it is drawn, with a GL context current.
void DrawShownHousePicture(platform::Engine& engine, const platform::Picture& shown);

} // namespace scenes
