#include "scenes/QuestPanels.h"

#include <algorithm>
#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/quests/QuestPrizeTiers.h"
#include "game/quests/QuestTiers.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// Wide enough for its words at the readable size with a margin, and clear of the roll button between the cards.
const glm::vec2 CardSize{300.0f, 300.0f};
// The width of the dice panel the cards stand in.
constexpr float PanelWidth = 1080.0f;
const glm::vec2 RowSize{210.0f, 56.0f};
// The reward's pictogram stays put and its amount starts just right of it, so each extra character moves
// the amount's centre by half a character's width.
constexpr float RewardIconX = -44.0f;
constexpr float FirstCharX = -14.0f;
constexpr float HalfChar = 13.0f;

// A reward display: a pictogram, an amount, and the amount's layout anchors.
struct RewardRow {
    platform::SceneObject* row = nullptr;
    platform::Label* amount = nullptr;
    std::array<platform::Node*, 3> anchors{};
};

// `shortest` is the text length that the first anchor is for.
RewardRow AddRewardRow(platform::Scene& scene, platform::SceneObject& card, const std::string& name, Pictogram glyph,
    unsigned colour, int shortest)
{
    RewardRow reward;
    reward.row = &scene.CreateObject(name, &card);
    reward.row->AddComponent<platform::RectNode>().AnchorAt(Centre, RowSize);
    reward.row->GetNode().SetLocalPosition({0, 30, 0});
    AddPicture(scene, name + "Icon", *reward.row, Centre, {RewardIconX, 0}, {46, 46}, Picture::Of(glyph), Rgb(colour));
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& anchor = scene.CreateObject(name + "Anchor" + std::to_string(i), reward.row);
        anchor.AddComponent<platform::RectNode>().AnchorAt(Centre, {10, 10});
        anchor.GetNode().SetLocalPosition({FirstCharX + HalfChar * static_cast<float>(shortest + i), 0, 0});
        reward.anchors[i] = &anchor.GetNode();
    }
    reward.amount = &AddLabel(scene, name + "Txt", *reward.row, Centre, {FirstCharX + HalfChar * shortest, 0},
        {150, RowSize.y}, "", ReadableFontSize, Ink, Weight::Bold);
    FitCount(*reward.amount);
    return reward;
}

// The "+1 compass" pill: it pops up over the dice, flies down to the card's top edge, holds there and
// fades out, then switches itself off. `from` is where it pops up and `rest` where it holds, both from
// the card's top centre; the pill keeps inside the screen there.
platform::SceneObject& AddPopup(platform::Scene& scene, platform::SceneObject& card, const std::string& name,
    unsigned colour, glm::vec2 from, glm::vec2 rest, platform::Label*& text)
{
    platform::SceneObject& holder = scene.CreateObject(name + "Holder", &card);
    holder.AddComponent<platform::RectNode>().AnchorAt({0.5f, 0.0f}, {10, 10});
    holder.GetNode().SetLocalPosition({0, -40, 0});
    platform::SceneObject& popup = scene.CreateObject(name, &holder);
    popup.AddComponent<platform::RectNode>().AnchorAt(Centre, {420, 100});
    platform::Image& pill = AddPanel(scene, name + "Pill", popup, Centre, {0, 0}, {420, 100}, Rgb(colour), 50);
    pill.RaycastTarget = false;
    text = &AddLabel(scene, name + "Label", popup, Centre, {0, 0}, {400, 100}, "+0", 54, White, Weight::Bold);

    auto& animator = popup.AddComponent<platform::Animator>();
    platform::AnimationClip show;
    const glm::vec3 start{from.x, from.y, 0.0f};
    const glm::vec3 end{rest.x, rest.y, 0.0f};
    show.ScaleTrack("", {{0.0, glm::vec3(0.4f)}, {0.16, glm::vec3(1.15f)}, {0.28, glm::vec3(1.0f)}, {0.7, glm::vec3(1.0f)},
                            {1.0, glm::vec3(0.8f)}, {1.2, glm::vec3(1.0f)}});
    show.PositionTrack("", {{0.0, start}, {0.6, start}, {1.2, end}, {2.0, end}}, platform::Ease::InOut);
    for (const std::string& part : {name + "Pill", name + "Label"})
        show.AlphaTrack(part, {{0.0, 0.0f}, {0.1, 1.0f}, {2.0, 1.0f}, {2.4, 0.0f}});
    show.ActiveTrack("", {{0.0, true}, {2.4, false}});
    animator.AddState("Show", std::move(show));
    animator.DefaultState = "Show";
    popup.SetActive(false);
    return popup;
}

} // namespace

QuestPanel& AddQuestPanel(platform::Scene& scene, platform::SceneObject& parent, UIController& ui,
    QuestPanel::Type type, const QuestTiers& tiers, float centreX)
{
    const bool compasses = type == QuestPanel::Type::Compas;
    const std::string name = compasses ? "CompasQuestPanel" : "BookQuestPanel";
    const unsigned colour = compasses ? CompassTeal : BookRose;

    platform::Image& card
        = AddPanel(scene, name, parent, TopLeft, {centreX - CardSize.x * 0.5f, 186}, CardSize, Cream, 52);
    card.RaycastTarget = false;
    platform::SceneObject& object = card.Object();
    // The card says what it collects, in the quest's colour over its pictogram.
    AddLabel(scene, name + "Title", object, {0.5f, 0.0f}, {0, 10}, {CardSize.x - 30, 56},
        compasses ? "Compasses" : "Books", ReadableFontSize, Rgb(colour), Weight::Bold);
    // Under it the pictogram, and beside it the round the quest is in, room for "Round 10".
    const glm::vec2 icon{-100, -46};
    AddPanel(scene, name + "Glow", object, Centre, icon, {72, 72}, Rgb(colour, 0.18f), 36).RaycastTarget = false;
    AddPicture(scene, name + "Icon", object, Centre, icon, {54, 54},
        Picture::Of(compasses ? Pictogram::Compass : Pictogram::Book), Rgb(colour));
    platform::Label& round = AddLabel(
        scene, name + "RoundTxt", object, Centre, {38, -46}, {204, 60}, "Round 1", ReadableFontSize, Ink, Weight::Bold);

    QuestPanel& panel = object.AddComponent<QuestPanel>();
    panel.type = type;
    panel.feedback = &ui;
    panel.RoundTxt = &round;
    auto& questTiers = object.AddComponent<QuestPrizeTiers>();
    questTiers.prizeTiers = compasses ? tiers.CompasTiers : tiers.BooksTiers;
    panel.questPrizeTiers = &questTiers;

    // Coin amounts are abbreviated ("500", "1K", "15K") and start at two characters; spins at one.
    const RewardRow coins = AddRewardRow(scene, object, name + "Coins", Pictogram::Coin, CoinAmber, 2);
    const RewardRow spins = AddRewardRow(scene, object, name + "Spins", Pictogram::Dice, SpinPurple, 1);
    panel.CoinsText = coins.row;
    panel.CoinsTxt = coins.amount;
    panel.CoinsVerstkaTransform = coins.anchors;
    panel.SpinText = spins.row;
    panel.SpinTxt = spins.amount;
    panel.SpinVerstkaTransform = spins.anchors;
    spins.row->SetActive(false);

    // The count is read at a glance: large dark digits on a light fill.
    const glm::vec2 barSize{240, 56};
    platform::Slider& bar = AddBar(scene, name + "Slider", object, {(CardSize.x - barSize.x) * 0.5f, 226}, barSize,
        Rgb(colour, 0.25f), Rgb(colour, 0.6f));
    panel.QuestSlider = &bar;
    panel.QuestSliderTxt = &AddLabel(
        scene, name + "SliderTxt", bar.Object(), Centre, {0, 0}, barSize, "0/0", ReadableFontSize, Ink, Weight::Bold);
    FitCount(*panel.QuestSliderTxt);

    // The pill pops up over the dice, in the middle of the panel, and holds over the card, inside the screen.
    const float middle = PanelWidth * 0.5f - centreX;
    const float rest = std::clamp(0.0f, 230.0f - centreX, PanelWidth - 230.0f - centreX);
    panel.QuestTxtGameObject
        = &AddPopup(scene, object, name + "Popup", colour, {middle, -720.0f}, {rest, 0.0f}, panel.QuestTxt);
    return panel;
}

} // namespace scenes
