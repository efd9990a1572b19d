#include "scenes/NextHousePicture.h"

#include <limits>

#include <glm/vec4.hpp>

#include "game/building/HouseGenerator.h"
#include "game/building/StreetController.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GlContext.h"
#include "platform/ui/Image.h"
#include "scenes/HousePictures.h"

namespace scenes {

namespace {

// It sits on the street's own object, which stays active: a component on the card would not be started
// in the frame a sequence opens the card, and that frame would show the card without its picture.
class NextHousePicture : public platform::Component {
public:
    StreetController* street = nullptr;
    platform::Image* CardPicture = nullptr;

    void BeforeDraw() override
    {
        if (!street->HouseCompleteMenu->ActiveInHierarchy() || street->houseNumber() == std::numeric_limits<int>::max())
            return;
        // A new house is always made by the generator's current version.
        const int next = street->houseNumber() + 1;
        if (next != m_shown) {
            CardPicture->Picture = HousePicture(HouseOfStreet(*street->street, next, HouseGeneratorVersion).House);
            // The house in its own colours, not in the pictogram's tint.
            CardPicture->SetColour(glm::vec4(1.0f));
            m_shown = next;
        }
        DrawShownHousePicture(GetEngine(), CardPicture->Picture);
    }

private:
    int m_shown = -1; // the house whose picture the card holds; none yet
};

} // namespace

void AddNextHousePicture(StreetController& street, platform::Image& picture)
{
    if (!platform::HasCurrentGlContext())
        return;
    auto& drawer = street.Object().AddComponent<NextHousePicture>();
    drawer.street = &street;
    drawer.CardPicture = &picture;
}

} // namespace scenes
