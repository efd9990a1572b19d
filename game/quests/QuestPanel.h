#pragma once

#include <cstdint>

#include "platform/core/Component.h"

/// The panel of one collecting quest (compasses or books) in the dice view. A stand-in until the
/// quests are built: it shows nothing, and is virtual so that the dice tests can watch it.
class QuestPanel : public platform::Component {
public:
    /// Shows "+" followed by `count` on the panel and refreshes the quest's progress.
    virtual void ShowTxt(std::int32_t count) { (void)count; }
    /// Refreshes the quest's progress shown on the panel.
    virtual void SetInfo() {}
    /// Refreshes the prize of the quest's next tier shown on the panel.
    virtual void SetPrizeInfo() {}
    /// Closes the panel's menu in the dice view, if it is open.
    virtual void CloseDiceMenu() {}
};
