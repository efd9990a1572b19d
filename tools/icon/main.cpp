// rollhouse-icon: paints the game's desktop icon, the treasure chest face of a die, as a PNG.

#include <iostream>
#include <string>

#include "platform/render/ReadPixels.h"
#include "scenes/DieModel.h"
#include "scenes/FacePictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rollhouse-icon FILE.png\n";
        return 2;
    }
    // The chest is painted as a shape, so no font is needed; the pictogram fallback would be no bitmap at all.
    const platform::Picture face = scenes::FacePicture(scenes::FacePictureKind::Sunduk, scenes::DieCream);
    if (!face.Image) {
        std::cerr << "rollhouse-icon: the chest face was not painted\n";
        return 1;
    }
    std::string error;
    if (!platform::WritePng(argv[1], *face.Image, error)) {
        std::cerr << "rollhouse-icon: " << error << "\n";
        return 1;
    }
    return 0;
}
