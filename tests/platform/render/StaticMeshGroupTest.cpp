/*
 * Checks that a group of still boxes is drawn as one merged mesh with the same look, and falls
 * back to separate boxes as soon as a child changes. Frames advances the engine, which is where
 * the group merges or splits; Draw then renders the scene, and the renderer's frame counts show
 * which form was drawn. A test must therefore run Frames between a change and the Draw that should
 * show it.
 */
#include "platform/render/StaticMeshGroup.h"

#include "platform/render/RenderFixture.h"

namespace render_test {

namespace {

// Three boxes of three colours in a row under one group object, seen from the front.
class StaticMeshGroupTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the lines below would use a renderer or engine that was never made.
        if (IsSkipped() || HasFatalFailure())
            return;
        AddCamera({0, 0, -8});
        // With no shadow pass, the draw calls counted are those of the picture alone, so a merged
        // group can be expected to take exactly one.
        renderer->Settings.Shadows.Enabled = false;
        platform::SceneObject& groupObject = scene().CreateObject("Group");
        group = &groupObject.AddComponent<platform::StaticMeshGroup>();
        const glm::vec4 colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.9f, 0.2f, 1}, {0.2f, 0.2f, 0.9f, 1}};
        for (int i = 0; i < 3; ++i) {
            platform::MeshRenderer& box = AddBox("Box", {-2.0f + 2.0f * static_cast<float>(i), 0, 0}, glm::vec3(1.2f), colours[i]);
            // The boxes keep their local positions under the group: x is -2, 0 and 2, which leaves
            // gaps of 0.8 between boxes 1.2 wide.
            box.Object().GetNode().SetParent(&groupObject.GetNode(), platform::KeepWorldPose::No);
            boxes.push_back(&box);
        }
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->RunFrame(1.0 / 60.0);
    }

    platform::StaticMeshGroup* group = nullptr;
    std::vector<platform::MeshRenderer*> boxes;
};

} // namespace

TEST_F(StaticMeshGroupTest, AStillGroupDrawsAsOneMeshThatLooksTheSame)
{
    Frames(1);
    const platform::Bitmap apart = Draw();
    EXPECT_EQ(renderer->LastFrame().Objects, 3);
    Frames(platform::StaticMeshGroup::StillFrames + 1);
    ASSERT_TRUE(group->Merged());
    const platform::Bitmap merged = Draw();
    EXPECT_EQ(renderer->LastFrame().Objects, 1);
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 1);
    // The merged mesh is only drawn: once on the GPU its vertices are gone, and it still draws the same.
    const auto* mergedRenderer = group->Object().GetComponent<platform::MeshRenderer>();
    ASSERT_NE(mergedRenderer, nullptr);
    EXPECT_TRUE(mergedRenderer->Mesh->Positions.empty());
    // Counts channel bytes, not pixels. A byte may differ by up to 3 of 255; the subtraction is
    // done in int, so it can go below zero without wrapping.
    int differing = 0;
    for (size_t i = 0; i < apart.Pixels.size(); ++i)
        differing += std::abs(apart.Pixels[i] - merged.Pixels[i]) > 3;
    EXPECT_EQ(differing, 0);
}

TEST_F(StaticMeshGroupTest, AChildThatMovesChangesOrHidesSplitsTheGroupUntilItIsStillAgain)
{
    struct Change {
        const char* what;
        void (*apply)(platform::MeshRenderer& box);
    };
    const Change changes[] = {
        {"moved", [](platform::MeshRenderer& box) { box.GetNode().SetLocalPosition({0, 1, 0}); }},
        {"recoloured", [](platform::MeshRenderer& box) { box.SetColour({1, 1, 0, 1}); }},
        {"hidden", [](platform::MeshRenderer& box) { box.Object().SetActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each case must start with the box shown. Its position and colour are not put back, so
        // the recoloured box still stands at y 1.
        boxes[1]->Object().SetActive(true);
        Frames(platform::StaticMeshGroup::StillFrames + 2);
        ASSERT_TRUE(group->Merged());
        change.apply(*boxes[1]);
        Frames(1);
        EXPECT_FALSE(group->Merged());
        Draw();
        // A merged group would count as 1 object; split, it counts each shown box, so 2 when the
        // middle one is hidden.
        EXPECT_EQ(renderer->LastFrame().Objects, boxes[1]->Object().ActiveSelf() ? 3 : 2);
    }
    // Shown again and still, it merges once more.
    boxes[1]->Object().SetActive(true);
    Frames(platform::StaticMeshGroup::StillFrames + 2);
    EXPECT_TRUE(group->Merged());
}

} // namespace render_test
