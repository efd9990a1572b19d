#include "scenes/QuestPanels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/quests/QuestPrizeTiers.h"
#include "game/quests/QuestTiers.h"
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

const glm::vec2 CardSize{230.0f, 230.0f};
const glm::vec2 RowSize{210.0f, 56.0f};
// The reward's pictogram stays put and its amount starts just right of it, so each extra character moves
// the amount's centre by half a character's width.
constexpr float RewardIconX = -44.0f;
constexpr float FirstCharX = -14.0f;
constexpr float HalfChar = 12.0f;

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
    reward.row->GetNode().SetLocalPosition({0, 36, 0});
    AddPicture(scene, name + "Icon", *reward.row, Centre, {RewardIconX, 0}, {46, 46}, Picture::Of(glyph), Rgb(colour));
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& anchor = scene.CreateObject(name + "Anchor" + std::to_string(i), reward.row);
        anchor.AddComponent<platform::RectNode>().AnchorAt(Centre, {10, 10});
        anchor.GetNode().SetLocalPosition({FirstCharX + HalfChar * static_cast<float>(shortest + i), 0, 0});
        reward.anchors[i] = &anchor.GetNode();
    }
    reward.amount = &AddLabel(scene, name + "Txt", *reward.row, Centre, {FirstCharX + HalfChar * shortest, 0},
        {150, RowSize.y}, "", 42, Ink, Weight::Bold);
    return reward;
}

// The "+N" pop-up rises over the card's top edge, holds, and fades out, then switches itself off.
platform::SceneObject& AddPopup(platform::Scene& scene, platform::SceneObject& card, const std::string& name,
    unsigned colour, platform::Label*& text)
{
    platform::SceneObject& holder = scene.CreateObject(name + "Holder", &card);
    holder.AddComponent<platform::RectNode>().AnchorAt({0.5f, 0.0f}, {10, 10});
    holder.GetNode().SetLocalPosition({0, -30, 0});
    platform::SceneObject& popup = scene.CreateObject(name, &holder);
    popup.AddComponent<platform::RectNode>().AnchorAt(Centre, {220, 90});
    platform::Image& pill = AddPanel(scene, name + "Pill", popup, Centre, {0, 0}, {170, 84}, Rgb(colour), 42);
    pill.RaycastTarget = false;
    text = &AddLabel(scene, name + "Label", popup, Centre, {0, 0}, {200, 84}, "+0", 60, White, Weight::Bold);

    auto& animator = popup.AddComponent<platform::Animator>();
    platform::AnimationClip show;
    show.ScaleTrack("", {{0.0, glm::vec3(0.4f)}, {0.16, glm::vec3(1.15f)}, {0.28, glm::vec3(1.0f)}});
    show.PositionTrack("", {{0.0, {0, 30, 0}}, {0.28, {0, 0, 0}}, {1.2, {0, 0, 0}}, {1.7, {0, -40, 0}}});
    for (const std::string& part : {name + "Pill", name + "Label"})
        show.AlphaTrack(part, {{0.0, 0.0f}, {0.1, 1.0f}, {1.2, 1.0f}, {1.7, 0.0f}});
    show.ActiveTrack("", {{0.0, true}, {1.7, false}});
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
        = AddPanel(scene, name, parent, TopLeft, {centreX - CardSize.x * 0.5f, 200}, CardSize, Cream, 52);
    card.RaycastTarget = false;
    platform::SceneObject& object = card.Object();
    AddPanel(scene, name + "Glow", object, Centre, {0, -46}, {118, 118}, Rgb(colour, 0.18f), 59).RaycastTarget = false;
    AddPicture(scene, name + "Icon", object, Centre, {0, -46}, {88, 88},
        Picture::Of(compasses ? Pictogram::Compass : Pictogram::Book), Rgb(colour));

    QuestPanel& panel = object.AddComponent<QuestPanel>();
    panel.type = type;
    panel.uIController = &ui;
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

    const glm::vec2 barSize{190, 40};
    platform::Slider& bar = AddBar(scene, name + "Slider", object, {(CardSize.x - barSize.x) * 0.5f, 174}, barSize,
        Rgb(colour, 0.25f), Rgb(colour));
    panel.QuestSlider = &bar;
    panel.QuestSliderTxt
        = &AddLabel(scene, name + "SliderTxt", bar.Object(), Centre, {0, 0}, barSize, "0/0", 30, Ink, Weight::Bold);

    panel.QuestTxtGameObject = &AddPopup(scene, object, name + "Popup", colour, panel.QuestTxt);
    return panel;
}

} // namespace scenes
