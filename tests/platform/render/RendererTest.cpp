#include "platform/render/Renderer.h"

#include <vector>

#include <glm/geometric.hpp>

#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/RenderFixture.h"

namespace render_test {

namespace {

constexpr glm::vec4 Red{0.9f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 Green{0.15f, 0.9f, 0.15f, 1.0f};
constexpr glm::vec4 Blue{0.15f, 0.15f, 0.9f, 1.0f};

bool Near(glm::vec4 a, glm::vec4 b, float tolerance = 2.5f / 255.0f)
{
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tolerance)));
}

// The strongest channel of a pixel: 0 red, 1 green, 2 blue.
int Strongest(glm::vec4 pixel)
{
    return pixel.r >= pixel.g && pixel.r >= pixel.b ? 0 : pixel.g >= pixel.b ? 1 : 2;
}

} // namespace

using RendererTest = RenderFixture;

TEST_F(RendererTest, DrawsALitBoxInTheMiddleWithTheWorldTheRightWayRound)
{
    // The camera looks along +z: +x must land on the right of the picture and +y at its top.
    AddCamera({0, 0, -6});
    AddLight({40, 30, 0});
    AddBox("Middle", {0, 0, 0}, glm::vec3(1.2f), Red);
    AddBox("Right", {2.2f, 0, 0}, glm::vec3(0.8f), Green);
    AddBox("Top", {0, 2.2f, 0}, glm::vec3(0.8f), Blue);

    const platform::Bitmap picture = Draw();
    ASSERT_EQ(picture.Width, Size.x);
    ASSERT_EQ(picture.Height, Size.y);

    const glm::vec4 middle = At(picture, 64, 64);
    EXPECT_EQ(Strongest(middle), 0) << "middle " << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_GT(middle.r, 0.5f);
    const platform::Camera& camera = *platform::Camera::Main(scene());
    const glm::vec3 right = camera.WorldToScreenPoint({2.2f, 0, 0}, Size);
    const glm::vec3 top = camera.WorldToScreenPoint({0, 2.2f, 0}, Size);
    EXPECT_GT(right.x, 64.0f);
    EXPECT_LT(top.y, 64.0f);
    EXPECT_EQ(Strongest(At(picture, static_cast<int>(right.x), static_cast<int>(right.y))), 1);
    EXPECT_EQ(Strongest(At(picture, static_cast<int>(top.x), static_cast<int>(top.y))), 2);
    // Far corners show the clear colour, and so the picture is not of one colour.
    EXPECT_TRUE(Near(At(picture, 2, 2), Clear));
    EXPECT_TRUE(Near(At(picture, 125, 125), Clear));
}

TEST_F(RendererTest, DrawsOnlyWhatIsShown)
{
    AddCamera({0, 0, -6});
    auto& box = AddBox("Box", {0, 0, 0}, glm::vec3(2.0f), Red);

    struct Case {
        const char* Name;
        bool Active;
        bool Enabled;
        float Alpha;
        bool Drawn;
    };
    for (const Case& c : {Case{"shown", true, true, 1.0f, true}, Case{"inactive", false, true, 1.0f, false},
             Case{"disabled", true, false, 1.0f, false}, Case{"faded out", true, true, 0.0f, false}}) {
        box.Object().SetActive(c.Active);
        box.SetEnabled(c.Enabled);
        box.SetColour({Red.r, Red.g, Red.b, c.Alpha});
        EXPECT_EQ(!Near(At(Draw(), 64, 64), Clear), c.Drawn) << c.Name;
    }
}

TEST_F(RendererTest, WithoutACameraOnlyClearsToTheScenesColour)
{
    AddBox("Box", {0, 0, 0}, glm::vec3(2.0f), Red);
    const platform::Bitmap picture = Draw();
    EXPECT_TRUE(Near(At(picture, 64, 64), Clear));

    // A camera's own clear colour wins over the scene's.
    AddCamera({0, 0, -6}).ClearColour = glm::vec4(1.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(Near(At(Draw(), 2, 2), glm::vec4(1.0f, 1.0f, 0.0f, 1.0f)));
}

TEST_F(RendererTest, TransparentBoxBlendsOverWhatIsBehind)
{
    AddCamera({0, 0, -6});
    AddBox("Back", {0, 0, 2}, glm::vec3(3.0f), Blue).Material.Unlit = true;
    auto& front = AddBox("Front", {0, 0, 0}, glm::vec3(1.0f), Red);
    front.Material.Unlit = true;
    front.SetColour({Red.r, Red.g, Red.b, 0.5f});
    const glm::vec4 middle = At(Draw(), 64, 64);
    // Half of each: drawn after the opaque blue, not hidden by it and not covering it.
    EXPECT_NEAR(middle.r, 0.5f * (Red.r + Blue.r), 0.03f);
    EXPECT_NEAR(middle.b, 0.5f * (Red.b + Blue.b), 0.03f);
}

TEST_F(RendererTest, ABoxCastsASoftShadowAwayFromTheLight)
{
    // Seen from straight above: +x to the right, +z at the top. The light falls toward +x.
    auto& camera = AddCamera({0, 10, 0}, {90, 0, 0});
    AddLight({45, 90, 0});
    auto& ground = scene().CreateObject("Ground");
    platform::Material grey;
    grey.Colour = {0.8f, 0.8f, 0.8f, 1.0f};
    ground.AddComponent<platform::MeshRenderer>(
        std::make_shared<platform::Mesh>(platform::MeshFactory::Plane({20, 20})), grey);
    AddBox("Tower", {0, 1.5f, 0}, {1, 3, 1}, Red);
    renderer->Settings.Shadows.Centre = glm::vec3(0.0f);

    const platform::Bitmap picture = Draw();
    auto ground_at = [&](glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, Size);
        return At(picture, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const glm::vec4 shaded = ground_at({2.0f, 0, 0});
    const glm::vec4 lit = ground_at({-2.0f, 0, 0});
    const glm::vec4 aside = ground_at({2.0f, 0, 2.5f});
    EXPECT_LT(shaded.g, lit.g - 0.1f);
    EXPECT_TRUE(Near(lit, aside, 0.02f));
    // Soft: the shadow's edge passes through a middle tone rather than stepping.
    const glm::vec3 from = camera.WorldToScreenPoint({2.0f, 0, 0}, Size);
    const glm::vec3 to = camera.WorldToScreenPoint({2.0f, 0, 2.5f}, Size);
    bool between = false;
    for (int y = static_cast<int>(to.y); y <= static_cast<int>(from.y); ++y) {
        const float g = At(picture, static_cast<int>(from.x), y).g;
        between = between || (g > shaded.g + 0.02f && g < lit.g - 0.02f);
    }
    EXPECT_TRUE(between);
}

TEST_F(RendererTest, FacePictureShowsOnItsFace)
{
    AddCamera({0, 0, -6});
    auto& box = AddBox("Die", {0, 0, 0}, glm::vec3(2.0f), glm::vec4(1.0f));
    box.Material.Unlit = true;
    auto blue = std::make_shared<platform::Bitmap>();
    blue->Width = 4;
    blue->Height = 4;
    for (int i = 0; i < 16; ++i)
        blue->Pixels.insert(blue->Pixels.end(), {0, 0, 255, 255});
    // Face 5 is -z, the one facing the camera; another face's picture must not show here.
    box.Material.FacePictures[5] = platform::Picture::Of(blue);
    EXPECT_TRUE(Near(At(Draw(), 64, 64), glm::vec4(0, 0, 1, 1)));
    box.Material.FacePictures[5] = {};
    box.Material.FacePictures[4] = platform::Picture::Of(blue);
    EXPECT_TRUE(Near(At(Draw(), 64, 64), glm::vec4(1.0f)));
}

TEST_F(RendererTest, NeighbouringPartsThatShowTheSamePictureGoInOneCall)
{
    AddCamera({0, 0, -6});
    auto& box = AddBox("Die", {0, 0, 0}, glm::vec3(2.0f), glm::vec4(1.0f));
    renderer->Settings.Shadows.Enabled = false;
    Draw();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 1);
    // A picture on the top face parts the six faces into three runs: +x and -x, +y, then the rest.
    auto dot = std::make_shared<platform::Bitmap>();
    dot->Width = dot->Height = 1;
    dot->Pixels = {0, 0, 255, 255};
    box.Material.FacePictures[2] = platform::Picture::Of(dot);
    Draw();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 3);
}

TEST_F(RendererTest, TheShadowMapIsDrawnAgainOnlyWhenACasterMovesInIt)
{
    auto& camera = AddCamera({0, 10, 0}, {90, 0, 0});
    camera.ShadowCentre = glm::vec3(0.0f);
    AddLight({45, 90, 0});
    AddGround(20);
    auto& tower = AddBox("Tower", {0, 1.5f, 0}, {1, 3, 1}, Red);

    const platform::Bitmap first = Draw();
    const int withShadows = renderer->LastFrame().DrawCalls;
    // The camera turning above a still world keeps the map: only the lit pass draws, and the shadow stays.
    camera.GetNode().SetLocalEulerAngles({90, 10, 0});
    camera.GetNode().SetLocalEulerAngles({90, 0, 0});
    const platform::Bitmap again = Draw();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, withShadows - 1);
    const glm::vec3 shaded = camera.WorldToScreenPoint({2.0f, 0, 0}, Size);
    EXPECT_TRUE(Near(At(again, static_cast<int>(shaded.x), static_cast<int>(shaded.y)),
        At(first, static_cast<int>(shaded.x), static_cast<int>(shaded.y))));
    // The tower moved: the map is drawn again and the shadow goes with it.
    tower.GetNode().SetLocalPosition({0, 1.5f, 5.0f});
    const platform::Bitmap moved = Draw();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, withShadows);
    EXPECT_GT(At(moved, static_cast<int>(shaded.x), static_cast<int>(shaded.y)).g,
        At(first, static_cast<int>(shaded.x), static_cast<int>(shaded.y)).g + 0.1f);
}

TEST_F(RendererTest, AMovingCasterRedrawsOnlyItsPartOfTheShadowMap)
{
    auto& camera = AddCamera({0, 14, 0}, {90, 0, 0});
    camera.ShadowCentre = glm::vec3(0.0f);
    AddLight({45, 90, 0});
    AddGround(30);
    auto& left = AddBox("Left", {-5, 1.5f, 0}, {1, 3, 1}, Red);
    AddBox("Right", {5, 1.5f, 0}, {1, 3, 1}, Red);

    auto green = [&](const platform::Bitmap& picture, glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, Size);
        return At(picture, static_cast<int>(p.x), static_cast<int>(p.y)).g;
    };
    const platform::Bitmap first = Draw();
    const int bothDrawn = renderer->LastFrame().DrawCalls;
    // Far apart, the right tower lies outside the square the left one leaves and enters: only the left is drawn.
    left.GetNode().SetLocalPosition({-5, 1.5f, 4.0f});
    const platform::Bitmap moved = Draw();
    EXPECT_EQ(renderer->LastFrame().DrawCalls, bothDrawn - 1);
    EXPECT_GT(green(moved, {-3.0f, 0, 0}), green(first, {-3.0f, 0, 0}) + 0.1f) << "the old shadow is gone";
    EXPECT_NEAR(green(moved, {-3.0f, 0, 4.0f}), green(first, {-3.0f, 0, 0}), 0.02f) << "the new one is cast";
    EXPECT_NEAR(green(moved, {7.0f, 0, 0}), green(first, {7.0f, 0, 0}), 0.01f) << "the other tower's stays";
}

TEST_F(RendererTest, LinesAndParticlesDrawOverTheWorld)
{
    AddCamera({0, 0, -6});
    AddBox("Back", {0, 0, 8}, glm::vec3(10.0f), Blue).Material.Unlit = true;
    auto& line = scene().CreateObject("Line").AddComponent<platform::Line>();
    line.SetPosition(0, {-3, 0, 0});
    line.SetPosition(1, {3, 0, 0});
    line.Width = 0.4f;
    line.Colour = {1, 1, 0, 1};
    auto& sparks = scene().CreateObject("Sparks");
    sparks.GetNode().SetLocalPosition({-1.5f, 1.5f, 0});
    auto& effect = sparks.AddComponent<platform::ParticleEffect>();
    effect.Settings.StartSpeed = {0, 0};
    effect.Settings.StartSize = 1.0f;
    effect.Settings.StartColour = Green;
    effect.Emit(1);

    const platform::Bitmap picture = Draw();
    EXPECT_TRUE(Near(At(picture, 64, 64), glm::vec4(1, 1, 0, 1)));
    EXPECT_EQ(Strongest(At(picture, 64, 20)), 2);
    // The spark is a round dot: full in its middle, the blue behind it at its corner.
    const auto& camera = *platform::Camera::Main(scene());
    const glm::vec3 spark = camera.WorldToScreenPoint({-1.5f, 1.5f, 0}, Size);
    const glm::vec3 corner = camera.WorldToScreenPoint({-1.5f - 0.45f, 1.5f + 0.45f, 0}, Size);
    EXPECT_TRUE(Near(At(picture, static_cast<int>(spark.x), static_cast<int>(spark.y)), Green, 0.02f));
    EXPECT_EQ(Strongest(At(picture, static_cast<int>(corner.x), static_cast<int>(corner.y))), 2);

    line.SetEnabled(false);
    EXPECT_EQ(Strongest(At(Draw(), 64, 64)), 2);
}

// The GL programs that exist now, by their names.
std::vector<GLuint> Programs()
{
    std::vector<GLuint> programs;
    for (GLuint id = 1; id < 512; ++id)
        if (glIsProgram(id))
            programs.push_back(id);
    return programs;
}

// The world's first frame makes every pass a scene's world draws with, the effects' too: the first effect
// compiles nothing in its own frame (the first build's sparks, on a phone).
TEST_F(RendererTest, TheFirstEffectCompilesNothingInItsFrame)
{
    AddCamera({0, 0, -6});
    AddBox("Box", {0, 0, 2}, glm::vec3(1.0f), Blue);
    Draw();
    const std::vector<GLuint> before = Programs();
    auto& effect = scene().CreateObject("Sparks").AddComponent<platform::ParticleEffect>();
    effect.Settings.StartSpeed = {0, 0};
    effect.Settings.StartSize = 1.0f;
    effect.Settings.StartColour = Green;
    effect.Emit(1);
    const platform::Bitmap picture = Draw();
    EXPECT_EQ(Programs(), before);
    EXPECT_TRUE(Near(At(picture, 64, 64), Green, 0.02f));
}

} // namespace render_test
