/*
 * Keeps the chosen aim on view briefly before the buttons go, and fills in the prize menu. TapAim
 * records the index and passes it on; SetInfoState(false) then reads it and leaves the hiding to a
 * timed sequence.
 */
#include "game/minigames/UITreasureHuntMode.h"

#include <glm/vec4.hpp>

#include "game/state/Profile.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UITreasureHuntMode::SetInfoState(bool State)
{
    ChooseTxt->SetActive(State);
    // With five aims, 0 to 4 count as picked; the initial -1 does not, so hiding then takes effect
    // at once.
    const bool picked = m_picked >= 0 && m_picked < static_cast<std::int32_t>(Aims.size());
    if (State || !picked) {
        Priceli->SetActive(State);
        return;
    }
    // The chosen mark turns green with a tick; the others stay as they were until the aims go.
    platform::Button& aim = *Aims[static_cast<size_t>(m_picked)];
    aim.NormalColour = glm::vec4(0.26f, 0.63f, 0.28f, 1.0f);
    aim.SetInteractable(aim.Interactable());
    // A missing or null icon is skipped; the aim then only changes colour.
    if (m_picked < static_cast<std::int32_t>(AimIcons.size()) && AimIcons[static_cast<size_t>(m_picked)])
        AimIcons[static_cast<size_t>(m_picked)]->Picture = platform::Picture::Of(platform::Pictogram::Tick);
    StartSequence("AimsOutIE", AimsOutIE());
}

platform::Sequence UITreasureHuntMode::AimsOutIE()
{
    co_await platform::WaitSeconds(PickedSeconds);
    Priceli->SetActive(false);
}

void UITreasureHuntMode::TapAim(std::int32_t newIndex)
{
    // Stored before the callback, so a SetInfoState(false) made inside it already sees this
    // choice.
    m_picked = newIndex;
    OnAim(newIndex);
}

void UITreasureHuntMode::SetDiggerPrizeMenu()
{
    PrizeMenu->SetActive(true);
}

void UITreasureHuntMode::SetPrizeValueCollectTxt(std::int32_t Value)
{
    PrizeValueCollectTxt->Text = Profile::CostToString(Value);
}
