/*
 * Turns each recorded call into one line of text, the method's name and then its arguments parted
 * by spaces, and appends it to m_calls through Record. A few calls also set a public field, which
 * the getters answer from or a test reads directly. Clear empties the lines but leaves those
 * fields as they were.
 */
#include "support/RecordingFeedback.h"

namespace testing_support {

namespace {

std::string With(const char* call, std::int32_t value)
{
    std::string line = call;
    line += ' ';
    line += std::to_string(value);
    return line;
}

} // namespace

// Compares only the start of the line, so "ShowGroup" also finds "ShowGroupProgress 2 5" and
// "ShowGroupFull"; a trailing space, as in "ShowGroup ", keeps to the one call. The lines are
// copies and outlast a Clear.
std::vector<std::string> RecordingFeedback::Calls(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& line : m_calls)
        if (line.starts_with(prefix))
            found.push_back(line);
    return found;
}

void RecordingFeedback::Initialization() { Record("Initialization"); }
// Any view other than Dice is written as Building.
void RecordingFeedback::OpenView(View view) { Record(view == View::Dice ? "OpenView Dice" : "OpenView Building"); }
void RecordingFeedback::ShowHouse(platform::Node& house)
{
    // The line does not say which house was shown, so the pointer is kept for that. It is not
    // owned: the node must still live when a test follows it.
    House = &house;
    Record("ShowHouse");
}
void RecordingFeedback::LoadMainScene() { Record("LoadMainScene"); }
void RecordingFeedback::SetUiBlocker(bool state)
{
    // IsUiBlocked answers from this field, so code under test sees its own last call.
    Blocked = state;
    Record(With("SetUiBlocker", state ? 1 : 0));
}
void RecordingFeedback::MoneyToString(std::int32_t before) { Record(With("MoneyToString", before)); }
void RecordingFeedback::CoinsWon(std::int32_t before, std::int32_t amount)
{
    // A balance of 1000 and a win of 250 give "CoinsWon 1000 250".
    Record(With("CoinsWon", before) + " " + std::to_string(amount));
}
void RecordingFeedback::TestSpinTxtToString() { Record("TestSpinTxtToString"); }
void RecordingFeedback::DisplayRolls() { Record("DisplayRolls"); }
void RecordingFeedback::DisplayTimer(std::int32_t seconds) { Record(With("DisplayTimer", seconds)); }
void RecordingFeedback::SetSpinPrizeMenu(std::int32_t spins) { Record(With("SetSpinPrizeMenu", spins)); }
void RecordingFeedback::SetSpinQuestMenu(std::int32_t spins) { Record(With("SetSpinQuestMenu", spins)); }
void RecordingFeedback::SetMoneySpinQuestMenu(std::int32_t coins) { Record(With("SetMoneySpinQuestMenu", coins)); }
void RecordingFeedback::HouseRewardPaid(std::int32_t before, std::int32_t coins, std::int32_t spins)
{
    Record(With("HouseRewardPaid", before) + " " + std::to_string(coins) + " " + std::to_string(spins));
}
void RecordingFeedback::MiniGameWon(MiniGame game)
{
    // Any game other than Attack is written as TreasureHunt.
    Record(game == MiniGame::Attack ? "MiniGameWon Attack" : "MiniGameWon TreasureHunt");
}
void RecordingFeedback::SetSheeldPizeMenu(bool state)
{
    SheeldMenuOpen = state;
    Record(With("SetSheeldPizeMenu", state ? 1 : 0));
}
void RecordingFeedback::AddSheeld() { Record("AddSheeld"); }
void RecordingFeedback::EnableHandCalendarButton() { Record("EnableHandCalendarButton"); }
// The four pictures leave no trace in the line; only the name can be checked.
void RecordingFeedback::ShowGroup(const std::string& name, const platform::Picture&, const platform::Picture&,
    const platform::Picture&, const platform::Picture&)
{
    Record("ShowGroup " + name);
}
void RecordingFeedback::ShowGroupProgress(std::int32_t built, std::int32_t objects)
{
    Record(With("ShowGroupProgress", built) + " " + std::to_string(objects));
}
void RecordingFeedback::ShowGroupFull() { Record("ShowGroupFull"); }
void RecordingFeedback::SetTHInfo(bool state) { Record(With("SetTHInfo", state ? 1 : 0)); }
void RecordingFeedback::SetDiggerPrizeMenu(bool isAttack) { Record(With("SetDiggerPrizeMenu", isAttack ? 1 : 0)); }
void RecordingFeedback::SetPrizeValueCollectTxt(std::int32_t coins) { Record(With("SetPrizeValueCollectTxt", coins)); }

} // namespace testing_support
