#include "game/flow/LoadingSystem.h"

#include "game/flow/GameController.h"
#include "game/flow/SceneMusic.h"
#include "game/state/PlayerSettings.h"
#include "game/state/SaveSystem.h"
#include "game/ui/Feedback.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

void LoadingSystem::Start()
{
    if (!IsInit)
        Initialization();
    // The scene's music; it is already playing when the fade out of the scene before asked for it.
    player_settings::ApplyToAudio(GetEngine());
    GetEngine().GetAudio().PlayMusic(sounds::MusicOfScene(GetScene().BuildIndex()), sounds::MusicCrossfadeSeconds);
}

void LoadingSystem::Initialization()
{
    SaveSystem::Initialization();
    if (feedback)
        feedback->Initialization();
    if (gameController)
        gameController->Initialization();
    IsInit = true;
}

// Progress reaches the disk soon after it is made, so a crash or a kill takes back at most a second of the
// player's time.
void LoadingSystem::Update()
{
    if (IsInit)
        SaveSystem::SaveSoon(GetScene().RealDeltaTime());
}

void LoadingSystem::OnApplicationFocus(bool focus)
{
    // Before the start-up the profile may still hold defaults; saving then would overwrite a real save.
    if (!focus && IsInit)
        SaveSystem::Save();
}
