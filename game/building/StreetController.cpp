#include "game/building/StreetController.h"

#include <algorithm>
#include <cmath>

#include "game/building/BuildingMode.h"
#include "game/building/HouseController.h"
#include "game/building/HouseGenerator.h"
#include "game/building/StreetBuilder.h"
#include "game/building/StreetData.h"
#include "game/building/StreetEconomy.h"
#include "game/camera/CameraController.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/state/RewardText.h"
#include "game/state/StoreKeys.h"
#include "game/ui/Feedback.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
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

int StreetController::houseNumber() const
{
    return std::max(0, Profile::houseLevel());
}

const StreetPlot* StreetController::PlotOf(int number) const
{
    for (const std::vector<StreetPlot>* plots : {&Plots, &Visited})
        for (const StreetPlot& plot : *plots)
            if (plot.Number == number)
                return &plot;
    return nullptr;
}

const StreetPlot& StreetController::Current() const
{
    const StreetPlot* here = PlotOf(houseNumber());
    RH_ASSERT(here, "StreetController: the house being built is not kept; call Initialization first");
    return *here;
}

bool StreetController::hasNextHouse() const
{
    return houseNumber() < LastHouseNumber;
}

int StreetController::levelsBefore() const
{
    return GroupsBefore(*street, houseNumber());
}

// The generator's version the house in progress was started with: a house a player has started is finished
// as it was made, even after an update changed the generator. A save without it, or naming a version this
// build cannot make, goes on with the current one, and the store says so from now on.
int StreetController::VersionInProgress()
{
    platform::SettingsStore& store = GetEngine().Store();
    if (!IsGeneratedHouse(*street, houseNumber()))
        return HouseGeneratorVersion;
    if (store.HasKey(StoreKeys::HouseGeneratorVersion)) {
        const int saved = store.GetInt(StoreKeys::HouseGeneratorVersion, HouseGeneratorVersion);
        if (IsKnownGeneratorVersion(saved))
            return saved;
        store.Tell(store.FilePath().string() + ": \"" + std::string(StoreKeys::HouseGeneratorVersion) + "\" holds "
            + std::to_string(saved) + ", not a version of the house generator this game can make; took "
            + std::to_string(HouseGeneratorVersion));
    }
    store.SetInt(StoreKeys::HouseGeneratorVersion, HouseGeneratorVersion);
    return HouseGeneratorVersion;
}

void StreetController::AddPlot(int number, int version)
{
    const float x = Plots.empty() ? 0.0f : Plots.back().Centre.x + PlotSpacing;
    const StreetHouse house = HouseOfStreet(*street, number, version);
    // The panel looks ahead into the next house's first groups; that house is always the current version's.
    const StreetHouse next = HouseOfStreet(*street, number + 1, HouseGeneratorVersion);
    StreetPlot plot = builder->BuildPlot(house, next, {x, 0.0f, 0.0f});
    plot.Number = number;
    Plots.push_back(plot);
}

void StreetController::LayGround()
{
    const float first = Visited.empty() ? Plots.front().Centre.x : Visited.back().Centre.x;
    builder->LayGround(first, Plots.back().Centre.x);
}

// A finished house behind the kept stretch comes back to be looked at, whole and in one mesh. Only the few
// nearest the camera stay: far behind the camera, the street it has ridden past is let go again.
const StreetPlot& StreetController::Visit(int number)
{
    const StreetPlot& front = Plots.front();
    const glm::vec3 centre{front.Centre.x - static_cast<float>(front.Number - number) * PlotSpacing, 0.0f, front.Centre.z};
    StreetPlot plot = builder->BuildFinishedPlot(HouseOfStreet(*street, number, HouseGeneratorVersion), centre);
    plot.Number = number;
    Visited.push_back(plot);
    while (static_cast<int>(Visited.size()) > MostVisited) {
        builder->LetGo(Visited.front());
        Visited.erase(Visited.begin());
    }
    LayGround();
    return Visited.back();
}

void StreetController::LetGoVisited()
{
    if (Visited.empty())
        return;
    for (const StreetPlot& plot : Visited)
        builder->LetGo(plot);
    Visited.clear();
    LayGround();
}

void StreetController::Initialization()
{
    RH_ASSERT(street && builder, "StreetController::Initialization: the scene builder sets the street and its builder");
    m_usualRotateSpeed = cameraController->CameraRotateSpeed;
    for (const StreetPlot& plot : Plots)
        builder->LetGo(plot);
    Plots.clear();
    for (const StreetPlot& plot : Visited)
        builder->LetGo(plot);
    Visited.clear();
    if (Profile::houseLevel() > LastHouseNumber) {
        platform::SettingsStore& store = GetEngine().Store();
        store.Tell(store.FilePath().string() + ": \"HouseLevel\" holds " + std::to_string(Profile::houseLevel())
            + ", beyond the last house a street can count; took " + std::to_string(LastHouseNumber));
    }
    const int current = std::min(houseNumber(), LastHouseNumber);
    Profile::SetHouseLevel(current);
    // The last few finished houses, the one being built and the empty plot after it.
    const int first = std::max(0, current - KeptFinished);
    for (int number = first; number < current; ++number)
        AddPlot(number, HouseGeneratorVersion);
    AddPlot(current, VersionInProgress());
    AddPlot(current + 1, HouseGeneratorVersion);
    LayGround();
    for (const StreetPlot& plot : Plots) {
        plot.House->Object().SetActive(plot.Number == current);
        plot.FinishedHouse->SetActive(plot.Number < current);
    }
    PointGameAt(Current());
    cameraController->SetMooverPlot(Current().Centre.x, Current().Centre.z);
}

// The stretch moves on by a plot: the next house's plot ahead comes, the farthest finished house goes.
void StreetController::MoveOn()
{
    AddPlot(Plots.back().Number + 1, HouseGeneratorVersion);
    while (Plots.front().Number < houseNumber() - KeptFinished) {
        builder->LetGo(Plots.front());
        Plots.erase(Plots.begin());
    }
    LayGround();
}

// The game builds on the plot the street is on; it takes the plot's house and group table from the report.
void StreetController::PointGameAt(const StreetPlot& here)
{
    here.House->Object().SetActive(true);
    gameController->BuildOn(here);
}

void StreetController::HouseComplete()
{
    // The last house a street can count is finished as any house is, and the game plays on.
    if (!hasNextHouse())
        return;
    StopSequence("HouseCompleteIE");
    StartSequence("HouseCompleteIE", HouseCompleteIE());
}

// The finished house is seen whole from above while the camera circles it and the confetti flies; then
// the card tells what comes next.
platform::Sequence StreetController::HouseCompleteIE()
{
    feedback->SetUiBlocker(true);
    const StreetPlot& here = Current();
    for (platform::ParticleEffect* burst : Confetti) {
        burst->GetNode().SetPosition(here.Centre);
        burst->Play();
    }
    cameraController->SetMooving(true);
    cameraController->CameraRotateSpeed = CircleRotateSpeed;
    const float wholeHouse = here.WholeHouseHeight;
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

    HouseCompleteTitle->Text = "House complete!";
    HouseCompleteLine->Text = "Next: " + PlotOf(houseNumber() + 1)->Name;
    NextHouseButton->SetActive(true);
    HouseCompleteMenu->SetActive(true);
    PayHouseReward();
    feedback->SetUiBlocker(false);
}

// The house's reward is paid as its card opens, once: the count of houses paid goes into the store with the
// coins and spins, so the same save holds both, and a card that comes back after a restart shows the reward
// again without paying it twice.
void StreetController::PayHouseReward()
{
    const HouseReward reward = HouseRewardOf(houseNumber());
    platform::SettingsStore& store = GetEngine().Store();
    if (store.GetInt(StoreKeys::HouseRewardsPaid, 0) <= houseNumber()) {
        const std::int32_t before = Profile::money();
        Profile::AddMoney(reward.Coins);
        Profile::AddSpins(reward.Spins);
        store.SetInt(StoreKeys::HouseRewardsPaid, houseNumber() + 1);
        feedback->HouseRewardPaid(before, reward.Coins, reward.Spins);
    }
    StopSequence("HouseRewardCountIE");
    StartSequence("HouseRewardCountIE", HouseRewardCountIE(reward.Coins, reward.Spins));
}

// The card's numbers count up from nothing in a second, as the confetti falls.
platform::Sequence StreetController::HouseRewardCountIE(std::int32_t coins, std::int32_t spins)
{
    constexpr int Steps = 30;
    for (int step = 1; step <= Steps; ++step) {
        const double share = static_cast<double>(step) / Steps;
        if (HouseRewardCoinsTxt)
            HouseRewardCoinsTxt->Text = "+" + Profile::CostToString(static_cast<std::int32_t>(coins * share));
        if (HouseRewardSpinsTxt)
            HouseRewardSpinsTxt->Text = RewardText("+", static_cast<std::int32_t>(spins * share)) + " spins";
        co_await platform::WaitSeconds(1.0 / Steps);
    }
}

void StreetController::NextHouse()
{
    if (!hasNextHouse())
        return;
    HouseCompleteMenu->SetActive(false);
    cameraController->CameraRotateSpeed = m_usualRotateSpeed;
    const int to = houseNumber() + 1;
    // The finished house gives way to its one-mesh form, which looks the same and draws in one call.
    Current().House->Object().SetActive(false);
    Current().FinishedHouse->SetActive(true);

    // The new house starts over: its first group, at its first group's price. A generated house says which
    // generator made it, so that an update cannot change it before it is done.
    const StreetPlot& next = *PlotOf(to);
    const BuildingGroup& first = next.houseController->buildingsGroup().front();
    Profile::SetHouseLevel(to);
    Profile::SetBuildGroupIndex(0);
    Profile::SetBuildObjectIndex(0);
    Profile::SetCost(first.startCost());
    platform::SettingsStore& store = GetEngine().Store();
    if (IsGeneratedHouse(*street, to))
        store.SetInt(StoreKeys::HouseGeneratorVersion, HouseGeneratorVersion);
    else
        store.DeleteKey(StoreKeys::HouseGeneratorVersion);
    PointGameAt(next);
    const glm::vec3 arrival{next.Centre.x, first.cameraVisotaY(), next.Centre.z};
    // Far ahead and far behind the camera, the stretch of street kept in the scene moves on.
    MoveOn();
    StopSequence("TravelIE");
    StartSequence("TravelIE", TravelIE(arrival));
}

// Puts the camera rig where a ride from `from` to `to` of `seconds` begun at `start` is now; how far along it
// is, 1 on arrival.
float StreetController::PlaceRig(glm::vec3 from, glm::vec3 to, double start, float seconds)
{
    const float t = std::min(1.0f, static_cast<float>(GetScene().Time() - start) / seconds);
    const glm::vec3 at = from + (to - from) * Ease(t);
    cameraController->SetMooverPlot(at.x, at.z);
    cameraController->SetMooverVisota(at.y);
    return t;
}

// Down the street to the next plot, under the blocker; the building panel opens on arrival.
platform::Sequence StreetController::TravelIE(glm::vec3 to)
{
    feedback->SetUiBlocker(true);
    const glm::vec3 from = cameraController->Moover->Position();
    // On the way the camera turns on round to its start view, so each house is first seen from the front.
    cameraController->SetMooving(true);
    const float fromYaw = cameraController->RotateY;
    const float startYaw = cameraController->MooverStartEuler.y;
    const float toYaw = fromYaw + std::fmod(std::fmod(startYaw - fromYaw, 360.0f) + 360.0f, 360.0f);
    const double start = GetScene().Time();
    for (;;) {
        const float t = PlaceRig(from, to, start, TravelSeconds);
        cameraController->RotateY = fromYaw + (toYaw - fromYaw) * Ease(t);
        if (t >= 1.0f)
            break;
        co_await platform::NextFrame();
    }
    buildingMode->ActivePanel();
    gameController->SetGroup();
    feedback->SetUiBlocker(false);
}

void StreetController::LookBack()
{
    const int to = LookingAt() - 1;
    if (to < 0 || feedback->IsUiBlocked() || HouseCompleteMenu->ActiveSelf())
        return;
    if (m_lookingAt < 0) {
        m_home = cameraController->Moover->Position();
        buildingMode->DeactivePanel();
    }
    const StreetPlot* kept = PlotOf(to);
    const StreetPlot& back = kept ? *kept : Visit(to);
    m_lookingAt = to;
    StopSequence("RideIE");
    StartSequence("RideIE", RideIE({back.Centre.x, back.WholeHouseHeight, back.Centre.z}, false));
}

void StreetController::ReturnToHouse()
{
    if (m_lookingAt < 0 || feedback->IsUiBlocked())
        return;
    m_lookingAt = -1;
    StopSequence("RideIE");
    StartSequence("RideIE", RideIE(m_home, true));
}

// Along the road to a kept plot and its height, under the blocker; home again, the building panel opens
// where the house still has groups to build.
platform::Sequence StreetController::RideIE(glm::vec3 to, bool home)
{
    feedback->SetUiBlocker(true);
    const glm::vec3 from = cameraController->Moover->Position();
    const double start = GetScene().Time();
    while (PlaceRig(from, to, start, LookSeconds) < 1.0f)
        co_await platform::NextFrame();
    if (home)
        LetGoVisited();
    if (home && Profile::buildGroupIndex() < GroupCount(Current()))
        buildingMode->ActivePanel();
    feedback->SetUiBlocker(false);
}

void StreetController::Update()
{
    const bool buildingView = gameController->MainCameraObject && gameController->MainCameraObject->ActiveInHierarchy();
    // The dice view ends a look back: the building view comes back over the house being built.
    if (!buildingView && m_lookingAt >= 0) {
        StopSequence("RideIE");
        feedback->SetUiBlocker(false);
        m_lookingAt = -1;
        cameraController->SetMooverPlot(m_home.x, m_home.z);
        cameraController->SetMooverVisota(m_home.y);
        LetGoVisited();
        if (Profile::buildGroupIndex() < GroupCount(Current()))
            buildingMode->ActivePanel();
    }
    const bool free = buildingView && !feedback->IsUiBlocked() && !HouseCompleteMenu->ActiveSelf();
    if (LookBackButton)
        LookBackButton->SetActive(free && LookingAt() > 0);
    if (ReturnButton)
        ReturnButton->SetActive(free && m_lookingAt >= 0);
}
