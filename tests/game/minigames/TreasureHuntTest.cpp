/*
 * Plays the treasure hunt in scene 2 from the walk-in to the payment and the return to scene 1,
 * then checks the reward table, a pick with no walk, and the arithmetic of a single step. Fixed
 * steps check the timed phases, while StepUntil waits for those whose length depends on the walk
 * or the dig. A hunt needs its calls in order: a first frame, the 4.5 second walk-in, then a tap
 * on one of the aims.
 */
#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/PlayerCharacterController.h"
#include "game/minigames/SunkukPoint.h"
#include "game/minigames/UITreasureHuntMode.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// Frames until `done` holds; false when it still fails after `seconds` of play.
bool StepUntil(HeadlessGame& game, const std::function<bool()>& done, double seconds)
{
    // The condition is tested before each frame, so one that already holds costs no frame. A limit
    // of 5.0 seconds allows about 300 frames.
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
        if (done())
            return true;
        game.Frame();
    }
    // The last frame may have met the condition, so it is tested once more.
    return done();
}

// A running scene 2 with shortcuts to its objects. The game must stay the first member, because
// the references below are initialised from it in declaration order. They belong to scene 2, so
// look objects up again once scene 1 is active.
struct Hunt {
    HeadlessGame game{2};
    CharacterControllerTH& digger = game.Get<CharacterControllerTH>("Digger");
    UIController& ui = game.Get<UIController>("Canvas");

    // The index matches the number in the aim's name: Aim1 picks Point(1). It is not checked, so
    // it must be a valid position in the list.
    SunkukPoint& Point(int i) { return *digger.diggingPoints()[static_cast<std::size_t>(i)]; }
    glm::vec3 DiggerAt() { return digger.PlayerCharacterTransform->Position(); }
    // The first aim stands for the whole choice.
    bool ChoiceShown() { return game.Object("Aim0").ActiveInHierarchy(); }
};

TEST(TreasureHuntTest, HuntWalksInDigsThePickedMoundPaysAndGoesBackToTheMainScene)
{
    Hunt hunt;
    const std::int32_t reward = hunt.game.Assets().economy.thesusreHuntRewards()[0];
    const std::int32_t before = Profile::money();
    hunt.game.Frame();

    // The walk-in: no choice for 4.5 s, and the digger arrives at its place by then.
    const glm::vec3 start = hunt.DiggerAt();
    // The steps of 4.4 and 0.2 seconds lie on either side of the 4.5 second mark, so a difference
    // of a frame does not matter.
    hunt.game.Step(4.4);
    EXPECT_FALSE(hunt.ChoiceShown());
    EXPECT_GT(glm::distance(hunt.DiggerAt(), start), 1.0f);
    EXPECT_LE(glm::distance(hunt.DiggerAt(), hunt.digger.PosFinal->Position()), 0.1f);
    EXPECT_FALSE(hunt.digger.playerIsMove());
    hunt.game.Step(0.2);
    ASSERT_TRUE(hunt.ChoiceShown());

    hunt.game.Tap("Aim1");
    EXPECT_EQ(hunt.ui.AimIndex, 1);
    EXPECT_TRUE(hunt.digger.playerIsMove());
    // Only the chosen mark changes, to a tick, before the marks go.
    EXPECT_EQ(hunt.game.Get<platform::Image>("Aim1Icon").Picture.Glyph, platform::Pictogram::Tick);
    EXPECT_EQ(hunt.game.Get<platform::Image>("Aim0Icon").Picture.Glyph, platform::Pictogram::Chest);
    EXPECT_EQ(hunt.game.Get<platform::Image>("Aim2Icon").Picture.Glyph, platform::Pictogram::Chest);
    // The extra 0.05 seconds is about three frames of margin.
    hunt.game.Step(UITreasureHuntMode::PickedSeconds + 0.05);
    EXPECT_FALSE(hunt.ChoiceShown());

    // The walk ends within reach of the chosen mound and the dig starts there, and only there.
    ASSERT_TRUE(StepUntil(
        hunt.game, [&] { return hunt.Point(1).isDigging(); }, 5.0));
    // The digger stops near the mound, not on it, so the test allows a distance of up to 1.0.
    EXPECT_LE(glm::distance(hunt.DiggerAt(), hunt.Point(1).GetNode().Position()), 1.0f);
    EXPECT_FALSE(hunt.Point(0).isDigging());
    EXPECT_FALSE(hunt.Point(2).isDigging());

    ASSERT_TRUE(StepUntil(
        hunt.game, [&] { return !hunt.Point(1).isDigging(); }, 3.0));
    // The dug mound loses its ground mesh, while mound 0 keeps its own and stays in its first
    // digging state.
    EXPECT_FALSE(hunt.Point(1).MainGroundMesh->ActiveSelf());
    EXPECT_EQ(hunt.Point(1).SundukAnim->CurrentState(), "SundukAnim");
    EXPECT_TRUE(hunt.Point(0).MainGroundMesh->ActiveSelf());
    EXPECT_TRUE(hunt.Point(0).DiggingObjectState[0]->ActiveSelf());

    // Two seconds on the chest, then the prize is shown a second before it is paid.
    hunt.game.Step(1.9);
    EXPECT_FALSE(hunt.game.Object("PrizeMenu").ActiveInHierarchy());
    // Together with the 1.9 seconds before it, this step passes the two-second mark by about 0.1.
    hunt.game.Step(0.2);
    EXPECT_TRUE(hunt.game.Object("PrizeMenu").ActiveInHierarchy());
    EXPECT_EQ(hunt.game.Get<platform::Label>("PrizeValueCollectTxt").Text, Profile::CostToString(reward));
    EXPECT_EQ(Profile::money(), before);

    // The counter starts from the old balance in the frame the coins arrive, and counts up to the new one.
    ASSERT_TRUE(StepUntil(
        hunt.game, [&] { return Profile::money() != before; }, 1.2));
    EXPECT_EQ(Profile::money(), before + reward);
    EXPECT_EQ(hunt.ui.MoneyTxt->Text, Profile::CostToString(before));
    EXPECT_EQ(Profile::thLevel(), 1);
    // Half a second is enough for the counter to leave the old balance, yet too short for the
    // return to scene 1.
    hunt.game.Step(0.5);
    EXPECT_NE(hunt.ui.MoneyTxt->Text, Profile::CostToString(before));
    EXPECT_EQ(hunt.game.Engine().ActiveSceneIndex(), 2);

    hunt.game.Step(2.0);
    EXPECT_EQ(hunt.game.Engine().ActiveSceneIndex(), 1);
    // The Canvas is fetched again because hunt.ui refers to the one from scene 2.
    EXPECT_EQ(hunt.game.Get<UIController>("Canvas").MoneyTxt->Text, Profile::CostToString(before + reward));
}

TEST(TreasureHuntTest, RewardComesFromTheTableByLevelAndAnyEntryPastItsEnd)
{
    const std::vector<std::int32_t>& table = testing_support::ShippedAssets().economy.thesusreHuntRewards();
    const auto size = static_cast<std::int32_t>(table.size());
    // With a table of four entries these would be levels 0, 1, 4 and 11: the first two must pay
    // entries 0 and 1, the others may pay any entry. The level goes up by one in each case.
    const std::int32_t levels[] = {0, 1, size, size + 7};
    for (const std::int32_t level : levels) {
        Hunt hunt;
        Profile::SetTHLevel(level);
        const std::int32_t before = Profile::money();
        hunt.game.Frame();
        hunt.game.Step(4.6);
        hunt.game.Tap("Aim0");
        // Twelve seconds cover the walk, the dig, the chest, the prize menu and the return without
        // waiting for any of them. The scene index checked below shows that they all fitted in.
        hunt.game.Step(12.0);
        const std::int32_t paid = Profile::money() - before;
        if (level < size)
            EXPECT_EQ(paid, table[static_cast<std::size_t>(level)]) << "level " << level;
        else
            EXPECT_NE(std::find(table.begin(), table.end(), paid), table.end())
                << "level " << level << " paid " << paid;
        EXPECT_EQ(Profile::thLevel(), level + 1);
        EXPECT_EQ(hunt.game.Engine().ActiveSceneIndex(), 1);
    }
}

TEST(TreasureHuntTest, PickingTheMoundTheDiggerStandsByDigsAtOnceWithoutMoving)
{
    Hunt hunt;
    hunt.game.Frame();
    hunt.game.Step(4.6);
    // An offset of 0.6 is inside the reach of 1.0 that the full hunt allows, so no walk is needed.
    const glm::vec3 beside = hunt.Point(2).GetNode().Position() + glm::vec3(0.0f, 0.0f, 0.6f);
    hunt.digger.PlayerCharacterTransform->SetPosition(beside);

    hunt.game.Tap("Aim2");
    hunt.game.Frame();
    hunt.game.Frame();
    EXPECT_FALSE(hunt.digger.playerIsMove());
    EXPECT_TRUE(hunt.Point(2).isDigging());
    // Exact equality is meant here: even one small step towards the mound would fail.
    EXPECT_EQ(hunt.DiggerAt(), beside);
    EXPECT_TRUE(hunt.digger.playerCharacterController->CharacterAnimator->GetBool("Digger"));
}

TEST(TreasureHuntTest, AStepMovesAtMostTheSpeedAndLandsExactlyWhenWithinIt)
{
    struct Case {
        glm::vec3 from, to;
        float speed;
        glm::vec3 expected;
    };
    // The speed is the distance covered by one call. The first target is 5 away, so a speed of 1
    // goes a fifth of the way, to (0.6, 0, 0.8). The third case starts on its target, where
    // dividing by the distance would give NaN.
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 4}, 1.0f, {0.6f, 0, 0.8f}},
        {{0, 0, 0}, {0.3f, 0, 0.4f}, 0.5f, {0.3f, 0, 0.4f}}, // exactly the speed away
        {{1, 2, 3}, {1, 2, 3}, 0.5f, {1, 2, 3}},
        {{0, 0, 0}, {0, 0.1f, 0}, 0.5f, {0, 0.1f, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = MoveTowards(c.from, c.to, c.speed);
        // A step that reaches its target must return exactly that target, while a partial step may
        // be off by rounding.
        if (c.expected == c.to)
            EXPECT_EQ(got, c.to) << c.to.x << "," << c.to.y << "," << c.to.z;
        else
            EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-6f) << c.to.x << "," << c.to.y << "," << c.to.z;
    }
}

} // namespace
