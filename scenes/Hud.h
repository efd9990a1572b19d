#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Picture.h"

class MoneyEffect;

namespace platform {
class Button;
class Image;
class Label;
class Node;
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

struct SceneCore;

/// The counters every game scene shows at the top: coins, spins and the three shield places, with the
/// amount-won label under the coins. Wires them into the scene's hub.
void AddCounters(platform::Scene& scene, SceneCore& core);

/// The street counter of the building view ("House 7"), on `buildingInfo`, the part of the building panel that
/// the dice view hides: a small pill over the right end of the card's top edge, clear of the top bar, the gear and
/// the tutorial's line over the card.
void AddStreetCounter(platform::Scene& scene, platform::SceneObject& buildingInfo);

/// The menus of the main scene (no coins, no rolls, spin reward, shield prize, treasure-hunt and attack
/// announcements), each with its close button, and the flying pieces of the spin effect.
void AddMainMenus(platform::Scene& scene, SceneCore& core);

/// A menu: a dim backdrop, a card with a title, a picture and a line, and a button named after the menu
/// with "Close". A modal menu's backdrop takes every tap; a refusal leaves the controls under it in reach,
/// so that the player can go straight to the other view, where the refusal's hint points.
struct Menu {
    platform::SceneObject* root = nullptr;
    platform::SceneObject* card = nullptr;
    platform::Label* title = nullptr;
    platform::Image* picture = nullptr;
    platform::Label* line = nullptr;
    platform::Button* close = nullptr;
};

enum class Modal { Yes, No };

/// Where a menu's card stands: its size, and how far its centre is above (negative) the window's centre, in
/// reference pixels.
inline constexpr glm::vec2 MenuCardSize{820.0f, 760.0f};
inline constexpr float MenuCardY = -40.0f;

/// Makes the menu `name` on `canvas`, hidden; each opening pops its card in.
Menu AddMenu(platform::Scene& scene, platform::SceneObject& canvas, const std::string& name, const std::string& title,
    platform::Pictogram picture, glm::vec4 pictureColour, const std::string& line, const std::string& button,
    glm::vec4 accent, Modal modal = Modal::Yes);

/// `count` flying pieces of `picture` under `parent`: each leaps from the middle of `parent` out to a point
/// on an ellipse of radii `spread` (reference pixels), then flies to `counter` and goes out there.
std::vector<MoneyEffect*> AddFlyingPieces(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    int count, platform::Picture picture, glm::vec4 colour, glm::vec2 spread, platform::Node& counter);

} // namespace scenes
