#include "game/quests/QuestPanel.h"

#include <string>

#include "game/quests/QuestPrizeTiers.h"
#include "game/quests/QuestRounds.h"
#include "game/state/Profile.h"
#include "game/state/RewardText.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"
#include "game/ui/Feedback.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace {

// The panel's counts are whole numbers, so the bar's ends print as plain digits ("3/10").
std::string Whole(float value)
{
    return std::to_string(static_cast<std::int32_t>(value));
}

// Moves `label` to the anchor chosen by the length of its text; lengths without an anchor stay put.
void PlaceByLength(platform::Label& label, const std::array<platform::Node*, 3>& anchors, std::size_t shortestLength)
{
    const std::size_t length = label.Text.size();
    if (length < shortestLength || length >= shortestLength + anchors.size())
        return;
    label.GetNode().SetLocalPosition(anchors[length - shortestLength]->LocalPosition());
}

} // namespace

void QuestPanel::ShowTxt(std::int32_t Count)
{
    QuestTxtGameObject->SetActive(false);
    // The pill names what was won, "+1 compass" or "+2 books", as it flies to its card.
    const bool compasses = type == Type::Compas;
    std::string text = RewardText("+", Count);
    text += Count == 1 ? (compasses ? " compass" : " book") : (compasses ? " compasses" : " books");
    QuestTxt->Text = std::move(text);
    QuestTxtGameObject->SetActive(true);
    SetInfo();
}

void QuestPanel::SetInfo()
{
    const auto& tiers = questPrizeTiers->GetPrizeTiers();
    platform::SettingsStore& store = GetEngine().Store();
    const std::string_view doneFlag = type == Type::Compas ? StoreKeys::CompasDone : StoreKeys::BooksDone;
    if (tiers.empty()) {
        // A quest without tiers has nothing to fill: the flag tells the prize choice to stop giving its items.
        store.SetInt(doneFlag, 1);
        Object().SetActive(false);
        return;
    }
    // A save from before the rounds ended the quest at its last tier with the flag; it goes on in the next round.
    if (store.HasKey(doneFlag))
        store.DeleteKey(doneFlag);
    if (Level() >= static_cast<std::int32_t>(tiers.size()))
        StartNextRound();
    const std::int32_t level = Level();
    QuestSlider->SetRange(QuestSlider->Min(), static_cast<float>(tiers[level].countToReward()));
    QuestSlider->SetValue(static_cast<float>(Count()));
    QuestSliderTxt->Text = Whole(QuestSlider->Value()) + "/" + Whole(QuestSlider->Max());
    if (QuestSlider->Value() >= QuestSlider->Max())
        OpenPrizeWindow();
}

void QuestPanel::OpenPrizeWindow()
{
    const auto& tiers = questPrizeTiers->GetPrizeTiers();
    const PrizeTier tier = TierOfRound(tiers[static_cast<std::size_t>(Level())], Round());
    if (tier.type() == PrizeTier::PrizeType::Coins) {
        Profile::AddMoney(tier.count());
        feedback->SetMoneySpinQuestMenu(tier.count());
    } else {
        Profile::AddSpins(tier.count());
        feedback->SetSpinQuestMenu(tier.count());
    }
    // Items beyond the tier are not carried over: the next tier starts from nothing.
    SetLevel(rules::Stepped(Level(), 1));
    SetCount(0);
    if (Level() >= static_cast<std::int32_t>(tiers.size()))
        StartNextRound();
}

void QuestPanel::StartNextRound() const
{
    SetLevel(0);
    SetRound(rules::Stepped(Round(), 1));
}

void QuestPanel::SetPrizeInfo()
{
    const auto& tiers = questPrizeTiers->GetPrizeTiers();
    const std::int32_t level = Level();
    if (level < static_cast<std::int32_t>(tiers.size())) {
        const PrizeTier tier = TierOfRound(tiers[static_cast<std::size_t>(level)], Round());
        const bool coins = tier.type() == PrizeTier::PrizeType::Coins;
        SpinText->SetActive(!coins);
        CoinsText->SetActive(coins);
        (coins ? CoinsTxt : SpinTxt)->Text = Profile::CostToThousendFormat(tier.count(), false);
        RoundTxt->Text = "Round " + std::to_string(Round());
    }
    // Longer amounts shift so that the number stays clear of its pictogram.
    PlaceByLength(*CoinsTxt, CoinsVerstkaTransform, 2);
    PlaceByLength(*SpinTxt, SpinVerstkaTransform, 1);
}

void QuestPanel::CloseDiceMenu()
{
    QuestTxtGameObject->SetActive(false);
}

std::int32_t QuestPanel::Count() const
{
    return type == Type::Compas ? Profile::compas() : Profile::books();
}

std::int32_t QuestPanel::Level() const
{
    // Stored levels are read back unchecked; a negative one counts as the first tier.
    const std::int32_t level = type == Type::Compas ? Profile::compasLvl() : Profile::booksLvl();
    return level < 0 ? 0 : level;
}

std::int32_t QuestPanel::Round() const
{
    // A stored round below the first, which only a damaged save holds, counts as the first.
    const std::int32_t round = type == Type::Compas ? Profile::compasRound() : Profile::booksRound();
    return round < FirstQuestRound ? FirstQuestRound : round;
}

void QuestPanel::SetCount(std::int32_t value) const
{
    if (type == Type::Compas)
        Profile::SetCompas(value);
    else
        Profile::SetBooks(value);
}

void QuestPanel::SetLevel(std::int32_t value) const
{
    if (type == Type::Compas)
        Profile::SetCompasLvl(value);
    else
        Profile::SetBooksLvl(value);
}

void QuestPanel::SetRound(std::int32_t value) const
{
    if (type == Type::Compas)
        Profile::SetCompasRound(value);
    else
        Profile::SetBooksRound(value);
}
