/*
 * Writes a group's progress and price into the panel's labels, slider and images, and sends build
 * requests out through OnBuild. It stores no count or price of its own: callers push each change
 * in, and only the coin balance is read here, from Profile. The held button calls Build, and
 * StopBuild ends that hold. SetGroupCount must run before SetButtonStateEndGroup, which takes the
 * total from the slider.
 */
#include "game/building/BuildingMode.h"

#include <cmath>

#include "game/building/BuildingButton.h"
#include "game/state/Profile.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace {

std::string CountText(std::int32_t value, std::int32_t valueMax)
{
    return std::to_string(value) + " / " + std::to_string(valueMax);
}

} // namespace

void BuildingMode::SetGroupName(const std::string& Name)
{
    GroupNameTxt->Text = Name;
}

void BuildingMode::SetGroupCount(std::int32_t Value, std::int32_t ValueMax)
{
    GroupCountTxt->Text = CountText(Value, ValueMax);
    BuildingSlider->SetRange(BuildingSlider->Min(), static_cast<float>(ValueMax));
    BuildingSlider->SetValue(static_cast<float>(Value));
}

void BuildingMode::SetGroupImage(const platform::Picture& sp1, const platform::Picture& sp2,
    const platform::Picture& sp3, const platform::Picture& sp4)
{
    const platform::Picture* pictures[] = {&sp1, &sp2, &sp3, &sp4};
    for (size_t i = 0; i < BuldingGroupImages.size(); ++i) {
        // The slot is dereferenced before its picture is checked, so all four must be set even
        // when a picture is empty.
        platform::Image& slot = *BuldingGroupImages[i];
        // Near the end of the group table the look-ahead runs out; its slots go and never come back.
        if (pictures[i]->IsSet())
            slot.Picture = *pictures[i];
        else
            slot.GetNode().Parent()->Object().SetActive(false);
    }
}

void BuildingMode::SetBuildingButtonState(std::int32_t Value)
{
    // A balance equal to the price builds, so it shows the usual face.
    BuildButtonImage->Picture = Profile::money() < Value ? ButtonImageNotAviliable : ButtonImageUsual;
    BuildingCostTxt->Text = Profile::CostToThousendFormat(Value, true);
    // Undoes the tick and hidden coin that SetButtonStateEndGroup leaves behind.
    Galka->SetActive(false);
    GoldCoin->SetActive(true);
}

void BuildingMode::SetButtonStateEndGroup()
{
    // Rounds the float maximum back to a whole count: 12.0 shows "12 / 12".
    const auto whole = static_cast<std::int32_t>(std::lround(BuildingSlider->Max()));
    GroupCountTxt->Text = CountText(whole, whole);
    BuildingSlider->SetValue(BuildingSlider->Max());
    BuildButtonImage->Picture = ButtonImageUsual;
    BuildingCostTxt->Text.clear();
    Galka->SetActive(true);
    GoldCoin->SetActive(false);
}

void BuildingMode::DeactivePanel()
{
    Object().SetActive(false);
}

void BuildingMode::ActivePanel()
{
    Object().SetActive(true);
}

void BuildingMode::StopBuild()
{
    // The button unlocks itself, so no matching call is needed.
    buildingButton->SetControl(false);
}

void BuildingMode::SetInfo(bool State)
{
    Info->SetActive(State);
}

void BuildingMode::Build()
{
    // An unset OnBuild throws std::bad_function_call.
    OnBuild();
}
