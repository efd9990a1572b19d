#pragma once

#include "game/data/Sounds.h"
#include "game/flow/SceneIndex.h"

namespace sounds {

/// Seconds over which one scene's music gives way to the next: the fade out of the old scene and the
/// fade in of the new one.
inline constexpr double MusicCrossfadeSeconds = 1.0;

/// The music loop of the scene with `buildIndex`: the main loop in the launch and main scenes, the
/// mini-game loop in the treasure hunt and the attack.
inline const char* MusicOfScene(int buildIndex)
{
    return buildIndex == scene_index::TreasureHunt || buildIndex == scene_index::Attack ? MiniGameLoop : MainLoop;
}

} // namespace sounds
