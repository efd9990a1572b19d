#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace platform {
class Label;
class Node;
class SceneObject;
class Slider;
} // namespace platform

class Feedback;
class QuestPrizeTiers;

/// The panel of one collecting quest (compasses or books) in the dice view: the progress toward the
/// current tier, that tier's reward as the current round pays it, the round, and a short "+N" pop-up of the
/// items just won. It pays a tier when the count reaches it; after the last tier the next round starts on
/// the first tier again. Every reference is set by the scene builder.
class QuestPanel : public platform::Component {
public:
    /// Which quest the panel keeps: it picks the count, the level and the done flag.
    enum class Type { Compas = 0, Books = 1 };

    platform::SceneObject* QuestTxtGameObject = nullptr; ///< the "+N" pop-up; each activation replays it
    platform::Label* QuestTxt = nullptr;
    platform::Slider* QuestSlider = nullptr;   ///< progress toward the current tier
    platform::Label* QuestSliderTxt = nullptr; ///< "3/10" on the bar
    QuestPrizeTiers* questPrizeTiers = nullptr;
    Type type = Type::Compas;
    Feedback* feedback = nullptr; ///< where a paid tier's reward menu opens
    platform::SceneObject* CoinsText = nullptr; ///< shown when the current tier pays coins
    platform::SceneObject* SpinText = nullptr;  ///< shown when the current tier pays spins
    platform::Label* CoinsTxt = nullptr;
    platform::Label* SpinTxt = nullptr;
    platform::Label* RoundTxt = nullptr; ///< "Round 2"
    /// Where `CoinsTxt` sits for texts of 2, 3 and 4 characters.
    std::array<platform::Node*, 3> CoinsVerstkaTransform{};
    /// Where `SpinTxt` sits for texts of 1, 2 and 3 characters.
    std::array<platform::Node*, 3> SpinVerstkaTransform{};

    /// Shows "+" followed by `Count`, the items just added to this quest's count, and refreshes the quest.
    void ShowTxt(std::int32_t Count);
    /// Refreshes the bar and its caption and pays the current tier once the count reaches it. A quest with
    /// no tiers at all is done: it writes the quest's done flag to the store and hides the panel.
    void SetInfo();
    /// Pays the current tier, coins or spins, and opens its reward menu; moves to the next tier (after the
    /// last, the first of the next round) and empties the count.
    void OpenPrizeWindow();
    /// Shows the current tier's reward, coins or spins, abbreviated, and the round; a quest without tiers is
    /// left as it is.
    void SetPrizeInfo();
    /// Hides the "+N" pop-up; called when the dice panel closes.
    void CloseDiceMenu();

private:
    std::int32_t Count() const;
    std::int32_t Level() const;
    std::int32_t Round() const;
    void SetCount(std::int32_t value) const;
    void SetLevel(std::int32_t value) const;
    void SetRound(std::int32_t value) const;
    void StartNextRound() const;
};
