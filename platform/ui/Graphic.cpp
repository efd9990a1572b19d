/*
 * Resolves a graphic's RectNode lazily, so it may be added after the graphic.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectNode.h"

namespace platform {

RectNode& Graphic::Layout() const
{
    if (!m_layout)
        m_layout = &RequireRectNode(Object(), m_kind);
    return *m_layout;
}

} // namespace platform
