// The real game heard through SDL's disk driver: the test reads back what the mixer wrote.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/dice/DiceController.h"
#include "game/dice/DiceRattle.h"
#include "game/dice/DiceRolling.h"
#include "game/dice/DieThrow.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/state/StoreKeys.h"
#include "game/ui/UIController.h"
#include "platform/audio/MixerAudio.h"
#include "platform/core/Contact.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/SettingsStore.h"
#include "scenes/GameAssets.h"
#include "support/HeadlessGame.h"
#include "support/HeardDevice.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::MixerAudio;

constexpr double Window = 0.005; // seconds of each energy reading

/// The mixer on SDL's disk driver, heard through a pipe (see HeardDevice), and a headless game that plays to
/// it: the test reads up to each frame's moment before running it, so a sound asked for in the frame at `t`
/// seconds starts between `t` and `t` plus the latency.
class HeardGame {
public:
    static constexpr double Latency = testing_support::HeardDevice::Latency;

    HeardGame(const fs::path& dataDir, const std::string& pipeName, scenes::GameAssets assets)
        : m_device(dataDir / pipeName)
    {
        std::string error;
        m_audio = MixerAudio::Open(fs::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "sounds", error);
        if (!m_audio)
            throw std::runtime_error(error);
        m_device.DeviceOpened();
        m_game = std::make_unique<testing_support::HeadlessGame>(1, dataDir, std::move(assets), m_audio.get());
    }
    ~HeardGame()
    {
        if (m_audio)
            Finish();
    }

    testing_support::HeadlessGame& Game() { return *m_game; }
    /// The game's seconds so far, which are the heard seconds up to the latency.
    double Now() const { return m_frames / 60.0; }

    /// One frame, run once what is heard has reached its moment.
    void Frame()
    {
        m_device.HearUntil(Now());
        m_game->Frame();
        ++m_frames;
    }
    void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame();
    }
    void Tap(const std::string& control)
    {
        m_device.HearUntil(Now());
        m_game->Tap(control);
        ++m_frames;
    }

    /// Saves as a focus loss does, ends the game and the device, and returns every sample heard, the
    /// two channels averaged, in [-1, 1].
    std::vector<float> Finish()
    {
        m_game->Engine().SendFocus(false);
        m_game.reset();
        return m_device.Finish([this] { m_audio.reset(); });
    }

private:
    testing_support::HeardDevice m_device;
    std::unique_ptr<MixerAudio> m_audio;
    std::unique_ptr<testing_support::HeadlessGame> m_game;
    int m_frames = 0;
};

// Remembers when, in the game's seconds, a die started a touch loud enough for the rattle to sound.
class ContactLog : public platform::Component {
public:
    const HeardGame* heard = nullptr;
    std::vector<double>* contacts = nullptr;

protected:
    void OnContactBegin(const platform::Contact& contact) override
    {
        if (DiceRattle::VolumeOf(contact.impulse) > 0.0f)
            contacts->push_back(heard->Now());
    }
};

// The mean square of the samples from `from` to `to` seconds.
double Energy(const std::vector<float>& samples, double from, double to)
{
    const auto a = static_cast<size_t>(std::max(0.0, from) * MixerAudio::Frequency);
    const auto b = std::min(samples.size(), static_cast<size_t>(to * MixerAudio::Frequency));
    double sum = 0;
    for (size_t i = a; i < b; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return b > a ? sum / static_cast<double>(b - a) : 0.0;
}

// The moments (seconds) where the sound jumps: a window far louder than the one two before it.
std::vector<double> Onsets(const std::vector<float>& samples, double from, double to)
{
    std::vector<double> onsets;
    std::vector<double> energy;
    for (double t = from; t < to; t += Window)
        energy.push_back(Energy(samples, t, t + Window));
    for (size_t i = 2; i < energy.size(); ++i) {
        const bool jump = energy[i] > 1e-5 && energy[i] > 6.0 * energy[i - 2] + 1e-7;
        const double at = from + static_cast<double>(i) * Window;
        if (jump && (onsets.empty() || at - onsets.back() > 3 * Window))
            onsets.push_back(at);
    }
    return onsets;
}

scenes::GameAssets WithFirstRollPaying100()
{
    scenes::GameAssets assets = testing_support::ShippedAssets();
    assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, {1});
    return assets;
}

// A player past the opening with the music off, so that only the effects are heard.
void QuietPlayer(testing_support::TempDir& dir)
{
    platform::SettingsStore store = platform::SettingsStore::Open(dir.Path(), std::cerr);
    for (std::string_view step : {StoreKeys::Step1DiceEnabled, StoreKeys::Step2DiceEnabled,
             StoreKeys::GoToDiceModeStep, StoreKeys::GoToBuildingModeStep})
        store.SetInt(step, 1);
    store.SetInt(StoreKeys::MusicOff, 1);
    ASSERT_TRUE(store.Save());
}

TEST(HeardGameTest, ARollIsHeardOnItsContactsAndFallsSilentWhenTheDiceRest)
{
    testing_support::TempDir dir;
    QuietPlayer(dir);
    HeardGame heard(dir.Path(), "roll.fifo", WithFirstRollPaying100());
    testing_support::HeadlessGame& game = heard.Game();
    heard.Step(1.0);
    game.Get<UIController>("Canvas").SetDiceMode();
    Profile::SetSpins(10);
    heard.Step(1.0);

    // The hits alone: the rattle of the dice rolling between them is heard over the whole roll, and its own
    // test (DiceRollingTest) follows it with the dice's speed.
    game.Get<DiceRolling>("DiceArena").SetEnabled(false);
    std::vector<double> contacts;
    DiceController& dice = game.Get<DiceController>("DiceControllers");
    for (platform::RigidBody* body : dice.DiceRB) {
        auto& log = body->Object().AddComponent<ContactLog>();
        log.heard = &heard;
        log.contacts = &contacts;
    }
    heard.Step(0.1);
    const double thrown = heard.Now();
    game.Get<GameController>("GameController").Roll();
    // The rest is stamped with the frame that finds it, which sounds the settle and the prize.
    double rested = 0;
    while (dice.IsSequenceRunning("RollIE") && heard.Now() < thrown + 6.0) {
        rested = heard.Now();
        heard.Frame();
    }
    ASSERT_FALSE(dice.IsSequenceRunning("RollIE")) << "the dice never came to rest";
    heard.Step(0.3);
    const std::vector<float> samples = heard.Finish();

    ASSERT_FALSE(contacts.empty()) << "a throw that never touches the tray";
    // Nothing sounds before the throw; every hit heard between the throw and the rest starts at a
    // contact, within the latency, and every contact that comes well after the one before is heard as a
    // hit of its own.
    EXPECT_LT(Energy(samples, thrown - 0.3, thrown), 1e-9);
    const std::vector<double> onsets = Onsets(samples, thrown - 0.02, rested);
    auto near = [](double onset, double contact) {
        return onset >= contact - 2 * Window && onset <= contact + HeardGame::Latency + 2 * Window;
    };
    for (double onset : onsets)
        EXPECT_TRUE(std::any_of(contacts.begin(), contacts.end(), [&](double c) { return near(onset, c); }))
            << "a hit at " << onset - thrown << " s after the throw with no contact there";
    std::sort(contacts.begin(), contacts.end());
    for (size_t i = 0; i < contacts.size(); ++i) {
        if (i == 0 || contacts[i] - contacts[i - 1] > 0.06) {
            EXPECT_TRUE(std::any_of(onsets.begin(), onsets.end(), [&](double o) { return near(o, contacts[i]); }))
                << "the contact at " << contacts[i] - thrown << " s after the throw is not heard";
        }
    }
    // From a little after the last contact (the last hit's ring) to the rest, nothing more is heard.
    const double lastContact = *std::max_element(contacts.begin(), contacts.end());
    EXPECT_LT(Energy(samples, lastContact + 0.2, rested), 1e-7) << "the dice go on sounding after their last touch";
    EXPECT_GT(Energy(samples, thrown, lastContact + 0.05), 1e-5);
}

TEST(HeardGameTest, TheCoinCounterTicksWhileItCountsAndStopsWithIt)
{
    testing_support::TempDir dir;
    QuietPlayer(dir);
    HeardGame heard(dir.Path(), "ticks.fifo", testing_support::ShippedAssets());
    UIController& ui = heard.Game().Get<UIController>("Canvas");
    heard.Step(1.5);
    heard.Frame();
    const double began = heard.Now();
    Profile::SetMoney(Profile::money() + 3000);
    ui.MoneyToString(Profile::money() - 3000);
    double ended = 0;
    while (ui.IsSequenceRunning("MoneyAnimIE")) {
        ended = heard.Now();
        heard.Frame();
    }
    heard.Step(0.5);
    const std::vector<float> samples = heard.Finish();

    const std::vector<double> ticks = Onsets(samples, began - 0.05, ended + 0.5);
    ASSERT_GE(ticks.size(), 5u);
    EXPECT_LE(ticks.front(), began + HeardGame::Latency + 2 * Window) << "the ticks start with the count";
    EXPECT_LE(ticks.back(), ended + HeardGame::Latency + 2 * Window) << "the ticks stop with the count";
    // Each tick starts at the first mix after its frame, so single gaps wobble by a buffer; on average
    // there are no more than eighteen a second, which still reads as a count and not as a buzz.
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 0.035);
    EXPECT_GE((ticks.back() - ticks.front()) / static_cast<double>(ticks.size() - 1), 1.0 / 18.0);
    EXPECT_LT(Energy(samples, ended + 0.15, ended + 0.5), 1e-7);
}

TEST(HeardGameTest, TheTogglesSilenceTheMusicAndTheEffectsAndStaySoAfterARestart)
{
    testing_support::TempDir dir;
    {
        HeardGame heard(dir.Path(), "first.fifo", testing_support::ShippedAssets());
        heard.Step(2.5);
        const double musicOn = heard.Now();
        heard.Tap("SettingsButton");
        heard.Step(0.4);
        heard.Tap("MusicToggle");
        const double musicOff = heard.Now();
        heard.Step(0.6);
        const double closing = heard.Now();
        heard.Tap("SettingsMenuClose");
        heard.Step(0.4);
        const double built = heard.Now();
        heard.Tap("BuildButton");
        heard.Step(0.6);
        heard.Tap("SettingsButton");
        heard.Step(0.4);
        heard.Tap("SoundToggle");
        heard.Tap("SettingsMenuClose");
        heard.Step(0.4);
        const double silent = heard.Now();
        heard.Tap("BuildButton");
        heard.Step(0.6);
        const double end = heard.Now();
        const std::vector<float> samples = heard.Finish();

        EXPECT_GT(Energy(samples, musicOn - 1.0, musicOn), 1e-4) << "the main loop plays";
        EXPECT_LT(Energy(samples, musicOff + 0.3, closing), 1e-8) << "the music toggle stops the loop";
        EXPECT_GT(Energy(samples, built, built + 0.4), 1e-5) << "the effects still play";
        EXPECT_EQ(Energy(samples, silent, end), 0.0) << "the sound toggle silences the effects";
    }
    // The next start plays nothing, music or effects, until the player turns them back on.
    HeardGame heard(dir.Path(), "second.fifo", testing_support::ShippedAssets());
    heard.Step(2.0);
    heard.Tap("BuildButton");
    heard.Step(0.5);
    const std::vector<float> samples = heard.Finish();
    EXPECT_EQ(Energy(samples, 0.0, 1e9), 0.0);
}

} // namespace
