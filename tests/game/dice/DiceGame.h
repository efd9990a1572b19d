#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/dice/DiceController.h"
#include "game/dice/DiceFaces.h"
#include "game/dice/DiceOarticleController.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/SceneObject.h"
#include "support/HeadlessGame.h"

namespace dice_test {

/// What a die shows on top, the switchable face told apart by its picture.
enum class Shown { Gold, Bronya, Izumrud, Almaz, Bomb, Compass, Book, Sunduk };

inline const char* NameOf(Shown shown)
{
    static const char* names[] = {"Gold", "Bronya", "Izumrud", "Almaz", "Bomb", "Compass", "Book", "Sunduk"};
    return names[static_cast<int>(shown)];
}

// What a die with `face` on top shows; on the switchable face, `picture` 1 is the compass, 2 the book,
// anything else the attack.
inline Shown ShownOf(FaceKind face, int picture)
{
    switch (face) {
    case FaceKind::Gold:
        return Shown::Gold;
    case FaceKind::Bronya:
        return Shown::Bronya;
    case FaceKind::Izumrud:
        return Shown::Izumrud;
    case FaceKind::Almaz:
        return Shown::Almaz;
    case FaceKind::Sunduk:
        return Shown::Sunduk;
    case FaceKind::Attaka:
        break;
    }
    return picture == 1 ? Shown::Compass : picture == 2 ? Shown::Book : Shown::Bomb;
}

/// The main scene in the dice view, whose rolls win the prizes of `diceRewards` in order, run at `fps`.
class DiceGame : public testing_support::HeadlessGame {
public:
    explicit DiceGame(std::vector<std::int32_t> diceRewards, int fps = 60)
        : HeadlessGame(1, {}, WithRewards(std::move(diceRewards))), m_fps(fps)
    {
        Frame(); // the scene's start-up
        Ui().SetDiceMode();
        Profile::SetSpins(10);
    }

    static scenes::GameAssets WithRewards(std::vector<std::int32_t> diceRewards)
    {
        scenes::GameAssets assets = testing_support::ShippedAssets();
        assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, std::move(diceRewards));
        return assets;
    }

    DiceController& Dice() { return Get<DiceController>("DiceControllers"); }
    UIController& Ui() { return Get<UIController>("Canvas"); }
    GameController& Game() { return Get<GameController>("GameController"); }

    /// Runs one frame of the game's frame rate, moving the clock on with it.
    void FrameAtRate()
    {
        Engine().RunFrame(1.0 / m_fps);
        Clock().Advance(1.0 / m_fps);
    }

    /// Rolls and runs frames until the prize is paid; the game seconds it took. Fails after 10 s.
    double RollToPayout()
    {
        Game().Roll();
        double seconds = 0;
        while (Dice().IsSequenceRunning("RollIE") && seconds < 10.0) {
            FrameAtRate();
            seconds += 1.0 / m_fps;
        }
        EXPECT_FALSE(Dice().IsSequenceRunning("RollIE")) << "the dice never came to rest";
        return seconds;
    }

    Shown ShownBy(int die)
    {
        DiceController& dice = Dice();
        const FaceKind face = TopFace(*dice.DiceObjects[die]);
        if (face != FaceKind::Attaka)
            return ShownOf(face, 0);
        const auto& grani = dice.diceOarticleController[die]->Grani;
        int active = -1;
        for (int p = 0; p < 3; ++p)
            if (grani[p]->ActiveSelf())
                active = active == -1 ? p : 3;
        EXPECT_TRUE(active >= 0 && active < 3) << "the switchable face of die " << die << " shows no single picture";
        return ShownOf(face, active);
    }

    std::array<Shown, 3> Shows() { return {ShownBy(0), ShownBy(1), ShownBy(2)}; }

private:
    int m_fps;
};

} // namespace dice_test
