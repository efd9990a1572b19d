/*
 * Calls app::ParseScript directly on short texts, with no game running. The result carries both
 * the events and an error: a good script gives an empty error and its events in order, a bad one
 * gives a message naming file and line and no events. The control names are passed in, so the
 * parser can refuse an unknown one before anything is played.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

// Names outside this set, such as Nowhere below, count as unknown.
const std::set<std::string> Controls = {"RollButton", "BuildButton"};

TEST(ScriptTest, ReadsEveryKindOfEvent)
{
    // Comment lines, blank lines and trailing comments give no events, so these 11 lines yield 9.
    // Equal times, as at 3 and 3.5, are allowed; only a step back in time is an error.
    const auto script = app::ParseScript("# opening\n"
                                         "at 0.5 tap BuildButton\n"
                                         "\n"
                                         "at 1 press RollButton   # hold\n"
                                         "at 3 release RollButton\n"
                                         "at 3 drag BuildButton -40 12.5\n"
                                         "at 3.5 wait RollButton\n"
                                         "at 3.5 resize 1280x720\n"
                                         "at 4 focus lost\n"
                                         "at 4.5 focus gained\n"
                                         "at 6 quit\n",
                                         "s.txt", Controls);
    ASSERT_EQ(script.error, "");
    using Kind = app::ScriptEvent::Kind;
    const std::vector<Kind> kinds = {Kind::Tap, Kind::Press, Kind::Release, Kind::Drag, Kind::Wait, Kind::Resize,
        Kind::FocusLost, Kind::FocusGained, Kind::Quit};
    // Stops the test on a mismatch, since the loop and the checks below index the events directly.
    ASSERT_EQ(script.events.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(script.events[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.events[0].At, 0.5);
    EXPECT_EQ(script.events[0].Line, 2);
    EXPECT_EQ(script.events[3].Dx, -40.0f);
    EXPECT_EQ(script.events[3].Dy, 12.5f);
    EXPECT_EQ(script.events[4].Control, "RollButton");
    EXPECT_EQ(script.events[5].Size, glm::ivec2(1280, 720));
}

TEST(ScriptTest, ABadLineIsNamedAndNothingRuns)
{
    // Each text is paired with its complete message, so a change of wording in the parser has to
    // be made here as well.
    const std::pair<const char*, const char*> cases[] = {
        {"at 1 tap Nowhere", "s.txt line 1: no control named \"Nowhere\" in any scene"},
        {"at 2 tap RollButton\nat 1 tap RollButton", "s.txt line 2: the time 1 is earlier than the line before"},
        {"tap RollButton", "s.txt line 1: expected \"at SECONDS EVENT ...\""},
        {"at soon tap RollButton", "s.txt line 1: \"soon\" is not a number of seconds"},
        {"at -1 tap RollButton", "s.txt line 1: \"-1\" is not a number of seconds"},
        {"at 1 tap", "s.txt line 1: tap needs exactly one control name"},
        {"at 1 tap RollButton BuildButton", "s.txt line 1: tap needs exactly one control name"},
        {"at 1 drag RollButton 10", "s.txt line 1: drag needs a control name and two distances in reference pixels"},
        {"at 1 drag RollButton ten 4", "s.txt line 1: drag distances must be numbers"},
        {"at 1 focus away", "s.txt line 1: focus needs \"lost\" or \"gained\""},
        {"at 1 quit now", "s.txt line 1: quit takes nothing after it"},
        {"at 1 wait Nowhere", "s.txt line 1: no control named \"Nowhere\" in any scene"},
        {"at 1 resize big", "s.txt line 1: resize needs a size such as 1280x720"},
        {"at 1 resize 0x720", "s.txt line 1: resize needs a size such as 1280x720"},
        {"at 1 jump RollButton", "s.txt line 1: unknown event \"jump\""},
    };
    for (const auto& [text, error] : cases) {
        const auto script = app::ParseScript(text, "s.txt", Controls);
        EXPECT_EQ(script.error, error) << text;
        // In the case with times 2 and 1 the first line is valid, yet its event must be dropped
        // too.
        EXPECT_TRUE(script.events.empty()) << text;
    }
}

} // namespace
