#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

class BuildingMode;

/// The build button: a press builds at once, and a held finger keeps building, faster and faster, until
/// it is lifted or the hold is stopped (no coins left, a group finished). After a stop the button ignores
/// every finger for 0.1 s, and a finger still down must be lifted and pressed again.
class BuildingButton : public platform::Component, public platform::PointerHandler {
public:
    bool IsControl = true;                ///< presses and releases count
    bool IsBuilding = false;              ///< a hold is in progress ("BuildingIE" runs)
    BuildingMode* buildingMode = nullptr; ///< the panel, which passes the build requests on; not owned
    float Speed = 0.25f;                  ///< seconds until the next build of the hold

    /// Starts a hold, unless one runs or the button is locked.
    void OnPointerDown(const platform::PointerData& data) override;
    /// Ends the hold; any finger's release ends it.
    void OnPointerUp(const platform::PointerData& data) override;
    /// Takes the drag so that nothing else moves under the finger.
    void OnDrag(const platform::PointerData& data) override;

    /// Unlocks (`State` true) or stops the hold and locks the button for 0.1 s (`State` false).
    void SetControl(bool State);

protected:
    void Start() override;
    void OnDisable() override;

private:
    platform::Sequence BuildingIE();
    platform::Sequence SetControlIE();
};
