/*
 * Checks that a Line keeps the two end points it is given, also through hiding and showing, and
 * that disabling it or deactivating an ancestor hides it until that is undone.
 */
#include "platform/effects/Line.h"

#include "../core/CoreFixture.h"

namespace effects_test {
namespace {

using platform::Line;

class LineTest : public core_test::CoreFixture {};

TEST_F(LineTest, KeepsItsTwoEndsAndIsShownOnlyWhileEnabledOnAnActiveObject)
{
    Line* line = nullptr;
    platform::SceneObject* holder = nullptr;
    build = [&](platform::Scene& s) {
        holder = &s.CreateObject("Holder");
        line = &s.CreateObject("Line", holder).AddComponent<Line>();
    };
    Boot();
    Frames(1);
    line->SetPosition(0, {1, 2, 3});
    line->SetPosition(1, {-4, 0, 9});
    EXPECT_EQ(line->Position(0), glm::vec3(1, 2, 3));
    EXPECT_EQ(line->Position(1), glm::vec3(-4, 0, 9));
    EXPECT_TRUE(line->IsShown());

    line->SetEnabled(false);
    EXPECT_FALSE(line->IsShown());
    line->SetEnabled(true);
    holder->SetActive(false);
    EXPECT_FALSE(line->IsShown()) << "hidden with an ancestor too";
    holder->SetActive(true);
    EXPECT_TRUE(line->IsShown());
    EXPECT_EQ(line->Position(1), glm::vec3(-4, 0, 9));

    // The call runs in a child process, so its abort does not end the test run; the text must
    // match what it prints.
    EXPECT_DEATH(line->SetPosition(2, {}), "end points 0 and 1 only");
}

} // namespace
} // namespace effects_test
