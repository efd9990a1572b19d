#include "scenes/Tutorial.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/ui/DailyRewardModule.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/UiQuery.h"
#include "scenes/Hud.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using platform::SceneObject;
using namespace palette;

constexpr float HandSize = 150.0f;
// The pictogram's finger points up from a little left of its middle: this is the fingertip's place in it.
const glm::vec2 Fingertip{-0.15f, -0.5f};
constexpr float TapDepth = 28.0f;     // how far the hand draws back between two taps
constexpr double TapSeconds = 0.8;    // one tap, out and back
// Where the calendar button stands when the scene has none yet: at the right edge, under the counters.
const glm::vec2 CalendarFallback{1080.0f - 80.0f, 260.0f};

// The parent whose rect a hint is laid out in: the control's own container when it has a rect, else the
// canvas, so that a hint follows its control wherever the window's shape moves it.
SceneObject& Container(SceneObject* candidate, SceneObject& canvas)
{
    return candidate && candidate->GetComponent<platform::RectNode>() ? *candidate : canvas;
}

platform::RectNode::Frame FrameOf(SceneObject& parent)
{
    if (const auto* rect = parent.GetComponent<platform::RectNode>())
        return rect->LayoutFrame();
    const auto* canvas = parent.GetComponent<platform::Canvas>();
    RH_ASSERT(canvas, "AddTutorial: a hint's parent needs a RectNode, or must be the canvas");
    const platform::Rect root = canvas->RootRect();
    return {root.Min(), glm::vec2(1.0f), {root.width, root.height}};
}

platform::Rect CanvasRectOf(const SceneObject& control)
{
    return platform::RequireRectNode(control, "AddTutorial").CanvasRect();
}

// A hint's line that covers no control stands over the world this far above the building card's top: above the
// "Hold to build!" line and the street counter, clear of the build button.
constexpr float FreeLineAboveCard = 180.0f;

// A hidden hint under `parent` whose centre is the canvas point `at`, held by `anchor` of the parent's rect; one
// `clearOfInsets` moves with a notch as the control it points at does.
SceneObject& AddHint(platform::Scene& scene, const std::string& name, SceneObject& parent, glm::vec2 at,
    glm::vec2 anchor = TopLeft, bool clearOfInsets = false)
{
    SceneObject& hint = scene.CreateObject(name, &parent);
    auto& rect = hint.AddComponent<platform::RectNode>();
    rect.AnchorMin = anchor;
    rect.AnchorMax = anchor;
    rect.Pivot = Centre;
    rect.Size = {HandSize, HandSize};
    rect.ClearOfInsets = clearOfInsets;
    rect.PlacePivotAt(at);
    hint.SetActive(false);
    return hint;
}

// A hand whose fingertip touches the hint's centre and taps there in a loop, from the hint's every showing.
void AddTappingHand(platform::Scene& scene, SceneObject& hint)
{
    const std::string name = hint.Name() + "Hand";
    const glm::vec2 rest = -Fingertip * HandSize;
    SceneObject& hand = scene.CreateObject(name, &hint);
    hand.AddComponent<platform::RectNode>().AnchorAt(Centre, {HandSize, HandSize});
    // The shadow keeps the white hand readable over the sky and over the light cards alike.
    AddPicture(scene, name + "Shadow", hand, Centre, {5, 7}, {HandSize, HandSize}, Picture::Of(Pictogram::Hand),
        Rgb(PillShade, 0.45f));
    AddPicture(
        scene, name + "Picture", hand, Centre, {0, 0}, {HandSize, HandSize}, Picture::Of(Pictogram::Hand), White);

    auto& animator = hint.AddComponent<platform::Animator>();
    platform::AnimationClip tap;
    tap.Loop = true;
    const glm::vec3 down{rest.x, rest.y, 0.0f};
    const glm::vec3 back{rest.x + TapDepth * 0.4f, rest.y + TapDepth, 0.0f};
    tap.PositionTrack(name, {{0.0, down}, {TapSeconds * 0.5, back}, {TapSeconds, down}}, platform::Ease::InOut);
    animator.AddState("Tap", std::move(tap));
    animator.DefaultState = "Tap";
}

// A short line on a dark pill, `offset` reference pixels from the hint's centre.
void AddCaption(platform::Scene& scene, SceneObject& hint, const std::string& text, glm::vec2 offset, float width)
{
    const std::string name = hint.Name() + "Caption";
    platform::Image& pill = AddPanel(scene, name, hint, Centre, offset, {width, 88}, Rgb(PillShade, 0.85f), 44);
    pill.RaycastTarget = false;
    AddLabel(scene, name + "Txt", pill.Object(), Centre, {0, 0}, {width - 40, 88}, text, 48, Cream, Weight::Bold);
}

// Hold-to-build: a hand on the build button and the line above the building card.
SceneObject* AddHoldToBuild(platform::Scene& scene, SceneObject& canvas)
{
    SceneObject* button = platform::FindControl(scene, "BuildButton");
    if (!button)
        return nullptr;
    const platform::Rect rect = CanvasRectOf(*button);
    SceneObject& parent = Container(platform::FindControl(scene, "BuildingInfo"), canvas);
    const glm::vec2 tip = rect.Center() + glm::vec2(rect.width * 0.08f, 0.0f);
    SceneObject& hint = AddHint(scene, "HoldToBuildObject", parent, tip);
    AddTappingHand(scene, hint);
    // The line stands over the card's left end, the street counter over its right.
    const float cardLeft = FrameOf(parent).origin.x;
    const float cardTop = FrameOf(parent).origin.y;
    constexpr float width = 480.0f;
    AddCaption(scene, hint, "Hold to build!", {cardLeft + 24.0f + width * 0.5f - tip.x, cardTop - 64.0f - tip.y}, width);
    return &hint;
}

// A bare hand on `control`, laid out in `container`; none when the control is missing.
SceneObject* AddHandOn(platform::Scene& scene, const std::string& name, SceneObject* control, SceneObject& container,
    glm::vec2 along = {0.0f, 0.15f})
{
    if (!control)
        return nullptr;
    const platform::Rect rect = CanvasRectOf(*control);
    const glm::vec2 at = rect.Center() + along * glm::vec2(rect.width, rect.height);
    // Beside its control the hint holds the same point of the container, so it follows the control wherever the
    // window's shape or a notch moves it.
    const auto& controlRect = platform::RequireRectNode(*control, "AddTutorial");
    const glm::vec2 held = controlRect.AnchorMin + (controlRect.AnchorMax - controlRect.AnchorMin) * controlRect.Pivot;
    SceneObject& hint = control->GetNode().Parent() == &container.GetNode()
        ? AddHint(scene, name, container, at, held, controlRect.ClearOfInsets)
        : AddHint(scene, name, container, at);
    AddTappingHand(scene, hint);
    return &hint;
}

// The switch hint serves a refused build and a refused roll alike: it points between the two tabs and
// asks for the other one, whichever the player is on.
SceneObject* AddGoToBuildOrDice(platform::Scene& scene, SceneObject& canvas, TutorialManager& tutorial)
{
    SceneObject* bar = platform::FindControl(scene, "LowPanel");
    SceneObject* diceTab = platform::FindControl(scene, "DiceViewButton");
    SceneObject* buildTab = platform::FindControl(scene, "BuildingViewButton");
    if (!bar || !diceTab || !buildTab)
        return nullptr;
    // The hint spans the window. Its hand keeps to the bottom bar and touches the upper right of the other view's
    // tab, clear of the tab's caption, and the tutorial moves it to one tab or the other. Its line shows with a
    // refusal's card, so it stands just above that card, in the middle, clear of the card's words and of the
    // controls of both views.
    SceneObject& hint = scene.CreateObject("GoToBuildOrDiceTxt", &canvas);
    hint.AddComponent<platform::RectNode>().Stretch();
    hint.SetActive(false);
    // The hand keeps to the bottom bar, clear of the screen's insets as the bar is.
    const platform::Rect clear = canvas.GetComponent<platform::Canvas>()->InsetArea();
    const glm::vec2 bottom{clear.Center().x, clear.Max().y};
    auto tipOn = [&bottom](const SceneObject& tab) {
        const platform::Rect tabRect = CanvasRectOf(tab);
        const glm::vec2 tip{tabRect.x + tabRect.width * 0.85f, tabRect.y + tabRect.height * 0.3f};
        return glm::vec3(tip - bottom, 0.0f);
    };
    tutorial.GoToBuildPlace = tipOn(*buildTab);
    tutorial.GoToDicePlace = tipOn(*diceTab);
    SceneObject& pointer = scene.CreateObject("GoToBuildOrDicePointer", &hint);
    auto& pointerRect = pointer.AddComponent<platform::RectNode>();
    pointerRect.AnchorAt({0.5f, 1.0f}, {HandSize, HandSize});
    pointerRect.Pivot = Centre;
    pointerRect.ClearOfInsets = true;
    pointer.GetNode().SetLocalPosition(tutorial.GoToBuildPlace);
    tutorial.GoToPointer = &pointer.GetNode();
    AddTappingHand(scene, pointer);
    constexpr float AboveCard = 70.0f;
    AddCaption(scene, hint, "Try the other view!", {0, MenuCardY - MenuCardSize.y * 0.5f - AboveCard}, 560);
    return &hint;
}

// The answer to a tap on the locked dice tab: the line over the building card, for a moment.
SceneObject* AddLockedDiceAnswer(platform::Scene& scene, TutorialManager& tutorial)
{
    SceneObject* bar = platform::FindControl(scene, "LowPanel");
    SceneObject* plate = platform::FindControl(scene, "DiceViewButtonLocked");
    if (!bar || !plate)
        return nullptr;
    auto& button = plate->AddComponent<platform::Button>();
    plate->GetComponent<platform::Image>()->RaycastTarget = true;
    button.OnClick = [&tutorial] { tutorial.LockedDiceTapped(); };

    // The line follows the building card, the view the locked tab leaves the player in.
    SceneObject* card = platform::FindControl(scene, "BuildingInfo");
    SceneObject& line = scene.CreateObject("LockedDiceTxt", card ? card : bar);
    auto& lineRect = line.AddComponent<platform::RectNode>();
    lineRect.AnchorAt({0.5f, 0.0f}, {900, 96});
    lineRect.Pivot = Centre;
    line.GetNode().SetLocalPosition({0, card ? -FreeLineAboveCard : -120.0f, 0});
    platform::Image& pill
        = AddPanel(scene, "LockedDiceTxtPill", line, Centre, {0, 0}, {900, 96}, Rgb(PillShade, 0.9f), 48);
    pill.RaycastTarget = false;
    AddLabel(scene, "LockedDiceTxtLine", pill.Object(), Centre, {0, 0}, {860, 96},
        "Finish the first group to unlock the dice", ReadableFontSize, Cream, Weight::Bold);
    auto& animator = line.AddComponent<platform::Animator>();
    platform::AnimationClip show;
    show.ScaleTrack("", {{0.0, glm::vec3(0.7f)}, {0.12, glm::vec3(1.05f)}, {0.2, glm::vec3(1.0f)}});
    show.AlphaTrack("LockedDiceTxtPill", {{0.0, 1.0f}, {2.2, 1.0f}, {2.6, 0.0f}});
    show.AlphaTrack("LockedDiceTxtPill/LockedDiceTxtLine", {{0.0, 1.0f}, {2.2, 1.0f}, {2.6, 0.0f}});
    show.ActiveTrack("", {{0.0, true}, {2.6, false}});
    animator.AddState("Show", std::move(show));
    animator.DefaultState = "Show";
    line.SetActive(false);
    return &line;
}

SceneObject* AddCalendarHand(platform::Scene& scene, SceneObject& canvas, SceneObject* calendarButton)
{
    if (calendarButton) {
        SceneObject* parent = nullptr;
        if (platform::Node* node = calendarButton->GetNode().Parent())
            parent = &node->Object();
        return AddHandOn(scene, "HandCalendarButton", calendarButton, Container(parent, canvas), {-0.1f, 0.2f});
    }
    SceneObject& hint = AddHint(scene, "HandCalendarButton", canvas, CalendarFallback, TopRight);
    AddTappingHand(scene, hint);
    return &hint;
}

// The claim hand lies in the calendar menu, on the first day: the calendar shows its hand only to a
// player who has never opened it, whose next claim is day one.
SceneObject* AddClaimHand(platform::Scene& scene, UIController& ui)
{
    DailyRewardModule* calendar = ui.dailyRewardModule;
    if (!calendar || calendar->RewardButtons.empty() || !calendar->RewardButtons[0])
        return nullptr;
    // Laid out in the first day's own rect, so that the tutorial can move it onto whichever day is open;
    // the fingertip is at the day's lower right, clear of its amount.
    SceneObject& day = calendar->RewardButtons[0]->Object();
    return AddHandOn(scene, "HandGetDailyButton", &day, day, {0.4f, 0.3f});
}

// The dice tab's two looks: its caption and a die for the unlocked one, a muted plate with a lock and a dim
// caption for the locked one, which covers the face made see-through.
void AddDiceButtonLooks(platform::Scene& scene, TutorialManager& tutorial)
{
    SceneObject* tab = platform::FindControl(scene, "DiceViewButton");
    if (!tab)
        return;
    tutorial.DiceButton = tab->GetComponent<platform::Button>();
    tutorial.DiceButtonImage = tab->GetComponent<platform::Image>();
    const glm::vec2 size = platform::RequireRectNode(*tab, "AddTutorial").Size;
    // A tap on the locked tab shakes it.
    AddShake(*tab);

    tutorial.DiceButtonElements[0] = platform::FindControl(scene, "DiceViewButtonCaption");
    tutorial.DiceButtonElements[1] = &AddPicture(scene, "DiceViewButtonIcon", *tab, {0.0f, 0.5f}, {size.y * 0.6f, 0},
        {size.y * 0.45f, size.y * 0.45f}, Picture::Of(Pictogram::Dice), White)
                                          .Object();

    platform::Image& plate
        = AddPanel(scene, "DiceViewButtonLocked", *tab, Centre, {0, 0}, size, Rgb(LockedTab), size.y * 0.3f);
    plate.RaycastTarget = false;
    AddLabel(scene, "DiceViewButtonLockedCaption", plate.Object(), Centre, {0, 0}, size, "DICE", size.y * 0.42f,
        Rgb(LockedTabText), Weight::Bold);
    tutorial.DiceButtonElements[2] = &plate.Object();
    tutorial.DiceButtonElements[3] = &AddPicture(scene, "DiceViewButtonLock", *tab, {0.0f, 0.5f}, {size.y * 0.6f, 0},
        {size.y * 0.45f, size.y * 0.45f}, Picture::Of(Pictogram::Lock), Rgb(LockedTabPadlock))
                                          .Object();
    // The scene starts unlocked; the tutorial locks the tab when the scene starts, if it must.
    plate.Object().SetActive(false);
    tutorial.DiceButtonElements[3]->SetActive(false);
}

} // namespace

TutorialManager& AddTutorial(platform::Scene& scene, SceneObject& canvas, UIController& ui)
{
    TutorialManager& tutorial = scene.CreateObject("TutorialManager").AddComponent<TutorialManager>();
    ui.tutorialManager = &tutorial;

    AddDiceButtonLooks(scene, tutorial);
    tutorial.LockedDiceTxt = AddLockedDiceAnswer(scene, tutorial);
    tutorial.HoldToBuildObject = AddHoldToBuild(scene, canvas);
    // The hands touch their buttons near the lower right rim, so the finger never hides the button's word.
    tutorial.HandToRoll = AddHandOn(scene, "HandToRoll", platform::FindControl(scene, "RollButton"),
        Container(platform::FindControl(scene, "DiceInfo"), canvas), {0.42f, 0.05f});
    // The reward's hand is laid out in the card, which stays in the middle of any window.
    SceneObject* spinCard = platform::FindControl(scene, "SpinPrizeMenuCard");
    tutorial.GetSpinPrizeHand = AddHandOn(scene, "GetSpinPrizeHand", platform::FindControl(scene, "SpinPrizeMenuClose"),
        Container(spinCard ? spinCard : ui.SpinPrizeMenu, canvas), {0.38f, 0.3f});
    tutorial.HandDiceButton = AddHandOn(scene, "HandDiceButton", platform::FindControl(scene, "DiceViewButton"),
        Container(platform::FindControl(scene, "LowPanel"), canvas), {0.35f, -0.2f});
    tutorial.GoToBuildOrDiceTxt = AddGoToBuildOrDice(scene, canvas, tutorial);
    tutorial.CallendarButton = platform::FindControl(scene, "CalendarButton");
    tutorial.HandCalendarButton = AddCalendarHand(scene, canvas, tutorial.CallendarButton);
    tutorial.HandGetDailyButton = AddClaimHand(scene, ui);
    tutorial.dailyRewardModule = ui.dailyRewardModule;

    // The blocker and the fade covers stay over the hints, as over every other control.
    for (SceneObject* top : {ui.UIBlocker, ui.BlackoutOff, ui.BlackoutOn})
        if (top)
            top->GetNode().SetParent(&canvas.GetNode(), platform::KeepWorldPose::No);
    return tutorial;
}

} // namespace scenes
