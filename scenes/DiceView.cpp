#include "scenes/DiceView.h"

#include "game/dice/DiceController.h"
#include "game/dice/DiceOarticleController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/DiceRattle.h"
#include "game/dice/DiceRolling.h"
#include "game/flow/GameController.h"
#include "game/ui/UIController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "scenes/DiceArena.h"
#include "scenes/DiceLook.h"
#include "scenes/GameAssets.h"
#include "scenes/SceneCore.h"

namespace scenes {

namespace {

// The jackpot throws the dice at the chest: a pull that grows with the distance, and a kick along each
// die's own x axis that sends them off in different directions.
constexpr float JackPotForceFront = 90.0f;
constexpr float JackPotForceUp = 250.0f;

} // namespace

void BuildDiceView(platform::Scene& scene, SceneCore& core, GameAssets& assets)
{
    GameController& game = *core.gameController;
    UIController& ui = *core.uIController;

    platform::SceneObject& view = scene.CreateObject("DiceObject");
    game.DiceObject = &view;
    const DiceArena arena = BuildDiceArena(scene, &view);
    const DiceLook look = AddDiceLook(scene, view, arena);

    // The controllers stay active in both views, so a roll's sequences outlive a view switch. Their node
    // is where the jackpot pulls the dice.
    platform::SceneObject& controllers = scene.CreateObject("DiceControllers");
    controllers.GetNode().SetPosition(look.jackPotCentre);
    DiceController& dice = controllers.AddComponent<DiceController>();
    DiceOfflineController& offline = controllers.AddComponent<DiceOfflineController>();
    game.diceController = &dice;
    game.diceOfflineController = &offline;
    ui.diceOfflineController = &offline;
    game.economyData = &assets.economy;
    ui.economyData = &assets.economy;
    ui.diceCamera = look.camera;

    dice.feedback = &ui;
    dice.diceData = &assets.dice;
    dice.economyData = &assets.economy;
    dice.diceOfflineController = &offline;
    // The quest panels live on the dice panel, which hands them to the dice.
    dice.JackPotDiceForceFront = JackPotForceFront;
    dice.JackPotDiceForceUp = JackPotForceUp;
    dice.JackPotSunduk = look.jackPotSunduk;
    dice.JackPotParticle = look.jackPotParticle;
    for (int i = 0; i < DiceController::DiceCount; ++i) {
        dice.DiceObjects[i] = &arena.dice[i]->GetNode();
        dice.DiceStartPos[i] = arena.startPositions[i];
        dice.DiceRB[i] = arena.bodies[i];
        dice.Trails[i] = look.trails[i];
        dice.RedParticles[i] = look.red[i];
        dice.GreenParticles[i] = look.green[i];

        auto& die = arena.dice[i]->AddComponent<DiceOarticleController>();
        die.MyParticleSystem = look.poof[i];
        die.MyParticleSystemTransform = look.poofNodes[i];
        die.Grani = look.grani[i];
        dice.diceOarticleController[i] = &die;
        arena.dice[i]->AddComponent<DiceRattle>();
    }
    // Between the hits the dice rattle as they roll along the felt; hiding the view stops it.
    arena.root->AddComponent<DiceRolling>().Listen(arena.bodies, *arena.floor->GetComponent<platform::RigidBody>());

    offline.diceController = &dice;
    offline.feedback = &ui;
    offline.economyData = &assets.economy;
    // The dice view opens when the player asks for it.
    view.SetActive(false);
}

} // namespace scenes
