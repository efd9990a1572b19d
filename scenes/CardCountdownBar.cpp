/*
 * Lays a slider bar near the foot of a card and wires it to a CardCountdown component on the menu,
 * which holds the duration and the texts.
 */
#include "scenes/CardCountdownBar.h"

#include "game/ui/CardCountdown.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scenes/Palette.h"
#include "scenes/Props.h"

namespace scenes {

using namespace palette;

CardCountdown& AddCardCountdown(platform::Scene& scene, platform::SceneObject& menu, platform::SceneObject& card,
    glm::vec2 cardSize, double seconds, glm::vec4 fill, const std::string& lead, const std::string& done)
{
    // Where a card's button would be: centred, a little above its foot.
    const glm::vec2 bar{620, lead.empty() ? 28.0f : 64.0f};
    const std::string name = menu.Name() + "Countdown";
    // Centres the bar and keeps 44 units under it at either height: on a 900 x 1000 card with a
    // lead, it starts at (140, 892).
    platform::Slider& slider
        = AddBar(scene, name, card, {(cardSize.x - bar.x) / 2, cardSize.y - bar.y - 44}, bar, Rgb(PillShade, 0.15f), fill);
    auto& countdown = menu.AddComponent<CardCountdown>();
    countdown.Bar = &slider;
    countdown.Seconds = seconds;
    countdown.Lead = lead;
    countdown.Done = done;
    // Without a lead no label is made and `Txt` is not set here, so `done` has no label to appear
    // on.
    if (!lead.empty())
        countdown.Txt = &AddLabel(scene, name + "Txt", slider.Object(), Centre, {0, 0}, {bar.x - 20, bar.y - 4}, "",
            40, Ink, Weight::Bold);
    return countdown;
}

} // namespace scenes
