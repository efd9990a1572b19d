/*
 * Builds the pieces the scenes are made of: coloured meshes, a camera, a sun, a landscape, and the
 * panels, labels, buttons, bars and pictures of the interface. Each builder creates its objects in
 * the given scene, or adds components to an object it is handed, and returns a reference for the
 * caller to adjust further. The larger builders rest on the smaller ones: the landscape is made of
 * AddMesh calls, while a button is a panel with a Button component and a caption label. No state
 * is kept here between calls. ShortCount stands apart as plain text work, which FitCount hands to
 * a label.
 */
#include "scenes/Props.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/data/Sounds.h"
#include "game/state/Profile.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"

namespace scenes {

// Taking the mesh by value lets a temporary from a factory be moved in without a copy, while a
// named mesh is copied unless the caller moves it. The result is const because several objects may
// draw from it.
std::shared_ptr<const platform::Mesh> Share(platform::Mesh mesh)
{
    return std::make_shared<const platform::Mesh>(std::move(mesh));
}

// Each channel is one byte scaled to 0..1, so 0xFF8000 gives about (1.0, 0.502, 0.0). Bits above
// the lowest 24 are masked away, so an alpha byte in `hex` has no effect; opacity comes from
// `alpha` alone.
glm::vec4 Rgb(unsigned hex, float alpha)
{
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
        static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

platform::MeshRenderer& AddMesh(platform::Scene& scene, const std::string& name, platform::SceneObject* parent,
    std::shared_ptr<const platform::Mesh> mesh, glm::vec4 colour, glm::vec3 position, glm::vec3 eulerDegrees)
{
    platform::SceneObject& object = scene.CreateObject(name, parent);
    object.GetNode().SetLocalPosition(position);
    object.GetNode().SetLocalEulerAngles(eulerDegrees);
    // A material is made per call, so objects that share one mesh can still differ in colour.
    platform::Material material;
    material.Colour = colour;
    return object.AddComponent<platform::MeshRenderer>(std::move(mesh), material);
}

platform::Camera& AddCamera(platform::SceneObject& object, glm::vec3 position, glm::vec3 target, float fieldOfView)
{
    // The position is set before LookAt, because the direction to the target depends on where the
    // node stands.
    object.GetNode().SetPosition(position);
    object.GetNode().LookAt(target);
    auto& camera = object.AddComponent<platform::Camera>();
    camera.FieldOfView = fieldOfView;
    return camera;
}

void AddSun(platform::Scene& scene, glm::vec3 eulerDegrees)
{
    platform::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetNode().SetEulerAngles(eulerDegrees);
    auto& light = sun.AddComponent<platform::DirectionalLight>();
    // Lit faces come out near their own colour and faces away from the sun a soft step darker.
    light.Intensity = 0.68f;
    light.Ambient = {0.44f, 0.45f, 0.52f};
}

platform::SceneObject& AddLandscape(platform::Scene& scene, glm::vec4 groundColour, float clearing, float streetLength)
{
    using namespace platform;
    platform::SceneObject& land = scene.CreateObject("Landscape");
    // The lawn grows with the street and shifts by half its length, which keeps the same margin
    // beyond both ends: a street of 60 gives a lawn 220 long centred at x = 30, from -80 to 140.
    auto& ground = AddMesh(scene, "Ground", &land,
        std::make_shared<Mesh>(MeshFactory::Plane({160.0f + streetLength, 160.0f})), groundColour,
        {streetLength / 2, 0, 0});
    ground.Material.CastShadows = false;

    auto trunk = std::make_shared<Mesh>(MeshFactory::Cylinder(0.18f, 1.2f, 8));
    auto crown = std::make_shared<Mesh>(MeshFactory::Flatten(MeshFactory::Cone(1.0f, 2.4f, 7)));
    auto bush = std::make_shared<Mesh>(MeshFactory::Flatten(MeshFactory::Sphere(0.8f, 8, 5)));
    auto rock = std::make_shared<Mesh>(MeshFactory::Flatten(MeshFactory::Sphere(0.5f, 6, 4)));
    // Placed by a fixed pattern, not the game's random source: the landscape never moves a prize draw.
    // Round the ends of a street the trees stand as round one plot; along its sides, in two rows.
    const int alongSides = static_cast<int>(streetLength / 6.0f);
    // The first 18 trees stand round the ends and the rest come in pairs, one pair for every full
    // 6 units of street: a length of 60 gives 18 + 20 = 38 trees, a length of 0 just the 18.
    for (int i = 0; i < 18 + 2 * alongSides; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        // The remainder runs through 0 to 10 in a scattered order, so trees stand between 2 and 12
        // units outside the clearing: i = 3 gives 21 % 11 = 10, the farthest.
        const float distance = clearing + 2.0f + static_cast<float>((i * 7) % 11);
        glm::vec3 at{std::cos(angle) * distance, 0.0f, std::sin(angle) * distance};
        // Street trees replace the round position: k = 0 and 1 both stand at x = 3 on opposite
        // sides, k = 2 and 3 at x = 9. Their distance from the middle line still varies with i.
        if (i >= 18) {
            const int k = i - 18;
            at = {6.0f * static_cast<float>(k / 2) + 3.0f, 0.0f, (k % 2 == 0 ? 1.0f : -1.0f) * distance};
        } else if (at.x > 0.0f) {
            // The half of the ring with positive x moves to the far end of the street, and the
            // other half stays round the start, so the street between them is left open.
            at.x += streetLength;
        }
        // Sizes run from 0.8 to 1.52 in steps of 0.12. The scale is on the tree's own object, so
        // trunk and crown grow together and the crown stays on the trunk.
        const float size = 0.8f + static_cast<float>((i * 5) % 7) * 0.12f;
        platform::SceneObject& tree = scene.CreateObject("Tree", &land);
        tree.GetNode().SetLocalPosition(at);
        tree.GetNode().SetLocalScale(glm::vec3(size));
        AddMesh(scene, "Trunk", &tree, trunk, Rgb(palette::land::Trunk), {0, 0.6f, 0});
        AddMesh(scene, "Crown", &tree, crown, i % 3 == 0 ? Rgb(palette::land::Crown) : Rgb(palette::land::LightCrown),
            {0, 2.2f, 0});
        // The offset is at right angles to the direction given by `angle` and 1.6 units long. Bush
        // and rock hang on the landscape and not on the tree, so the tree's scale changes neither
        // their size nor this gap.
        const glm::vec3 aside = at + glm::vec3(std::sin(angle) * 1.6f, 0.0f, -std::cos(angle) * 1.6f);
        if (i % 2 == 0)
            AddMesh(scene, "Bush", &land, bush, Rgb(palette::land::Bush), aside + glm::vec3(0, 0.35f, 0));
        else
            AddMesh(scene, "Rock", &land, rock, Rgb(palette::land::Rock), aside + glm::vec3(0, 0.2f, 0),
                {0, angle * 50, 0});
    }
    return land;
}

void AddShake(platform::SceneObject& object)
{
    // The keys are absolute positions worked out from where the object is now, so it must be
    // placed before this call; if it is moved later, the shake still plays round the old place.
    const glm::vec3 rest = object.GetNode().LocalPosition();
    auto& animator = object.AddComponent<platform::Animator>();
    platform::AnimationClip shake;
    shake.PositionTrack("", {{0.0, rest}, {0.06, rest + glm::vec3(-22, 0, 0)}, {0.14, rest + glm::vec3(20, 0, 0)},
                                {0.22, rest + glm::vec3(-14, 0, 0)}, {0.3, rest + glm::vec3(8, 0, 0)}, {0.36, rest}});
    animator.AddState("Shake", std::move(shake));
}

platform::SceneObject& AddCanvas(platform::Scene& scene)
{
    platform::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    return canvas;
}

namespace {
// The common base of panels, labels and pictures: a rectangle of `size` tied to one anchor point
// of the parent, with `offset` as its local position in the plane z = 0.
platform::SceneObject& AddRect(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    platform::SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<platform::RectNode>().AnchorAt(anchor, size);
    object.GetNode().SetLocalPosition({offset.x, offset.y, 0.0f});
    return object;
}
} // namespace

platform::Image& AddPanel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 colour, float cornerRadius)
{
    auto& image = AddRect(scene, name, parent, anchor, offset, size).AddComponent<platform::Image>();
    image.SetColour(colour);
    image.CornerRadius = cornerRadius;
    return image;
}

platform::Label& AddLabel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 colour,
    Weight weight)
{
    auto& label = AddRect(scene, name, parent, anchor, offset, size).AddComponent<platform::Label>();
    label.Text = text;
    label.FontSize = fontSize;
    label.SetColour(colour);
    label.Bold = weight == Weight::Bold;
    label.Horizontal = platform::HorizontalAlignment::Center;
    label.Vertical = platform::VerticalAlignment::Middle;
    return label;
}

// ShortCount returns a text it can't read as an amount unchanged, so a caption such as "3/10" can
// be fitted too: it shrinks but is never cut.
void FitCount(platform::Label& label)
{
    label.Fit = platform::TextFit::ShrinkToWidth;
    label.MinFontSize = ReadableFontSize;
    label.ShortForm = ShortCount;
}

// Reads the digits into a number and has the profile's formatter shorten it. Whenever the text
// doesn't qualify, the text itself is returned, so callers need no check of their own.
std::string ShortCount(const std::string& text)
{
    // An amount is an optional sign, then digits in groups of three between commas.
    std::int64_t value = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A minus is accepted as the first character alone; anywhere else it fails the digit test
        // below and the text comes back whole.
        if (c == '-' && i == 0)
            continue;
        if (c == ',')
            continue;
        // The digit count rises only when the character is a digit, since the tests before it end
        // the condition otherwise. Ten digits are enough for the largest 32-bit value,
        // 2,147,483,647, and keep `value` far from overflowing its 64 bits.
        if (c < '0' || c > '9' || ++digits > 10)
            return text;
        value = value * 10 + (c - '0');
    }
    // No digits covers an empty text and a lone "-". The upper limit protects the narrowing cast
    // below: "2,147,483,648" is returned in full.
    if (digits == 0 || value > std::numeric_limits<std::int32_t>::max())
        return text;
    // The formatter gets the magnitude without its sign, which is put back in front afterwards:
    // "-68,704,239" becomes "-68.7M".
    const std::string magnitude = Profile::CostToThousendFormat(static_cast<std::int32_t>(value), true);
    return text[0] == '-' ? "-" + magnitude : magnitude;
}

platform::Button& AddButton(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& caption, glm::vec4 colour)
{
    // Corners and caption scale with the height: a button 100 high has a corner radius of 30 and a
    // caption of size 42.
    platform::Image& face = AddPanel(scene, name, parent, anchor, offset, size, colour, size.y * 0.3f);
    auto& button = face.Object().AddComponent<platform::Button>();
    button.TargetImage = &face;
    button.NormalColour = colour;
    // Only the colour channels darken, by a fifth; alpha is kept so that a translucent button
    // doesn't grow fainter when pressed.
    button.PressedColour = glm::vec4(glm::vec3(colour) * 0.8f, colour.a);
    button.DisabledColour = Rgb(palette::DisabledGrey);
    // Every button clicks under the finger as it goes down and comes up.
    button.OnPress = [&button] { button.GetEngine().GetAudio().Play(sounds::ClickDown, 0.7f); };
    button.OnRelease = [&button] { button.GetEngine().GetAudio().Play(sounds::ClickUp, 0.6f); };
    // With an empty caption no label object is made, so a lookup of the name with "Caption" added
    // finds nothing for such a button.
    if (!caption.empty())
        AddLabel(scene, name + "Caption", face.Object(), {0.5f, 0.5f}, {0, 0}, size, caption, size.y * 0.42f,
            palette::White, Weight::Bold);
    return button;
}

platform::Slider& AddBar(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 offset, glm::vec2 size, glm::vec4 trackColour, glm::vec4 fillColour)
{
    platform::Image& track = AddPanel(scene, name, parent, {0.0f, 0.0f}, offset, size, trackColour, size.y * 0.5f);
    // Neither the track nor the fill is a raycast target: the bar displays progress and isn't
    // there to be tapped.
    track.RaycastTarget = false;
    platform::SceneObject& fill = scene.CreateObject(name + "Fill", &track.Object());
    auto& fillRect = fill.AddComponent<platform::RectNode>();
    // The fill starts as a strip of no width on the track's left edge: both anchors have x = 0,
    // while y from 0 to 1 gives it the track's full height. The pivot on the left edge keeps that
    // edge in place as the width changes.
    fillRect.AnchorMin = {0.0f, 0.0f};
    fillRect.AnchorMax = {0.0f, 1.0f};
    fillRect.Pivot = {0.0f, 0.5f};
    fillRect.Size = {0.0f, 0.0f};
    auto& fillImage = fill.AddComponent<platform::Image>();
    fillImage.SetColour(fillColour);
    fillImage.CornerRadius = size.y * 0.5f;
    fillImage.RaycastTarget = false;
    auto& slider = track.Object().AddComponent<platform::Slider>();
    slider.Fill = &fillRect;
    slider.Background = &track;
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.0f);
    return slider;
}

platform::Image& AddPicture(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, platform::Picture picture, glm::vec4 colour)
{
    auto& image = AddRect(scene, name, parent, anchor, offset, size).AddComponent<platform::Image>();
    image.Picture = std::move(picture);
    image.SetColour(colour);
    image.PreserveAspect = true;
    // A picture doesn't catch taps, so one laid over a button leaves the button usable.
    image.RaycastTarget = false;
    return image;
}

} // namespace scenes
