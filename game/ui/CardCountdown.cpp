/*
 * Works out the time left afresh from the scene's clock at each update, keeping only the opening
 * time.
 */
#include "game/ui/CardCountdown.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

void CardCountdown::OnEnable()
{
    m_openedAt = GetScene().Time();
    Show();
}

void CardCountdown::Update()
{
    Show();
}

void CardCountdown::Show()
{
    const double left = std::max(0.0, Seconds - (GetScene().Time() - m_openedAt));
    if (Bar)
        Bar->SetValue(Seconds > 0.0 ? static_cast<float>(left / Seconds) : 0.0f);
    // Rounded up: 1.5 s left reads 2, and 0 never shows before Done.
    if (Txt)
        Txt->Text = left > 0.0 ? Lead + std::to_string(static_cast<int>(std::ceil(left))) : Done;
}
