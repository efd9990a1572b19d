/*
 * Ties a menu's opening and closing sounds to its object being switched on and off.
 */
#include "game/ui/MenuSound.h"

#include "game/data/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

void MenuSound::OnEnable()
{
    GetEngine().GetAudio().Play(sounds::MenuOpen);
}

void MenuSound::OnDisable()
{
    GetEngine().GetAudio().Play(sounds::MenuClose, 0.8f);
}
