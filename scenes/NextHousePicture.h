#pragma once

class StreetController;

namespace platform {
class Image;
}

namespace scenes {

/// Shows on the card of a finished house, in `picture`, the next house of `street` drawn whole (HousePicture),
/// which only the end of the house before it tells. Where there is a window the picture is set and drawn just
/// before each drawn frame that shows the card, so the card never shows a picture whose pixels are not there;
/// without one the card keeps the pictogram it was made with.
void AddNextHousePicture(StreetController& street, platform::Image& picture);

} // namespace scenes
