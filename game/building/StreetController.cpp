#include "game/building/StreetController.h"

#include <algorithm>
#include <cmath>

#include "game/building/BuildingMode.h"
#include "game/building/HouseController.h"
#include "game/camera/CameraController.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Engine.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"

namespace {

// The camera takes a second to rise over the finished house.
constexpr float RiseSeconds = 1.0f;

// The camera leaves and arrives gently.
float Ease(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

int GroupCount(const StreetPlot& plot)
{
    return plot.House->Child(0).ChildCount();
}

} // namespace

int StreetController::plotIndex() const
{
    return std::clamp(Profile::houseLevel(), 0, static_cast<int>(Plots.size()) - 1);
}

bool StreetController::hasNextHouse() const
{
    return plotIndex() + 1 < static_cast<int>(Plots.size());
}

int StreetController::levelsBefore() const
{
    int levels = 0;
    for (int plot = 0; plot < plotIndex(); ++plot)
        levels += GroupCount(Plots[static_cast<size_t>(plot)]);
    return levels;
}

void StreetController::Initialization()
{
    RH_ASSERT(!Plots.empty(), "StreetController::Initialization: the street needs at least one plot");
    m_usualRotateSpeed = cameraController->CameraRotateSpeed;
    // A save from a longer street goes on with this street's last house, and says so.
    const int current = plotIndex();
    if (current != Profile::houseLevel()) {
        platform::SettingsStore& store = GetEngine().Store();
        store.Tell(store.FilePath().string() + ": \"HouseLevel\" holds " + std::to_string(Profile::houseLevel())
            + ", not a house of this street of " + std::to_string(Plots.size()) + "; took " + std::to_string(current));
    }
    Profile::SetHouseLevel(current);
    for (int plot = 0; plot < static_cast<int>(Plots.size()); ++plot) {
        Plots[static_cast<size_t>(plot)].House->Object().SetActive(plot == current);
        Plots[static_cast<size_t>(plot)].FinishedHouse->SetActive(plot < current);
    }
    PointGameAt(current);
    const glm::vec3 centre = Plots[static_cast<size_t>(current)].Centre;
    cameraController->SetMooverPlot(centre.x, centre.z);
}

void StreetController::PointGameAt(int plot)
{
    const StreetPlot& here = Plots[static_cast<size_t>(plot)];
    here.House->Object().SetActive(true);
    gameController->House = here.House;
    gameController->houseController = here.houseController;
    uIController->House = here.House;
}

void StreetController::HouseComplete()
{
    StopSequence("HouseCompleteIE");
    StartSequence("HouseCompleteIE", HouseCompleteIE());
}

// The finished house is seen whole from above while the camera circles it and the confetti flies; then
// the card tells what comes next.
platform::Sequence StreetController::HouseCompleteIE()
{
    uIController->SetUiBlocker(true);
    const StreetPlot& here = Plots[static_cast<size_t>(plotIndex())];
    for (platform::ParticleEffect* burst : Confetti) {
        burst->GetNode().SetPosition(here.Centre);
        burst->Play();
    }
    cameraController->SetMooving(true);
    cameraController->CameraRotateSpeed = CircleRotateSpeed;
    // The table's entry after the last group holds the height that shows the whole house.
    const float wholeHouse = here.houseController->buildingsGroup()[static_cast<size_t>(GroupCount(here))].cameraVisotaY();
    const float from = cameraController->Moover->Position().y;
    const double start = GetScene().Time();
    for (;;) {
        const float t = std::min(1.0f, static_cast<float>(GetScene().Time() - start) / RiseSeconds);
        cameraController->SetMooverVisota(from + (wholeHouse - from) * Ease(t));
        if (t >= 1.0f)
            break;
        co_await platform::NextFrame();
    }
    co_await platform::WaitSeconds(std::max(0.0, CelebrateSeconds - (GetScene().Time() - start)));

    const bool last = !hasNextHouse();
    HouseCompleteTitle->Text = last ? "Street complete!" : "House complete!";
    HouseCompleteLine->Text
        = last ? "Every house on the street is built." : "Next: " + Plots[static_cast<size_t>(plotIndex() + 1)].Name;
    NextHouseButton->SetActive(!last);
    HouseCompleteMenuClose->SetActive(last);
    HouseCompleteMenu->SetActive(true);
    uIController->SetUiBlocker(false);
    StopSequence("HouseCompleteIE");
}

void StreetController::NextHouse()
{
    if (!hasNextHouse())
        return;
    HouseCompleteMenu->SetActive(false);
    cameraController->CameraRotateSpeed = m_usualRotateSpeed;
    const int from = plotIndex();
    const int to = from + 1;
    // The finished house gives way to its one-mesh form, which looks the same and draws in one call.
    Plots[static_cast<size_t>(from)].House->Object().SetActive(false);
    Plots[static_cast<size_t>(from)].FinishedHouse->SetActive(true);

    // The new house starts over: its first group, at its first group's price.
    const StreetPlot& next = Plots[static_cast<size_t>(to)];
    const BuildingGroup& first = next.houseController->buildingsGroup().front();
    Profile::SetHouseLevel(to);
    Profile::SetBuildGroupIndex(0);
    Profile::SetBuildObjectIndex(0);
    Profile::SetCost(first.startCost());
    PointGameAt(to);
    StopSequence("TravelIE");
    StartSequence("TravelIE", TravelIE({next.Centre.x, first.cameraVisotaY(), next.Centre.z}));
}

// Down the street to the next plot, under the blocker; the building panel opens on arrival.
platform::Sequence StreetController::TravelIE(glm::vec3 to)
{
    uIController->SetUiBlocker(true);
    const glm::vec3 from = cameraController->Moover->Position();
    // On the way the camera turns on round to its start view, so each house is first seen from the front.
    cameraController->SetMooving(true);
    const float fromYaw = cameraController->RotateY;
    const float startYaw = cameraController->MooverStartEuler.y;
    const float toYaw = fromYaw + std::fmod(std::fmod(startYaw - fromYaw, 360.0f) + 360.0f, 360.0f);
    const double start = GetScene().Time();
    for (;;) {
        const float t = std::min(1.0f, static_cast<float>(GetScene().Time() - start) / TravelSeconds);
        const glm::vec3 at = from + (to - from) * Ease(t);
        cameraController->SetMooverPlot(at.x, at.z);
        cameraController->SetMooverVisota(at.y);
        cameraController->RotateY = fromYaw + (toYaw - fromYaw) * Ease(t);
        if (t >= 1.0f)
            break;
        co_await platform::NextFrame();
    }
    buildingMode->ActivePanel();
    gameController->SetGroup();
    uIController->SetUiBlocker(false);
    StopSequence("TravelIE");
}

void StreetController::CloseHouseComplete()
{
    HouseCompleteMenu->SetActive(false);
    cameraController->CameraRotateSpeed = m_usualRotateSpeed;
}
