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
class CameraController;
class GameController;
class HouseController;
class UIController;

/// One plot of the street and the house that stands or will stand on it.
struct StreetPlot {
    std::string Name;                               ///< what the player reads when this house comes next
    platform::Node* House = nullptr;                ///< the house built group by group, laid out as GameController reads it
    HouseController* houseController = nullptr;     ///< its group table
    platform::SceneObject* FinishedHouse = nullptr; ///< the whole house drawn as one mesh, shown once it is done
    glm::vec3 Centre{0.0f};                         ///< the middle of the plot; the camera rig turns over it
};

/// The street: a row of plots whose houses are built one after the other. Profile's HouseLevel names the
/// house being built; the ones before it stand finished, drawn cheaply, and the plots after it wait empty.
/// When a house is done it is celebrated (confetti, the camera circling, a card naming the next house),
/// and the card's button takes the camera down the street to the next plot, where building starts over.
class StreetController : public platform::Component {
public:
    std::vector<StreetPlot> Plots; ///< in building order; at least one
    GameController* gameController = nullptr;
    UIController* uIController = nullptr;
    CameraController* cameraController = nullptr;
    BuildingMode* buildingMode = nullptr;
    std::vector<platform::ParticleEffect*> Confetti; ///< bursts over the finished house, moved to its plot
    platform::SceneObject* HouseCompleteMenu = nullptr;
    platform::Label* HouseCompleteTitle = nullptr;
    platform::Label* HouseCompleteLine = nullptr;
    platform::SceneObject* NextHouseButton = nullptr;        ///< on the card while another house follows
    platform::SceneObject* HouseCompleteMenuClose = nullptr; ///< on the card after the last house
    float CircleRotateSpeed = 1.2f; ///< degrees of the turntable per fixed step while a house is celebrated
    float CelebrateSeconds = 2.5f;  ///< confetti and circling before the card shows
    float TravelSeconds = 2.5f;     ///< the camera's ride to the next plot

    /// The plot being built: HouseLevel, kept within the street.
    int plotIndex() const;
    /// True while a house of the street is still to come after the one being built.
    bool hasNextHouse() const;
    /// The groups of every house before the one being built, which the level numbers count on from.
    int levelsBefore() const;

    /// Shows the street as the saved progress left it and points the game at the house being built, with
    /// the camera rig over its plot; a house level beyond the street becomes its last house. Called by the
    /// house start-up before the house itself is restored.
    void Initialization();
    /// The house being built is finished and its last reward collected: celebrate it, then offer the next.
    void HouseComplete();
    /// The card's `NextHouseButton`: the next house starts, once the camera has reached its plot.
    void NextHouse();
    /// The card's close button after the last house: the street is done, and the game plays on.
    void CloseHouseComplete();

private:
    platform::Sequence HouseCompleteIE();
    platform::Sequence TravelIE(glm::vec3 to);
    void PointGameAt(int plot);

    float m_usualRotateSpeed = 0.0f; // the turntable's speed before a celebration sped it up
};
