/*
 * Builds the button and the pop-up card that list what the dice pay, reading the rows from
 * prizes::Table so that the card follows the table the code is given. AddPrizeTable makes the
 * button on the info panel and the card under a backdrop on the canvas, then calls AddRow once per
 * prize. AddRow draws the faces chosen by PictureOf and the words from PaysText. The menu is built
 * once and hidden; after that the two buttons only switch its root object on and off.
 */
#include "scenes/PrizeTable.h"

#include <string>

#include <glm/vec4.hpp>

#include "game/dice/Prizes.h"
#include "game/state/Profile.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/BuildingPanel.h"
#include "scenes/DieModel.h"
#include "scenes/FacePictures.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// The picture a die shows for a prize's staging: its face, or on the switchable face its picture.
FacePictureKind PictureOf(const prizes::Staging& staging)
{
    // Every face but Attaka settles the picture by itself and returns. Attaka leaves the switch so
    // that the decoration decides below; with the other faces the decoration is not looked at.
    switch (staging.face) {
    case FaceKind::Gold:
        return FacePictureKind::Gold;
    case FaceKind::Bronya:
        return FacePictureKind::Bronya;
    case FaceKind::Izumrud:
        return FacePictureKind::Izumrud;
    case FaceKind::Almaz:
        return FacePictureKind::Almaz;
    case FaceKind::Sunduk:
        return FacePictureKind::Sunduk;
    case FaceKind::Attaka:
        break;
    }
    // A decoration that is neither the compass nor the book, including none, gives the attack
    // picture.
    return staging.decoration == prizes::Decoration::CompassPicture ? FacePictureKind::Compass
        : staging.decoration == prizes::Decoration::BookPicture     ? FacePictureKind::Book
                                                                    : FacePictureKind::Attack;
}

// What a prize pays, in words.
std::string PaysText(const prizes::Prize& prize)
{
    // The amount is put into words first, but the cases that return a fixed sentence drop it.
    std::string text = Profile::CostToString(prize.amount);
    switch (prize.award) {
    case prizes::Award::Nothing:
        return "Anything else: nothing";
    case prizes::Award::Coins:
        text += " coins";
        if (prize.alternative.dice > 0) {
            text += " (or ";
            text += std::to_string(prize.alternative.dice);
            text += " emeralds)";
        }
        return text;
    case prizes::Award::Jackpot:
        return text += " coins: jackpot!";
    case prizes::Award::TreasureHunt:
        return "A treasure hunt";
    case prizes::Award::Attack:
        return "An attack";
    case prizes::Award::Sheeld:
        return "A shield";
    case prizes::Award::Compasses:
        // The conditional is worked out before the append, so an amount of 1 adds " compass" and 3
        // adds " compasses".
        return text += prize.amount == 1 ? " compass" : " compasses";
    case prizes::Award::Books:
        return text += prize.amount == 1 ? " book" : " books";
    }
    return text;
}

// The sixteen rows at the readable size fill the card; it sits low, so that its title clears the top bar and the
// gear under it in a 9:16 window.
const glm::vec2 CardSize{960.0f, 1550.0f};
constexpr float CardY = 150.0f;
// Rows start 232 below the card's top and step by 72, so sixteen end at 232 + 16 * 72 = 1384. That
// leaves 166 of the card's 1550 for the Close button, which needs 120 and its margin of 24. A
// seventeenth row would leave only 94.
constexpr float FirstRow = 232.0f;
constexpr float RowHeight = 72.0f;
constexpr float Tile = 64.0f;
// Three tiles end at 60 + 2 * 72 + 64 = 268, clear of the words at 300; a fourth would reach 340
// and run into them.
constexpr float PaysX = 300.0f;

void AddRow(platform::Scene& scene, platform::SceneObject& card, int index)
{
    // The index is not checked here, so the caller must keep it below the table's size.
    const prizes::Prize& prize = prizes::Table[static_cast<size_t>(index)];
    const std::string name = "PrizeTableRow" + std::to_string(index);
    const float y = FirstRow + RowHeight * static_cast<float>(index);
    // Every other row on a faint band, so the eye keeps to its line.
    if (index % 2 == 0)
        AddPanel(scene, name, card, TopLeft, {40, y}, {CardSize.x - 80, RowHeight}, Rgb(SpinPurple, 0.08f), 24)
            .RaycastTarget = false;
    // The faces that must come up; the other dice show anything.
    for (int f = 0; f < prize.staging.dice; ++f) {
        // Tiles advance by 72, their width and a gap of 8, and sit (72 - 64) / 2 = 4 below the
        // row's top, which centres them in it.
        const glm::vec2 at{60.0f + static_cast<float>(f) * (Tile + 8.0f), y + (RowHeight - Tile) * 0.5f};
        AddPicture(scene, name + "Face" + std::to_string(f), card, TopLeft, at, {Tile, Tile},
            FacePicture(PictureOf(prize.staging), DieCream), White);
    }
    // The width of 960 - 40 - 300 = 620 ends the words at 920, level with the right edge of the
    // band.
    platform::Label& pays
        = AddLabel(scene, name + "Pays", card, TopLeft, {PaysX, y}, {CardSize.x - 40 - PaysX, RowHeight},
            PaysText(prize), ReadableFontSize, Ink, index > 0 ? Weight::Bold : Weight::Regular);
    pays.Horizontal = platform::HorizontalAlignment::Left;
}

} // namespace

void AddPrizeTable(platform::Scene& scene, platform::SceneObject& canvas, platform::SceneObject& info)
{
    // The round info button at the panel's left end, level with the spin bar.
    const glm::vec2 size{104, 104};
    platform::Image& face = AddPanel(scene, "PrizeTableButton", info, TopLeft, {40, 6}, size, White);
    // A radius of half the width, 52 of 104, turns the square face into a circle.
    face.Picture = ButtonFace(glm::ivec2(size), size.x * 0.5f, InfoBlue, FaceLook::Raised);
    auto& open = face.Object().AddComponent<platform::Button>();
    open.TargetImage = &face;
    AddLabel(scene, "PrizeTableButtonCaption", face.Object(), Centre, {0, -6}, size, "i", 64, White, Weight::Bold);

    // The card takes every tap while it shows.
    platform::Image& backdrop = AddPanel(scene, "PrizeTableMenu", canvas, Centre, {0, 0}, {0, 0}, Rgb(Night, 0.6f));
    // The backdrop is made with a size of zero, so it covers the canvas only through this stretch.
    backdrop.Object().GetComponent<platform::RectNode>()->Stretch();
    platform::SceneObject& menu = backdrop.Object();
    platform::Image& card = AddPanel(scene, "PrizeTableMenuCard", menu, Centre, {0, CardY}, CardSize, Cream, 64);
    AddPanel(scene, "PrizeTableMenuRibbon", card.Object(), {0.5f, 0.0f}, {0, 0}, {CardSize.x, 150}, Rgb(InfoBlue), 64);
    AddLabel(scene, "PrizeTableMenuTitle", card.Object(), {0.5f, 0.0f}, {0, 0}, {880, 150}, "What the dice pay", 66,
        Cream, Weight::Bold);
    AddLabel(scene, "PrizeTableMenuLine", card.Object(), {0.5f, 0.0f}, {0, 160}, {880, 64},
        "Each roll wins one of these:", ReadableFontSize, Ink);
    for (int i = 0; i < static_cast<int>(prizes::Table.size()); ++i)
        AddRow(scene, card.Object(), i);
    platform::Button& close = AddButton(
        scene, "PrizeTableMenuClose", card.Object(), {0.5f, 1.0f}, {0, -24}, {440, 120}, "Close", Rgb(InfoBlue));

    // The animator sits on the card and not on the menu's root, so the card swells from 0.7 to
    // 1.04 and settles at 1 while the backdrop keeps its size.
    auto& animator = card.Object().AddComponent<platform::Animator>();
    platform::AnimationClip pop;
    pop.ScaleTrack("", {{0.0, glm::vec3(0.7f)}, {0.14, glm::vec3(1.04f)}, {0.24, glm::vec3(1.0f)}});
    animator.AddState("Pop", std::move(pop));
    animator.DefaultState = "Pop";
    // The root is hidden only after the whole card hangs under it, so one switch hides or shows
    // everything.
    menu.SetActive(false);

    // `menu` is itself a reference, so both handlers hold on to the scene object and not to a
    // local of this function; that object must live as long as the buttons can be tapped.
    open.OnClick = [&menu] { menu.SetActive(true); };
    close.OnClick = [&menu] { menu.SetActive(false); };
}

} // namespace scenes
