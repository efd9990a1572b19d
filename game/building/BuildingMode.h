#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"

namespace platform {
class Image;
class Label;
class SceneObject;
class Slider;
} // namespace platform

class BuildingButton;

/// The building panel of the building view: the group being built, its progress, the pictures of it and
/// the three groups after it, and the build button with the price of the next object. It sits on the
/// panel's own object; every reference is set by the scene builder and not owned.
class BuildingMode : public platform::Component {
public:
    platform::Label* GroupNameTxt = nullptr;  ///< name of the group being built
    platform::Label* GroupCountTxt = nullptr; ///< objects built / objects in the group
    std::function<void()> OnBuild;            ///< the build request: the hub's build command, set by the scene
    platform::SceneObject* Info = nullptr;    ///< everything but the panel root; hidden in the dice view
    platform::Image* BuildButtonImage = nullptr;
    platform::Picture ButtonImageUsual;        ///< face when the coins cover the price
    platform::Picture ButtonImageNotAviliable; ///< face when they do not
    platform::Label* BuildingCostTxt = nullptr;
    platform::Slider* BuildingSlider = nullptr;
    BuildingButton* buildingButton = nullptr;
    platform::SceneObject* Galka = nullptr;    ///< tick shown when the group is full
    platform::SceneObject* GoldCoin = nullptr; ///< coin mark beside the price
    /// Slot 0 the current group, slots 1 to 3 the groups after it; each sits inside a frame, its parent.
    std::array<platform::Image*, 4> BuldingGroupImages{};

    /// Shows `Name` as the group being built.
    void SetGroupName(const std::string& Name);
    /// Shows "Value / ValueMax" and sets the progress bar's maximum to `ValueMax`, then its value to `Value`.
    void SetGroupCount(std::int32_t Value, std::int32_t ValueMax);
    /// Shows each picture set in its slot; an empty one hides its slot's frame for the rest of the scene.
    void SetGroupImage(const platform::Picture& sp1, const platform::Picture& sp2, const platform::Picture& sp3,
        const platform::Picture& sp4);
    /// Shows the price `Value` (coins) on the build button, with the not-available face when the coins held
    /// are fewer, and the coin mark.
    void SetBuildingButtonState(std::int32_t Value);
    /// Shows the group as full: the count at its maximum, the tick instead of a price, the usual face.
    void SetButtonStateEndGroup();
    /// Hides the whole panel; the house is finished.
    void DeactivePanel();
    /// Shows the panel again for the next house of the street.
    void ActivePanel();
    /// Stops the hold-to-build and locks the button for a moment.
    void StopBuild();
    /// Shows (`State` true) or hides everything but the panel root; called by the view switch.
    void SetInfo(bool State);
    /// Asks the hub for one build; the build button's hold and any control the scene binds to it.
    void Build();
};
