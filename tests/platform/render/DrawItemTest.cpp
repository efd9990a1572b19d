/*
 * Checks the walk that compares two lists of kept draw items and reports the places that differ.
 * At builds the items, Changes runs the walk over an old and a new list and collects the reported
 * places, and the tests compare those with the expected ones. Both lists must be in ascending
 * order of renderer address, which the last test checks.
 */
#include "platform/render/DrawItem.h"

#include <gtest/gtest.h>

namespace render_test {

namespace {

using Kept = platform::KeptItem<int>;

// Renderers are matched by address only; these stand in for three of them, in their order.
const auto* const First = reinterpret_cast<const platform::MeshRenderer*>(0x10);
const auto* const Second = reinterpret_cast<const platform::MeshRenderer*>(0x20);
const auto* const Third = reinterpret_cast<const platform::MeshRenderer*>(0x30);

// Two items built with the same arguments compare as unchanged; a different x shifts the model
// matrix's translation, so the drawn state differs too.
Kept At(const platform::MeshRenderer* renderer, int where, float x = 0.0f)
{
    Kept item;
    item.Drawn.Renderer = renderer;
    item.Drawn.Model[3].x = x;
    item.Where = where;
    return item;
}

// Keeps the walk's own order and any repeats, so the expected lists pin both.
std::vector<int> Changes(const std::vector<Kept>& was, const std::vector<Kept>& now)
{
    std::vector<int> marked;
    platform::EachChange(was, now, [&](int where) { marked.push_back(where); });
    return marked;
}

} // namespace

TEST(DrawItemTest, TheWalkMarksWhatCameWentOrChangedAndNothingElse)
{
    struct Case {
        const char* Name;
        std::vector<Kept> Was;
        std::vector<Kept> Now;
        std::vector<int> Marked;
    };
    const Case cases[] = {
        {"all the same", {At(First, 1), At(Second, 2)}, {At(First, 1), At(Second, 2)}, {}},
        {"one came", {At(First, 1)}, {At(First, 1), At(Second, 2)}, {2}},
        {"one went", {At(First, 1), At(Second, 2), At(Third, 3)}, {At(First, 1), At(Third, 3)}, {2}},
        {"one moved: where it was and where it is", {At(First, 1), At(Second, 2)}, {At(First, 1), At(Second, 5, 1.0f)},
            {2, 5}},
        {"one went as another came", {At(First, 1)}, {At(Second, 2)}, {1, 2}},
        {"from nothing", {}, {At(First, 1), At(Second, 2)}, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Changes(c.Was, c.Now), c.Marked) << c.Name;
}

TEST(DrawItemTest, AChangedLookIsAChange)
{
    Kept was = At(First, 1);
    Kept now = was;
    now.Drawn.Look.FacePictures[3] = platform::Picture::Of(platform::Pictogram::Star);
    // Where is 1 in both items, so the old place and the new one are reported as 1 twice.
    EXPECT_EQ(Changes({was}, {now}), (std::vector<int>{1, 1}));
    // Start again from the old item, so that the shadow flag is the only difference.
    now = was;
    now.Drawn.Look.ReceiveShadows = false;
    EXPECT_EQ(Changes({was}, {now}), (std::vector<int>{1, 1}));
}

TEST(DrawItemDeathTest, ListsOutOfTheOrderOfTheirRenderersAreMisuse)
{
    // 0x20 comes before 0x10 in the new list, while the old one is empty.
    EXPECT_DEATH(Changes({}, {At(Second, 2), At(First, 1)}), "order of their renderers");
}

} // namespace render_test
