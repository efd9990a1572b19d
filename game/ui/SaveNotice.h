#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/store/SaveFault.h"

namespace platform {
class Label;
class SceneObject;
} // namespace platform

/// The small notice under the top bar that tells the player, while saves fail, that the progress is not being
/// saved and why; it goes as soon as a save works again. It lives on an object that stays active and shows or hides
/// its own pill.
class SaveNotice : public platform::Component {
public:
    platform::SceneObject* NoticeObject = nullptr; ///< the pill, shown only while saves fail
    platform::Label* NoticeTxt = nullptr;          ///< its words

    /// The words of the notice for `fault`, in two lines; empty for `SaveFault::None`.
    static std::string NoticeText(platform::SaveFault fault);

protected:
    void Update() override;

private:
    platform::SaveFault m_shown = platform::SaveFault::None; // the pill starts hidden
};
