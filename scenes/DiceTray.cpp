#include "scenes/DiceTray.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Euler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/DiceArena.h"
#include "scenes/MergedMesh.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Mesh;
namespace shapes = platform::MeshFactory;

// The arena's floor is 6 x 6 inside walls half a unit thick; the rim stands where the walls do, lower
// than them so the camera sees over it.
constexpr float Inner = 3.0f;
constexpr float RimWidth = 0.5f;
constexpr float RimHeight = 0.62f;
constexpr float FeltDepth = 0.12f;
constexpr float BoardHalf = 3.95f;
constexpr float BoardDepth = 0.45f;

using namespace palette::dice;

// Heights below are from the top of the landing floor.
Mesh TrayMesh()
{
    Mesh tray;
    const glm::vec4 felt = Rgb(Felt);
    AppendMesh(tray, shapes::Box({2 * Inner, FeltDepth, 2 * Inner}), {0, -FeltDepth / 2, 0}, felt);
    // A printed line around the playing area, a finger's width in from the rim.
    const glm::vec4 line = Rgb(FeltLine);
    const float at = Inner - 0.3f;
    for (float side : {-1.0f, 1.0f}) {
        AppendMesh(tray, shapes::Box({2 * at + 0.06f, 0.004f, 0.06f}), {0, 0.002f, side * at}, line);
        AppendMesh(tray, shapes::Box({0.06f, 0.004f, 2 * at}), {side * at, 0.002f, 0}, line);
    }

    const glm::vec4 rim = Rgb(RimWood);
    const float rimCentre = Inner + RimWidth / 2;
    const float rimY = RimHeight / 2 - FeltDepth;
    const float rimTall = RimHeight + FeltDepth;
    const Mesh across = shapes::RoundedBox({2 * (Inner + RimWidth), rimTall, RimWidth}, 0.14f, 2);
    const Mesh along = shapes::RoundedBox({RimWidth, rimTall, 2 * Inner + 0.2f}, 0.14f, 2);
    for (float side : {-1.0f, 1.0f}) {
        AppendMesh(tray, across, {0, rimY, side * rimCentre}, rim);
        AppendMesh(tray, along, {side * rimCentre, rimY, 0}, rim);
    }
    // Gold studs on the rim's corners.
    const Mesh stud = shapes::Flatten(shapes::Sphere(0.2f, 8, 5));
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            AppendMesh(tray, stud, {x * rimCentre, RimHeight, z * rimCentre}, Rgb(Gold));

    const glm::vec4 board = Rgb(BoardWood);
    AppendMesh(tray, shapes::RoundedBox({2 * BoardHalf, BoardDepth, 2 * BoardHalf}, 0.2f, 2),
        {0, -FeltDepth - BoardDepth / 2, 0}, board);
    // Behind the far rim the board reaches out round a podium, empty until a jackpot's chest pops up on it.
    const float stand = ChestStand.z;
    const float standTop = ChestStand.y - dice_arena::LandingHeight;
    AppendMesh(tray, shapes::Cylinder(1.55f, BoardDepth, 28), {0, -FeltDepth - BoardDepth / 2, stand}, board);
    AppendMesh(tray, shapes::Cylinder(1.32f, 0.08f, 28), {0, -FeltDepth + 0.04f, stand}, Rgb(Gold));
    AppendMesh(tray, shapes::Cylinder(1.18f, standTop + FeltDepth - 0.08f, 28),
        {0, (standTop - FeltDepth + 0.08f) / 2, stand}, Rgb(Podium));
    // A gold ring inlaid in its top marks the spot.
    AppendMesh(tray, shapes::Cylinder(0.95f, 0.01f, 28), {0, standTop + 0.003f, stand}, Rgb(Gold));
    AppendMesh(tray, shapes::Cylinder(0.82f, 0.01f, 28), {0, standTop + 0.006f, stand}, Rgb(PodiumTop));

    // Stacks of coins on the board's far corners and one spilled to the side, a hint of what is won here.
    const Mesh coin = shapes::Cylinder(0.24f, 0.07f, 14);
    const float boardTop = -FeltDepth;
    const float corner = (Inner + RimWidth + BoardHalf) / 2;
    const struct {
        glm::vec3 At;
        int Count;
    } stacks[] = {
        {{-corner, 0, corner}, 5}, {{corner, 0, corner}, 3}, {{corner - 0.05f, 0, 1.2f}, 2}, {{-corner, 0, -0.6f}, 2}};
    for (const auto& stack : stacks)
        for (int i = 0; i < stack.Count; ++i)
            AppendMesh(tray, coin,
                stack.At
                    + glm::vec3(0.03f * static_cast<float>(i % 2), boardTop + 0.035f + 0.07f * static_cast<float>(i),
                        -0.02f * static_cast<float>(i)),
                i % 2 == 0 ? Rgb(Gold) : Rgb(PaleCoin));
    const Mesh gem = shapes::Flatten(shapes::Sphere(0.22f, 6, 3));
    AppendMesh(tray, gem, {corner, boardTop + 0.22f, -corner + 0.6f}, Rgb(Emerald), {0, 20, 0}, {1, 1.3f, 1});
    AppendMesh(tray, gem, {-corner, boardTop + 0.22f, 2.0f}, Rgb(Diamond), {0, 50, 0}, {1, 1.3f, 1});
    return tray;
}

// A cloud: a row of round puffs, the middle one the biggest, flattened a little underneath.
void AppendCloud(Mesh& into, const Mesh& puff, glm::vec3 at, float size, float turnDegrees, glm::vec4 colour)
{
    const struct {
        float Along, Up, Radius;
    } puffs[] = {{-1.25f, -0.15f, 0.6f}, {-0.5f, 0.1f, 0.85f}, {0.35f, 0.2f, 1.0f}, {1.2f, -0.1f, 0.65f}};
    const glm::mat3 turn = glm::mat3_cast(platform::QuatFromEuler({0, turnDegrees, 0}));
    for (const auto& p : puffs)
        AppendMesh(into, puff, at + turn * (glm::vec3(p.Along, p.Up, 0.0f) * size), colour, {0, turnDegrees, 0},
            glm::vec3(p.Radius * size, p.Radius * size * 0.75f, p.Radius * size * 0.9f));
}

// A cushion of clouds under the board, so it floats, and banks far below for depth. Each cloud is a mesh of
// its own, so a frame that draws part of the view again draws only the clouds that reach into it.
std::vector<Mesh> CloudMeshes()
{
    std::vector<Mesh> clouds;
    const Mesh puff = shapes::Sphere(1.0f, 12, 7);
    const float under = -FeltDepth - BoardDepth - 0.2f;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.7854f + 0.3f; // eight steps around
        const float size = 0.9f + 0.15f * static_cast<float>(i % 3);
        // Out past the board's edge and below it, so no puff shows through the felt.
        const float reach = BoardHalf + 0.2f + 0.3f * static_cast<float>(i % 2);
        const glm::vec3 at{std::cos(angle) * reach, under - 0.55f * size, std::sin(angle) * reach};
        AppendCloud(
            clouds.emplace_back(), puff, at, size, -angle * 57.3f + 90.0f, i % 2 == 0 ? Rgb(Cloud) : Rgb(CloudShade));
    }
    // Far below, placed by a fixed pattern.
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        const float reach = 7.5f + static_cast<float>((i * 7) % 5) * 2.0f;
        const glm::vec3 at{
            std::cos(angle) * reach, -6.0f - static_cast<float>((i * 3) % 4) * 2.5f, std::sin(angle) * reach + 3.0f};
        AppendCloud(clouds.emplace_back(), puff, at, 1.4f + 0.3f * static_cast<float>(i % 3), angle * 30.0f,
            i % 3 == 0 ? Rgb(CloudShade) : Rgb(Cloud));
    }
    // Beyond the podium, so the sky at the top of the view is not bare.
    const glm::vec3 beyond[]
        = {{-7.0f, -5.0f, 15.0f}, {4.5f, -7.0f, 19.0f}, {9.5f, -4.5f, 13.0f}, {-1.0f, -9.0f, 23.0f}};
    for (size_t i = 0; i < std::size(beyond); ++i)
        AppendCloud(clouds.emplace_back(), puff, beyond[i], 1.2f + 0.25f * static_cast<float>(i % 2),
            10.0f * static_cast<float>(i), Rgb(i % 2 == 0 ? Cloud : CloudShade));
    return clouds;
}

// Leaves out the triangles that face away from `viewpoint` (in the mesh's space): the cull would drop them
// in every frame, after the driver had already spent their vertex and setup work. Clouds are round, so a
// triangle faces the way its corners' normals do; the few along the silhouette stay.
void KeepFacing(Mesh& mesh, glm::vec3 viewpoint)
{
    std::vector<std::uint32_t> kept;
    kept.reserve(mesh.Indices.size());
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const std::uint32_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        const glm::vec3 centre = (mesh.Positions[a] + mesh.Positions[b] + mesh.Positions[c]) / 3.0f;
        const glm::vec3 normal = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
        if (glm::dot(glm::normalize(normal), glm::normalize(viewpoint - centre)) > -0.1f)
            kept.insert(kept.end(), {a, b, c});
    }
    mesh.Indices = std::move(kept);
    mesh.Parts.clear();
}

} // namespace

void AddDiceTray(platform::Scene& scene, platform::SceneObject& parent, glm::vec3 viewpoint)
{
    platform::SceneObject& tray = scene.CreateObject("DiceTray", &parent);
    tray.GetNode().SetPosition({0.0f, dice_arena::LandingHeight, 0.0f});
    platform::Material wood;
    // The tray and its clouds never change: made once a process, not at each return from a mini-game.
    static const auto trayMesh = std::make_shared<const Mesh>(TrayMesh());
    tray.AddComponent<platform::MeshRenderer>(trayMesh, wood);

    platform::SceneObject& clouds = scene.CreateObject("DiceClouds", &tray);
    platform::Material cloud;
    // Clouds stay bright and light: they neither take nor leave a shadow.
    cloud.CastShadows = false;
    cloud.ReceiveShadows = false;
    static std::map<std::array<float, 3>, std::vector<std::shared_ptr<const Mesh>>> cloudMeshes; // by viewpoint
    const glm::vec3 from = viewpoint - tray.GetNode().Position();
    std::vector<std::shared_ptr<const Mesh>>& facing = cloudMeshes[{from.x, from.y, from.z}];
    if (facing.empty())
        for (Mesh& mesh : CloudMeshes()) {
            KeepFacing(mesh, from);
            facing.push_back(std::make_shared<const Mesh>(std::move(mesh)));
        }
    for (size_t i = 0; i < facing.size(); ++i)
        scene.CreateObject("DiceCloud" + std::to_string(i), &clouds)
            .AddComponent<platform::MeshRenderer>(facing[i], cloud);
}

} // namespace scenes
