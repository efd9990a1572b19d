/*
 * Both setters end in SetValue, which clamps the value and then moves the fill's right anchor to
 * the matching fraction of the range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectNode.h"

namespace platform {

void Slider::SetRange(float min, float max)
{
    RH_ASSERT(min <= max, "Slider::SetRange with min above max: pass the smaller bound first");
    m_min = min;
    m_max = max;
    // Clamps the old value into the new range and redraws: 0.8 becomes 0.5 after SetRange(0, 0.5),
    // a full bar.
    SetValue(m_value);
}

void Slider::SetValue(float value)
{
    m_value = std::clamp(value, m_min, m_max);
    UpdateFill();
}

float Slider::NormalizedValue() const
{
    if (m_max <= m_min)
        return 0.0f;
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::Start()
{
    RequireRectNode(Object(), "Slider");
    // The builder may have handed over the fill after setting the value.
    UpdateFill();
}

void Slider::UpdateFill()
{
    if (Fill)
        Fill->AnchorMax.x = NormalizedValue();
}

} // namespace platform
