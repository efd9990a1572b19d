#include "scenes/DiceLook.h"

#include <iterator>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/DiceTray.h"
#include "scenes/DieModel.h"
#include "scenes/MergedMesh.h"
#include "scenes/ParticlePresets.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using dice_arena::LandingHeight;
namespace shapes = platform::MeshFactory;

// The camera stands high over the near (-z) edge and looks down into the tray, aimed below the tray's
// middle so that the tray fills the upper two thirds of a portrait screen and leaves the lower third to
// the dice panel.
constexpr glm::vec3 CameraAt{0.0f, LandingHeight + 15.6f, -10.6f};
constexpr glm::vec3 CameraLooksAt{0.0f, LandingHeight, -2.0f};
constexpr float CameraFieldOfView = 50.0f;

// The chest pops up on the podium behind the far rim, facing the camera.
constexpr glm::vec3 ChestBase = ChestStand;
constexpr float ChestWidth = 1.8f;
constexpr float ChestHeight = 1.0f;
constexpr float ChestDepth = 1.1f;
constexpr float LidHeight = 0.45f;
// The chest hides itself just before the jackpot pays, 2 s after it appeared, while the input blocker still
// keeps the view from switching: still showing after that, it would be hidden by a switch of view and pop up
// again when the view came back.
constexpr double ChestSeconds = 1.95;

platform::ParticleEffect& AddEffect(
    platform::Scene& scene, const std::string& name, platform::SceneObject& parent, platform::ParticleSettings settings)
{
    platform::SceneObject& object = scene.CreateObject(name, &parent);
    return object.AddComponent<platform::ParticleEffect>(std::move(settings));
}

void AddDieLook(platform::Scene& scene, platform::SceneObject& view, platform::SceneObject& die, int index,
    const DieKit& kit, DiceLook& look)
{
    const auto i = static_cast<size_t>(index);
    look.grani[i] = AddDieModel(scene, die, kit);

    // On the die itself: the die's place is worked out at every step anyway, a child's would be again.
    auto& trail = die.AddComponent<platform::Trail>();
    // A short pale streak: enough to read the throw, gone before the die settles.
    trail.Time = 0.18f;
    trail.StartWidth = 0.5f;
    trail.EndWidth = 0.05f;
    trail.MinVertexDistance = 0.08f;
    trail.StartColour = {1.0f, 0.98f, 0.92f, 0.28f};
    trail.EndColour = {1.0f, 1.0f, 1.0f, 0.0f};
    look.trails[i] = &trail;

    const auto seed = static_cast<std::uint32_t>(index);
    look.red[i] = &AddEffect(scene, "DieRedSparkle", die, Preset(ParticlePreset::GoldDieSparkle, 11 + seed));
    look.green[i] = &AddEffect(scene, "DieGreenSparkle", die, Preset(ParticlePreset::EmeraldDieSparkle, 21 + seed));

    // The game puts the poof's node on the floor; the dust itself starts a little above it so the felt
    // does not cut the puffs in half.
    platform::SceneObject& poofNode = scene.CreateObject("DiePoof" + std::to_string(index), &view);
    poofNode.GetNode().SetPosition(glm::vec3(die.GetNode().Position().x, LandingHeight, die.GetNode().Position().z));
    platform::ParticleEffect& poof
        = AddEffect(scene, "DiePoofDust", poofNode, Preset(ParticlePreset::DiePoof, 31 + seed));
    poof.GetNode().SetLocalPosition({0.0f, 0.15f, 0.0f});
    look.poofNodes[i] = &poofNode.GetNode();
    look.poof[i] = &poof;
}

// The chest never changes, so its three meshes are made once a process, not at each build of the main scene.
struct ChestMeshes {
    std::shared_ptr<const platform::Mesh> body, gold, lid;
};

ChestMeshes MakeChestMeshes()
{
    const glm::vec4 wood = Rgb(palette::dice::ChestWood);
    const glm::vec4 gold = Rgb(palette::dice::ChestGold);
    platform::Mesh body;
    AppendMesh(
        body, shapes::RoundedBox({ChestWidth, ChestHeight, ChestDepth}, 0.08f, 2), {0, ChestHeight / 2, 0}, wood);
    for (float x : {-0.45f, 0.45f})
        AppendMesh(body, shapes::Box({0.16f, ChestHeight + 0.02f, ChestDepth + 0.04f}), {x, ChestHeight / 2, 0}, gold);
    AppendMesh(body, shapes::Box({0.32f, 0.34f, 0.08f}), {0, ChestHeight - 0.14f, -ChestDepth / 2 - 0.03f}, gold);

    // The treasure heaps up inside, under where the lid closes.
    platform::Mesh heap;
    AppendMesh(heap, shapes::Box({ChestWidth - 0.14f, 0.1f, ChestDepth - 0.14f}), {0, ChestHeight - 0.05f, 0}, gold);
    const platform::Mesh coin = shapes::Cylinder(0.2f, 0.06f, 12);
    const glm::vec3 coins[] = {{-0.5f, 0.06f, -0.2f}, {-0.2f, 0.14f, 0.1f}, {0.15f, 0.2f, -0.15f}, {0.45f, 0.1f, 0.15f},
        {0.0f, 0.26f, 0.05f}, {0.3f, 0.05f, -0.3f}, {-0.35f, 0.18f, 0.25f}};
    for (size_t k = 0; k < std::size(coins); ++k)
        AppendMesh(heap, coin, coins[k] + glm::vec3(0, ChestHeight, 0),
            k % 2 ? Rgb(palette::dice::ChestPaleCoin) : gold,
            {25.0f * static_cast<float>(k % 3) - 20.0f, 40.0f * static_cast<float>(k), 15.0f});

    platform::Mesh lid;
    AppendMesh(lid, shapes::RoundedBox({ChestWidth + 0.04f, LidHeight, ChestDepth + 0.04f}, 0.14f, 3),
        {0, LidHeight / 2, -ChestDepth / 2}, wood);
    for (float x : {-0.45f, 0.45f})
        AppendMesh(lid, shapes::Box({0.16f, LidHeight + 0.02f, ChestDepth + 0.08f}),
            {x, LidHeight / 2, -ChestDepth / 2}, gold);
    return {std::make_shared<const platform::Mesh>(std::move(body)),
        std::make_shared<const platform::Mesh>(std::move(heap)),
        std::make_shared<const platform::Mesh>(std::move(lid))};
}

// The chest's body with its gold bands and lock, and its lid on a hinge along the back top edge.
void AddChestModel(platform::Scene& scene, platform::SceneObject& chest)
{
    static const ChestMeshes meshes = MakeChestMeshes();
    AddMesh(scene, "ChestBody", &chest, meshes.body, palette::White, {0, 0, 0});
    AddMesh(scene, "ChestGold", &chest, meshes.gold, palette::White, {0, 0, 0});
    platform::SceneObject& hinge = scene.CreateObject("LidHinge", &chest);
    hinge.GetNode().SetLocalPosition({0, ChestHeight, ChestDepth / 2});
    AddMesh(scene, "Lid", &hinge, meshes.lid, palette::White, {0, 0, 0});
}

// Pops up with a bounce and a wobble, opens its lid for the coins, then closes on the dice, shrinks away and
// hides, as the dice vanish.
platform::AnimationClip ChestAppearance(platform::SceneObject& sunduk)
{
    using platform::Ease;
    platform::AnimationClip clip;
    clip.Duration = ChestSeconds;
    clip.ScaleTrack("Chest",
        {{0.0, glm::vec3(0.05f)}, {0.2, glm::vec3(1.22f)}, {0.32, glm::vec3(0.88f)}, {0.44, glm::vec3(1.06f)},
            {0.54, glm::vec3(1.0f)}, {1.6, glm::vec3(1.0f)}, {1.75, glm::vec3(1.12f)},
            {ChestSeconds, glm::vec3(0.02f)}},
        Ease::InOut);
    clip.PositionTrack("Chest", {{0.0, {0, -0.8f, 0}}, {0.22, {0, 0.25f, 0}}, {0.42, {0, 0, 0}}}, Ease::InOut);
    clip.RotationTrack("Chest", {{0.0, {0, -24, 0}}, {0.3, {0, 10, 0}}, {0.5, {0, 0, 0}}}, Ease::InOut);
    clip.RotationTrack("Chest/LidHinge",
        {{0.0, {0, 0, 0}}, {0.34, {0, 0, 0}}, {0.6, {108, 0, 0}}, {1.5, {100, 0, 0}}, {1.72, {0, 0, 0}}}, Ease::InOut);
    clip.AddEvent(ChestSeconds, [&sunduk] { sunduk.SetActive(false); });
    return clip;
}

void AddJackPot(platform::Scene& scene, platform::SceneObject& view, DiceLook& look)
{
    platform::SceneObject& sunduk = scene.CreateObject("JackPotSunduk", &view);
    sunduk.GetNode().SetPosition(ChestBase);
    platform::SceneObject& chest = scene.CreateObject("Chest", &sunduk);
    AddChestModel(scene, chest);

    AddEffect(scene, "ChestBurst", sunduk, Preset(ParticlePreset::ChestBurst))
        .GetNode()
        .SetLocalPosition({0, ChestHeight, 0});

    auto& animator = sunduk.AddComponent<platform::Animator>();
    animator.AddState("Appear", ChestAppearance(sunduk));
    animator.DefaultState = "Appear";
    sunduk.SetActive(false);
    look.jackPotSunduk = &sunduk;
    look.jackPotCentre = ChestBase + glm::vec3(0, ChestHeight, 0);

    platform::ParticleEffect& fountain
        = AddEffect(scene, "JackPotParticle", view, Preset(ParticlePreset::JackPotCoins));
    fountain.GetNode().SetPosition(look.jackPotCentre);
    // Tipped toward the camera, so the coins rain down over the tray rather than out of the picture.
    fountain.GetNode().SetEulerAngles({-50.0f, 0.0f, 0.0f});
    look.jackPotParticle = &fountain;
}

} // namespace

DiceLook AddDiceLook(platform::Scene& scene, platform::SceneObject& diceView, const DiceArena& arena)
{
    DiceLook look;
    platform::SceneObject& cameraObject = scene.CreateObject("DiceCamera", &diceView);
    look.camera = &AddCamera(cameraObject, CameraAt, CameraLooksAt, CameraFieldOfView);
    look.camera->Depth = 1;
    // The shadow box holds the tray and the dice, so it is drawn again only while the dice move.
    look.camera->ShadowCentre = glm::vec3(0.0f, LandingHeight, 0.0f);
    look.camera->ShadowExtent = 12.0f;
    look.camera->Near = 0.5f;
    look.camera->Far = 80.0f;
    look.camera->ClearColour = Rgb(palette::dice::Sky);

    AddDiceTray(scene, diceView, CameraAt);
    // The dice look the same at every build of the main scene: their meshes are made once a process.
    static const DieKit kit = MakeDieKit();
    for (int i = 0; i < dice_arena::DiceCount; ++i)
        AddDieLook(scene, diceView, *arena.dice[static_cast<size_t>(i)], i, kit, look);
    AddJackPot(scene, diceView, look);
    return look;
}

} // namespace scenes
