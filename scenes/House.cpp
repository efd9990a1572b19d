#include "scenes/House.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/building/HouseController.h"
#include "game/building/SpawnSC.h"
#include "game/building/SpawnSizeSC.h"
#include "game/flow/GameController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticMeshGroup.h"
#include "scenes/HouseMeshes.h"
#include "scenes/MeshWhenShown.h"
#include "scenes/ParticlePresets.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

// The house stands on the plot's bed of earth.
constexpr glm::vec3 HouseOnPlot{0.0f, 0.3f, 0.0f};

// The meshes of a house are the same every time the main scene is built again after a mini-game: its
// objects' shapes, each group merged for its simplified form, and the finished house in one mesh are
// made once a process, the merged ones when first shown.
struct HouseMeshSet {
    HouseData house;
    HouseMeshes shapes;
    std::vector<std::shared_ptr<const platform::Mesh>> simplified; ///< per group, null until first made
    std::shared_ptr<const platform::Mesh> finished;

    std::shared_ptr<const platform::Mesh> Simplified(size_t group)
    {
        if (!simplified[group])
            simplified[group]
                = std::make_shared<const platform::Mesh>(MergedHouseMesh(house.Groups[group].Simplified, shapes));
        return simplified[group];
    }
    std::shared_ptr<const platform::Mesh> Finished()
    {
        if (!finished) {
            std::vector<HouseObject> everything;
            for (const HouseGroupData& group : house.Groups)
                everything.insert(everything.end(), group.Objects.begin(), group.Objects.end());
            finished = std::make_shared<const platform::Mesh>(MergedHouseMesh(everything, shapes));
        }
        return finished;
    }
};

// The scene's merged meshes share them, so that a set let go of stays while a house still shows it.
std::vector<std::shared_ptr<HouseMeshSet>>& MadeMeshes()
{
    static std::vector<std::shared_ptr<HouseMeshSet>> made;
    return made;
}

std::shared_ptr<HouseMeshSet> MeshesOf(const HouseData& data)
{
    auto& made = MadeMeshes();
    for (const auto& set : made)
        if (set->house == data)
            return set;
    const std::shared_ptr<HouseMeshSet>& set = made.emplace_back(std::make_shared<HouseMeshSet>());
    set->house = data;
    set->simplified.resize(data.Groups.size());
    return set;
}

// A template whose copies carry `Animator` with its effect as a child; each copy's effect has its own seed
// so that puffs in a row do not look the same.
template <class Animator> platform::Template SpawnTemplate(const std::string& name, ParticlePreset effectPreset)
{
    auto copies = std::make_shared<std::uint32_t>(0);
    return platform::Template(
        [name, effectPreset, copies](platform::Scene& scene, platform::SceneObject* parent) -> platform::SceneObject& {
            platform::SceneObject& helper = scene.CreateObject(name, parent);
            Animator& animator = helper.AddComponent<Animator>();
            platform::SceneObject& effect = scene.CreateObject(name + "Effect", &helper);
            animator.PS = &effect.AddComponent<platform::ParticleEffect>(Preset(effectPreset, ++*copies));
            return helper;
        });
}

} // namespace

void LetGoHouseMeshesBut(const std::vector<HouseData>& kept)
{
    std::erase_if(MadeMeshes(), [&kept](const std::shared_ptr<HouseMeshSet>& set) {
        return std::find(kept.begin(), kept.end(), set->house) == kept.end();
    });
}

BuiltHouse AddHouse(platform::Scene& scene, const std::string& name, const HouseData& data, glm::vec3 plotCentre,
    const std::vector<platform::Picture>& pictures)
{
    platform::SceneObject& house = scene.CreateObject(name);
    house.GetNode().SetLocalPosition(plotCentre + HouseOnPlot);
    platform::SceneObject& detailed = scene.CreateObject("HouseGroups", &house);
    platform::SceneObject& simplified = scene.CreateObject("SimplifiedGroups", &house);

    const std::shared_ptr<HouseMeshSet> shared = MeshesOf(data);
    HouseMeshSet& meshes = *shared;
    for (size_t g = 0; g < data.Groups.size(); ++g) {
        const HouseGroupData& group = data.Groups[g];
        const std::string groupName = data.BuildingGroups[g].Name;
        platform::SceneObject& groupObject = scene.CreateObject(groupName, &detailed);
        // A finished group never moves again: its objects draw as one mesh.
        groupObject.AddComponent<platform::StaticMeshGroup>();
        for (size_t k = 0; k < group.Objects.size(); ++k)
            AddHouseObject(scene, groupObject, groupName + " " + std::to_string(k), group.Objects[k], meshes.shapes)
                .SetActive(false);
        // A simplified form is the whole group merged into one mesh: one draw instead of many.
        platform::SceneObject& simple = scene.CreateObject(groupName + " Simplified", &simplified);
        simple.SetActive(false);
        if (!group.Simplified.empty())
            AddMesh(scene, groupName + " Merged", &simple, nullptr, glm::vec4(1.0f), glm::vec3(0.0f))
                .Object()
                .AddComponent<MeshWhenShown>([shared, g] { return shared->Simplified(g); });
    }

    HouseController& controller = house.AddComponent<HouseController>();
    controller.HouseBuildingGroups = &detailed.GetNode();
    controller.BuildingGroups = data.BuildingGroups;
    for (size_t e = 0; e < std::min(pictures.size(), controller.BuildingGroups.size()); ++e)
        controller.BuildingGroups[e].BuildingImage = pictures[e];

    return BuiltHouse{&house, &controller, &AddFinishedHouse(scene, name, data, plotCentre)};
}

// The finished house in one mesh, as it stands once every group is built.
platform::SceneObject& AddFinishedHouse(
    platform::Scene& scene, const std::string& name, const HouseData& data, glm::vec3 plotCentre)
{
    const std::shared_ptr<HouseMeshSet> shared = MeshesOf(data);
    platform::SceneObject& finished = scene.CreateObject(name + " Finished");
    finished.GetNode().SetLocalPosition(plotCentre + HouseOnPlot);
    finished.SetActive(false);
    AddMesh(scene, name + " Merged", &finished, nullptr, glm::vec4(1.0f), glm::vec3(0.0f))
        .Object()
        .AddComponent<MeshWhenShown>([shared] { return shared->Finished(); });
    return finished;
}

float WholeHouseHeight(const HouseData& data)
{
    return data.BuildingGroups.at(data.Groups.size()).cameraVisotaY();
}

void AddSpawnTemplates(GameController& game)
{
    game.SpawnHelperPadenie = SpawnTemplate<SpawnSC>("SpawnHelperPadenie", ParticlePreset::LandingDust);
    game.SpawnHelperSize = SpawnTemplate<SpawnSizeSC>("SpawnHelperSize", ParticlePreset::GrowSparkles);
    game.Optimization = false;
}

} // namespace scenes
