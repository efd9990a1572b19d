#include "platform/render/DrawingScale.h"

#include <algorithm>

namespace platform {

float DrawingScale::Frame(double interval)
{
    const bool late = interval > LateInterval;
    m_lateCount += (late ? 1 : 0) - (m_late[m_next] ? 1 : 0);
    m_late[m_next] = late;
    m_next = (m_next + 1) % Window;
    m_sinceLate = late ? 0.0 : m_sinceLate + interval;
    m_sinceStepUp += interval;

    const auto restart = [this] {
        m_late.fill(false);
        m_lateCount = 0;
        m_sinceLate = 0.0;
    };
    if (m_lateCount >= LateToStepDown && m_step + 1 < Steps.size()) {
        // Stepping down soon after a return means the finer step is still too slow: wait longer next time.
        if (m_sinceStepUp < m_calm * 2.0)
            m_calm = std::min(m_calm * 2.0, LongestCalm);
        ++m_step;
        restart();
    } else if (m_step > 0 && m_sinceLate >= m_calm) {
        --m_step;
        m_sinceStepUp = 0.0;
        restart();
    } else if (m_step == 0 && m_sinceLate >= LongestCalm) {
        // Long at full resolution: the next slow spell is judged afresh.
        m_calm = FirstCalm;
    }
    return Scale();
}

} // namespace platform
