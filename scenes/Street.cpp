#include "scenes/Street.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/building/BuildingMode.h"
#include "game/building/StreetBuilder.h"
#include "game/building/StreetController.h"
#include "game/flow/GameController.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/GlContext.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/House.h"
#include "scenes/HousePictures.h"
#include "scenes/Hud.h"
#include "scenes/MergedMesh.h"
#include "scenes/NextHousePicture.h"
#include "scenes/Palette.h"
#include "scenes/ParticlePresets.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

namespace {

// Draws the group pictures the building panel shows, before the frame shows them: only the few on the
// panel are ever drawn, not every group of the street at the start. It runs just before the drawing, so
// that a slot filled by a sequence in this frame (the ride reaching the next plot) is drawn in time.
class GroupPictureDrawer : public platform::Component {
public:
    GameController* gameController = nullptr;

    void BeforeDraw() override
    {
        if (!gameController->buildingMode)
            return;
        m_shown.clear();
        for (const platform::Image* slot : gameController->buildingMode->BuldingGroupImages)
            if (slot)
                m_shown.push_back(slot->Picture);
        DrawShownGroupPictures(GetEngine(), m_shown);
    }

private:
    std::vector<platform::Picture> m_shown;
};

// The plots stand side by side along x, their fronts (and the road) toward -z. They lie far enough apart
// that the building camera, circling a house 21 units out, never passes behind the house next door.
constexpr float PlotSpacing = 28.0f;
constexpr float RoadZ = -10.6f;
// The land and the road reach this far past the kept plots at both ends, so that their ends lie beyond what
// the camera at either end plot sees. A multiple of the land's tree rows (6) and the road's dashes (3), so
// that, laid again from a step of it, every tree and dash stands where it stood.
constexpr float GroundStep = 3.0f * PlotSpacing;

// The plot where a house will stand: a bed of packed earth with a low fence and a path to the front, all
// in one mesh, since a street has several plots and none of them ever changes.
// Every plot shows the same mesh, made once a process.
std::shared_ptr<const platform::Mesh> PlotMesh()
{
    static const std::shared_ptr<const platform::Mesh> made = [] {
        using platform::MeshFactory::Box;
        using platform::MeshFactory::RoundedBox;
        platform::Mesh plot;
        AppendMesh(plot, RoundedBox({10, 0.3f, 10}, 0.12f), {0, 0.15f, 0}, Rgb(palette::street::PlotEarth));
        // Small edges look as round in two steps as in three from wherever the camera comes, and the fence's
        // posts are most of the plot's triangles.
        const platform::Mesh post = RoundedBox({0.22f, 0.8f, 0.22f}, 0.05f, 2);
        const platform::Mesh rail = Box({1.0f, 0.1f, 0.06f});
        for (int side = 0; side < 4; ++side) {
            for (int i = 0; i <= 10; ++i) {
                const float along = -5.0f + static_cast<float>(i);
                if (side == 0 && std::abs(along) < 1.5f)
                    continue; // the gap for the path
                const glm::vec3 at = side == 0 ? glm::vec3(along, 0.4f, -5.3f)
                    : side == 1                ? glm::vec3(along, 0.4f, 5.3f)
                    : side == 2                ? glm::vec3(-5.3f, 0.4f, along)
                                               : glm::vec3(5.3f, 0.4f, along);
                AppendMesh(plot, post, at, Rgb(palette::street::Fence));
                if (i < 10 && !(side == 0 && std::abs(along + 0.5f) < 1.5f)) {
                    const glm::vec3 step = side < 2 ? glm::vec3(0.5f, 0.15f, 0) : glm::vec3(0, 0.15f, 0.5f);
                    AppendMesh(plot, rail, at + step, Rgb(palette::street::Fence), {0, side < 2 ? 0.0f : 90.0f, 0});
                }
            }
        }
        const platform::Mesh stone = RoundedBox({1.1f, 0.12f, 0.7f}, 0.05f, 2);
        for (int i = 0; i < 5; ++i)
            AppendMesh(plot, stone, {(i % 2 == 0 ? 0.15f : -0.15f), 0.06f, -5.8f - static_cast<float>(i) * 0.9f},
                Rgb(palette::street::PathStone));
        return Share(std::move(plot));
    }();
    return made;
}

platform::SceneObject& AddPlot(platform::Scene& scene, glm::vec3 centre)
{
    return AddMesh(scene, "Plot", nullptr, PlotMesh(), glm::vec4(1.0f), centre).Object();
}

// The road in front of the plots from x `from` to x `to`, with a dashed middle line, under `parent`.
void AddRoad(platform::Scene& scene, platform::SceneObject& parent, float from, float to)
{
    using platform::MeshFactory::Box;
    platform::SceneObject& road = scene.CreateObject("Road", &parent);
    AddMesh(scene, "Asphalt", &road, Share(Box({to - from, 0.04f, 2.6f})), Rgb(palette::street::Asphalt),
        {(from + to) / 2, 0.02f, RoadZ});
    auto dash = Share(Box({1.2f, 0.05f, 0.14f}));
    for (float x = from; x < to; x += 3.0f)
        AddMesh(scene, "Dash", &road, dash, Rgb(palette::street::Fence), {x, 0.03f, RoadZ});
}

// Makes the kept stretch of the street for its controller: plots with their houses, and the road and the
// land under them, laid again as the stretch moves on.
class StreetPlots : public platform::Component, public StreetBuilder {
public:
    GameController* gameController = nullptr;
    glm::vec4 LandColour{1.0f};

    StreetPlot BuildPlot(const StreetHouse& house, const StreetHouse& next, glm::vec3 centre) override
    {
        platform::Scene& scene = GetScene();
        platform::SceneObject& ground = AddPlot(scene, centre);
        // The panel looks three groups ahead; at the end of a house it sees the first groups of the next.
        std::vector<platform::Picture> table = GroupPictures(house.House);
        const std::vector<platform::Picture> ahead = GroupPictures(next.House);
        table.insert(table.end(), ahead.begin(), ahead.end());
        const BuiltHouse built = AddHouse(scene, "House", house.House, centre, table);
        built.house->SetActive(false);
        StreetPlot plot;
        plot.Name = house.Name;
        plot.House = &built.house->GetNode();
        plot.houseController = built.controller;
        plot.FinishedHouse = built.finished;
        plot.Centre = centre;
        plot.Ground = &ground;
        plot.WholeHouseHeight = WholeHouseHeight(house.House);
        m_kept.push_back({&ground, {house.House, next.House}});
        return plot;
    }

    StreetPlot BuildFinishedPlot(const StreetHouse& house, glm::vec3 centre) override
    {
        platform::Scene& scene = GetScene();
        platform::SceneObject& ground = AddPlot(scene, centre);
        StreetPlot plot;
        plot.Name = house.Name;
        plot.FinishedHouse = &AddFinishedHouse(scene, "House", house.House, centre);
        plot.FinishedHouse->SetActive(true);
        plot.Centre = centre;
        plot.Ground = &ground;
        plot.WholeHouseHeight = WholeHouseHeight(house.House);
        m_kept.push_back({&ground, {house.House}});
        return plot;
    }

    void LetGo(const StreetPlot& plot) override
    {
        platform::Scene& scene = GetScene();
        if (plot.House)
            scene.Destroy(plot.House->Object());
        scene.Destroy(*plot.FinishedHouse);
        scene.Destroy(*plot.Ground);
        std::erase_if(m_kept, [&plot](const Kept& kept) { return kept.ground == plot.Ground; });
    }

    void LayGround(float firstX, float lastX) override
    {
        platform::Scene& scene = GetScene();
        if (m_road) {
            scene.Destroy(*m_road);
            scene.Destroy(*m_land);
        }
        const float start = std::floor(firstX / GroundStep) * GroundStep;
        const float end = std::ceil(lastX / GroundStep) * GroundStep;
        m_road = &scene.CreateObject("StreetRoad");
        AddRoad(scene, *m_road, start - GroundStep, end + GroundStep);
        // The trees stand beyond the building camera's circle round every plot, so none ever comes between it
        // and a house.
        m_land = &AddLandscape(scene, LandColour, 22.0f, end - start);
        m_land->GetNode().SetLocalPosition({start, 0.0f, 0.0f});
        // The pictures and meshes of houses no longer near are let go.
        std::vector<HouseData> near;
        for (const Kept& kept : m_kept)
            near.insert(near.end(), kept.houses.begin(), kept.houses.end());
        LetGoGroupPicturesBut(near);
        LetGoHouseMeshesBut(near);
    }

private:
    struct Kept {
        const platform::SceneObject* ground; // the plot's, which names it
        std::vector<HouseData> houses;       // its house and the next, whose pictures its panel shows
    };
    platform::SceneObject* m_road = nullptr;
    platform::SceneObject* m_land = nullptr;
    std::vector<Kept> m_kept;
};

} // namespace

void AddHouseCompleteMenu(platform::Scene& scene, SceneCore& core, StreetController& street)
{
    using namespace palette;
    Menu menu = AddMenu(scene, *core.canvas, "HouseCompleteMenu", "House complete!", platform::Pictogram::Home,
        Rgb(ActionOrange), "", "Hooray!", Rgb(CollectGreen));
    menu.line->Bold = true;
    // The street has no end: the card always leads on to the next house, and has nothing else to close.
    menu.close->Object().SetActive(false);
    platform::Button& next = AddButton(
        scene, "NextHouseButton", *menu.card, {0.5f, 1.0f}, {0, -40}, {440, 130}, "Next house", Rgb(CollectGreen));
    next.OnClick = [&street] { street.NextHouse(); };
    // The next house, drawn whole, stands where the pictogram was, and larger.
    menu.picture->Object().GetComponent<platform::RectNode>()->Size = {300, 300};
    AddNextHousePicture(street, *menu.picture);
    // The card grows to hold the house's reward under the next house's name: the coins and the spins,
    // each on a pill of its colour, counting up as the card opens.
    menu.card->GetComponent<platform::RectNode>()->Size = {820, 1000};
    const auto addReward = [&](const char* name, float x, platform::Pictogram icon, glm::vec4 tint, glm::vec4 iconInk,
                               glm::vec4 ink) {
        platform::Image& pill = AddPanel(scene, name, *menu.card, Centre, {x, 250}, {360, 110}, tint, 55);
        pill.RaycastTarget = false;
        AddPicture(scene, std::string(name) + "Icon", pill.Object(), {0.0f, 0.5f}, {20, 0}, {80, 80},
            platform::Picture::Of(icon), iconInk);
        return &AddLabel(scene, std::string(name) + "Txt", pill.Object(), Centre, {40, 0}, {260, 100}, "", 56, ink,
            Weight::Bold);
    };
    street.HouseRewardCoinsTxt
        = addReward("HouseRewardCoins", -190, platform::Pictogram::Coin, Rgb(CoinGold, 0.3f), Rgb(CoinAmber), Ink);
    street.HouseRewardSpinsTxt
        = addReward(
        "HouseRewardSpins", 190, platform::Pictogram::Dice, Rgb(SpinPurple, 0.22f), Rgb(SpinPurple), Rgb(SpinDeepPurple));
    street.HouseCompleteMenu = menu.root;
    street.HouseCompleteTitle = menu.title;
    street.HouseCompleteLine = menu.line;
    street.NextHouseButton = &next.Object();
}

StreetController& AddStreet(platform::Scene& scene, SceneCore& core, const StreetData& street, glm::vec4 landColour)
{
    GameController& game = *core.gameController;
    platform::SceneObject& root = scene.CreateObject("Street");
    StreetController& controller = root.AddComponent<StreetController>();
    controller.gameController = &game;
    controller.feedback = core.uIController;
    controller.street = &street;
    controller.PlotSpacing = PlotSpacing;
    StreetPlots& plots = root.AddComponent<StreetPlots>();
    plots.LandColour = landColour;
    controller.builder = &plots;
    game.streetController = &controller;
    if (platform::HasCurrentGlContext())
        root.AddComponent<GroupPictureDrawer>().gameController = &game;
    // The plots themselves are built at the start, round the house the saved progress is on.
    AddSpawnTemplates(game);

    // Confetti in the colours of a party, thrown up high over the house and drifting down onto it.
    for (size_t i = 0; i < std::size(palette::street::Confetti); ++i) {
        platform::ParticleSettings confetti = Preset(ParticlePreset::Confetti, static_cast<std::uint32_t>(101 + i));
        confetti.StartColour = Rgb(palette::street::Confetti[i]);
        confetti.EndColour = glm::vec4(glm::vec3(confetti.StartColour), 0.0f);
        platform::SceneObject& burst = scene.CreateObject("Confetti", &root);
        controller.Confetti.push_back(&burst.AddComponent<platform::ParticleEffect>(confetti));
    }
    return controller;
}

} // namespace scenes
