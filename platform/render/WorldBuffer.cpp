#include "platform/render/WorldBuffer.h"

#include "platform/render/OffscreenTarget.h"

namespace platform {

namespace {

// Frames the look must hold before the buffer is used: the building view's turntable turns the camera
// in most frames, and drawing the whole world into the buffer and copying it out would cost more there.
constexpr int SteadyFrames = 2;

bool SameMaterial(const Material& a, const Material& b)
{
    return a.Colour == b.Colour && a.Picture == b.Picture && a.FacePictures == b.FacePictures
        && a.PictureTint == b.PictureTint && a.Unlit == b.Unlit && a.CastShadows == b.CastShadows
        && a.ReceiveShadows == b.ReceiveShadows;
}

} // namespace

bool WorldItem::SameAs(const WorldItem& o) const
{
    return Renderer == o.Renderer && Mesh == o.Mesh && Gpu == o.Gpu && Model == o.Model && SameMaterial(Look, o.Look);
}

WorldBuffer::WorldBuffer() = default;
WorldBuffer::~WorldBuffer() = default;

bool WorldBuffer::Worthwhile(const WorldLook& look)
{
    m_steadyFrames = look == m_lastLook ? m_steadyFrames + 1 : 0;
    m_lastLook = look;
    return m_steadyFrames >= SteadyFrames;
}

bool WorldBuffer::Ready(glm::ivec2 size, std::string& error)
{
    if (m_target && m_target->Size() == size)
        return true;
    m_target.reset();
    m_valid = false;
    m_target = OffscreenTarget::Create(size, error);
    return m_target != nullptr;
}

DirtyRegion WorldBuffer::Changes(const WorldLook& look, std::vector<WorldItem> items)
{
    DirtyRegion dirty(look.Size);
    if (!m_valid || !(look == m_look))
        dirty.AddAll();
    else {
        dirty.Add(m_effects);
        // Both lists are in the order of their renderers: walked side by side, an item found in only one
        // came or went, and one in both whose pixels differ marks where it was and where it is.
        auto was = m_items.begin();
        auto now = items.begin();
        while (was != m_items.end() || now != items.end()) {
            if (now == items.end() || (was != m_items.end() && was->Renderer < now->Renderer))
                dirty.Add((was++)->Screen);
            else if (was == m_items.end() || now->Renderer < was->Renderer)
                dirty.Add((now++)->Screen);
            else {
                if (!was->SameAs(*now)) {
                    dirty.Add(was->Screen);
                    dirty.Add(now->Screen);
                }
                ++was;
                ++now;
            }
        }
    }
    m_valid = true;
    m_look = look;
    m_items = std::move(items);
    m_effects = {};
    return dirty;
}

void WorldBuffer::Bind() const
{
    m_target->Bind();
}

void WorldBuffer::CopyTo(GLuint target) const
{
    m_target->CopyTo(target);
}

} // namespace platform
