#include "scenes/HousePictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Euler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "scenes/HouseMeshes.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

// Drawn at twice the size and averaged down, so the edges come out smooth.
constexpr int Supersample = 2;
constexpr float FieldOfView = 30.0f;
// The view of the building camera, a little from the left, so that fronts and tops both show.
const glm::vec3 ViewFrom = glm::normalize(glm::vec3(-0.5f, 0.62f, -1.0f));

// Each output pixel is the mean of a square of drawn ones; colours are weighted by their cover so that
// the clear background leaves no dark fringe.
platform::Bitmap Downsample(const platform::Bitmap& big, int factor)
{
    platform::Bitmap small;
    small.Width = big.Width / factor;
    small.Height = big.Height / factor;
    small.Pixels.resize(static_cast<size_t>(small.Width * small.Height * 4));
    for (int y = 0; y < small.Height; ++y)
        for (int x = 0; x < small.Width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const size_t at = static_cast<size_t>(((y * factor + dy) * big.Width + x * factor + dx) * 4);
                    const float alpha = big.Pixels[at + 3] / 255.0f;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += big.Pixels[at + static_cast<size_t>(c)] * alpha;
                    sum[3] += alpha;
                }
            const size_t out = static_cast<size_t>((y * small.Width + x) * 4);
            for (int c = 0; c < 3; ++c)
                small.Pixels[out + static_cast<size_t>(c)]
                    = static_cast<std::uint8_t>(sum[3] > 0 ? std::clamp(sum[c] / sum[3], 0.0f, 255.0f) : 0.0f);
            small.Pixels[out + 3]
                = static_cast<std::uint8_t>(std::lround(sum[3] / static_cast<float>(factor * factor) * 255.0f));
        }
    return small;
}

// Where the camera stands and looks to fill the picture with the group: every corner of every object's
// box is seen from the view's direction, and the camera backs off until the widest of them fits.
struct Framing {
    glm::vec3 eye{0.0f};
    glm::vec3 target{0.0f};
    float reach = 1.0f; ///< the farthest corner from the target, world units
};

Framing Frame(const HouseGroupData& group)
{
    const glm::vec3 forward = -ViewFrom;
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const glm::vec3 up = glm::cross(forward, right);
    std::vector<glm::vec3> corners;
    for (const HouseObject& object : group.Objects) {
        const glm::quat turn = platform::QuatFromEuler(object.Rotation);
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 sign(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f);
            corners.push_back(object.Position + turn * (sign * object.Size));
        }
    }
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : corners) {
        const glm::vec3 seen(glm::dot(corner, right), glm::dot(corner, up), glm::dot(corner, forward));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const glm::vec3 middle = 0.5f * (low + high);
    Framing framing;
    framing.target = right * middle.x + up * middle.y + forward * middle.z;
    const float half = std::max(0.1f, 0.5f * std::max(high.x - low.x, high.y - low.y)) * 1.02f;
    const float depth = 0.5f * (high.z - low.z);
    const float distance = half / std::tan(glm::radians(FieldOfView * 0.5f)) + depth;
    framing.eye = framing.target + ViewFrom * distance;
    for (const glm::vec3& corner : corners)
        framing.reach = std::max(framing.reach, glm::length(corner - framing.target));
    return framing;
}

std::shared_ptr<const platform::Bitmap> DrawGroup(platform::Engine& engine, platform::Renderer& renderer,
    const platform::OffscreenTarget& target, const HouseGroupData& group, HouseMeshes& meshes)
{
    platform::Scene scene(engine, -1);
    AddSun(scene);
    platform::SceneObject& root = scene.CreateObject("Group");
    for (const HouseObject& object : group.Objects)
        AddHouseObject(scene, root, "Object", object, meshes);

    const Framing framing = Frame(group);
    platform::SceneObject& eye = scene.CreateObject("Camera");
    platform::Camera& camera = AddCamera(eye, framing.eye, framing.target, FieldOfView);
    camera.ClearColour = glm::vec4(0.0f);
    camera.Far = glm::length(framing.eye - framing.target) + framing.reach + 1.0f;
    // The window's renderer lends itself: its shadow box goes round the group for this picture only.
    const platform::ShadowSettings shadows = renderer.Settings.Shadows;
    renderer.Settings.Shadows.Centre = framing.target;
    renderer.Settings.Shadows.Extent = framing.reach * 1.2f;

    target.Bind();
    renderer.Draw(scene, target.Size());
    renderer.Settings.Shadows = shadows;
    return std::make_shared<const platform::Bitmap>(Downsample(target.Read(), Supersample));
}


// Calls `draw` with a renderer and an off-screen target for pictures of `side` pixels, then gives the window
// back its drawing; false, without calling it, when the driver cannot draw them.
template <class Draw> bool WithPictureTarget(int side, Draw&& draw)
{
    std::string error;
    // The window's renderer draws them where there is one; its shaders and shadow map serve both.
    std::unique_ptr<platform::Renderer> own;
    platform::Renderer* renderer = platform::Renderer::Current();
    if (!renderer) {
        own = platform::Renderer::Create(error);
        renderer = own.get();
    }
    auto target = platform::OffscreenTarget::Create(glm::ivec2(side * Supersample), error);
    if (renderer && target)
        draw(*renderer, *target);
    platform::OffscreenTarget::BindWindow();
    return renderer && target;
}

// Draws each group of `groups` whose slot in `draw` is set, into `into`, with the window's renderer
// where there is one; false when the driver cannot draw them.
bool DrawGroups(platform::Engine& engine, const std::vector<HouseGroupData>& groups, const std::vector<bool>& draw,
    std::vector<std::shared_ptr<const platform::Bitmap>>& into)
{
    return WithPictureTarget(
        GroupPictureSize, [&](platform::Renderer& renderer, const platform::OffscreenTarget& target) {
            HouseMeshes meshes;
            for (size_t g = 0; g < groups.size(); ++g)
                if (draw[g])
                    into[g] = DrawGroup(engine, renderer, target, groups[g], meshes);
        });
}

// The pictures of the houses of this process, drawn only once shown: the main scene is built again after
// every mini-game and its houses stay the same, and of a street of houses only a few groups are ever on
// the panel at a time.
struct HouseAlbum {
    HouseData house;
    std::vector<platform::Picture> pictures;   ///< each a bitmap without pixels until drawn
    std::vector<bool> waiting;                 ///< the groups whose picture is not drawn yet
};

std::vector<HouseAlbum>& Houses()
{
    static std::vector<HouseAlbum> houses;
    return houses;
}

// The whole-house pictures of this process: the card of a finished house shows the next one, and the main
// scene is built again after every mini-game. Only the last few are kept, however long the street.
struct HousePortrait {
    HouseData house;
    platform::Picture picture; ///< a bitmap without pixels until drawn
    bool waiting = true;       ///< not drawn yet
};
constexpr size_t KeptPortraits = 3;

std::vector<HousePortrait>& Portraits()
{
    static std::vector<HousePortrait> portraits;
    return portraits;
}

} // namespace

std::vector<platform::Picture> DrawGroupPictures(platform::Engine& engine, const HouseData& house)
{
    std::vector<std::shared_ptr<const platform::Bitmap>> drawn(house.Groups.size());
    std::vector<platform::Picture> pictures;
    if (DrawGroups(engine, house.Groups, std::vector<bool>(house.Groups.size(), true), drawn))
        for (auto& bitmap : drawn)
            pictures.push_back(platform::Picture::Of(std::move(bitmap)));
    // A driver that refuses the drawing still leaves the panel with a picture for every group.
    pictures.resize(house.Groups.size(), platform::Picture::Of(platform::Pictogram::Home));
    return pictures;
}

platform::Picture HousePicture(const HouseData& house)
{
    if (!platform::HasCurrentGlContext())
        return platform::Picture::Of(platform::Pictogram::Home);
    std::vector<HousePortrait>& portraits = Portraits();
    for (const HousePortrait& known : portraits)
        if (known.house == house)
            return known.picture;
    if (portraits.size() >= KeptPortraits)
        portraits.erase(portraits.begin());
    auto blank = std::make_shared<platform::Bitmap>();
    blank->Width = blank->Height = HousePictureSize;
    return portraits.emplace_back(HousePortrait{house, platform::Picture::Of(std::move(blank))}).picture;
}

void DrawShownHousePicture(platform::Engine& engine, const platform::Picture& shown)
{
    for (HousePortrait& known : Portraits()) {
        if (!known.waiting || known.picture != shown)
            continue;
        // Every object of every group, as the finished house stands.
        HouseGroupData whole;
        for (const HouseGroupData& group : known.house.Groups)
            whole.Objects.insert(whole.Objects.end(), group.Objects.begin(), group.Objects.end());
        std::shared_ptr<const platform::Bitmap> drawn;
        // A driver that cannot draw it leaves it blank, and is not asked again.
        (void)WithPictureTarget(HousePictureSize, [&](platform::Renderer& renderer, const platform::OffscreenTarget& target) {
            HouseMeshes meshes;
            drawn = DrawGroup(engine, renderer, target, whole, meshes);
        });
        known.waiting = false;
        if (drawn)
            known.picture.Image->Pixels = std::move(drawn->Pixels);
        return;
    }
}

std::vector<platform::Picture> GroupPictures(const HouseData& house)
{
    if (!platform::HasCurrentGlContext())
        return std::vector<platform::Picture>(house.Groups.size(), platform::Picture::Of(platform::Pictogram::Home));
    for (const HouseAlbum& known : Houses())
        if (known.house == house)
            return known.pictures;
    HouseAlbum& added = Houses().emplace_back(HouseAlbum{house, {}, std::vector<bool>(house.Groups.size(), true)});
    for (size_t g = 0; g < house.Groups.size(); ++g) {
        auto blank = std::make_shared<platform::Bitmap>();
        blank->Width = blank->Height = GroupPictureSize;
        added.pictures.push_back(platform::Picture::Of(std::shared_ptr<const platform::Bitmap>(std::move(blank))));
    }
    return added.pictures;
}

void DrawShownGroupPictures(platform::Engine& engine, const std::vector<platform::Picture>& shown)
{
    for (HouseAlbum& known : Houses()) {
        std::vector<bool> draw(known.pictures.size(), false);
        bool any = false;
        for (size_t g = 0; g < known.pictures.size(); ++g)
            if (known.waiting[g] && std::find(shown.begin(), shown.end(), known.pictures[g]) != shown.end())
                draw[g] = any = true;
        if (!any)
            continue;
        std::vector<std::shared_ptr<const platform::Bitmap>> drawn(known.pictures.size());
        // A driver that cannot draw them leaves them blank, and is not asked again.
        (void)DrawGroups(engine, known.house.Groups, draw, drawn);
        for (size_t g = 0; g < known.pictures.size(); ++g) {
            if (!draw[g])
                continue;
            known.waiting[g] = false;
            if (drawn[g])
                known.pictures[g].Image->Pixels = std::move(drawn[g]->Pixels);
        }
    }
}

void LetGoGroupPicturesBut(const std::vector<HouseData>& kept)
{
    std::erase_if(Houses(), [&kept](const HouseAlbum& known) {
        return std::find(kept.begin(), kept.end(), known.house) == kept.end();
    });
}

} // namespace scenes
