#include "scenes/Hud.h"

#include <cmath>
#include <string>

#include "game/dice/DiceController.h"
#include "game/ui/MenuSound.h"
#include "game/ui/MoneyEffect.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SheeldModule.h"
#include "game/ui/StreetCounter.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/UiQuery.h"
#include "scenes/CardCountdownBar.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// The band at the top of the window the counters, the gear and the calendar button stand in, in reference pixels.
constexpr float TopBarHeight = 420.0f;

// A rounded pill with an icon at its left end and a bold count, which keeps clear of the icon's disc.
platform::Label& AddCounter(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    glm::vec2 anchor, glm::vec2 offset, float width, Pictogram icon, glm::vec4 iconColour)
{
    platform::Image& pill = AddPanel(scene, name + "Counter", parent, anchor, offset, {width, 104}, Smoke, 52);
    AddPanel(scene, name + "IconDisc", pill.Object(), {0.0f, 0.5f}, {-14, 0}, {128, 128}, Cream, 64);
    AddPicture(scene, name + "Icon", pill.Object(), {0.0f, 0.5f}, {2, 0}, {96, 96}, Picture::Of(icon), iconColour);
    platform::Label& count
        = AddLabel(scene, name, pill.Object(), {0.5f, 0.5f}, {50, 0}, {width - 140, 90}, "0", 60, Cream, Weight::Bold);
    // A month's coins or the most spins the game holds still fit beside the icon.
    FitCount(count);
    return count;
}

// The amount-won label: it pops up under the coin counter, stays a moment and fades. Re-activating it
// replays the whole appearance.
void AddAmountWon(platform::Scene& scene, platform::SceneObject& top, UIController& ui)
{
    // Where the label goes for 3, 4, 5 and 6 or more digits: further left as the amount grows, so it
    // stays under the counter's digits.
    const float anchorsX[4] = {250, 226, 204, 182};
    for (int i = 0; i < 4; ++i) {
        platform::SceneObject& anchor = scene.CreateObject("AddMoneyAnchor" + std::to_string(i), &top);
        anchor.AddComponent<platform::RectNode>().AnchorAt(TopLeft, {10, 10});
        anchor.GetNode().SetLocalPosition({anchorsX[i], 178, 0});
        ui.MoneyTextsRectTransforms.push_back(&anchor.GetNode());
    }
    platform::SceneObject& holder = scene.CreateObject("AddMoneyTxtHolder", &top);
    holder.AddComponent<platform::RectNode>().AnchorAt(TopLeft, {10, 10});
    platform::SceneObject& popup = scene.CreateObject("AddMoneyTxtObject", &holder);
    popup.AddComponent<platform::RectNode>().AnchorAt({0.0f, 0.5f}, {360, 90});
    platform::Label& label
        = AddLabel(scene, "AddMoneyTxt", popup, {0.0f, 0.5f}, {0, 0}, {300, 90}, "", 64, Rgb(WinGold), Weight::Bold);
    label.Horizontal = platform::HorizontalAlignment::Left;
    AddPicture(
        scene, "AddMoneyCoin", popup, {0.0f, 0.5f}, {-80, 0}, {70, 70}, Picture::Of(Pictogram::Coin), Rgb(CoinGold));

    auto& animator = popup.AddComponent<platform::Animator>();
    platform::AnimationClip show;
    show.ScaleTrack("", {{0.0, glm::vec3(0.4f)}, {0.18, glm::vec3(1.15f)}, {0.3, glm::vec3(1.0f)}});
    show.PositionTrack("", {{0.0, {0, 20, 0}}, {0.3, {0, 0, 0}}, {1.4, {0, 0, 0}}, {2.0, {0, -30, 0}}});
    show.AlphaTrack("AddMoneyTxt", {{0.0, 0.0f}, {0.12, 1.0f}, {1.4, 1.0f}, {2.0, 0.0f}});
    show.AlphaTrack("AddMoneyCoin", {{0.0, 0.0f}, {0.12, 1.0f}, {1.4, 1.0f}, {2.0, 0.0f}});
    show.ActiveTrack("", {{0.0, true}, {2.0, false}});
    animator.AddState("Show", std::move(show));
    animator.DefaultState = "Show";
    popup.SetActive(false);

    ui.AddMoneyTxtGameObject = &popup;
    ui.AddMoneyTxt = &label;
    ui.AddMoneyTxtTransform = &holder.GetNode();
}

// The notice of saves that fail: a dark pill with a red disc and two lines, under the coin counter and clear of
// the amount-won label and of the gear and the calendar on the right. It takes no taps.
void AddSaveNotice(platform::Scene& scene, platform::SceneObject& top)
{
    platform::Image& pill
        = AddPanel(scene, "SaveNotice", top, TopLeft, {56, 232}, {680, 120}, Rgb(PillShade, 0.8f), 40);
    pill.RaycastTarget = false;
    platform::Image& disc = AddPanel(scene, "SaveNoticeDisc", pill.Object(), {0.0f, 0.5f}, {18, 0}, {80, 80},
        Rgb(palette::CalendarRed), 40);
    disc.RaycastTarget = false;
    AddLabel(scene, "SaveNoticeMark", disc.Object(), Centre, {0, 0}, {80, 80}, "!", 60, Cream, Weight::Bold);
    platform::Label& text = AddLabel(
        scene, "SaveNoticeTxt", pill.Object(), {0.0f, 0.5f}, {116, 0}, {546, 100}, "", 40, Cream, Weight::Bold);
    text.Horizontal = platform::HorizontalAlignment::Left;
    pill.Object().SetActive(false);

    auto& notice = top.AddComponent<SaveNotice>();
    notice.NoticeObject = &pill.Object();
    notice.NoticeTxt = &text;
}

} // namespace

Menu AddMenu(platform::Scene& scene, platform::SceneObject& canvas, const std::string& name, const std::string& title,
    Pictogram picture, glm::vec4 pictureColour, const std::string& line, const std::string& button, glm::vec4 accent,
    Modal modal)
{
    Menu menu;
    platform::Image& backdrop = AddPanel(scene, name, canvas, Centre, {0, 0}, {0, 0}, Rgb(Night, 0.55f));
    backdrop.Object().GetComponent<platform::RectNode>()->Stretch();
    backdrop.RaycastTarget = modal == Modal::Yes;
    menu.root = &backdrop.Object();
    // A refusal leaves the views' tabs in reach, but the top bar is dimmed with the rest and takes no tap.
    if (modal == Modal::No) {
        platform::Image& guard
            = AddPanel(scene, name + "TopGuard", *menu.root, TopLeft, {0, 0}, {0, 0}, Rgb(Night, 0.0f));
        auto& rect = *guard.Object().GetComponent<platform::RectNode>();
        rect.AnchorMin = {0.0f, 0.0f};
        rect.AnchorMax = {1.0f, 0.0f};
        rect.Size = {0.0f, TopBarHeight};
        rect.ClearOfInsets = true; // over the top bar, wherever a notch pushed it
    }
    platform::Image& card = AddPanel(scene, name + "Card", *menu.root, Centre, {0, MenuCardY}, MenuCardSize, Cream, 64);
    menu.card = &card.Object();
    AddPanel(scene, name + "Ribbon", *menu.card, {0.5f, 0.0f}, {0, 0}, {820, 150}, accent, 64);
    menu.title
        = &AddLabel(scene, name + "Title", *menu.card, {0.5f, 0.0f}, {0, 0}, {780, 150}, title, 70, Cream, Weight::Bold);
    AddPanel(scene, name + "Glow", *menu.card, Centre, {0, -50}, {300, 300}, glm::vec4(glm::vec3(accent), 0.18f), 150);
    menu.picture = &AddPicture(
        scene, name + "Picture", *menu.card, Centre, {0, -50}, {230, 230}, Picture::Of(picture), pictureColour);
    menu.line = &AddLabel(scene, name + "Line", *menu.card, Centre, {0, 140}, {760, 90}, line, 46, Ink);
    menu.close = &AddButton(scene, name + "Close", *menu.card, {0.5f, 1.0f}, {0, -40}, {440, 130}, button, accent);

    // Each opening pops the card in.
    auto& animator = menu.card->AddComponent<platform::Animator>();
    platform::AnimationClip pop;
    pop.ScaleTrack("", {{0.0, glm::vec3(0.6f)}, {0.14, glm::vec3(1.06f)}, {0.24, glm::vec3(1.0f)}});
    animator.AddState("Pop", std::move(pop));
    animator.DefaultState = "Pop";
    menu.root->AddComponent<MenuSound>();
    menu.root->SetActive(false);
    return menu;
}

void AddCounters(platform::Scene& scene, SceneCore& core)
{
    UIController& ui = *core.uIController;
    platform::SceneObject& top = scene.CreateObject("TopBar", core.canvas);
    auto& topRect = top.AddComponent<platform::RectNode>();
    topRect.Stretch();
    topRect.ClearOfInsets = true;
    // The coins hold the top left corner, the spins and the shields the top right one: in a portrait
    // window they share the width, in a wide one they keep to the corners.
    ui.MoneyTxt = &AddCounter(scene, top, "MoneyTxt", TopLeft, {70, 48}, 430, Pictogram::Coin, Rgb(CoinGold));
    ui.SpinTxt = &AddCounter(scene, top, "SpinTxt", TopRight, {-260, 48}, 290, Pictogram::Dice, Rgb(SpinPurple));

    // Three shield places on a dark backing, so that a lit shield reads against the sky; the icons of
    // the shields held light up over the dim places.
    platform::Image& backing = AddPanel(scene, "Shields", top, TopRight, {-16, 48}, {230, 104}, Smoke, 52);
    backing.RaycastTarget = false;
    platform::SceneObject& shields = backing.Object();
    auto& module = shields.AddComponent<SheeldModule>();
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{14.0f + static_cast<float>(i) * 68.0f, 14.0f};
        AddPicture(scene, "ShieldPlace" + std::to_string(i), shields, TopLeft, at, {66, 76},
            Picture::Of(Pictogram::Shield), WithAlpha(White, 0.22f));
        platform::Image& icon = AddPicture(scene, "Shield" + std::to_string(i), shields, TopLeft, at, {66, 76},
            Picture::Of(Pictogram::Shield), Rgb(ShieldBlue));
        module.Sheelds.push_back(&icon.Object());
    }
    ui.sheeldModule = &module;
    AddAmountWon(scene, top, ui);
    AddSaveNotice(scene, top);
}

void AddStreetCounter(platform::Scene& scene, platform::SceneObject& buildingInfo)
{
    // Just above the card, at its right: the tutorial's line over the card keeps to the middle.
    platform::Image& pill
        = AddPanel(scene, "StreetCounter", buildingInfo, {1.0f, 0.0f}, {-24, -96}, {320, 80}, Smoke, 40);
    pill.RaycastTarget = false;
    AddPicture(
        scene, "StreetCounterIcon", pill.Object(), {0.0f, 0.5f}, {22, 0}, {48, 48}, Picture::Of(Pictogram::Home), Cream);
    platform::Label& text = AddLabel(scene, "StreetCounterTxt", pill.Object(), {0.0f, 0.5f}, {80, 0}, {230, 80}, "",
        ReadableFontSize, Cream, Weight::Bold);
    text.Horizontal = platform::HorizontalAlignment::Left;
    pill.Object().AddComponent<StreetCounter>().HouseTxt = &text;
}

void AddMainMenus(platform::Scene& scene, SceneCore& core)
{
    UIController& ui = *core.uIController;
    platform::SceneObject& canvas = *core.canvas;

    Menu noCoins = AddMenu(scene, canvas, "NoCoinsMenu", "Not enough coins", Pictogram::Coin, Rgb(CoinGold),
        "Roll the dice to win more coins!", "OK", Rgb(ActionOrange), Modal::No);
    noCoins.close->OnClick = [&ui] { ui.CloseNoCoinsMenu(); };
    ui.NoCoinsMenu = noCoins.root;

    Menu noRolls = AddMenu(scene, canvas, "NoRollsMenu", "No spins left", Pictogram::Dice, Rgb(SpinPurple),
        "Build to earn spins, or wait a little.", "OK", Rgb(ActionOrange), Modal::No);
    noRolls.close->OnClick = [&ui] { ui.CloseRollsMenu(); };
    ui.NoRollsTxt = noRolls.line;
    ui.NoRollsTxt->Bold = true;
    ui.NoRollsMenu = noRolls.root;

    Menu spins = AddMenu(scene, canvas, "SpinPrizeMenu", "Well done!", Pictogram::Dice, Rgb(SpinPurple), "", "Collect",
        Rgb(CollectGreen));
    ui.SpinPrizeTxtCount = spins.line;
    ui.SpinPrizeTxtCount->FontSize = 88;
    ui.SpinPrizeTxtCount->Bold = true;
    ui.SpinPrizeTxtCount->SetColour(Rgb(SpinDeepPurple));
    // Under the ribbon, what the spins are for: the group just finished, the day, the quest.
    ui.SpinPrizeWhyTxt
        = &AddLabel(scene, "SpinPrizeWhyTxt", *spins.card, {0.5f, 0.0f}, {0, 166}, {760, 64}, "", 48, Ink, Weight::Bold);
    spins.close->OnClick = [&ui] { ui.CloseSpinPrizeMenu(); };
    ui.SpinPrizeMenu = spins.root;

    Menu coins = AddMenu(scene, canvas, "MoneyPrizeMenu", "Quest reward!", Pictogram::Coin, Rgb(CoinGold), "",
        "Collect", Rgb(CollectGreen));
    ui.MoneyPrizeTxtCount = coins.line;
    ui.MoneyPrizeTxtCount->FontSize = 96;
    ui.MoneyPrizeTxtCount->Bold = true;
    coins.close->OnClick = [&ui] { ui.CloseMoneySpinQuestMenu(); };
    ui.MoneyPrizeMenu = coins.root;

    Menu shield = AddMenu(scene, canvas, "SheeldPizeMenu", "Shield!", Pictogram::Shield, Rgb(ShieldBlue),
        "A shield guards your house.", "OK", Rgb(ShieldButtonBlue));
    shield.close->OnClick = [&ui] { ui.SetSheeldPizeMenu(false); };
    // The shield's card closes by itself, so a hold rolls on: it counts down where a button would be.
    shield.close->Object().SetActive(false);
    AddCardCountdown(scene, *shield.root, *shield.card, MenuCardSize, DiceController::SheeldMenuSeconds, Rgb(ShieldBlue));
    ui.SheeldPizeMenu = shield.root;

    Menu hunt = AddMenu(scene, canvas, "TheasureHunterPrizeMenu", "Treasure hunt!", Pictogram::Chest,
        Rgb(TreasureBrown), "Dig up the chest for coins!", "Go", Rgb(MiniGameOrange));
    hunt.close->OnClick = [&ui] { ui.GoToMiniGame(); };
    ui.TheasureHunterPrizeMenu = hunt.root;

    Menu attack = AddMenu(scene, canvas, "AttackPrizeMenu", "Attack!", Pictogram::Bomb, Rgb(AttackSlate),
        "Blow up a house for coins!", "Go", Rgb(AttackRed));
    attack.close->OnClick = [&ui] { ui.GoToMiniGame(); };
    ui.AttackPrizeMenu = attack.root;

    // The spin effect: pieces leap out from the middle of the screen, then fly to the spin counter.
    platform::SceneObject& effect = scene.CreateObject("SpinEffect", &canvas);
    effect.AddComponent<platform::RectNode>().Stretch();
    // The pieces land on the spin counter's icon, wherever the window's shape puts it.
    ui.moneyEffects = AddFlyingPieces(scene, effect, "SpinPiece", 10, Picture::Of(Pictogram::Dice), Rgb(SpinPurple),
        {260, 200}, platform::FindControl(scene, "SpinTxtIcon")->GetNode());
}

// Each piece is a fixed marker for the end of its leap, a holder with the MoneyEffect, and an icon
// inside the holder. The components come back in order round the ellipse; a count of zero gives an
// empty list.
std::vector<MoneyEffect*> AddFlyingPieces(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    int count, platform::Picture picture, glm::vec4 colour, glm::vec2 spread, platform::Node& counter)
{
    std::vector<MoneyEffect*> pieces;
    for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, keeps the last piece off the first. With 10 pieces and
        // a spread of {260, 200}, piece 0 goes to (260, 0), piece 1 to about (210, 118) and piece
        // 5 to (-260, 0).
        const float angle = static_cast<float>(i) / static_cast<float>(count) * 6.2831853f;
        platform::SceneObject& out = scene.CreateObject(name + "Out" + std::to_string(i), &parent);
        out.AddComponent<platform::RectNode>().AnchorAt(Centre, {10, 10});
        out.GetNode().SetLocalPosition({std::cos(angle) * spread.x, std::sin(angle) * spread.y, 0});
        platform::SceneObject& holder = scene.CreateObject(name + std::to_string(i), &parent);
        holder.AddComponent<platform::RectNode>().AnchorAt(Centre, {10, 10});
        platform::Image& piece
            = AddPicture(scene, name + "Icon" + std::to_string(i), holder, Centre, {0, 0}, {86, 86}, picture, colour);
        auto& money = holder.AddComponent<MoneyEffect>();
        money.MoneyTransform = &piece.Object().GetNode();
        money.MoneyPos = &out.GetNode();
        // The effect keeps the node, not a copy of its position, so the counter must live as long
        // as the pieces.
        money.MainMoneyPosPanel = &counter;
        money.Speed = 0.16f;
        holder.SetActive(false);
        pieces.push_back(&money);
    }
    return pieces;
}

} // namespace scenes
