#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Feedback.h"

namespace testing_support {

/// A test double of the interface: shows nothing and remembers every call, in order, as one line such as
/// "MoneyToString 1000" or "SetUiBlocker 1". The blocker, the shield menu and the aim answer as the last
/// calls left them, and a test may set them.
class RecordingFeedback final : public Feedback {
public:
    bool Blocked = false;
    bool SheeldMenuOpen = false;
    std::int32_t Aim = -1;
    platform::Node* House = nullptr; ///< the house last shown

    /// Every call so far, oldest first.
    const std::vector<std::string>& Calls() const { return m_calls; }
    /// The calls whose line starts with `prefix`, oldest first.
    std::vector<std::string> Calls(const std::string& prefix) const;
    /// Forgets every call so far.
    void Clear() { m_calls.clear(); }

    void Initialization() override;
    void OpenView(View view) override;
    void ShowHouse(platform::Node& house) override;
    void LoadMainScene() override;
    void SetUiBlocker(bool state) override;
    bool IsUiBlocked() const override { return Blocked; }
    void MoneyToString(std::int32_t before) override;
    void CoinsWon(std::int32_t before, std::int32_t amount) override;
    void HouseRewardPaid(std::int32_t before, std::int32_t coins, std::int32_t spins) override;
    void TestSpinTxtToString() override;
    void DisplayRolls() override;
    void DisplayTimer(std::int32_t seconds) override;
    void SetSpinPrizeMenu(std::int32_t spins) override;
    void SetSpinQuestMenu(std::int32_t spins) override;
    void SetMoneySpinQuestMenu(std::int32_t coins) override;
    void MiniGameWon(MiniGame game) override;
    void SetSheeldPizeMenu(bool state) override;
    bool IsSheeldPizeMenuOpen() const override { return SheeldMenuOpen; }
    void AddSheeld() override;
    void EnableHandCalendarButton() override;
    void ShowGroup(const std::string& name, const platform::Picture& p0, const platform::Picture& p1,
        const platform::Picture& p2, const platform::Picture& p3) override;
    void ShowGroupProgress(std::int32_t built, std::int32_t objects) override;
    void ShowGroupFull() override;
    void SetTHInfo(bool state) override;
    std::int32_t aimIndex() const override { return Aim; }
    void SetDiggerPrizeMenu(bool isAttack) override;
    void SetPrizeValueCollectTxt(std::int32_t coins) override;

private:
    void Record(std::string line) { m_calls.push_back(std::move(line)); }

    std::vector<std::string> m_calls;
};

} // namespace testing_support
