#include "game/ui/SaveNotice.h"

#include "game/state/SaveSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

std::string SaveNotice::NoticeText(platform::SaveFault fault)
{
    switch (fault) {
    case platform::SaveFault::None:
        return {};
    case platform::SaveFault::DiskFull:
        return "Progress is not being saved:\nthe disk is full";
    case platform::SaveFault::ReadOnly:
        return "Progress is not being saved:\nthe disk is read-only";
    case platform::SaveFault::Other:
        break;
    }
    return "Progress is not being saved:\nsaving failed";
}

// The game keeps trying at its own pace; the notice only follows what the latest try came to.
void SaveNotice::Update()
{
    const platform::SaveFault fault = SaveSystem::SavingFault();
    if (fault == m_shown)
        return;
    m_shown = fault;
    NoticeTxt->Text = NoticeText(fault);
    NoticeObject->SetActive(fault != platform::SaveFault::None);
}
