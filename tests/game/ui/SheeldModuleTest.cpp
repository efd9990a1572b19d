/*
 * Checks that the row of shield icons follows the count held in Profile. That count is static
 * state which outlives a test, so the fixture resets it before building a display with three
 * icons. The module's methods take no count, so each test sets the profile first and then calls
 * the module, reading the icons back as a list of flags in display order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/Profile.h"
#include "game/ui/SheeldModule.h"
#include "platform/core/CoreFixture.h"

namespace {

/// A shield display with its three icons.
class SheeldModuleTest : public core_test::CoreFixture {
protected:
    // The recipe must be assigned before Boot, since module gets its value only when the recipe
    // runs.
    void SetUp() override
    {
        Profile::ResetToDefaults();
        build = [this](platform::Scene& s) {
            platform::SceneObject& display = s.CreateObject("Shields");
            module = &display.AddComponent<SheeldModule>();
            for (int i = 0; i < 3; ++i)
                module->Sheelds.push_back(&s.CreateObject("Shield" + std::to_string(i), &display));
        };
        Boot();
    }

    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (platform::SceneObject* icon : module->Sheelds)
            shown.push_back(icon->ActiveSelf());
        return shown;
    }

    SheeldModule* module = nullptr;
};

TEST_F(SheeldModuleTest, TheDisplayShowsTheShieldsHeldAndBringsMoreThanThreeBackToThree)
{
    // after is the count left in the profile once the display is refreshed: 5 is written back as
    // 3, while -1 lights nothing and stays -1.
    struct Case {
        std::int32_t held;
        std::vector<bool> shown;
        std::int32_t after;
    };
    const Case cases[] = {
        {0, {false, false, false}, 0},
        {2, {true, true, false}, 2},
        {5, {true, true, true}, 3},
        {-1, {false, false, false}, -1},
    };
    for (const Case& c : cases) {
        // Start from every icon lit, so that the refresh must also dim.
        for (platform::SceneObject* icon : module->Sheelds)
            icon->SetActive(true);
        Profile::SetSheeld(c.held);
        module->SetSheeldDisplay();
        EXPECT_EQ(Shown(), c.shown) << c.held << " shields";
        EXPECT_EQ(Profile::sheeld(), c.after);
    }
}

TEST_F(SheeldModuleTest, AWonShieldLightsTheNextIconAndASpentOneDimsTheLast)
{
    // The count moves before each call: going from 1 to 2 lights the icon at index 1, and going
    // back to 1 dims that same icon.
    Profile::SetSheeld(1);
    module->SetSheeldDisplay();
    Profile::SetSheeld(2);
    module->AddSheeld();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    Profile::SetSheeld(1);
    module->MinusSheeld();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

} // namespace
