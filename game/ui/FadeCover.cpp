/*
 * Each activation restarts the start time and the sequence together; Opacity derives the fade from
 * that time on demand, while FadeIE only waits and reports the end.
 */
#include "game/ui/FadeCover.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

void FadeCover::OnEnable()
{
    m_startedAt = GetScene().Time();
    StopSequence("FadeIE");
    StartSequence("FadeIE", FadeIE());
}

float FadeCover::Opacity() const
{
    // A zero Duration counts as finished, avoiding the division.
    const double progress = Duration > 0.0 ? std::clamp((GetScene().Time() - m_startedAt) / Duration, 0.0, 1.0) : 1.0;
    return static_cast<float>(direction == Direction::Out ? progress : 1.0 - progress);
}

platform::Sequence FadeCover::FadeIE()
{
    co_await platform::WaitSeconds(Duration);
    if (OnFinished)
        OnFinished();
    if (HideWhenDone)
        Object().SetActive(false);
}
