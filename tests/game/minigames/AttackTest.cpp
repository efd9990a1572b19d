#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/flow/GameController.h"
#include "game/minigames/HouseExplosionController.h"
#include "game/minigames/TntSwitcher.h"
#include "game/minigames/UITreasureHuntMode.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

// "Destroyed: " and a whole share from 15 to 29, then "%", nothing else.
bool ReadsDestroyedShare(const std::string& text)
{
    const std::string head = "Destroyed: ";
    if (text.size() != head.size() + 3 || text.compare(0, head.size(), head) != 0 || text.back() != '%')
        return false;
    const std::string digits = text.substr(head.size(), 2);
    if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1])))
        return false;
    const int share = std::stoi(digits);
    return share >= 15 && share < 30;
}

using testing_support::HeadlessGame;

// The attack scene after its start-up, with the player's coins and attack level set.
struct AttackGame {
    explicit AttackGame(std::int32_t attackLevel, std::int32_t money = 1000)
    {
        game.Frame();
        Profile::SetMoney(money);
        Profile::SetAttackLevel(attackLevel);
    }

    GameController& controller() { return game.Get<GameController>("GameController"); }
    UIController& ui() { return game.Get<UIController>("Canvas"); }
    const std::vector<std::int32_t>& rewards() { return game.Assets().economy.attackHuntRewards(); }

    // Chooses `aim` once the choice shows and plays on until the coins are paid; returns the amount paid.
    std::int32_t PlayUntilPaid(const char* aim)
    {
        game.Step(0.6);
        game.Tap(aim);
        const std::int32_t before = Profile::money();
        for (int frame = 0; frame < 60 * 10 && Profile::money() == before; ++frame)
            game.Frame();
        return Profile::money() - before;
    }

    HeadlessGame game{3};
};

TEST(AttackTest, ChosenPartIsBlownUpAndPaidBeforeTheMainSceneReturns)
{
    AttackGame attack(0, 1000);
    GameController& controller = attack.controller();
    platform::SceneObject& charge = controller.TntAnimator->Object();
    TntSwitcher& switcher = *controller.tntSwitcher;
    platform::SceneObject& aims = attack.game.Object("Priceli");

    // Opening: nothing to choose yet and no charge in play.
    attack.game.Step(0.4);
    EXPECT_FALSE(aims.ActiveInHierarchy());
    EXPECT_FALSE(charge.ActiveInHierarchy());
    EXPECT_FALSE(controller.lineRenderer->IsShown());

    // The choice waits as long as the player likes.
    attack.game.Step(3.0);
    ASSERT_TRUE(aims.ActiveInHierarchy());
    EXPECT_EQ(attack.ui().AimIndex, -1);
    attack.game.Tap("Aim2");
    EXPECT_EQ(attack.ui().AimIndex, 2);
    // Only the chosen mark changes, to a tick; the marks go a moment later.
    EXPECT_EQ(attack.game.Get<platform::Image>("Aim2Icon").Picture.Glyph, platform::Pictogram::Tick);
    EXPECT_NE(attack.game.Get<platform::Image>("Aim1Icon").Picture.Glyph, platform::Pictogram::Tick);
    EXPECT_FALSE(attack.game.Object("ChooseTxt").ActiveInHierarchy());
    EXPECT_TRUE(charge.ActiveInHierarchy());
    EXPECT_TRUE(controller.lineRenderer->IsShown());

    attack.game.Step(0.55);
    EXPECT_EQ(controller.characterAnimator->CurrentState(), "AttackAnim");
    attack.game.Step(0.25);
    EXPECT_EQ(controller.TntAnimator->CurrentState(), "Attack3");
    static_assert(UITreasureHuntMode::PickedSeconds < 0.8);
    EXPECT_FALSE(aims.ActiveInHierarchy());

    // In flight the charge blinks, one look at a time, and the wire stays on it.
    std::set<const platform::SceneObject*> looksSeen;
    const platform::Node& fuse = platform::FindByPath(charge, "Type1/Fuse")->GetNode();
    for (int frame = 0; frame < 90; ++frame) {
        attack.game.Frame();
        ASSERT_NE(switcher.Type1->ActiveSelf(), switcher.Type2->ActiveSelf());
        looksSeen.insert(switcher.Type1->ActiveSelf() ? switcher.Type1 : switcher.Type2);
        const glm::vec3 end = controller.lineRenderer->Position(1);
        EXPECT_LT(glm::length(end - fuse.Position()), 0.3f) << "frame " << frame;
    }
    EXPECT_EQ(looksSeen.size(), 2u);

    // The blast: both looks gone, the roof gone, the wire hidden, the rest of the house standing.
    attack.game.Step(0.6);
    EXPECT_FALSE(switcher.Type1->ActiveSelf());
    EXPECT_FALSE(switcher.Type2->ActiveSelf());
    EXPECT_TRUE(switcher.Explosion_PS->IsAlive());
    EXPECT_FALSE(controller.lineRenderer->IsShown());
    const auto& parts = controller.houseExplosionController->Parts;
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->ActiveSelf(), i != 2) << "part " << i;

    // The prize menu shows the reward and the share destroyed, and the coins follow a second later.
    attack.game.Step(1.5);
    EXPECT_TRUE(attack.game.Object("PrizeMenu").ActiveInHierarchy());
    EXPECT_TRUE(ReadsDestroyedShare(attack.ui().DestroyedTxt->Text)) << attack.ui().DestroyedTxt->Text;
    const std::int32_t reward = attack.rewards().front();
    EXPECT_EQ(attack.game.Get<platform::Label>("PrizeValueCollectTxt").Text, Profile::CostToString(reward));
    EXPECT_EQ(Profile::money(), 1000);

    while (Profile::money() == 1000)
        attack.game.Frame();
    EXPECT_EQ(Profile::money(), 1000 + reward);
    EXPECT_EQ(attack.ui().MoneyTxt->Text, Profile::CostToString(1000));
    EXPECT_EQ(Profile::attackLevel(), 1);

    attack.game.Step(2.0);
    EXPECT_EQ(attack.game.Engine().ActiveSceneIndex(), 1);
    EXPECT_EQ(Profile::money(), 1000 + reward);
}

TEST(AttackTest, RewardFollowsTheAttackLevelAndAnyEntryPaysPastTheTable)
{
    // Levels past the table still pay and still count; the percentage shown never changes the pay.
    struct Case {
        std::int32_t levelPastTable; // -1: the first entry
        const char* aim;
    };
    for (const Case c : {Case{-1, "Aim0"}, Case{0, "Aim4"}, Case{7, "Aim1"}}) {
        const auto& rewards = testing_support::ShippedAssets().economy.attackHuntRewards();
        ASSERT_FALSE(rewards.empty());
        const std::int32_t level
            = c.levelPastTable < 0 ? 0 : static_cast<std::int32_t>(rewards.size()) + c.levelPastTable;

        AttackGame attack(level);
        const std::int32_t paid = attack.PlayUntilPaid(c.aim);
        if (c.levelPastTable < 0)
            EXPECT_EQ(paid, rewards.front());
        else
            EXPECT_NE(std::find(rewards.begin(), rewards.end(), paid), rewards.end()) << "paid " << paid;
        EXPECT_EQ(Profile::attackLevel(), level + 1) << "level " << level;
    }
}

} // namespace
