#pragma once

#include "platform/core/Component.h"

namespace platform {
class Animator;
class ParticleEffect;
class SceneObject;
} // namespace platform

/// The attack's TNT charge: it blinks between its two looks, its fuse hissing, while it is shown, and
/// blows up on cue.
class TntSwitcher : public platform::Component {
public:
    float Cooldown = 0.2f;                            ///< seconds each look lasts while blinking
    platform::SceneObject* Type1 = nullptr;           ///< the charge's first look
    platform::SceneObject* Type2 = nullptr;           ///< the charge's second look
    platform::ParticleEffect* Explosion_PS = nullptr; ///< the blast
    platform::ParticleEffect* Debris_PS = nullptr;    ///< the pieces of the part the blast throws; may be unset
    platform::Animator* CameraShake = nullptr;        ///< the camera's "Shake" at the blast; may be unset

    /// Ends the blinking, hides both looks and plays the blast; the charge's object stays active.
    void ExplosionVoid();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Sequence SwitchIE();
};
