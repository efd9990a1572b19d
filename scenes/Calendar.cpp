#include "scenes/Calendar.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "game/state/Profile.h"
#include "game/ui/DailyRewardModule.h"
#include "game/ui/MenuSound.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/BuildingPanel.h"
#include "scenes/FacePictures.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

const glm::vec2 CardSize{960.0f, 1370.0f};
// The card sits a little low, so that its ribbon clears the top bar, the gear and the calendar button in a 9:16
// window.
constexpr float CardY = 70.0f;
const glm::vec2 DaySize{270.0f, 300.0f};
const glm::vec2 BigDaySize{870.0f, 250.0f};
constexpr float DayGap = 30.0f;
constexpr float DayRadius = 40.0f;

// ---- The corner marks of a day: a tick once taken, a padlock until reached ----

enum class Mark { None, Tick, Lock };

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

float BoxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius)
{
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 q = glm::abs(p - centre) - (max - min) * 0.5f + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the mark's shape in a badge of radius 1 centred on the origin (negative inside).
float MarkDistance(Mark mark, glm::vec2 p)
{
    if (mark == Mark::Tick)
        return std::min(SegmentDistance(p, {-0.45f, 0.02f}, {-0.12f, 0.35f}),
                   SegmentDistance(p, {-0.12f, 0.35f}, {0.48f, -0.32f}))
            - 0.13f;
    const float body = BoxDistance(p, {-0.45f, -0.08f}, {0.45f, 0.5f}, 0.1f);
    // The shackle: an outlined arch over the body.
    const float arch = std::abs(BoxDistance(p, {-0.28f, -0.55f}, {0.28f, 0.2f}, 0.28f)) - 0.09f;
    return std::min(body, p.y < -0.08f ? arch : 1.0f);
}

glm::vec4 Over(glm::vec4 source, glm::vec4 destination)
{
    const float alpha = source.a + destination.a * (1.0f - source.a);
    if (alpha <= 0.0f)
        return glm::vec4(0.0f);
    return {(glm::vec3(source) * source.a + glm::vec3(destination) * destination.a * (1.0f - source.a)) / alpha, alpha};
}

// A day's face: the game's painted button face in the state's colour, with a cream badge in its top right
// corner holding the mark.
Picture PaintDayFace(glm::vec2 size, unsigned colour, Mark mark)
{
    const FaceLook look = mark == Mark::Tick ? FaceLook::Pressed : FaceLook::Raised;
    if (mark == Mark::None)
        return ButtonFace(glm::ivec2(size), DayRadius, colour, look);
    const glm::ivec2 pixels(size);
    return Picture::Of(platform::Bitmap::Painted(pixels.x, pixels.y, [pixels, colour, mark, look] {
        std::vector<std::uint8_t> bytes = PaintButtonFace(pixels, DayRadius, colour, look);
        const float radius = 34.0f;
        const glm::vec2 centre{static_cast<float>(pixels.x) - 46.0f, 46.0f + (look == FaceLook::Pressed ? 8.0f : 0.0f)};
        const glm::vec4 badge = Cream;
        const glm::vec4 ink = Rgb(colour) * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
        for (int y = 0; y < pixels.y; ++y)
            for (int x = 0; x < pixels.x; ++x) {
                const glm::vec2 p = (glm::vec2(x + 0.5f, y + 0.5f) - centre) / radius;
                const float disc = std::clamp(0.5f - (glm::length(p) - 1.0f) * radius, 0.0f, 1.0f);
                if (disc <= 0.0f)
                    continue;
                const float shape = std::clamp(0.5f - MarkDistance(mark, p) * radius, 0.0f, 1.0f);
                const glm::vec4 top = glm::mix(badge, ink, shape);
                std::uint8_t* px = &bytes[(static_cast<size_t>(y) * static_cast<size_t>(pixels.x) + static_cast<size_t>(x)) * 4];
                const glm::vec4 under{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
                const glm::vec4 out = Over({glm::vec3(top), disc}, under);
                for (int c = 0; c < 4; ++c)
                    px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(out[c], 0.0f, 1.0f) * 255.0f));
            }
        return bytes;
    }));
}

// The main scene is built again after every mini-game; its day faces stay the same, painted once a process.
Picture DayFace(glm::vec2 size, unsigned colour, Mark mark)
{
    using Key = std::tuple<float, float, unsigned, Mark>;
    static std::map<Key, Picture> painted;
    const Key key{size.x, size.y, colour, mark};
    auto found = painted.find(key);
    if (found == painted.end())
        found = painted.emplace(key, PaintDayFace(size, colour, mark)).first;
    return found->second;
}

// ---- The pieces of the calendar ----

// The round calendar button under the shields, at the right edge.
void AddCalendarButton(platform::Scene& scene, platform::SceneObject& canvas, DailyRewardModule& module)
{
    const glm::vec2 size{128, 128};
    platform::Image& face = AddPanel(scene, "CalendarButton", canvas, TopRight, {-20, 196}, size, White);
    face.Object().GetComponent<platform::RectNode>()->ClearOfInsets = true;
    face.Picture = ButtonFace(glm::ivec2(size), size.x * 0.5f, CalendarRed, FaceLook::Raised);
    auto& button = face.Object().AddComponent<platform::Button>();
    button.TargetImage = &face;
    button.DisabledColour = White;
    AddPicture(
        scene, "CalendarButtonIcon", face.Object(), Centre, {0, -6}, {70, 70}, Picture::Of(Pictogram::Calendar), White);
    button.OnClick = [&module] { module.OpenMenu(); };
    // Under the button, the time until the next day opens.
    // Its right end lines up with the button's, so that it never runs off the screen's edge.
    platform::Image& pill = AddPanel(
        scene, "CalendarCountdown", face.Object(), {1.0f, 1.0f}, {0, 6}, {210, 62}, Rgb(PillShade, 0.8f), 31);
    pill.RaycastTarget = false;
    pill.Object().GetComponent<platform::RectNode>()->Pivot = {1.0f, 0.0f};
    module.CountdownTxt = &AddLabel(scene, "CalendarCountdownTxt", pill.Object(), Centre, {0, 0}, {200, 62}, "",
        ReadableFontSize, Cream, Weight::Bold);
}

// One reward on a day: its pictogram and its amount, coins cut to K.
void AddAmount(platform::Scene& scene, platform::SceneObject& day, const std::string& name, glm::vec2 anchor,
    glm::vec2 at, Pictogram icon, unsigned colour, const std::string& amount, float iconSize)
{
    platform::Image& disc = AddPanel(
        scene, name + "Disc", day, anchor, at, glm::vec2(iconSize * 1.25f), WithAlpha(Cream, 0.9f), iconSize * 0.625f);
    disc.RaycastTarget = false;
    AddPicture(
        scene, name + "Icon", disc.Object(), Centre, {0, 0}, glm::vec2(iconSize), Picture::Of(icon), Rgb(colour));
    AddLabel(scene, name + "Amount", day, anchor, {at.x, at.y + iconSize * 0.62f + 40.0f}, {240, 70}, amount, 56, White,
        Weight::Bold);
}

std::string CoinText(std::int32_t coins)
{
    return Profile::CostToThousendFormat(coins, false);
}

// A day's button: the face shows its state, the caption and the reward stay the same.
void AddDay(platform::Scene& scene, platform::SceneObject& card, DailyRewardModule& module, int index)
{
    const bool big = index == DailyRewardModule::Days - 1;
    const glm::vec2 size = big ? BigDaySize : DaySize;
    const glm::vec2 at = big ? glm::vec2{(CardSize.x - size.x) * 0.5f, 920.0f}
                             : glm::vec2{45.0f + static_cast<float>(index % 3) * (DaySize.x + DayGap),
                                 255.0f + static_cast<float>(index / 3) * (DaySize.y + DayGap)};
    const std::string name = "RewardButton" + std::to_string(index);
    platform::Image& face = AddPanel(scene, name, card, TopLeft, at, size, White);
    auto& button = face.Object().AddComponent<platform::Button>();
    button.TargetImage = &face;
    // The face's picture tells the state; the tint only answers a press.
    button.DisabledColour = White;
    button.OnClick = [&module, index] { module.GetReward(index); };
    // A day that cannot be claimed shakes and the calendar says why.
    button.OnRefusedClick = [&module, index] { module.RefusedDay(index); };
    AddShake(face.Object());
    module.RewardButtons.push_back(&button);
    module.RewardButtonsImages.push_back(&face);

    platform::SceneObject& day = face.Object();
    const DailyReward& reward = DailyRewardModule::Rewards[static_cast<size_t>(index)];
    const std::string caption = "Day " + std::to_string(index + 1);
    if (!big) {
        // Left-aligned, clear of the corner badge.
        platform::Label& title = AddLabel(scene, name + "Day", day, {0.0f, 0.0f}, {26, 16}, {180, 60}, caption,
            ReadableFontSize, White, Weight::Bold);
        title.Horizontal = platform::HorizontalAlignment::Left;
        const bool coins = reward.Coins > 0;
        AddAmount(scene, day, name + (coins ? "Coins" : "Spins"), {0.5f, 0.0f}, {0, 84},
            coins ? Pictogram::Coin : Pictogram::Dice, coins ? CoinGold : SpinPurple,
            coins ? CoinText(reward.Coins) : std::to_string(reward.Spins), 80);
        return;
    }
    platform::Label& title
        = AddLabel(scene, name + "Day", day, {0.0f, 0.0f}, {44, 18}, {300, 60}, caption, 48, White, Weight::Bold);
    title.Horizontal = platform::HorizontalAlignment::Left;
    // The big day's own picture: the treasure chest the dice show, painted large, under its caption.
    AddPicture(scene, name + "Chest", day, {0.0f, 1.0f}, {60, -16}, {150, 150},
        FacePicture(FacePictureKind::Sunduk, 0xffd180), White);
    AddAmount(
        scene, day, name + "Coins", {0.5f, 0.0f}, {60, 24}, Pictogram::Coin, CoinGold, CoinText(reward.Coins), 90);
    AddAmount(scene, day, name + "Spins", {0.5f, 0.0f}, {280, 24}, Pictogram::Dice, SpinPurple,
        std::to_string(reward.Spins), 90);
}

} // namespace

DailyRewardModule& AddCalendar(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui)
{
    // The calendar's controller stays active with the canvas, whether its menu is shown or not.
    platform::SceneObject& root = scene.CreateObject("Calendar", &canvas);
    root.AddComponent<platform::RectNode>().Stretch();
    auto& module = root.AddComponent<DailyRewardModule>();
    module.uIController = &ui;
    ui.dailyRewardModule = &module;

    module.RewardSprite = DayFace(DaySize, TodayOrange, Mark::None);
    module.GetRewardSprite = DayFace(DaySize, TakenGreen, Mark::Tick);
    module.LockRewardSprite = DayFace(DaySize, LockedLavender, Mark::Lock);
    module.RewardSpriteBIG = DayFace(BigDaySize, TodayOrange, Mark::None);
    module.GetRewardSpriteBIG = DayFace(BigDaySize, TakenGreen, Mark::Tick);
    module.LockRewardSpriteBIG = DayFace(BigDaySize, LockedLavender, Mark::Lock);

    AddCalendarButton(scene, root, module);

    // The menu takes every tap: a dim backdrop, a cream card with a red ribbon, the seven days and a close button.
    platform::Image& backdrop = AddPanel(scene, "DailyRewardMenu", root, Centre, {0, 0}, {0, 0}, Rgb(Night, 0.6f));
    backdrop.Object().GetComponent<platform::RectNode>()->Stretch();
    module.DailyRewardMenu = &backdrop.Object();
    platform::Image& card
        = AddPanel(scene, "DailyRewardMenuCard", backdrop.Object(), Centre, {0, CardY}, CardSize, Cream, 64);
    AddPanel(
        scene, "DailyRewardMenuRibbon", card.Object(), {0.5f, 0.0f}, {0, 0}, {CardSize.x, 150}, Rgb(CalendarRed), 64);
    AddPicture(scene, "DailyRewardMenuIcon", card.Object(), {0.0f, 0.0f}, {60, 35}, {80, 80},
        Picture::Of(Pictogram::Calendar), Cream);
    AddLabel(scene, "DailyRewardMenuTitle", card.Object(), {0.5f, 0.0f}, {30, 0}, {700, 150}, "Daily Rewards", 70,
        Cream, Weight::Bold);
    module.MenuCountdownTxt = &AddLabel(scene, "DailyRewardMenuLine", card.Object(), {0.5f, 0.0f}, {0, 168}, {920, 70},
        "Come back every day for a new prize!", ReadableFontSize, Ink, Weight::Bold);
    for (int i = 0; i < DailyRewardModule::Days; ++i)
        AddDay(scene, card.Object(), module, i);
    platform::Button& close = AddButton(
        scene, "DailyRewardMenuClose", card.Object(), {0.5f, 1.0f}, {0, -40}, {440, 130}, "Close", Rgb(SpinPurple));
    close.OnClick = [&module] { module.CloseMenu(); };

    // Each opening drops the card in from a little above and lets it settle.
    auto& animator = card.Object().AddComponent<platform::Animator>();
    platform::AnimationClip drop;
    drop.PositionTrack("", {{0.0, {0, CardY - 80, 0}}, {0.18, {0, CardY + 16, 0}}, {0.28, {0, CardY, 0}}});
    drop.ScaleTrack("", {{0.0, glm::vec3(0.85f)}, {0.18, glm::vec3(1.03f)}, {0.28, glm::vec3(1.0f)}});
    animator.AddState("Drop", std::move(drop));
    animator.DefaultState = "Drop";
    module.DailyRewardMenu->AddComponent<MenuSound>();
    module.DailyRewardMenu->SetActive(false);
    return module;
}

} // namespace scenes
