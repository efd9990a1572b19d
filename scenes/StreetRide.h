#pragma once

class StreetController;

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// The two buttons of the building view that ride the camera along the street: "LookBackButton", one
/// finished house further back, and "ReturnButton", home to the house being built. The controller shows each
/// when it can be used. Add them above the building panel.
void AddStreetRideButtons(platform::Scene& scene, SceneCore& core, StreetController& street);

} // namespace scenes
