#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/building/BuildingMode.h"
#include "game/building/HouseController.h"
#include "game/building/HouseData.h"
#include "game/building/StreetData.h"
#include "game/camera/CameraController.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace house_test {

/// A small house of plain boxes with `objects[g]` objects in group g; group g's table entry starts at
/// 100 * (g + 1) coins, adds 10 a build, pays g + 5 spins and puts the camera at 1 + g. Groups listed in
/// `simplified` get a simplified form of one box.
inline HouseData SmallHouse(const std::vector<int>& objects, const std::vector<int>& simplified = {})
{
    HouseData house;
    for (size_t g = 0; g < objects.size(); ++g) {
        HouseGroupData group;
        for (int k = 0; k < objects[g]; ++k)
            group.Objects.push_back(HouseObject{HouseShape::Box, glm::vec3(0.5f), glm::vec4(1.0f),
                glm::vec3(static_cast<float>(k), 0.25f, static_cast<float>(g)), glm::vec3(0.0f), ""});
        for (int s : simplified)
            if (s == static_cast<int>(g))
                group.Simplified.push_back(group.Objects.front());
        house.Groups.push_back(group);
    }
    for (size_t e = 0; e < objects.size() + 4; ++e) {
        BuildingGroup entry;
        entry.Name = "Group " + std::to_string(e);
        entry.StartCost = 100 * static_cast<int>(e + 1);
        entry.CostCoef = 10.0f;
        entry.SpinValue = static_cast<int>(e) + 5;
        entry.CameraVisotaY = 1.0f + static_cast<float>(e);
        house.BuildingGroups.push_back(entry);
    }
    return house;
}

/// Where a game starts from: the saved progress in the store, and whether finished groups are simplified.
struct Start {
    int buildGroupIndex = 0;
    int buildObjectIndex = 0;
    bool optimization = false;
    std::optional<int> houseLevel = std::nullopt; ///< none: a save from before the street, without the key
};

/// A street of the small houses `houses[h]` (see SmallHouse), named "House h".
inline StreetData SmallStreet(const std::vector<std::vector<int>>& houses)
{
    StreetData street;
    for (size_t h = 0; h < houses.size(); ++h)
        street.Houses.push_back(StreetHouse{"House " + std::to_string(h), SmallHouse(houses[h])});
    return street;
}

/// The main scene headless with the shipped street, the one house `house` or the street `street`, started
/// from the progress in `start`.
class HouseGame {
public:
    explicit HouseGame(Start start = {}, std::optional<HouseData> house = {})
        : HouseGame(start, house ? std::optional<StreetData>(StreetData{{StreetHouse{"", *house}}}) : std::nullopt, 0)
    {
    }
    HouseGame(Start start, StreetData street) : HouseGame(start, std::optional<StreetData>(std::move(street)), 0) {}

    testing_support::HeadlessGame& Headless() { return *m_game; }
    GameController& Game() { return m_game->Get<GameController>("GameController"); }
    UIController& Ui() { return m_game->Get<UIController>("Canvas"); }
    const BuildingGroup& Entry(int g) { return Game().houseController->buildingsGroup()[static_cast<size_t>(g)]; }
    platform::Node& Group(int g) { return Game().House->Child(0).Child(g); }
    platform::Node& Simplified(int g) { return Game().House->Child(1).Child(g); }
    int GroupCount() { return Game().House->Child(0).ChildCount(); }
    /// The height of the building camera rig.
    float CameraY() { return Game().cameraController->Moover->Position().y; }

    /// How many objects of group `g` are shown, and whether they are exactly its first ones.
    int Shown(int g)
    {
        int shown = 0;
        for (int k = 0; k < Group(g).ChildCount(); ++k)
            if (Group(g).Child(k).Object().ActiveInHierarchy()) {
                EXPECT_EQ(k, shown) << "object " << k << " of group " << g << " shows before an earlier one";
                ++shown;
            }
        return shown;
    }

    /// Runs one frame of exactly one fixed step.
    void FixedStep() { m_game->Engine().RunFrame(platform::Scene::FixedStep); }

private:
    HouseGame(Start start, std::optional<StreetData> street, int)
    {
        std::string settings = "{\"BuildGroupIndex\": " + std::to_string(start.buildGroupIndex)
            + ", \"BuildObjectIndex\": " + std::to_string(start.buildObjectIndex) + ", \"Money\": 100000000";
        if (start.houseLevel)
            settings += ", \"HouseLevel\": " + std::to_string(*start.houseLevel);
        testing_support::WriteFile(m_dir.Path() / "settings.json", settings + "}");
        scenes::GameAssets assets = testing_support::ShippedAssets();
        if (street)
            assets.street = std::move(*street);
        m_game.emplace(1, m_dir.Path(), assets);
        Game().Optimization = start.optimization;
        m_game->Frame(); // the scene's start-up
    }

    testing_support::TempDir m_dir;
    std::optional<testing_support::HeadlessGame> m_game;
};

} // namespace house_test
