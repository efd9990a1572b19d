#include "scenes/BuildingPanel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "game/building/BuildingButton.h"
#include "game/building/BuildingMode.h"
#include "game/ui/UIController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "scenes/Hud.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// The card stands a little above the bottom bar, which takes the lowest 220 reference pixels: 230 leaves
// a gap of 10.
constexpr float BottomBar = 230.0f;
const glm::vec2 CardSize{1040.0f, 500.0f};
const glm::vec2 ButtonSize{980.0f, 170.0f};

// ---- Painting button faces ----

// Distance in pixels from `p` to the edge of a rounded box (negative inside).
float RoundedBoxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius)
{
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    radius = std::min({radius, half.x, half.y});
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// One rounded box of the face, shaded from `top` to `bottom` down its height.
struct Layer {
    glm::vec2 min;
    glm::vec2 max;
    float radius;
    glm::vec4 top;
    glm::vec4 bottom;
};

glm::vec4 Over(glm::vec4 source, glm::vec4 destination)
{
    const float alpha = source.a + destination.a * (1.0f - source.a);
    if (alpha <= 0.0f)
        return glm::vec4(0.0f);
    const glm::vec3 rgb
        = (glm::vec3(source) * source.a + glm::vec3(destination) * destination.a * (1.0f - source.a)) / alpha;
    return {rgb, alpha};
}

// Below 1 darker, above 1 that much of the way to white.
glm::vec4 Shade(unsigned colour, float factor)
{
    const glm::vec3 base(Rgb(colour));
    const glm::vec3 shaded = factor >= 1.0f ? glm::mix(base, glm::vec3(1.0f), factor - 1.0f) : base * factor;
    return {shaded, 1.0f};
}

} // namespace

std::vector<std::uint8_t> PaintButtonFace(glm::ivec2 size, float radius, unsigned colour, FaceLook look)
{
    const glm::vec2 full(size);
    const float outline = 5.0f;
    const float lip = std::round(full.y * 0.1f);
    const bool pressed = look == FaceLook::Pressed;
    // Pressed, the whole button sinks by most of its lip: only a sliver of the lip still shows.
    const float sink = pressed ? std::round(lip * 0.7f) : 0.0f;
    const glm::vec2 faceMin{outline, outline + sink};
    const glm::vec2 faceMax{full.x - outline, full.y - outline - lip + sink};
    const float faceHeight = faceMax.y - faceMin.y;
    const float inner = radius - outline;

    const Layer layers[] = {
        {{0.0f, sink}, full, radius, Shade(colour, 0.55f), Shade(colour, 0.5f)},
        {{outline, outline + lip}, {full.x - outline, full.y - outline}, inner, Shade(colour, 0.72f),
            Shade(colour, 0.66f)},
        {faceMin, faceMax, inner, pressed ? Shade(colour, 0.92f) : Shade(colour, 1.22f),
            pressed ? Shade(colour, 0.86f) : Shade(colour, 1.0f)},
        // The gloss: a soft light band across the upper part of a raised face.
        {{faceMin.x + inner * 0.45f + 18.0f, faceMin.y + faceHeight * 0.07f},
            {faceMax.x - inner * 0.45f - 18.0f, faceMin.y + faceHeight * 0.4f}, faceHeight,
            glm::vec4(1.0f, 1.0f, 1.0f, pressed ? 0.0f : 0.28f), glm::vec4(1.0f, 1.0f, 1.0f, pressed ? 0.0f : 0.06f)},
    };

    // Between the round corners of every layer a row is all one colour: its first pixel there is painted
    // and copied along, which spares most of the work on a wide button.
    float straightFrom = 0.0f, straightTo = full.x;
    for (const Layer& layer : layers) {
        const float round = std::min({layer.radius, (layer.max.x - layer.min.x) * 0.5f, (layer.max.y - layer.min.y) * 0.5f});
        if (round < 0.5f)
            straightTo = -1.0f;
        straightFrom = std::max(straightFrom, layer.min.x + round);
        straightTo = std::min(straightTo, layer.max.x - round);
    }
    const auto straight = [&](int x) {
        const float centre = static_cast<float>(x) + 0.5f;
        return centre >= straightFrom && centre <= straightTo;
    };

    std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* plain = nullptr; // the row's first pixel between the corners
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel
                = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4];
            if (plain && straight(x)) {
                std::copy(plain, plain + 4, pixel);
                continue;
            }
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            glm::vec4 out(0.0f);
            for (const Layer& layer : layers) {
                const float cover
                    = std::clamp(0.5f - RoundedBoxDistance(p, layer.min, layer.max, layer.radius), 0.0f, 1.0f);
                if (cover <= 0.0f)
                    continue;
                const float down = std::clamp((p.y - layer.min.y) / (layer.max.y - layer.min.y), 0.0f, 1.0f);
                glm::vec4 shade = glm::mix(layer.top, layer.bottom, down);
                shade.a *= cover;
                out = Over(shade, out);
            }
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(out[c], 0.0f, 1.0f) * 255.0f));
            if (straight(x))
                plain = pixel;
        }
    }
    return pixels;
}

namespace {

// ---- The panel ----

platform::SceneObject& AddGroupObject(platform::Scene& scene, const std::string& name, platform::SceneObject& parent)
{
    platform::SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<platform::RectNode>().Stretch();
    return object;
}

// A picture slot: a coloured frame (the slot's own object, which an empty picture hides) with a pale
// well inside it and the group's picture in the well.
platform::Image& AddSlot(platform::Scene& scene, int index, platform::SceneObject& parent, glm::vec2 at, float side,
    glm::vec4 frame, glm::vec4 well)
{
    const std::string name = "GroupSlot" + std::to_string(index);
    const float radius = side * 0.2f;
    platform::Image& border = AddPanel(scene, name, parent, TopLeft, at, {side, side}, frame, radius);
    border.RaycastTarget = false;
    const float rim = std::round(side * 0.045f);
    platform::Image& inside = AddPanel(
        scene, name + "Well", border.Object(), Centre, {0, 0}, {side - 2 * rim, side - 2 * rim}, well, radius - rim);
    inside.RaycastTarget = false;
    const float pictureSide = side - 4 * rim;
    return AddPicture(scene, "GroupImage" + std::to_string(index), border.Object(), Centre, {0, 0},
        {pictureSide, pictureSide}, Picture::Of(Pictogram::Home), White);
}

// The progress bar: a pale track with a fill whose right edge follows the value.
platform::Slider& AddProgressBar(platform::Scene& scene, platform::SceneObject& parent, glm::vec2 at, glm::vec2 size)
{
    return AddBar(scene, "BuildingSlider", parent, at, size, Rgb(BuildBarTrack), Rgb(BuildBarFill));
}

// The build button: a big green face to hold, with a hammer, the price and a coin, or a tick once the
// group is full.
BuildingButton& AddBuildButton(platform::Scene& scene, platform::SceneObject& parent, glm::vec2 at, BuildingMode& mode)
{
    const glm::ivec2 pixels(ButtonSize);
    const float radius = 64.0f;
    mode.ButtonImageUsual = ButtonFace(pixels, radius, BuildGreen, FaceLook::Raised);
    mode.ButtonImageNotAviliable = ButtonFace(pixels, radius, NotAvailableGrey, FaceLook::Raised);

    platform::Image& face = AddPanel(scene, "BuildButton", parent, TopLeft, at, ButtonSize, White);
    face.Picture = mode.ButtonImageUsual;
    mode.BuildButtonImage = &face;
    platform::SceneObject& button = face.Object();

    // The lip takes the lowest tenth of the face: the contents sit on the raised top.
    const float lift = -std::round(ButtonSize.y * 0.05f);
    AddPicture(scene, "BuildHammer", button, {0.0f, 0.5f}, {70, lift}, {96, 96}, Picture::Of(Pictogram::Hammer), White);
    platform::Label& caption = AddLabel(
        scene, "BuildCaption", button, {0.0f, 0.5f}, {190, lift}, {360, 110}, "Build", 72, White, Weight::Bold);
    caption.Horizontal = platform::HorizontalAlignment::Left;

    platform::Label& cost = AddLabel(
        scene, "BuildingCostTxt", button, {1.0f, 0.5f}, {-172, lift}, {400, 110}, "", 76, White, Weight::Bold);
    cost.Horizontal = platform::HorizontalAlignment::Right;
    mode.BuildingCostTxt = &cost;

    platform::Image& coinDisc
        = AddPanel(scene, "GoldCoin", button, {1.0f, 0.5f}, {-50, lift}, {96, 96}, Rgb(CoinDisc), 48);
    coinDisc.RaycastTarget = false;
    AddPicture(scene, "GoldCoinIcon", coinDisc.Object(), Centre, {0, 0}, {78, 78}, Picture::Of(Pictogram::Coin),
        Rgb(CoinAmber));
    mode.GoldCoin = &coinDisc.Object();

    platform::Image& tickDisc = AddPanel(scene, "Galka", button, {1.0f, 0.5f}, {-50, lift}, {96, 96}, White, 48);
    tickDisc.RaycastTarget = false;
    AddPicture(
        scene, "GalkaIcon", tickDisc.Object(), Centre, {0, 0}, {64, 64}, Picture::Of(Pictogram::Tick), Rgb(BuildGreen));
    mode.Galka = &tickDisc.Object();
    mode.Galka->SetActive(false);

    auto& hold = button.AddComponent<BuildingButton>();
    hold.buildingMode = &mode;
    return hold;
}

} // namespace

platform::Picture ButtonFace(glm::ivec2 size, float cornerRadius, unsigned colour, FaceLook look)
{
    using Key = std::tuple<int, int, float, unsigned, FaceLook>;
    static std::map<Key, Picture> painted;
    const Key key{size.x, size.y, cornerRadius, colour, look};
    auto found = painted.find(key);
    if (found == painted.end())
        found = painted
                    .emplace(key,
                        Picture::Of(platform::Bitmap::Painted(size.x, size.y,
                            [=] { return PaintButtonFace(size, cornerRadius, colour, look); })))
                    .first;
    return found->second;
}

BuildingMode& AddBuildingPanel(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui)
{
    platform::SceneObject& panel = scene.CreateObject("BuildingPanel", &canvas);
    auto& panelRect = panel.AddComponent<platform::RectNode>();
    panelRect.AnchorAt({0.5f, 1.0f}, CardSize);
    panelRect.ClearOfInsets = true; // on the bottom bar, wherever the screen's edge pushed it
    panel.GetNode().SetLocalPosition({0, -BottomBar, 0});
    BuildingMode& mode = panel.AddComponent<BuildingMode>();
    mode.OnBuild = [&ui] { ui.Build(); };
    ui.buildingMode = &mode;

    platform::SceneObject& info = AddGroupObject(scene, "BuildingInfo", panel);
    mode.Info = &info;
    AddPanel(scene, "BuildingCardShadow", info, Centre, {0, 12}, CardSize, Rgb(PillShade, 0.22f), 60).RaycastTarget
        = false;
    // The card takes the taps that miss the controls, so they do not turn the camera behind it.
    platform::SceneObject& card = AddPanel(scene, "BuildingCard", info, Centre, {0, 0}, CardSize, Cream, 60).Object();

    // Slot 0, the group being built, stands out in gold; the three groups after it wait in a row.
    mode.BuldingGroupImages[0] = &AddSlot(scene, 0, card, {30, 30}, 250, Rgb(CoinGold), Rgb(CoinDisc));
    platform::Label& next = AddLabel(scene, "NextGroupsTxt", card, TopLeft, {310, 186}, {150, 94}, "Next",
        ReadableFontSize, Rgb(NextGroupsText), Weight::Bold);
    next.Horizontal = platform::HorizontalAlignment::Left;
    for (int i = 1; i < 4; ++i)
        mode.BuldingGroupImages[static_cast<size_t>(i)] = &AddSlot(
            scene, i, card, {440.0f + static_cast<float>(i - 1) * 112.0f, 186.0f}, 94, Rgb(NextGroupSlot), White);

    platform::Label& name
        = AddLabel(scene, "GroupNameTxt", card, TopLeft, {310, 28}, {500, 84}, "", 60, Ink, Weight::Bold);
    name.Horizontal = platform::HorizontalAlignment::Left;
    mode.GroupNameTxt = &name;
    platform::Label& count = AddLabel(
        scene, "GroupCountTxt", card, TopLeft, {790, 28}, {220, 84}, "0 / 0", 56, Rgb(SpinPurple), Weight::Bold);
    count.Horizontal = platform::HorizontalAlignment::Right;
    mode.GroupCountTxt = &count;
    mode.BuildingSlider = &AddProgressBar(scene, card, {310, 122}, {700, 46});

    mode.buildingButton = &AddBuildButton(scene, card, {30, 306}, mode);
    AddStreetCounter(scene, info);
    return mode;
}

} // namespace scenes
