/*
 * Builds the treasure hunt out of generated meshes: a beach, a digger, a row of three mounds with
 * a chest under each, and a camera with three moves. The builder makes the scene's core first,
 * since the game controller it yields is handed the digger and the camera, then adds the mounds to
 * the digger's list, and leaves the panel until the camera stands in its wide shot, because the
 * badges are placed from that view. Animation clips find their targets by object name, so a name
 * such as "Body/Shovel" or "Chest/Lid" has to change in both places.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/PlayerCharacterController.h"
#include "game/minigames/SunkukPoint.h"
#include "game/minigames/THCameraController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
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

namespace scenes {

namespace {

using platform::Ease;
using platform::Mesh;
using platform::MeshFactory::Box;
using platform::MeshFactory::Cone;
using platform::MeshFactory::Cylinder;
using platform::MeshFactory::Flatten;
using platform::MeshFactory::RoundedBox;
using platform::MeshFactory::Sphere;
using MeshPtr = std::shared_ptr<const Mesh>;

// The beach: where the row of mounds lies, where the digger comes from and stops.
constexpr int PointCount = 3;
constexpr float PointSpacing = 2.1f;
// The camera's holder stands at this z too, so moving the row takes the camera's shots along with
// it.
constexpr float RowZ = 2.0f;
// Both spots are behind the row as the camera sees it: the digger comes in from the left and stops
// 3 units behind the middle mound.
const glm::vec3 StartAt{-6.5f, 0.0f, 5.6f};
const glm::vec3 FinalAt{0.0f, 0.0f, 5.0f};

// Adds one coloured mesh under `parent`; position, scale and angles are all in the parent's space.
// The renderer is returned so that a caller can still change its material, as the sand does to
// cast no shadow.
platform::MeshRenderer& Prop(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    MeshPtr mesh, unsigned colour, glm::vec3 at, glm::vec3 scale = glm::vec3(1.0f), glm::vec3 euler = glm::vec3(0.0f))
{
    platform::MeshRenderer& renderer = AddMesh(scene, name, &parent, std::move(mesh), Rgb(colour), at, euler);
    renderer.Object().GetNode().SetLocalScale(scale);
    return renderer;
}

// Euler angles read back in [0, 360) are brought into [-180, 180) so that a shot's keys turn the short way.
glm::vec3 Signed(glm::vec3 degrees)
{
    // 350 becomes -10, 180 becomes -180 and 90 stays as it is. One turn at most is taken off, so
    // the input has to be below 540 to end up in range.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] >= 180.0f)
            degrees[i] -= 360.0f;
    return degrees;
}

// One pose of the hunt's camera below its holder: where it stands and the point it looks at, both in the
// holder's space (the holder never turns).
struct Shot {
    // An offset from the holder, used unchanged as the camera's local position.
    glm::vec3 at;
    // Also an offset from the holder: with the holder at z = 2, a z of 1.6 here means 3.6 in the
    // world.
    glm::vec3 lookAt;
};

// Finds a shot's angles by really putting the camera there, turning it to the target and reading
// the result. The camera stays in that pose afterwards, so whoever calls this last decides where
// it is left.
glm::vec3 ShotAngles(platform::Node& camera, const Shot& shot)
{
    camera.SetLocalPosition(shot.at);
    // Only the parent's position is added, not its rotation, which is right just as long as the
    // holder is never turned.
    camera.LookAt(camera.Parent()->Position() + shot.lookAt);
    return Signed(camera.LocalEulerAngles());
}

// Makes the clip that takes the camera from one shot to another. The keys are local to the holder,
// so the move travels with the holder wherever it goes.
platform::AnimationClip Glide(platform::Node& camera, const Shot& from, const Shot& to, double seconds)
{
    platform::AnimationClip clip;
    clip.PositionTrack("", {{0.0, from.at}, {seconds, to.at}}, Ease::InOut);
    // Each angle is returned by value before the camera is posed for the next key, so the second
    // call does not disturb the first. The camera ends up in the `to` pose.
    clip.RotationTrack("", {{0.0, ShotAngles(camera, from)}, {seconds, ShotAngles(camera, to)}}, Ease::InOut);
    return clip;
}

// The wide shot over the row, in which the player chooses.
const Shot Wide{{0.0f, 7.2f, -9.6f}, {0.0f, 0.2f, 1.6f}};

// The camera sweeps in from the side the digger enters, settles on the wide shot for the choice, closes in
// on the chosen mound while the digger walks, and ends low beside the chest.
platform::Camera& AddHuntCamera(platform::Scene& scene, GameController& game)
{
    platform::SceneObject& holder = scene.CreateObject("CameraHolder");
    // The holder has to be in place before the camera is added and the clips are made, since both
    // work from its position.
    holder.GetNode().SetPosition({0.0f, 0.0f, RowZ});
    auto& controller = holder.AddComponent<THCameraController>();
    controller.MoveSpeed = 0.06f;
    game.tHCameraController = &controller;

    platform::SceneObject& object = scene.CreateObject("Camera", &holder);
    // The target is Wide's own in world space: z = 2.0 + 1.6 = 3.6. It has to be kept in step with
    // Wide and RowZ by hand.
    platform::Camera& camera = AddCamera(object, holder.GetNode().Position() + Wide.at, {0.0f, 0.2f, 3.6f}, 55.0f);
    platform::Node& node = object.GetNode();
    const Shot entry{{-4.2f, 3.6f, -6.0f}, {-3.5f, 0.8f, 3.0f}};
    const Shot dig{{0.0f, 4.3f, -5.8f}, {0.0f, 0.5f, 1.0f}};
    const Shot chest{{1.3f, 3.3f, -4.8f}, {0.0f, 0.7f, 0.5f}};
    auto& animator = object.AddComponent<platform::Animator>();
    // Each clip starts on the shot the one before it ends on, so played in this order, for 3.8,
    // 1.6 and 1.2 seconds, the camera never jumps.
    animator.AddState("StartProhodka", Glide(node, entry, Wide, 3.8));
    animator.AddState("KopanieMode", Glide(node, Wide, dig, 1.6));
    animator.AddState("SunkukShot", Glide(node, dig, chest, 1.2));
    controller.CameraAnimator = &animator;
    // Making the clips has left the camera in the chest shot. This puts it back in the wide one,
    // which the builder relies on when it works out the badges' places; the returned angles are
    // not needed.
    ShotAngles(node, Wide);
    return camera;
}

// A low-poly digger in a straw hat: "Body" bobs and leans, the legs swing, and "Body/Shovel" digs.
CharacterControllerTH& AddDigger(platform::Scene& scene)
{
    platform::SceneObject& digger = scene.CreateObject("Digger");
    digger.GetNode().SetLocalScale(glm::vec3(1.2f));
    // The clips move Body and its children, never the digger's root, which is the node handed to
    // the hunt. Bobbing and walking therefore do not overwrite each other.
    platform::SceneObject& body = scene.CreateObject("Body", &digger);
    const MeshPtr limb = Share(Cylinder(0.085f, 0.42f, 8));
    // Both spheres are 1 across, so the uniform scale given to a head, eye or cheek is its
    // diameter.
    const MeshPtr ball = Share(Sphere(0.5f, 14, 8));
    const MeshPtr dot = Share(Sphere(0.5f, 8, 5));
    for (int side = -1; side <= 1; side += 2) {
        const std::string suffix = side < 0 ? "L" : "R";
        platform::SceneObject& leg = scene.CreateObject("Leg" + suffix, &body);
        // The leg's origin is the hip, and its meshes hang below it, so turning the leg swings it
        // from the top. The boot's sole is at 0.42 - 0.37 - 0.05 = 0, level with the ground.
        leg.GetNode().SetLocalPosition({0.12f * static_cast<float>(side), 0.42f, 0.0f});
        Prop(scene, "Trouser", leg, limb, 0x5c6bc0, {0, -0.2f, 0});
        Prop(scene, "Boot", leg, Share(RoundedBox({0.17f, 0.1f, 0.24f}, 0.04f)), 0x6d4c41, {0, -0.37f, 0.03f});
        platform::SceneObject& arm = scene.CreateObject("Arm" + suffix, &body);
        arm.GetNode().SetLocalPosition({0.31f * static_cast<float>(side), 0.86f, 0.0f});
        // The sign of the side turns each arm outward, away from the body.
        arm.GetNode().SetLocalEulerAngles({0.0f, 0.0f, 14.0f * static_cast<float>(side)});
        Prop(scene, "Sleeve", arm, limb, 0xffcc99, {0, -0.2f, 0}, {0.85f, 0.9f, 0.85f});
        // The face is on the +z side, which makes +z the digger's front.
        Prop(scene, "Eye", body, dot, 0x3e2f5b, {0.09f * static_cast<float>(side), 1.17f, 0.215f}, glm::vec3(0.075f));
        Prop(scene, "Cheek", body, dot, 0xff8a80, {0.15f * static_cast<float>(side), 1.09f, 0.19f}, glm::vec3(0.07f));
    }
    Prop(scene, "Shirt", body, Share(RoundedBox({0.5f, 0.46f, 0.34f}, 0.14f)), 0xff7043, {0, 0.66f, 0});
    // Slightly wider and deeper than the shirt, so that it stands out from it instead of sharing
    // its surface.
    Prop(scene, "Belt", body, Share(RoundedBox({0.52f, 0.08f, 0.36f}, 0.03f)), 0x6d4c41, {0, 0.46f, 0});
    Prop(scene, "Head", body, ball, 0xffcc99, {0, 1.13f, 0}, glm::vec3(0.5f));
    Prop(scene, "Nose", body, dot, 0xffb074, {0, 1.1f, 0.25f}, glm::vec3(0.07f));
    Prop(scene, "Brim", body, Share(Cylinder(0.38f, 0.035f, 14)), 0xffe082, {0, 1.31f, 0});
    Prop(scene, "Crown", body, Share(Cylinder(0.2f, 0.2f, 12)), 0xffe082, {0, 1.42f, 0});
    // A radius of 0.205 against the crown's 0.2 keeps the band outside the hat.
    Prop(scene, "Band", body, Share(Cylinder(0.205f, 0.05f, 12)), 0xe53935, {0, 1.36f, 0});

    // The shovel pivots at the hands; its blade is under the pivot.
    platform::SceneObject& shovel = scene.CreateObject("Shovel", &body);
    // The blade's lower edge is 0.55 + 0.14 = 0.69 below the pivot, so a shovel held upright at
    // 0.7 ends just above the ground.
    shovel.GetNode().SetLocalPosition({0.34f, 0.7f, 0.22f});
    Prop(scene, "Handle", shovel, Share(Cylinder(0.03f, 1.0f, 6)), 0x8d6748, {0, 0.05f, 0});
    Prop(scene, "Grip", shovel, Share(Box({0.16f, 0.04f, 0.04f})), 0x5d4037, {0, 0.55f, 0});
    Prop(scene, "Blade", shovel, Share(RoundedBox({0.24f, 0.28f, 0.04f}, 0.05f)), 0xb0bec5, {0, -0.55f, 0});

    auto& animator = digger.AddComponent<platform::Animator>();
    // Makes a looping clip from one swing: out by half the period and back by its end. The last
    // key repeats the first, so the loop has no seam. The body leans from `lean` to 1.6 times as
    // much, so Run goes from 8 to 12.8 degrees.
    auto pose = [](double period, float bob, float lean, float leg, glm::vec3 shovelFrom, glm::vec3 shovelTo) {
        platform::AnimationClip clip;
        clip.Loop = true;
        const double half = period / 2.0;
        clip.PositionTrack("Body", {{0.0, {0, 0, 0}}, {half, {0, bob, 0}}, {period, {0, 0, 0}}}, Ease::InOut);
        clip.RotationTrack(
            "Body", {{0.0, {lean, 0, 0}}, {half, {lean * 1.6f, 0, 0}}, {period, {lean, 0, 0}}}, Ease::InOut);
        // The legs take opposite signs at every key, so one is forward while the other is back.
        // With `leg` at 0, as in Idle and Dig, both stand still.
        clip.RotationTrack("Body/LegL", {{0.0, {leg, 0, 0}}, {half, {-leg, 0, 0}}, {period, {leg, 0, 0}}});
        clip.RotationTrack("Body/LegR", {{0.0, {-leg, 0, 0}}, {half, {leg, 0, 0}}, {period, {-leg, 0, 0}}});
        clip.RotationTrack("Body/Shovel", {{0.0, shovelFrom}, {half, shovelTo}, {period, shovelFrom}}, Ease::InOut);
        return clip;
    };
    animator.AddState("Idle", pose(1.4, 0.03f, 0.0f, 0.0f, {-8, 0, -6}, {-10, 0, -7}));
    animator.AddState("Run", pose(0.34, 0.09f, 8.0f, 32.0f, {-35, 0, -8}, {-28, 0, -8}));
    // The negative bob makes the body dip, while the shovel swings through 52 degrees and back,
    // twice a second.
    animator.AddState("Dig", pose(0.5, -0.05f, 10.0f, 0.0f, {-10, 0, -4}, {-62, 0, -4}));
    // Either flag starts its state from wherever the animator is, and clearing it leads back to
    // Idle. In the two lines with "Run" and "Dig" first, the first name is the state left and the
    // second the flag watched.
    animator.AddTransitionFromAny("Run", true, "Run");
    animator.AddTransitionFromAny("Digger", true, "Dig");
    animator.AddTransition("Run", "Run", false, "Idle");
    animator.AddTransition("Dig", "Digger", false, "Idle");
    animator.DefaultState = "Idle";

    auto& walker = digger.AddComponent<PlayerCharacterController>();
    walker.CharacterAnimator = &animator;
    walker.MoveSpeed = 0.045f;
    auto& hunt = digger.AddComponent<CharacterControllerTH>();
    hunt.playerCharacterController = &walker;
    hunt.PlayerCharacterTransform = &digger.GetNode();
    // The two markers are not children of the digger, so they stay where they are while it walks.
    platform::SceneObject& start = scene.CreateObject("PosStart");
    start.GetNode().SetPosition(StartAt);
    platform::SceneObject& finish = scene.CreateObject("PosFinal");
    finish.GetNode().SetPosition(FinalAt);
    hunt.PosStart = &start.GetNode();
    hunt.PosFinal = &finish.GetNode();
    return hunt;
}

// A treasure chest in a pit under the mound: planked wood bound in gold, a rounded lid with a lock, and a
// heap of coins inside. "SundukAnim" opens the pit, lifts the chest and throws the lid over to its left,
// away from the digger, who digs on its right.
platform::Animator& AddChest(platform::Scene& scene, platform::SceneObject& point)
{
    platform::SceneObject& rig = scene.CreateObject("ChestRig", &point);
    // Everything under the rig, the animated offsets included, is enlarged by 1.2.
    rig.GetNode().SetLocalScale(glm::vec3(1.2f));
    platform::SceneObject& pit = scene.CreateObject("Pit", &rig);
    Prop(scene, "PitFloor", pit, Share(Cylinder(0.62f, 0.02f, 12)), 0x8d6e48, {0, 0.01f, 0});
    Prop(scene, "PitRim", pit, Share(Flatten(Sphere(0.5f, 9, 5))), 0xe8c383, {0.85f, 0, 0.25f}, {0.7f, 0.28f, 0.55f});
    pit.SetActive(false);
    platform::SceneObject& chest = scene.CreateObject("Chest", &rig);
    // Matches the first key of the clip's rise. The lid's top is 0.66 above the chest's origin, so
    // at -0.8 the whole chest is below the ground.
    chest.GetNode().SetLocalPosition({0, -0.8f, 0});
    Prop(scene, "Box", chest, Share(RoundedBox({0.8f, 0.44f, 0.52f}, 0.04f)), 0xa0642d, {0, 0.22f, 0});
    // 0.02 larger than the box in both directions, so the planks show as ridges round it.
    const MeshPtr plank = Share(Box({0.82f, 0.025f, 0.54f}));
    Prop(scene, "Plank", chest, plank, 0x7b4a1e, {0, 0.15f, 0});
    Prop(scene, "Plank", chest, plank, 0x7b4a1e, {0, 0.3f, 0});
    const MeshPtr band = Share(Box({0.07f, 0.46f, 0.55f}));
    for (float x : {-0.3f, 0.3f})
        Prop(scene, "Band", chest, band, 0xffc107, {x, 0.22f, 0});
    // The treasure: a golden heap with coins on it and a gem.
    Prop(scene, "Gold", chest, Share(Flatten(Sphere(0.5f, 10, 6))), 0xffd54f, {0, 0.44f, 0}, {0.72f, 0.22f, 0.46f});
    const MeshPtr coin = Share(Cylinder(0.085f, 0.025f, 12));
    const glm::vec3 coins[] = {{-0.2f, 0.52f, -0.08f}, {0.05f, 0.55f, 0.06f}, {0.22f, 0.5f, -0.1f},
        {-0.05f, 0.57f, -0.12f}, {0.14f, 0.53f, 0.12f}};
    // The tilt depends on the index, so no two coins lie alike: the first is turned by 0 and 25
    // degrees, the last by 18 and -23.
    for (size_t i = 0; i < std::size(coins); ++i)
        Prop(scene, "Coin", chest, coin, 0xffb300, coins[i], glm::vec3(1.0f),
            {18.0f * static_cast<float>(i % 3), 0, 25.0f - 12.0f * static_cast<float>(i)});
    Prop(scene, "Gem", chest, Share(Flatten(Sphere(0.5f, 6, 4))), 0xe53965, {-0.1f, 0.58f, 0.1f}, glm::vec3(0.12f));

    // The lid hangs on the chest's left edge and lies over the box when shut.
    platform::SceneObject& lid = scene.CreateObject("Lid", &chest);
    // The origin is the hinge: half the box's width to the left, at the height of its top. The
    // lid's parts are set about 0.42 to the right of it, so a turn about z throws them up and
    // over.
    lid.GetNode().SetLocalPosition({-0.4f, 0.44f, 0});
    Prop(scene, "LidTop", lid, Share(RoundedBox({0.84f, 0.14f, 0.56f}, 0.05f)), 0x8d5524, {0.42f, 0.07f, 0});
    Prop(scene, "LidCrown", lid, Share(RoundedBox({0.76f, 0.1f, 0.44f}, 0.05f)), 0x9c6130, {0.42f, 0.17f, 0});
    for (float x : {0.12f, 0.72f})
        Prop(scene, "LidBand", lid, Share(Box({0.07f, 0.25f, 0.58f})), 0xffc107, {x, 0.11f, 0});
    // Set on the -z side, which faces the camera.
    Prop(scene, "Lock", lid, Share(RoundedBox({0.16f, 0.18f, 0.05f}, 0.02f)), 0xffe082, {0.42f, 0.02f, -0.29f});
    chest.SetActive(false);

    // On the rig, which stays active; the pit and the chest start inactive, and the clip itself
    // switches them on.
    auto& animator = rig.AddComponent<platform::Animator>();
    platform::AnimationClip open;
    open.ActiveTrack("Pit", {{0.0, true}});
    open.ActiveTrack("Chest", {{0.0, true}});
    // The chest rises past its resting height to 0.12 by 0.6 seconds and drops back to 0.02 by
    // 0.75.
    open.PositionTrack("Chest", {{0.0, {0, -0.8f, 0}}, {0.6, {0, 0.12f, 0}}, {0.75, {0, 0.02f, 0}}}, Ease::InOut);
    // The chest squashes as it drops, wider and lower at 0.75 seconds, and has its own shape again
    // at 0.95.
    open.ScaleTrack("Chest", {{0.6, {1, 1, 1}}, {0.75, {1.12f, 0.86f, 1.12f}}, {0.95, {1, 1, 1}}}, Ease::InOut);
    // The lid starts just before the chest has landed, swings to 128 degrees and falls back to
    // 115.
    open.RotationTrack("Chest/Lid", {{0.7, {0, 0, 0}}, {1.0, {0, 0, 128}}, {1.15, {0, 0, 115}}}, Ease::InOut);
    animator.AddState("SundukAnim", std::move(open));
    return animator;
}

// The burst hangs on the point itself, not on the chest's rig, so neither the rig's scale nor the
// chest's rise affects where the coins start.
platform::ParticleEffect& AddCoinBurst(platform::Scene& scene, platform::SceneObject& point)
{
    platform::SceneObject& object = scene.CreateObject("CoinPS", &point);
    object.GetNode().SetLocalPosition({0, 0.6f, 0});
    return object.AddComponent<platform::ParticleEffect>(Preset(ParticlePreset::DugCoins));
}

// A mound with a red cross on it that sinks away in four stages while it is dug; a patch of dug sand covers
// the chest until the last stage has gone.
SunkukPoint& AddDigPoint(platform::Scene& scene, int index)
{
    // Makes the mound, its chest and its coins for an index from 0 to 2.
    platform::SceneObject& object = scene.CreateObject("Point" + std::to_string(index));
    // Subtracting 1 centres a row of three on x = 0. With another PointCount the row would no
    // longer be centred.
    object.GetNode().SetPosition({static_cast<float>(index - 1) * PointSpacing, 0.0f, RowZ});
    auto& point = object.AddComponent<SunkukPoint>();
    // A flattened sphere of radius 1, so each scale below is directly a radius or a height.
    const MeshPtr heap = Share(Flatten(Sphere(1.0f, 11, 7)));
    platform::MeshRenderer& ground
        = Prop(scene, "MainGroundMesh", object, Share(Cylinder(0.85f, 0.04f, 16)), 0xe2bd7c, {0, 0.02f, 0});
    ground.Material.CastShadows = false;
    // The pit's floor reaches up to 1.2 * 0.02 = 0.024, under this disc's top at 0.04, so it can
    // be seen only once the disc is hidden.
    point.MainGroundMesh = &ground.Object();
    const float heights[] = {0.55f, 0.38f, 0.22f, 0.1f};
    for (int stage = 0; stage < 4; ++stage) {
        platform::SceneObject& look = scene.CreateObject("Stage" + std::to_string(stage), &object);
        const float h = heights[stage];
        // The mound narrows a little as it sinks: 0.82, 0.78, 0.74 and 0.7.
        const float r = 0.82f - 0.04f * static_cast<float>(stage);
        Prop(scene, "Heap", look, heap, 0xf2cf8c, {0, 0, 0}, {r, h, r});
        if (stage == 0) {
            const MeshPtr stroke = Share(Box({0.5f, 0.03f, 0.1f}));
            // Two strokes turned 45 degrees either way make the cross. They are half sunk into the
            // mound's top, and their upper faces stand 0.005 above it.
            Prop(scene, "Cross", look, stroke, 0xe53935, {0, h - 0.01f, -0.05f}, glm::vec3(1.0f), {0, 45, 0});
            Prop(scene, "Cross", look, stroke, 0xe53935, {0, h - 0.01f, -0.05f}, glm::vec3(1.0f), {0, -45, 0});
        } else {
            // The sand thrown aside grows as the mound sinks, and a dark hole opens in it.
            const float s = 0.22f + 0.13f * static_cast<float>(stage);
            // The pile's scale goes 0.35, 0.48, 0.61 over stages 1 to 3.
            Prop(scene, "Thrown", look, heap, 0xe8c383, {0.85f, 0, 0.25f}, {s, s * 0.5f, s * 0.8f});
            // The radius is 0.15, 0.3 and 0.45 for stages 1 to 3.
            const float hole = 0.15f * static_cast<float>(stage);
            Prop(scene, "Hole", look, Share(Cylinder(1.0f, 0.02f, 12)), 0x8d6e48, {0, h - 0.005f, 0},
                {hole, 1.0f, hole});
        }
        look.SetActive(stage == 0);
        // Stages are added from the full mound to the lowest, so the index in the list is how far
        // the digging has come. Only the first starts visible.
        point.DiggingObjectState.push_back(&look);
    }
    point.SundukAnim = &AddChest(scene, object);
    point.CoinPS = &AddCoinBurst(scene, object);
    return point;
}

// A palm leaning toward the middle from the frame's edge: a slanted trunk of rings and a crown of drooping
// leaves. `lean` is degrees from upright, toward +x when positive.
void AddPalm(platform::Scene& scene, glm::vec3 at, float lean, float size)
{
    platform::SceneObject& palm = scene.CreateObject("Palm");
    palm.GetNode().SetPosition(at);
    palm.GetNode().SetLocalScale(glm::vec3(size));
    const float radians = glm::radians(lean);
    // The unit vector up the trunk: an upright palm gives (0, 1, 0), and a positive lean tips it
    // toward +x.
    const glm::vec3 along{std::sin(radians), std::cos(radians), 0.0f};
    for (int ring = 0; ring < 6; ++ring) {
        const float r = 0.2f - 0.017f * static_cast<float>(ring);
        // Rings are 0.46 tall but 0.44 apart, so each overlaps the next by 0.02 and the trunk has
        // no gaps. Turning by -lean about z lines them up with `along`.
        Prop(scene, "Trunk", palm, Share(Flatten(Cylinder(r, 0.46f, 7))), ring % 2 ? 0xa1887f : 0x8d6e63,
            along * (0.23f + 0.44f * static_cast<float>(ring)), glm::vec3(1.0f), {0, 0, -lean});
    }
    const glm::vec3 top = along * 2.6f;
    const MeshPtr leaf = Share(Flatten(Sphere(0.5f, 6, 3)));
    for (int i = 0; i < 7; ++i) {
        platform::SceneObject& stem = scene.CreateObject("Stem", &palm);
        stem.GetNode().SetLocalPosition(top);
        // Seven stems at 51.4 degrees go once round the trunk, and their droop runs through 18, 27
        // and 36 degrees.
        stem.GetNode().SetLocalEulerAngles(
            {18.0f + static_cast<float>(i % 3) * 9.0f, static_cast<float>(i) * 51.4f, 0});
        // The leaf is 1.7 long and centred 0.8 out, so its inner end just reaches the stem's
        // origin and it turns about the top of the trunk.
        Prop(scene, "Leaf", stem, leaf, i % 2 ? 0x43a047 : 0x66bb6a, {0, 0, 0.8f}, {0.42f, 0.07f, 1.7f});
    }
    // Steps of 2.1 radians are about a third of a turn, which spaces the three evenly under the
    // crown.
    for (int i = 0; i < 3; ++i)
        Prop(scene, "Coconut", palm, Share(Sphere(0.13f, 8, 5)), 0x6d4c41,
            top
                + glm::vec3(std::cos(static_cast<float>(i) * 2.1f) * 0.16f, -0.12f,
                    std::sin(static_cast<float>(i) * 2.1f) * 0.16f));
}

// Sand, the sea behind the row, palms at the edges and a few beach things around the mounds.
void AddBeach(platform::Scene& scene)
{
    platform::SceneObject& beach = scene.CreateObject("Beach");
    platform::MeshRenderer& sand
        = Prop(scene, "Sand", beach, Share(platform::MeshFactory::Plane({120.0f, 120.0f})), 0xf6dba5, {0, 0, 0});
    sand.Material.CastShadows = false;
    // One unit deep, so the z scale of each strip is its depth in the scene.
    const MeshPtr strip = Share(platform::MeshFactory::Plane({120.0f, 1.0f}));
    // Each strip lies slightly higher than the one before, because some overlap at the edges: the
    // wet sand ends at 11.8 and the foam begins at 11.65. At equal heights the overlap would
    // flicker.
    Prop(scene, "WetSand", beach, strip, 0xe3c48c, {0, 0.005f, 11.0f}, {1.0f, 1.0f, 1.6f});
    Prop(scene, "Foam", beach, strip, 0xf1fbff, {0, 0.01f, 11.9f}, {1.0f, 1.0f, 0.5f});
    Prop(scene, "Shallows", beach, strip, 0x4dd0e1, {0, 0.012f, 13.4f}, {1.0f, 1.0f, 2.6f});
    Prop(scene, "Sea", beach, strip, 0x29b6f6, {0, 0.014f, 45.0f}, {1.0f, 1.0f, 60.0f});

    AddPalm(scene, {-4.2f, 0, 8.5f}, 14.0f, 1.15f);
    AddPalm(scene, {4.3f, 0, 6.5f}, -16.0f, 1.0f);
    // Clear of the camera's sweep in from the left, which would otherwise pass through its crown.
    AddPalm(scene, {-6.3f, 0, 0.6f}, 10.0f, 0.9f);
    AddPalm(scene, {3.6f, 0, -2.2f}, -12.0f, 0.85f);

    // A sandcastle and a beach ball in the foreground.
    platform::SceneObject& castle = scene.CreateObject("Sandcastle", &beach);
    castle.GetNode().SetPosition({1.6f, 0, -1.4f});
    castle.GetNode().SetLocalEulerAngles({0, -20, 0});
    Prop(scene, "Keep", castle, Share(Flatten(Cylinder(0.45f, 0.5f, 8))), 0xe9c88a, {0, 0.25f, 0});
    for (int tower = 0; tower < 3; ++tower) {
        // The towers stand at x = -0.45, 0 and 0.45, the middle one set further back.
        const glm::vec3 spot{-0.45f + 0.45f * static_cast<float>(tower), 0, tower == 1 ? 0.25f : -0.1f};
        Prop(
            scene, "Tower", castle, Share(Flatten(Cylinder(0.16f, 0.75f, 7))), 0xf0d49a, spot + glm::vec3(0, 0.37f, 0));
        Prop(scene, "Top", castle, Share(Flatten(Cone(0.2f, 0.3f, 7))), 0xe2bd7c, spot + glm::vec3(0, 0.9f, 0));
    }
    // The pole starts at 1.2 - 0.15 = 1.05, the tip of the middle tower's roof, and the pennant is
    // shifted by half its width so that its edge meets the pole.
    Prop(scene, "Flag", castle, Share(Box({0.02f, 0.3f, 0.02f})), 0x8d6748, {0, 1.2f, 0.25f});
    Prop(scene, "Pennant", castle, Share(Box({0.22f, 0.12f, 0.01f})), 0xe53935, {0.11f, 1.3f, 0.25f});
    platform::SceneObject& ball = scene.CreateObject("BeachBall", &beach);
    // The height equals the ball's radius, so it rests on the sand.
    ball.GetNode().SetPosition({-1.5f, 0.3f, -1.9f});
    Prop(scene, "Ball", ball, Share(Sphere(0.3f, 16, 10)), 0xef5350, {0, 0, 0});
    Prop(scene, "BallBand", ball, Share(Cylinder(0.303f, 0.14f, 16)), 0xfafafa, {0, 0, 0}, glm::vec3(1.0f), {0, 0, 25});
    Prop(scene, "BallDot", ball, Share(Sphere(0.09f, 10, 6)), 0x42a5f5, {-0.12f, 0.26f, 0});

    // A striped parasol and a towel, a bucket with its spade, shells and a starfish.
    platform::SceneObject& parasol = scene.CreateObject("Parasol", &beach);
    parasol.GetNode().SetPosition({3.2f, 0, 9.5f});
    Prop(scene, "Pole", parasol, Share(Cylinder(0.04f, 2.0f, 6)), 0xfafafa, {0, 1.0f, 0});
    Prop(scene, "Canopy", parasol, Share(Flatten(Cone(1.2f, 0.5f, 8))), 0xef5350, {0, 2.1f, 0});
    Prop(scene, "Tip", parasol, Share(Sphere(0.08f, 6, 4)), 0xfafafa, {0, 2.38f, 0});
    Prop(scene, "Towel", beach, Share(RoundedBox({1.0f, 0.03f, 1.8f}, 0.01f)), 0x4fc3f7, {2.1f, 0.02f, 9.8f},
        glm::vec3(1.0f), {0, 20, 0});
    // A little wider and thicker than the towel, with the same centre and turn, so it shows on top
    // and at the sides.
    Prop(scene, "TowelStripe", beach, Share(Box({1.01f, 0.035f, 0.3f})), 0xfafafa, {2.1f, 0.02f, 9.8f}, glm::vec3(1.0f),
        {0, 20, 0});
    Prop(scene, "Bucket", beach, Share(Flatten(Cylinder(0.22f, 0.34f, 10))), 0x26c6da, {-2.6f, 0.17f, -0.2f});
    Prop(scene, "BucketRim", beach, Share(Cylinder(0.24f, 0.05f, 10)), 0xffee58, {-2.6f, 0.33f, -0.2f});
    const MeshPtr pebble = Share(Flatten(Sphere(0.5f, 6, 4)));
    const glm::vec3 shells[] = {{1.7f, 0, -0.6f}, {-1.2f, 0, 0.1f}, {2.9f, 0, 0.9f}, {-0.6f, 0, 6.8f}, {1.4f, 0, 6.3f}};
    for (int i = 0; i < 5; ++i)
        Prop(scene, "Shell", beach, pebble, i % 2 ? 0xf8bbd0 : 0xfff3e0, shells[i], {0.22f, 0.1f, 0.18f},
            {0, static_cast<float>(i) * 40.0f, 0});
    const glm::vec3 rocks[] = {{-3.2f, 0, 4.5f}, {3.4f, 0, 3.6f}, {-1.9f, 0, 9.2f}};
    // The turn comes from the rock's x, so the three share one mesh but face differently: -96, 102
    // and -57 degrees.
    for (const glm::vec3& at : rocks)
        Prop(scene, "Rock", beach, pebble, 0xb0bec5, at, {0.7f, 0.4f, 0.55f}, {0, at.x * 30.0f, 0});
    platform::SceneObject& star = scene.CreateObject("Starfish", &beach);
    star.GetNode().SetPosition({0.9f, 0.02f, -1.2f});
    // The 90 degrees about x lay each cone flat, and five steps of 72 complete the circle.
    for (int arm = 0; arm < 5; ++arm)
        Prop(scene, "StarArm", star, Share(Flatten(Cone(0.07f, 0.3f, 4))), 0xff7043, {0, 0, 0}, glm::vec3(1.0f),
            {90, static_cast<float>(arm) * 72.0f, 0});
}

// Each badge sits just over its mound in the wide shot, clear of the digger waiting behind the row.
std::vector<glm::vec3> AimPoints(const std::vector<SunkukPoint*>& points)
{
    // The result keeps the order of `points`. Positions are copied, so a mound moved later would
    // not take its aim point along.
    std::vector<glm::vec3> above;
    for (const SunkukPoint* point : points)
        above.push_back(point->GetNode().Position() + glm::vec3(0, 0.45f, 0));
    return above;
}

} // namespace

void BuildTreasureHuntScene(platform::Scene& scene, GameAssets& assets)
{
    scene.ClearColor = Rgb(palette::hunt::Sky);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::TreasureHunt);
    GameController& game = *core.gameController;
    // The controller keeps a pointer into the assets, so they have to outlive it.
    game.economyData = &assets.economy;
    AddSun(scene, {50.0f, -35.0f, 0.0f});
    AddBeach(scene);
    CharacterControllerTH& hunt = AddDigger(scene);
    // The digger has to exist by now, since the mounds go into its list, from left to right.
    for (int i = 0; i < PointCount; ++i)
        hunt.DiggingPoints.push_back(&AddDigPoint(scene, i));
    game.characterControllerTH = &hunt;
    const platform::Camera& camera = AddHuntCamera(scene, game);
    // Depends on the camera still being in the wide shot and on the mounds being in the list, so
    // it has to come after both.
    AddMiniGamePanel(scene, core, AimCentres(camera, AimPoints(hunt.DiggingPoints)), "Choose where to dig!",
        platform::Pictogram::Chest, "Treasure!");
    FinishScene(core);
}

} // namespace scenes
