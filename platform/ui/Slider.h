#pragma once

#include "platform/core/Component.h"

namespace platform {

class Image;
class RectNode;

/// A value within a range shown as a filled bar: the fill's right anchor follows the value.
class Slider : public Component {
public:
    /// The bar that grows with the value: its AnchorMax.x is set to NormalizedValue(). Not owned.
    RectNode* Fill = nullptr;
    /// The bar's background. Not owned.
    Image* Background = nullptr;

    /// The lower end of the range.
    float Min() const { return m_min; }
    /// The upper end of the range.
    float Max() const { return m_max; }
    /// The value now shown, always within [Min, Max].
    float Value() const { return m_value; }
    /// Sets the range, `min` at most `max`, and clamps the value into it.
    void SetRange(float min, float max);
    /// Sets the value, clamped into [Min, Max].
    void SetValue(float value);
    /// The value as a fraction of the range, in [0, 1]; 0 when the range is empty.
    float NormalizedValue() const;

protected:
    void Start() override;

private:
    void UpdateFill();

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
};

} // namespace platform
