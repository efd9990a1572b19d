#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class Animator;
class Line;
class Node;
class SceneObject;
} // namespace platform

class BuildingMode;
class CameraController;
class CharacterControllerTH;
class DiceController;
class DiceOfflineController;
class EconomyData;
class Feedback;
class HouseController;
class HouseExplosionController;
class SpawnSC;
class SpawnSizeSC;
class StreetController;
struct StreetPlot;
class THCameraController;
class TntSwitcher;

/// The game controller of a scene: its mode decides what the scene's start-up sets going (the house
/// and the roll supply, the treasure hunt or the attack). It also carries the level events sent while
/// the house is built.
class GameController : public platform::Component {
public:
    /// What a scene's start-up runs; stored as a 32-bit integer.
    enum class Mode : std::int32_t { Building = 0, TreasureHunt = 1, AttackMode = 2 };

    Feedback* feedback = nullptr; ///< what the player is shown: the scene's interface hub
    platform::Node* House = nullptr;
    CameraController* cameraController = nullptr;
    DiceController* diceController = nullptr;
    THCameraController* tHCameraController = nullptr;
    CharacterControllerTH* characterControllerTH = nullptr;
    const EconomyData* economyData = nullptr;
    DiceOfflineController* diceOfflineController = nullptr;
    Mode mode = Mode::Building;
    bool Optimization = false;
    HouseController* houseController = nullptr;
    BuildingMode* buildingMode = nullptr;
    platform::Template SpawnHelperPadenie;
    SpawnSC* newSpawnSC = nullptr;
    platform::Template SpawnHelperSize;
    SpawnSizeSC* newSpawnSizeSC = nullptr;
    platform::Animator* TntAnimator = nullptr;
    platform::Animator* characterAnimator = nullptr;
    platform::Line* lineRenderer = nullptr;
    TntSwitcher* tntSwitcher = nullptr;
    HouseExplosionController* houseExplosionController = nullptr;
    platform::SceneObject* DiceObject = nullptr;
    platform::SceneObject* MainCameraObject = nullptr;
    /// The street whose houses are built one after the other; it points `House` and `houseController` at
    /// the house being built. May be absent: the scene then has the one house.
    StreetController* streetController = nullptr;
    /// Whether a house found finished at the start is celebrated and its card offers the next; a designer's
    /// look at a house (--house) shows it finished and nothing more.
    bool CelebrateFinishedHouse = true;
    /// Seconds a mini-game's result card stands before the way back to the main scene; the coins go in halfway.
    static constexpr double ResultSeconds = 2.0;

    /// Starts what the scene's mode calls for; called once by the scene's LoadingSystem.
    void Initialization();
    /// Hands a roll to the dice; the interface calls it once it has found a spin to spend.
    void Roll();
    /// Shows the building view: the building camera on, the dice view off.
    void SetBuldingMode();
    /// Shows the dice view: the dice view on, the building camera off.
    void SetDiceMode();
    /// A designer's button: changes nothing.
    void TestAddMoney() {}
    /// A designer's button: changes nothing.
    void TestAddSpins() {}
    /// Builds the next object of the house for its price; the interface calls it once the coins cover it.
    void Bulid();
    /// Shows the group after a finished one (or removes the panel after the last); called when the spin
    /// reward menu of the finished group closes.
    void SetGroup();
    /// Sends "level started" for the group being built, as soon as the analytics service is ready; the
    /// levels count on from the groups of the street's earlier houses.
    void AnalyticsLevelStarted();
    /// Sends "level completed", as soon as the analytics service is ready.
    void AnalyticsLevelCompleted();
    /// The street is on `plot`: its house and group table are the ones built from now on. The street calls
    /// it when it is set up and when it moves on to the next house.
    void BuildOn(const StreetPlot& plot);

private:
    platform::Sequence AnalyticsLevelStartedIE(int Index);
    platform::Sequence AnalyticsLevelCompletedIE();
    platform::Sequence TreasureHuntIE();
    platform::Sequence AttackModeIE();
    platform::Sequence MiniGamePayoutIE(
        const std::vector<std::int32_t>& rewards, std::int32_t (*level)(), void (*setLevel)(std::int32_t));
    void StartHouse();
};
