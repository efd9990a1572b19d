// rollhouse-icon: paints the game's icon, the treasure chest face of a die, as a PNG: the desktop's, or with
// --web the web app's icons and their manifest.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/render/ReadPixels.h"
#include "scenes/DieModel.h"
#include "scenes/FacePictures.h"
#include "scenes/Props.h"
#include "tools/icon/IconSizes.h"
#include "tools/icon/WebManifest.h"

namespace {

bool Write(const std::filesystem::path& path, const platform::Bitmap& bitmap)
{
    std::string error;
    if (!platform::WritePng(path, bitmap, error)) {
        std::cerr << "rollhouse-icon: " << error << "\n";
        return false;
    }
    return true;
}

// The sizes a phone's home screen and install prompt ask for, and the maskable one whose middle 80 % circle
// must hold the whole face (the face takes 64 % of it, corners included).
bool WriteWebIcons(const std::filesystem::path& folder, const platform::Bitmap& face)
{
    constexpr float MaskableShare = 0.64f;
    if (!Write(folder / "icon-192.png", icon::Resized(face, 192)) || !Write(folder / "icon-512.png", icon::Resized(face, 512))
        || !Write(folder / "icon-maskable-512.png", icon::Maskable(face, 512, MaskableShare, scenes::palette::Night)))
        return false;
    std::ofstream manifest(folder / "manifest.webmanifest", std::ios::binary);
    manifest << icon::WebManifest();
    if (!manifest.flush()) {
        std::cerr << "rollhouse-icon: cannot write " << (folder / "manifest.webmanifest").string() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool web = argc == 3 && std::string(argv[1]) == "--web";
    if (argc != 2 && !web) {
        std::cerr << "usage: rollhouse-icon FILE.png | rollhouse-icon --web FOLDER\n";
        return 2;
    }
    // The chest is painted as a shape, so no font is needed; the pictogram fallback would be no bitmap at all.
    const platform::Picture face = scenes::FacePicture(scenes::FacePictureKind::Sunduk, scenes::DieCream);
    if (!face.Image) {
        std::cerr << "rollhouse-icon: the chest face was not painted\n";
        return 1;
    }
    platform::Bitmap pixels = *face.Image;
    pixels.Pixels = face.Image->Ready();
    pixels.Painter = nullptr;
    if (web)
        return WriteWebIcons(argv[2], pixels) ? 0 : 1;
    return Write(argv[1], *face.Image) ? 0 : 1;
}
