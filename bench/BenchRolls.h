#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/dice/DiceController.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"

/// The real main scene, headless, in the dice view, rolling the scripted prizes `prizes` one after the
/// other. Every prize must keep the game in the main scene: no treasure hunt, no attack.
struct BenchRolls {
    BenchServices services;
    scenes::GameAssets assets = ShippedAssets();
    std::unique_ptr<platform::Engine> engine;

    explicit BenchRolls(std::vector<std::int32_t> prizes)
    {
        assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, std::move(prizes));
        engine = std::make_unique<platform::Engine>(services.Engine(), scenes::BuildOrder(assets));
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        Frame();
        Find<UIController>("Canvas").SetDiceMode();
        Profile::SetDiceLvl(0);
    }

    /// The component T on the object `name` of the scene now active.
    template <class T> T& Find(const char* name) { return *engine->ActiveScene().Find(name)->GetComponent<T>(); }

    void Frame()
    {
        engine->RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
    }

    /// Throws the dice for the next scripted prize, as the roll button does. A quest never finishes: a
    /// finished one would turn its items into prizes drawn again at random, mini-games among them.
    void Throw()
    {
        Profile::SetSpins(10);
        Profile::SetCompasLvl(0);
        Profile::SetBooksLvl(0);
        Find<GameController>("GameController").Roll();
    }

    /// True while the dice of the last throw have not paid their prize.
    bool Rolling() { return Dice().IsSequenceRunning("RollIE"); }

    /// The dice controller of the scene now active, looked up again only when the scene was replaced.
    DiceController& Dice()
    {
        if (m_scene != &engine->ActiveScene()) {
            m_scene = &engine->ActiveScene();
            m_dice = &Find<DiceController>("DiceControllers");
        }
        return *m_dice;
    }

    /// One roll from the press to the payout; the frames it took.
    int Roll()
    {
        Throw();
        int frames = 0;
        while (Rolling()) {
            Frame();
            ++frames;
        }
        return frames;
    }

private:
    const platform::Scene* m_scene = nullptr;
    DiceController* m_dice = nullptr;
};
