#include "game/building/BuildingButton.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/building/BuildingMode.h"
#include "game/data/Sounds.h"
#include "game/state/Profile.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace {

constexpr float FirstWait = 0.25f;
constexpr float Speedup = 0.01f;
constexpr float FastestWait = 0.05f;
constexpr double LockSeconds = 0.1;
// The notes a hold climbs, in semitones over the first: a major pentatonic over two octaves, so any
// two builds in a row sound well together; the top note repeats once reached.
constexpr int Climb[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

} // namespace

void BuildingButton::Start()
{
    IsControl = true;
}

void BuildingButton::OnPointerDown(const platform::PointerData& data)
{
    (void)data;
    if (IsControl && !IsBuilding) {
        IsBuilding = true;
        StartSequence("BuildingIE", BuildingIE());
    }
}

void BuildingButton::OnPointerUp(const platform::PointerData& data)
{
    (void)data;
    if (IsControl && IsBuilding) {
        IsBuilding = false;
        StopSequence("BuildingIE");
    }
}

void BuildingButton::OnDrag(const platform::PointerData& data)
{
    (void)data;
}

void BuildingButton::SetControl(bool State)
{
    IsControl = State;
    if (State)
        return;
    IsBuilding = false;
    StopSequence("BuildingIE");
    // A hidden button takes no finger, so there is nothing to lock it against.
    if (IsActiveAndEnabled())
        StartSequence("SetControlIE", SetControlIE());
    else
        IsControl = true;
}

// Leaving the view ends the hold and the lock with the button's sequences; the button comes back idle,
// not stuck in a hold or a lock that nothing will end.
void BuildingButton::OnDisable()
{
    IsBuilding = false;
    IsControl = true;
}

// The hold: a build at once, then a build after each wait, every wait 0.01 s shorter down to 0.05 s.
platform::Sequence BuildingButton::BuildingIE()
{
    Speed = FirstWait;
    for (size_t note = 0;; note = std::min(note + 1, std::size(Climb) - 1)) {
        Speed = std::max(Speed - Speedup, FastestWait);
        // A refused build (no coins) or a finished group stops this hold from inside the call.
        const std::int32_t before = Profile::money();
        buildingMode->Build();
        if (Profile::money() < before)
            GetEngine().GetAudio().Play(sounds::BuildNote, 0.45f, std::exp2(static_cast<float>(Climb[note]) / 12.0f));
        co_await platform::WaitSeconds(Speed);
    }
}

// The lock after a stop: a finger that was building when the menu opened cannot build straight through it.
platform::Sequence BuildingButton::SetControlIE()
{
    co_await platform::WaitSeconds(LockSeconds);
    IsControl = true;
}
