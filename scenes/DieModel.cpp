#include "scenes/DieModel.h"

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/DiceArena.h"
#include "scenes/FacePictures.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

// The die is rounded enough to read as a toy; its flat faces span what the corners leave.
constexpr float CornerRadius = 0.16f;
constexpr float FlatFace = dice_arena::DieSize - 2.0f * CornerRadius;
// The switchable pictures float just off the +z face, close enough that no gap shows at a glance.
constexpr float GraniLift = 0.006f;

} // namespace

DieKit MakeDieKit()
{
    DieKit kit;
    kit.Cube = std::make_shared<platform::Mesh>(
        platform::MeshFactory::RoundedBox(glm::vec3(dice_arena::DieSize), CornerRadius, 4));
    kit.FaceQuad = std::make_shared<platform::Mesh>(platform::MeshFactory::Plane(glm::vec2(FlatFace)));

    kit.Body.Colour = Rgb(DieCream);
    // In the cube's face order: +x, -x, +y, -y, +z (under the switchable pictures), -z.
    kit.Body.FacePictures[0] = FacePicture(FacePictureKind::Gold, DieCream);
    kit.Body.FacePictures[1] = FacePicture(FacePictureKind::Bronya, DieCream);
    kit.Body.FacePictures[2] = FacePicture(FacePictureKind::Izumrud, DieCream);
    kit.Body.FacePictures[3] = FacePicture(FacePictureKind::Almaz, DieCream);
    kit.Body.FacePictures[5] = FacePicture(FacePictureKind::Sunduk, DieCream);

    const FacePictureKind grani[3] = {FacePictureKind::Attack, FacePictureKind::Compass, FacePictureKind::Book};
    for (size_t i = 0; i < 3; ++i) {
        kit.Grani[i].Colour = kit.Body.Colour;
        kit.Grani[i].Picture = FacePicture(grani[i], DieCream);
        kit.Grani[i].CastShadows = false; // the die under it casts the shadow
    }
    return kit;
}

std::array<platform::SceneObject*, 3> AddDieModel(platform::Scene& scene, platform::SceneObject& die, const DieKit& kit)
{
    die.AddComponent<platform::MeshRenderer>(kit.Cube, kit.Body);

    // The quad faces +y with its picture's top toward +z; turned so it faces +z with its top toward +y,
    // the way the cube's own +z face is pictured.
    const glm::quat facing = glm::quat_cast(glm::mat3(glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)));
    std::array<platform::SceneObject*, 3> grani{};
    for (size_t i = 0; i < grani.size(); ++i) {
        platform::SceneObject& picture = scene.CreateObject("Grani" + std::to_string(i), &die);
        picture.GetNode().SetLocalPosition({0.0f, 0.0f, dice_arena::DieSize * 0.5f + GraniLift});
        picture.GetNode().SetLocalRotation(facing);
        picture.AddComponent<platform::MeshRenderer>(kit.FaceQuad, kit.Grani[i]);
        picture.SetActive(i == 0);
        grani[i] = &picture;
    }
    return grani;
}

} // namespace scenes
