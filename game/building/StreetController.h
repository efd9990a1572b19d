#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Label;
class Node;
class ParticleEffect;
class SceneObject;
} // namespace platform

class BuildingMode;
class StreetBuilder;
struct StreetData;
class CameraController;
class Feedback;
class GameController;
class HouseController;

/// One plot of the street and the house that stands or will stand on it.
struct StreetPlot {
    int Number = 0;                                 ///< the house's place in the street, 0 the first
    std::string Name;                               ///< what the player reads when this house comes next
    platform::Node* House = nullptr;                ///< the house built group by group, laid out as GameController reads it
    HouseController* houseController = nullptr;     ///< its group table
    platform::SceneObject* FinishedHouse = nullptr; ///< the whole house drawn as one mesh, shown once it is done
    glm::vec3 Centre{0.0f};                         ///< the middle of the plot; the camera rig turns over it
    platform::SceneObject* Ground = nullptr;        ///< the plot's bed and fence
    float WholeHouseHeight = 0.0f;                  ///< the camera's height that shows the whole house
};

/// The street: a row of plots, without end, whose houses are built one after the other. Profile's HouseLevel
/// names the house being built. Only a stretch of the street is in the scene: the last few finished houses,
/// drawn cheaply, the house being built and the empty plot after it; the houses further back are not kept.
/// When a house is done it is celebrated (confetti, the camera circling, a card naming the next house),
/// and the card's button takes the camera down the street to the next plot, where building starts over;
/// the kept stretch moves on with it. A look back past the kept stretch brings the finished houses further
/// back into the scene, each as one mesh on its plot, and lets them go again when the camera comes home.
class StreetController : public platform::Component {
public:
    std::vector<StreetPlot> Plots; ///< the kept stretch in building order, laid out from x = 0; set up at the start
    std::vector<StreetPlot> Visited; ///< finished houses behind the kept stretch, nearest first, while the camera looks back
    const StreetData* street = nullptr;  ///< the hand-made houses; the generator's follow
    StreetBuilder* builder = nullptr;    ///< makes and lets go of the plots' objects
    int KeptFinished = 3;                ///< finished houses kept in the scene behind the one being built
    int MostVisited = 8;                 ///< finished houses behind those brought back at a time while looking back
    float PlotSpacing = 28.0f;           ///< from the middle of one plot to the next, world units
    GameController* gameController = nullptr;
    Feedback* feedback = nullptr; ///< the blocker over the controls during the celebration and the rides
    CameraController* cameraController = nullptr;
    BuildingMode* buildingMode = nullptr;
    std::vector<platform::ParticleEffect*> Confetti; ///< bursts over the finished house, moved to its plot
    platform::SceneObject* HouseCompleteMenu = nullptr;
    platform::Label* HouseCompleteTitle = nullptr;
    platform::Label* HouseCompleteLine = nullptr;
    platform::Label* HouseRewardCoinsTxt = nullptr; ///< on the card: the finished house's coins, counting up
    platform::Label* HouseRewardSpinsTxt = nullptr; ///< on the card: its spins, counting up
    platform::SceneObject* NextHouseButton = nullptr; ///< on the card: on to the next house
    platform::SceneObject* LookBackButton = nullptr;  ///< in the building view while a finished house is kept behind
    platform::SceneObject* ReturnButton = nullptr;    ///< in the building view while the camera looks back
    float CircleRotateSpeed = 1.2f; ///< degrees of the turntable per fixed step while a house is celebrated
    float CelebrateSeconds = 2.5f;  ///< confetti and circling before the card shows
    float TravelSeconds = 2.5f;     ///< the camera's ride to the next plot
    float LookSeconds = 1.2f;       ///< the camera's ride from one kept plot to another when looking back

    /// The house being built: HouseLevel.
    int houseNumber() const;
    /// The plot of house `number` in the scene (kept or visited), or null when that house is not in it.
    const StreetPlot* PlotOf(int number) const;
    /// True while a house of the street is still to come after the one being built: always but on the last
    /// house an int can count (LastHouseNumber), which no player reaches.
    bool hasNextHouse() const;
    /// The groups of every house before the one being built, which the level numbers count on from.
    int levelsBefore() const;

    /// Builds the kept stretch of the street round the house the saved progress is on, made by the
    /// generator's version the save names for it, and points the game at it, with the camera rig over its
    /// plot. Called by the house start-up before the house itself is restored.
    void Initialization();
    /// The house being built is finished and its last reward collected: celebrate it, then offer the next.
    void HouseComplete();
    /// The card's `NextHouseButton`: the next house starts, once the camera has reached its plot.
    void NextHouse();
    /// `LookBackButton`: the camera rides one finished house further back along the street, to the first
    /// house if the player goes on, the building panel put away.
    void LookBack();
    /// `ReturnButton`: the camera rides back to the house being built, and its panel opens again.
    void ReturnToHouse();
    /// The house the camera looks at: the one being built unless it looks back.
    int LookingAt() const { return m_lookingAt >= 0 ? m_lookingAt : houseNumber(); }
    /// The plot of the house being built; only after Initialization.
    const StreetPlot& Current() const;

    void Update() override;

private:
    platform::Sequence HouseCompleteIE();
    platform::Sequence HouseRewardCountIE(std::int32_t coins, std::int32_t spins);
    void PayHouseReward();
    platform::Sequence TravelIE(glm::vec3 to);
    platform::Sequence RideIE(glm::vec3 to, bool home);
    float PlaceRig(glm::vec3 from, glm::vec3 to, double start, float seconds);
    void PointGameAt(const StreetPlot& plot);
    int VersionInProgress();
    void AddPlot(int number, int version);
    void MoveOn();
    void LayGround();
    const StreetPlot& Visit(int number);
    void LetGoVisited();

    float m_usualRotateSpeed = 0.0f; // the turntable's speed before a celebration sped it up
    int m_lookingAt = -1;            // the finished house the camera looks back at, or -1
    glm::vec3 m_home{0.0f};          // where the rig stood over the house being built before it looked back
};
