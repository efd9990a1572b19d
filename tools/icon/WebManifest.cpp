/*
 * Builds the web app manifest as a JSON object in memory and returns it as indented text. The icon
 * file names and sizes must match those the icon tool's main writes beside the manifest.
 */
#include "tools/icon/WebManifest.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "scenes/Props.h"

namespace icon {

namespace {

// The mask keeps the number to six digits, so '#', the digits and the terminator just fill the
// eight chars; 0x00000a gives "#00000a".
std::string Hex(unsigned rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
    return text;
}

// A list made only of pairs that start with a string becomes a JSON object, not an array.
nlohmann::json Icon(const char* file, int size, const char* purpose)
{
    const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
    return {{"src", file}, {"sizes", sizes}, {"type", "image/png"}, {"purpose", purpose}};
}

} // namespace

std::string WebManifest()
{
    // The night of the menus' backdrops is the bars' colour and the splash's, round the game's own start.
    const nlohmann::json manifest = {
        {"name", "Rollhouse"},
        {"short_name", "Rollhouse"},
        {"description", "Roll three dice, build a house object by object, street after street."},
        {"id", "./"},
        {"start_url", "./"},
        {"scope", "./"},
        {"display", "standalone"},
        {"orientation", "portrait"},
        {"theme_color", Hex(scenes::palette::Night)},
        {"background_color", Hex(scenes::palette::Night)},
        {"icons", {Icon("icon-192.png", 192, "any"), Icon("icon-512.png", 512, "any"),
                      Icon("icon-maskable-512.png", 512, "maskable")}},
    };
    return manifest.dump(2) + "\n";
}

} // namespace icon
