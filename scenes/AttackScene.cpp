#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/HouseExplosionController.h"
#include "game/minigames/TntSwitcher.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GameAssets.h"
#include "scenes/MiniGamePanel.h"
#include "scenes/ParticlePresets.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace {

// Keeps the detonator wire strung between the attacker's hand and the charge, wherever either goes.
class LineController : public platform::Component {
public:
    platform::Node* Pos1 = nullptr;
    platform::Node* Pos2 = nullptr;
    platform::Line* lineRenderer = nullptr;

protected:
    void Update() override
    {
        lineRenderer->SetPosition(0, Pos1->Position());
        lineRenderer->SetPosition(1, Pos2->Position());
    }
};

} // namespace

namespace scenes {

namespace {

using platform::MeshFactory::Box;
using platform::MeshFactory::Cone;
using platform::MeshFactory::Cylinder;
using platform::MeshFactory::Flatten;
using platform::MeshFactory::RoundedBox;
using platform::MeshFactory::Sphere;

// The neighbour's plot sits back from the attacker; its house faces the camera (-z).
constexpr glm::vec3 HouseAt{0.0f, 0.3f, 3.0f};
// Where the charge waits at the attacker's side before it is sent off.
constexpr glm::vec3 ChargeStart{-0.75f, 0.3f, -2.55f};
// The charge lands just in front of the part it is aimed at, so it stays in sight until it blows.
constexpr glm::vec3 LandingOffset{0.0f, -0.3f, -0.5f};

namespace colour = palette::attack;
const glm::vec4 Wall = Rgb(colour::Wall);
const glm::vec4 Trim = Rgb(colour::Trim);
const glm::vec4 Tile = Rgb(colour::Tile);
const glm::vec4 Glass = Rgb(colour::Glass);
const glm::vec4 Wood = Rgb(colour::Wood);

// A pane with a white frame on the front of a wall whose face is at local z = `face`.
void AddWindow(platform::Scene& scene, platform::SceneObject& parent, glm::vec3 at, glm::vec2 size)
{
    AddMesh(scene, "WindowFrame", &parent, Share(RoundedBox({size.x + 0.14f, size.y + 0.14f, 0.08f}, 0.04f)), Trim, at);
    AddMesh(scene, "WindowPane", &parent, Share(Box({size.x, size.y, 0.1f})), Glass, at + glm::vec3(0, 0, -0.02f));
    AddMesh(scene, "WindowBar", &parent, Share(Box({0.05f, size.y, 0.12f})), Trim, at + glm::vec3(0, 0, -0.03f));
}

// One destroyable part: an object under the house named `name`, its pieces added by the caller.
platform::SceneObject& AddPart(platform::Scene& scene, platform::SceneObject& house, const std::string& name)
{
    return scene.CreateObject(name, &house);
}

// The neighbour's house: a core that always stands and the five parts a charge can blow away, in the
// order of the aim buttons. Returns the parts; `aimPoints` gets the world point each button sits over.
std::vector<platform::SceneObject*> BuildTargetHouse(
    platform::Scene& scene, platform::SceneObject& house, std::vector<glm::vec3>& aimPoints)
{
    std::vector<platform::SceneObject*> parts;
    auto aimAt = [&](glm::vec3 local) { aimPoints.push_back(HouseAt + local); };

    // The core: two storeys of cream walls on a stone footing.
    AddMesh(
        scene, "Footing", &house, Share(RoundedBox({3.5f, 0.25f, 2.9f}, 0.06f)), Rgb(colour::Footing), {0, 0.12f, 0});
    AddMesh(scene, "Core", &house, Share(RoundedBox({3.2f, 2.8f, 2.6f}, 0.08f)), Wall, {0, 1.65f, 0});
    AddWindow(scene, house, {0.85f, 0.95f, -1.32f}, {0.6f, 0.6f});
    AddWindow(scene, house, {-0.85f, 2.35f, -1.32f}, {0.55f, 0.55f});

    // 0: the garage on the left, with its striped door and flat roof.
    platform::SceneObject& garage = AddPart(scene, house, "Garage");
    AddMesh(scene, "GarageWalls", &garage, Share(RoundedBox({1.7f, 1.7f, 2.3f}, 0.06f)), Rgb(colour::GarageWall),
        {-2.45f, 0.85f, 0.1f});
    AddMesh(scene, "GarageRoof", &garage, Share(RoundedBox({1.95f, 0.22f, 2.55f}, 0.06f)), Rgb(colour::GarageRoof),
        {-2.45f, 1.8f, 0.1f});
    for (int i = 0; i < 4; ++i)
        AddMesh(scene, "GarageDoor", &garage, Share(Box({1.2f, 0.24f, 0.08f})),
            i % 2 ? Trim : Rgb(colour::GarageStripe), {-2.45f, 0.2f + 0.27f * static_cast<float>(i), -1.06f});
    parts.push_back(&garage);
    aimAt({-2.45f, 0.95f, -1.1f});

    // 1: the porch round the front door, a canopy on two posts over a step.
    platform::SceneObject& porch = AddPart(scene, house, "Porch");
    AddMesh(
        scene, "Door", &porch, Share(RoundedBox({0.7f, 1.2f, 0.1f}, 0.05f)), Rgb(colour::Door), {-0.55f, 0.9f, -1.33f});
    AddMesh(scene, "DoorKnob", &porch, Share(Sphere(0.05f, 8, 4)), Rgb(colour::Brass), {-0.35f, 0.9f, -1.4f});
    AddMesh(scene, "Step", &porch, Share(RoundedBox({1.3f, 0.16f, 0.5f}, 0.04f)), Rgb(colour::Step),
        {-0.55f, 0.32f, -1.55f});
    AddMesh(scene, "Canopy", &porch, Share(Flatten(platform::MeshFactory::Wedge({0.7f, 0.28f, 1.4f}))), Tile,
        {-0.55f, 1.72f, -1.62f}, {0, 90, 0});
    for (float x : {-1.1f, 0.0f})
        AddMesh(scene, "Post", &porch, Share(Cylinder(0.05f, 1.35f, 10)), Trim, {x, 1.05f, -1.9f});
    parts.push_back(&porch);
    aimAt({-0.55f, 0.95f, -1.6f});

    // 2: the roof with its chimney.
    platform::SceneObject& roof = AddPart(scene, house, "Roof");
    AddMesh(scene, "RoofTiles", &roof, Share(Flatten(platform::MeshFactory::Roof({3.7f, 1.45f, 3.0f}))), Tile,
        {0, 3.78f, 0});
    AddMesh(scene, "Chimney", &roof, Share(RoundedBox({0.4f, 0.9f, 0.4f}, 0.04f)), Rgb(colour::Chimney),
        {0.95f, 4.1f, 0.4f});
    AddMesh(scene, "ChimneyCap", &roof, Share(RoundedBox({0.52f, 0.12f, 0.52f}, 0.03f)), Rgb(colour::ChimneyCap),
        {0.95f, 4.57f, 0.4f});
    AddWindow(scene, roof, {0.0f, 3.55f, -1.2f}, {0.4f, 0.4f});
    parts.push_back(&roof);
    aimAt({0.0f, 3.75f, -1.0f});

    // 3: the round tower on the right with its pointed cap and flag.
    platform::SceneObject& tower = AddPart(scene, house, "Tower");
    AddMesh(scene, "TowerWall", &tower, Share(Cylinder(0.75f, 3.3f, 20)), Rgb(colour::TowerWall), {2.35f, 1.65f, 0.2f});
    AddMesh(
        scene, "TowerCap", &tower, Share(Flatten(Cone(0.95f, 1.5f, 10))), Rgb(colour::TowerCap), {2.35f, 4.05f, 0.2f});
    AddMesh(scene, "FlagPole", &tower, Share(Cylinder(0.03f, 0.7f, 6)), Trim, {2.35f, 5.1f, 0.2f});
    AddMesh(scene, "Flag", &tower, Share(Box({0.4f, 0.25f, 0.03f})), Rgb(colour::Brass), {2.55f, 5.3f, 0.2f});
    AddWindow(scene, tower, {2.35f, 2.4f, -0.58f}, {0.4f, 0.55f});
    parts.push_back(&tower);
    aimAt({2.35f, 2.1f, -0.6f});

    // 4: the balcony on the upper floor, with a rail and a flower box.
    platform::SceneObject& balcony = AddPart(scene, house, "Balcony");
    AddMesh(scene, "BalconyDoor", &balcony, Share(RoundedBox({0.6f, 0.9f, 0.1f}, 0.04f)), Glass, {0.7f, 2.45f, -1.33f});
    AddMesh(scene, "BalconyFloor", &balcony, Share(RoundedBox({1.4f, 0.12f, 0.6f}, 0.03f)), Wood, {0.7f, 2.0f, -1.6f});
    AddMesh(scene, "BalconyRail", &balcony, Share(RoundedBox({1.4f, 0.08f, 0.08f}, 0.03f)), Trim, {0.7f, 2.5f, -1.88f});
    for (int i = 0; i < 5; ++i)
        AddMesh(scene, "Baluster", &balcony, Share(Box({0.05f, 0.45f, 0.05f})), Trim,
            {0.1f + 0.3f * static_cast<float>(i), 2.27f, -1.88f});
    AddMesh(scene, "FlowerBox", &balcony, Share(RoundedBox({0.8f, 0.16f, 0.16f}, 0.03f)), Rgb(colour::FlowerBox),
        {0.7f, 2.62f, -1.92f});
    for (int i = 0; i < 4; ++i)
        AddMesh(scene, "Flower", &balcony, Share(Sphere(0.08f, 8, 5)),
            i % 2 ? Rgb(colour::PinkFlower) : Rgb(colour::YellowFlower),
            {0.43f + 0.18f * static_cast<float>(i), 2.74f, -1.92f});
    parts.push_back(&balcony);
    aimAt({0.7f, 2.3f, -1.7f});
    return parts;
}

// The attacker: a round little builder in a hard hat, whose "AttackAnim" winds up and shoves the charge
// off toward the house. Returns the hand the detonator wire is held in.
platform::Node& BuildAttacker(platform::Scene& scene, GameController& game)
{
    platform::SceneObject& attacker = scene.CreateObject("Attacker");
    attacker.GetNode().SetLocalPosition({-1.65f, 0.0f, -2.75f});
    // Turned to the charge at its side, so the camera sees the face in three-quarter view.
    attacker.GetNode().SetLocalEulerAngles({0, 140, 0});
    platform::SceneObject& body = scene.CreateObject("Body", &attacker);
    const glm::vec4 skin = Rgb(colour::Skin);
    const glm::vec4 overalls = Rgb(colour::Overalls);
    for (float x : {-0.2f, 0.2f})
        AddMesh(scene, "Boot", &attacker, Share(RoundedBox({0.24f, 0.2f, 0.34f}, 0.08f)), Rgb(colour::Boot),
            {x, 0.1f, 0.04f});
    AddMesh(scene, "Belly", &body, Share(Sphere(0.5f, 20, 12)), overalls, {0, 0.62f, 0})
        .Object()
        .GetNode()
        .SetLocalScale({1.0f, 0.95f, 0.9f});
    AddMesh(scene, "Head", &body, Share(Sphere(0.4f, 20, 12)), skin, {0, 1.3f, 0});
    AddMesh(scene, "Hat", &body, Share(Sphere(0.42f, 20, 10)), Rgb(colour::HardHat), {0, 1.42f, 0})
        .Object()
        .GetNode()
        .SetLocalScale({1.0f, 0.62f, 1.0f});
    AddMesh(scene, "HatBrim", &body, Share(Cylinder(0.5f, 0.05f, 20)), Rgb(colour::HatBrim), {0, 1.45f, 0.08f});
    for (float x : {-0.14f, 0.14f}) {
        AddMesh(scene, "Eye", &body, Share(Sphere(0.065f, 10, 6)), Rgb(colour::Eye), {x, 1.3f, 0.37f});
        AddMesh(scene, "Cheek", &body, Share(Sphere(0.07f, 10, 6)), Rgb(colour::Cheek), {x * 1.7f, 1.17f, 0.32f});
    }
    AddMesh(
        scene, "Smile", &body, Share(RoundedBox({0.14f, 0.04f, 0.04f}, 0.02f)), Rgb(colour::Eye), {0, 1.13f, 0.39f});

    // Each arm swings from a shoulder pivot; the right one holds the wire.
    platform::Node* hand = nullptr;
    for (int side : {-1, 1}) {
        platform::SceneObject& shoulder = scene.CreateObject(side < 0 ? "ShoulderL" : "ShoulderR", &body);
        shoulder.GetNode().SetLocalPosition({0.45f * static_cast<float>(side), 0.8f, 0});
        shoulder.GetNode().SetLocalEulerAngles({0, 0, 20.0f * static_cast<float>(side)});
        AddMesh(scene, "Arm", &shoulder, Share(Cylinder(0.09f, 0.45f, 10)), overalls, {0, -0.22f, 0});
        auto& fist = AddMesh(scene, "Hand", &shoulder, Share(Sphere(0.12f, 10, 6)), skin, {0, -0.47f, 0});
        if (side > 0)
            hand = &fist.Object().GetNode();
    }

    auto& animator = attacker.AddComponent<platform::Animator>();
    platform::AnimationClip idle;
    idle.Loop = true;
    idle.ScaleTrack("Body", {{0.0, {1, 1, 1}}, {0.6, {1.04f, 0.96f, 1.04f}}, {1.2, {1, 1, 1}}}, platform::Ease::InOut);
    animator.AddState("Idle", std::move(idle));
    // Wind up with both arms back, then lunge forward and shove.
    platform::AnimationClip shove;
    shove.Next = "Idle";
    shove.RotationTrack(
        "Body", {{0.0, {0, 0, 0}}, {0.15, {-15, 0, 0}}, {0.3, {25, 0, 0}}, {0.7, {0, 0, 0}}}, platform::Ease::InOut);
    shove.PositionTrack("Body", {{0.0, {0, 0, 0}}, {0.15, {0, 0.1f, -0.1f}}, {0.3, {0, 0, 0.2f}}, {0.7, {0, 0, 0}}},
        platform::Ease::InOut);
    for (const char* arm : {"Body/ShoulderL", "Body/ShoulderR"}) {
        const float side = std::string(arm).back() == 'L' ? -1.0f : 1.0f;
        shove.RotationTrack(arm,
            {{0.0, {0, 0, 20 * side}}, {0.15, {60, 0, 20 * side}}, {0.3, {-95, 0, 10 * side}},
                {0.7, {0, 0, 20 * side}}},
            platform::Ease::InOut);
    }
    animator.AddState("AttackAnim", std::move(shove));
    animator.DefaultState = "Idle";
    game.characterAnimator = &animator;
    return *hand;
}

// One TNT look: a bundle of three sticks tied with a band, with a short fuse on top.
void AddChargeLook(platform::Scene& scene, platform::SceneObject& look, glm::vec4 sticks, glm::vec4 band)
{
    auto stick = Share(Cylinder(0.12f, 0.6f, 14));
    for (int i = 0; i < 3; ++i)
        AddMesh(scene, "Stick", &look, stick, sticks, {0.23f * static_cast<float>(i - 1), 0.3f, 0});
    AddMesh(scene, "Band", &look, Share(RoundedBox({0.74f, 0.14f, 0.27f}, 0.05f)), band, {0, 0.3f, 0});
    AddMesh(scene, "Fuse", &look, Share(Cylinder(0.025f, 0.22f, 6)), Rgb(colour::Fuse), {0, 0.7f, 0});
    AddMesh(scene, "Spark", &look, Share(Sphere(0.07f, 8, 5)), Rgb(colour::Spark), {0, 0.82f, 0});
}

// The camera's jolt at the blast: a few quick knocks that die away, back where it stood.
void AddCameraShake(platform::SceneObject& camera)
{
    const glm::vec3 rest = camera.GetNode().LocalPosition();
    auto& animator = camera.AddComponent<platform::Animator>();
    platform::AnimationClip shake;
    shake.PositionTrack("", {{0.0, rest}, {0.04, rest + glm::vec3(0.28f, -0.18f, 0)}, {0.09, rest + glm::vec3(-0.24f, 0.14f, 0)},
                                {0.15, rest + glm::vec3(0.16f, 0.1f, 0)}, {0.22, rest + glm::vec3(-0.1f, -0.07f, 0)},
                                {0.3, rest + glm::vec3(0.05f, 0.03f, 0)}, {0.4, rest}});
    animator.AddState("Shake", std::move(shake));
}

// The charge's flight to a target: a high lob from the attacker's feet, tumbling, that lands on the
// part a moment before the blast and sits there fizzing.
platform::AnimationClip Lob(glm::vec3 target)
{
    platform::AnimationClip clip;
    constexpr double Flight = 1.2;
    std::vector<platform::Key<glm::vec3>> path;
    const float apex = std::max(ChargeStart.y, target.y) + 1.6f;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        glm::vec3 at = ChargeStart + (target - ChargeStart) * t;
        // A parabola through both ends that rises `apex` above the straight line's height.
        at.y += 4.0f * t * (1.0f - t) * (apex - (ChargeStart.y + (target.y - ChargeStart.y) * t));
        path.push_back({Flight * t, at});
    }
    clip.PositionTrack("", std::move(path));
    clip.RotationTrack("", {{0.0, {0, 0, 0}}, {Flight, {0, 0, 720}}});
    // A wobble as it lands and the fuse burns down.
    clip.ScaleTrack("",
        {{Flight, {1, 1, 1}}, {Flight + 0.12, {1.25f, 0.8f, 1.25f}}, {Flight + 0.3, {1, 1, 1}},
            {1.8, {1.15f, 1.15f, 1.15f}}, {2.0, {1.3f, 1.3f, 1.3f}}});
    return clip;
}

// The TNT charge with its two blinking looks, the blast and one flight per part.
void BuildCharge(platform::Scene& scene, GameController& game, const std::vector<glm::vec3>& targets)
{
    platform::SceneObject& charge = scene.CreateObject("Tnt");
    charge.GetNode().SetLocalPosition(ChargeStart);
    auto& switcher = charge.AddComponent<TntSwitcher>();
    switcher.Cooldown = 0.15f;
    platform::SceneObject& type1 = scene.CreateObject("Type1", &charge);
    AddChargeLook(scene, type1, Rgb(colour::Stick), Rgb(colour::Band));
    platform::SceneObject& type2 = scene.CreateObject("Type2", &charge);
    AddChargeLook(scene, type2, Rgb(colour::BlinkStick), Rgb(colour::BlinkBand));
    type2.SetActive(false);
    switcher.Type1 = &type1;
    switcher.Type2 = &type2;
    platform::SceneObject& blast = scene.CreateObject("Explosion_PS", &charge);
    blast.GetNode().SetLocalPosition({0, 0.3f, 0});
    switcher.Explosion_PS = &blast.AddComponent<platform::ParticleEffect>(Preset(ParticlePreset::Blast));
    platform::SceneObject& debris = scene.CreateObject("Debris_PS", &charge);
    debris.GetNode().SetLocalPosition({0, 0.4f, 0});
    switcher.Debris_PS = &debris.AddComponent<platform::ParticleEffect>(Preset(ParticlePreset::Debris));
    game.tntSwitcher = &switcher;

    auto& animator = charge.AddComponent<platform::Animator>();
    for (size_t i = 0; i < targets.size(); ++i)
        animator.AddState("Attack" + std::to_string(i + 1), Lob(targets[i] + LandingOffset));
    game.TntAnimator = &animator;
}

} // namespace

void BuildAttackScene(platform::Scene& scene, GameAssets& assets)
{
    scene.ClearColor = Rgb(colour::Sky);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::AttackMode);
    GameController& game = *core.gameController;
    game.economyData = &assets.economy;
    AddSun(scene, {50.0f, 35.0f, 0.0f});
    AddLandscape(scene, Rgb(colour::Lawn), 8.0f);

    // The neighbour's plot and the house on it.
    AddMesh(scene, "Plot", nullptr, Share(RoundedBox({8.4f, 0.3f, 5.6f}, 0.12f)), Rgb(colour::Plot), {0, 0.15f, 3.0f});
    AddMesh(scene, "Path", nullptr, Share(RoundedBox({1.0f, 0.06f, 2.6f}, 0.03f)), Rgb(colour::Path),
        {-0.55f, 0.3f, -0.2f});
    platform::SceneObject& house = scene.CreateObject("NeighbourHouse");
    house.GetNode().SetLocalPosition(HouseAt);
    std::vector<glm::vec3> aimPoints;
    auto& explosions = house.AddComponent<HouseExplosionController>();
    explosions.Parts = BuildTargetHouse(scene, house, aimPoints);
    game.houseExplosionController = &explosions;

    platform::Node& hand = BuildAttacker(scene, game);
    BuildCharge(scene, game, aimPoints);

    // The detonator wire from the attacker's hand to the charge.
    platform::SceneObject& wire = scene.CreateObject("Wire");
    auto& line = wire.AddComponent<platform::Line>();
    line.Width = 0.04f;
    line.Colour = Rgb(colour::Wire);
    auto& lineController = wire.AddComponent<LineController>();
    lineController.Pos1 = &hand;
    lineController.Pos2 = &FindByPath(game.TntAnimator->Object(), "Type1/Fuse")->GetNode();
    lineController.lineRenderer = &line;
    game.lineRenderer = &line;

    platform::SceneObject& cameraObject = scene.CreateObject("Camera");
    platform::Camera& camera = AddCamera(cameraObject, {0, 7.0f, -10.5f}, {0, 1.9f, 1.6f}, 52.0f);
    AddCameraShake(cameraObject);
    game.tntSwitcher->CameraShake = cameraObject.GetComponent<platform::Animator>();

    // Each aim button sits where its part shows on the portrait canvas.
    AddMiniGamePanel(
        scene, core, AimCentres(camera, aimPoints), "Choose what to blow up!", platform::Pictogram::Bomb, "Boom!");
    FinishScene(core);
}

} // namespace scenes
