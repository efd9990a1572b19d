/*
 * Runs a SettingsStore against real files and checks what it loads, what it leaves in the folder
 * and what it reports. A typical test puts files in place by hand, opens a store on them, changes
 * and saves values, then reads the files back or opens a second store to see what reached the
 * disk. The folder and the diagnostics stream are shared by the stores of a test, and both must
 * outlive them, since a store can still write when it ends. Failures are provoked with damaged
 * contents, broken folders and a file size limit.
 */
#include "platform/store/SettingsStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

// A member without a noexcept move would stop the build here.
static_assert(std::is_nothrow_move_constructible_v<SettingsStore> && std::is_nothrow_move_assignable_v<SettingsStore>,
    "the engine holds the store by value");

// A fresh data folder and diagnostics stream for each test, and for each case of a table.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    // Runs before each test through SetUp. Table tests call it again at the top of a round, when
    // the store of the round before has already gone out of scope, so no live store is left
    // pointing at the old folder. Lines and files of one case therefore cannot be counted in the
    // next.
    void Fresh()
    {
        temp.reset();
        temp.emplace();
        folder = temp->Path();
        diagnostics.str("");
    }

    // Goes straight to the disk, behind the back of a store that is already open; some tests rely
    // on that to change a file after it was loaded.
    void Write(const std::string& name, const std::string& content) const
    {
        testing_support::WriteFile(folder / name, content);
    }
    // A name inside the folder, or a full path (which `/` keeps as it is).
    std::string Read(const fs::path& path) const { return testing_support::ReadFile(folder / path); }

    // Files of the folder whose name starts with `prefix`, e.g. the damaged copies kept aside.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const
    {
        // The prefix is held against the bare file name: "settings.json.damaged-" does not pick up
        // "settings.json.bak.damaged-", while plain "settings.json" matches the file, its backup
        // and the copies alike. The directory gives no fixed order, so callers that compare
        // several entries sort them first.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        return found;
    }

    // Splits on newlines without an empty entry after the last one, so the size is the number of
    // reports when each takes one line.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(diagnostics.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Each call gives a separate store on the same folder, so values seen through a second one
    // must have come from the disk. Its reports join those of the first in the same stream.
    SettingsStore Open() { return SettingsStore::Open(folder, diagnostics); }

    std::optional<testing_support::TempDir> temp;
    fs::path folder;
    std::ostringstream diagnostics;
};

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndReopen)
{
    SettingsStore store = Open();
    store.SetInt("Money", 2147483647);
    // The lowest 32-bit value, under a key that differs from "Money" only in case: the two must
    // stay apart.
    store.SetInt("money", -2147483648);
    // A two-byte UTF-8 letter, quotes and a newline, so the text has to be escaped on writing and
    // restored on reading.
    store.SetString("Name", "Zo\xC3\xAB \"the builder\"\n");
    store.SetInt("Gone", 1);
    store.DeleteKey("Gone");
    store.SetString("Retyped", "text");
    store.SetInt("Retyped", 3);
    ASSERT_TRUE(store.Save());

    SettingsStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("Money"), 2147483647);
    EXPECT_EQ(reopened.GetInt("money"), -2147483648);
    EXPECT_FALSE(reopened.HasKey("MONEY"));
    EXPECT_EQ(reopened.GetString("Name"), "Zo\xC3\xAB \"the builder\"\n");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(reopened.GetInt("Retyped"), 3);
    // A value of the other kind reads as missing.
    EXPECT_EQ(reopened.GetInt("Name", 42), 42);
    EXPECT_EQ(reopened.GetString("Money", "none"), "none");
    // Money, money, Name and Retyped; the deleted key leaves nothing behind and the retyped one
    // counts once.
    EXPECT_EQ(reopened.Values().size(), 4u);
    EXPECT_EQ(reopened.FilePath(), folder / "settings.json");
    EXPECT_EQ(diagnostics.str(), "");
}

// What a caller learnt of the values holds while the version stays: it moves with every change and with
// nothing else, and no two stores share one, not even a reopened one with the same values.
TEST_F(SettingsStoreTest, TheVersionMovesWithEveryChangeOfTheValuesAndOnlyThen)
{
    SettingsStore store = Open();
    // Collects the versions that must all differ: the one at the start, one after each of the
    // three real changes, and that of a second store. Calls that change nothing are compared with
    // the last entry instead.
    std::vector<std::uint64_t> versions{store.Version()};
    store.SetInt("Money", 5);
    versions.push_back(store.Version());
    store.SetInt("Money", 5);
    EXPECT_EQ(store.Version(), versions.back()) << "the value it holds";
    (void)store.HasKey("Money");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Version(), versions.back()) << "reading and saving";
    // The text "5" over the integer 5 is a change, since the kind of a value is part of it.
    store.SetString("Money", "5");
    versions.push_back(store.Version());
    store.DeleteKey("Money");
    versions.push_back(store.Version());
    store.DeleteKey("Money");
    EXPECT_EQ(store.Version(), versions.back()) << "a key already gone";
    versions.push_back(Open().Version());
    // Sorting brings equal versions side by side, so adjacent_find reaches the end only if there
    // are no two alike.
    std::sort(versions.begin(), versions.end());
    EXPECT_EQ(std::adjacent_find(versions.begin(), versions.end()), versions.end());
}

TEST_F(SettingsStoreTest, FileIsPrettySortedJsonWithTrailingNewline)
{
    SettingsStore store = Open();
    store.SetString("b", "x");
    store.SetInt("B", 2);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // Keys are sorted by byte, which puts the capital "B" before "a".
    EXPECT_EQ(Read("settings.json"), "{\n    \"B\": 2,\n    \"a\": 1,\n    \"b\": \"x\"\n}\n");
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheLastGoodCopyLoaded)
{
    // An object cut short, bytes that are no JSON, an empty file, and two valid JSON texts that
    // are not objects. The last two show that parsing alone is not enough for a file to count as
    // good.
    const std::vector<std::string> damagedContents = {"{\"Money\": 1", "\x01garbage", "[1, 2]", "", "\"text\""};
    for (const bool hasBackup : {true, false}) {
        for (const std::string& damaged : damagedContents) {
            SCOPED_TRACE("content \"" + damaged + "\", backup " + (hasBackup ? "present" : "absent"));
            Fresh();
            Write("settings.json", damaged);
            if (hasBackup)
                Write("settings.json.bak", "{\"Money\": 500}\n");

            SettingsStore store = Open();

            EXPECT_EQ(store.GetInt("Money", -1), hasBackup ? 500 : -1);
            const std::vector<fs::path> kept = FilesStartingWith("settings.json.damaged-");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(Read(kept[0]), damaged);
            // The damaged file is moved, not copied, so its place stays empty until the next save.
            EXPECT_FALSE(fs::exists(folder / "settings.json"));
            const std::vector<std::string> lines = Lines();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find((folder / "settings.json").string() + " is damaged ("), std::string::npos);
            EXPECT_NE(lines[0].find("kept it as " + kept[0].string()), std::string::npos);
            EXPECT_NE(lines[0].find(
                          hasBackup ? "loaded the last good copy settings.json.bak" : "started from an empty store"),
                std::string::npos);
        }
    }
}

TEST_F(SettingsStoreTest, ParseErrorNamesTheByte)
{
    // Counting from 1, the brace is byte 1, the digits of 12 are bytes 11 and 12, and the second
    // comma, where the parser gives up, is byte 14.
    Write("settings.json", "{\"Money\": 12,, }");
    (void)Open();
    EXPECT_NE(diagnostics.str().find("(parse error at byte 14)"), std::string::npos) << diagnostics.str();
}

TEST_F(SettingsStoreTest, DamagedCopiesNeverReplaceEachOther)
{
    // Earlier damaged copies under the names of this second and the next one.
    std::vector<fs::path> earlier;
    for (std::time_t when = std::time(nullptr); earlier.size() < 2; ++when) {
        // The names must match those the store makes, down to local time and the pattern of the
        // stamp, or there would be no clash to test.
        std::tm local{};
        ::localtime_r(&when, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        earlier.push_back(folder / (std::string("settings.json.damaged-") + stamp));
        Write(earlier.back().filename().string(), "earlier damage");
    }
    Write("settings.json", "new damage");
    (void)Open();

    std::vector<std::string> kept;
    for (const fs::path& path : FilesStartingWith("settings.json.damaged-"))
        kept.push_back(Read(path));
    // Compares contents, not names: had the new copy replaced an earlier one, a single "earlier
    // damage" would be left.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"earlier damage", "earlier damage", "new damage"}));
    // The space after "-2" closes the name, so a longer suffix such as "-20" would not match.
    EXPECT_NE(diagnostics.str().find("kept it as " + earlier[0].string() + "-2 "), std::string::npos)
        << diagnostics.str();
}

TEST_F(SettingsStoreTest, DamagedBackupIsKeptAsideToo)
{
    Write("settings.json", "{");
    Write("settings.json.bak", "{\"Money\":");
    SettingsStore store = Open();

    EXPECT_TRUE(store.Values().empty());
    // With both files damaged the store starts empty, and the two copies kept aside share one line
    // of report.
    ASSERT_EQ(FilesStartingWith("settings.json.bak.damaged-").size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "settings.json.bak"));
    EXPECT_EQ(Lines().size(), 1u) << diagnostics.str();
}

TEST_F(SettingsStoreTest, AFileWithNoUsableKeyIsDamagedAndNeverBecomesTheLastGoodCopy)
{
    // This parses as an object, but a list and a null are kinds the store drops, so nothing is
    // left to load.
    Write("settings.json", R"({"Money": [1], "Spins": null})");
    Write("settings.json.bak", R"({"Money": 500})");
    SettingsStore store = Open();

    EXPECT_EQ(store.GetInt("Money"), 500);
    ASSERT_EQ(FilesStartingWith("settings.json.damaged-").size(), 1u);
    EXPECT_NE(diagnostics.str().find("holds no usable key"), std::string::npos) << diagnostics.str();
    // The damaged file has been moved away, so this save has nothing to rotate and the good backup
    // keeps its text.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read("settings.json.bak"), R"({"Money": 500})");
}

// What the game counts as progress; the store only asks.
bool HasMoney(const SettingsStore::ValueMap& values)
{
    // Looks for the key alone; a Money of 0 would count as progress too.
    return values.contains("Money");
}

TEST_F(SettingsStoreTest, AFileWithNoProgressBesideABackupWithProgressIsKeptAsideAndTheBackupLoaded)
{
    Write("settings.json", R"({"Other": 1})");
    Write("settings.json.bak", R"({"Money": 500})");
    SettingsStore store = Open();
    // Open is given no idea of progress and takes the file, which is sound in itself. Only this
    // call, with the game's test in hand, can prefer the backup, so it has to come before the
    // values are used.
    store.KeepProgress(HasMoney);

    EXPECT_EQ(store.GetInt("Money"), 500);
    EXPECT_FALSE(store.HasKey("Other"));
    const std::vector<fs::path> kept = FilesStartingWith("settings.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), R"({"Other": 1})");
    ASSERT_EQ(Lines().size(), 1u) << diagnostics.str();
    EXPECT_NE(Lines()[0].find((folder / "settings.json").string() + " holds no progress; kept it as " + kept[0].string()
                  + " and loaded the last good copy settings.json.bak"),
        std::string::npos)
        << Lines()[0];
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read("settings.json.bak"), R"({"Money": 500})") << "the save found no file to rotate over it";
    EXPECT_EQ(Open().GetInt("Money"), 500);
}

TEST_F(SettingsStoreTest, KeepingProgressChangesNothingUnlessOnlyTheBackupHoldsSome)
{
    const std::pair<const char*, const char*> pairs[] = {
        {R"({"Money": 1})", R"({"Money": 500})"}, // the newer save holds progress
        {R"({"Other": 1})", R"({"Other": 2})"},   // neither does
        {R"({"Other": 1})", nullptr},             // there is no backup
        {nullptr, R"({"Money": 500})"},           // the backup was loaded already
    };
    for (const auto& [file, backup] : pairs) {
        // A null pointer stands for a file that is not there, and must not reach std::string.
        SCOPED_TRACE(std::string(file ? file : "no file") + " beside " + (backup ? backup : "no backup"));
        Fresh();
        if (file)
            Write("settings.json", file);
        if (backup)
            Write("settings.json.bak", backup);
        SettingsStore store = Open();
        const SettingsStore::ValueMap loaded = store.Values();
        // Compared with the text so far and not with an empty one, because in the last case Open
        // has already reported the missing file.
        const std::string told = diagnostics.str();
        store.KeepProgress(HasMoney);
        EXPECT_EQ(store.Values(), loaded);
        EXPECT_EQ(diagnostics.str(), told);
        EXPECT_TRUE(FilesStartingWith("settings.json.damaged-").empty());
    }
}

TEST_F(SettingsStoreTest, ADamagedBackupBesideAGoodFileIsKeptAsideBeforeASaveCouldReplaceIt)
{
    Write("settings.json", R"({"Money": 1})");
    Write("settings.json.bak", "{\"Mon");
    // The main file is good, so the backup is not needed for loading, yet Open examines it all the
    // same. Left in place, it would be overwritten when the next save rotates the main file.
    SettingsStore store = Open();

    EXPECT_EQ(store.GetInt("Money"), 1);
    const std::vector<fs::path> kept = FilesStartingWith("settings.json.bak.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), "{\"Mon");
    EXPECT_EQ(Lines().size(), 1u) << diagnostics.str();
}

TEST_F(SettingsStoreTest, APipeWhereTheFileBelongsIsDamagedAndDoesNotHoldTheStart)
{
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // The store has to look at the type first, or this test would hang.
    ASSERT_EQ(::mkfifo((folder / "settings.json").c_str(), 0644), 0);
    Write("settings.json.bak", R"({"Money": 500})");
    SettingsStore store = Open();

    EXPECT_EQ(store.GetInt("Money"), 500);
    const std::vector<fs::path> kept = FilesStartingWith("settings.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    // The pipe itself was renamed. Its type is checked and not its content, since reading it would
    // block in the same way.
    EXPECT_TRUE(fs::is_fifo(kept[0]));
    EXPECT_NE(diagnostics.str().find("not a regular file"), std::string::npos) << diagnostics.str();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("Money"), 500);
}

TEST_F(SettingsStoreTest, TemporariesOfSavesCutShortAreRemovedAtTheNextStart)
{
    // A process that has ended, and one that is alive and may be saving right now.
    const pid_t ended = ::fork();
    // _exit ends the child without running the exit handlers or flushing the buffers it copied
    // from the test runner.
    if (ended == 0)
        ::_exit(0);
    // The waitpid that follows also matters for the test: until it is reaped, an ended child keeps
    // its process id, and would still look alive.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // The parent is a process that is surely running and is not this one, so its temporary must be
    // left alone.
    const std::string alive = std::to_string(::getppid());
    Write("settings.json", R"({"Money": 1})");
    Write("settings.json.tmp-" + std::to_string(ended), "{");
    Write("settings.json.bak.tmp-" + std::to_string(ended), "{");
    Write("settings.json.tmp-" + alive, "{");
    Write("settings.json.tmp-notes", "not ours");
    SettingsStore store = Open();

    EXPECT_EQ(store.GetInt("Money"), 1);
    std::vector<std::string> left;
    for (const fs::path& path : FilesStartingWith("settings.json."))
        left.push_back(path.filename().string());
    std::sort(left.begin(), left.end());
    // The list covers names that go on after "settings.json.", so the file itself is not in it.
    // Both temporaries of the ended process are gone; "tmp-notes" stays because what follows the
    // dash is no process id.
    EXPECT_EQ(left, (std::vector<std::string>{"settings.json.tmp-" + alive, "settings.json.tmp-notes"}));
}

// The store holds 32-bit integers and texts: any other number is kept as the text the file spells it with,
// for its reader to make the nearest value of; a value of any other kind is dropped, one line each.
TEST_F(SettingsStoreTest, NumbersBeyondIntegersAreKeptAsTheirTextAndOtherKindsDroppedOneLineEach)
{
    // Top and Bottom are the ends of the 32-bit range; Low is one below it and Huge is the largest
    // unsigned 64-bit value. Whole and Thousand are whole numbers by value, but are spelt with a
    // point or an exponent and so are kept as texts.
    Write("settings.json", R"({
        "Good": 7, "Top": 2147483647, "Bottom": -2147483648, "Text": "ok",
        "Big": 9999999999, "Low": -2147483649, "Huge": 18446744073709551615,
        "Fraction": 1.5, "Whole": 2.0, "Thousand": 1e3, "Vast": 1E+30,
        "Flag": true, "Nothing": null, "List": [1], "Nested": {}
    })");
    SettingsStore store = Open();

    EXPECT_EQ(store.GetInt("Good"), 7);
    EXPECT_EQ(store.GetInt("Top"), 2147483647);
    EXPECT_EQ(store.GetInt("Bottom"), -2147483648);
    EXPECT_EQ(store.GetString("Text"), "ok");
    const std::pair<const char*, const char*> kept[] = {{"Big", "9999999999"}, {"Low", "-2147483649"},
        {"Huge", "18446744073709551615"}, {"Fraction", "1.5"}, {"Whole", "2.0"}, {"Thousand", "1e3"},
        {"Vast", "1E+30"}};
    for (const auto& [key, text] : kept)
        EXPECT_EQ(store.GetString(key, "missing"), text) << key;
    // Three integers, one text and seven numbers kept as text make 11; the other four of the 15
    // keys are dropped with a line each.
    EXPECT_EQ(store.Values().size(), 11u);
    const std::string file = (folder / "settings.json").string();
    EXPECT_EQ(Lines().size(), 4u) << diagnostics.str();
    EXPECT_NE(diagnostics.str().find("rollhouse: " + file + ": key \"Flag\" holds true, not an integer or a text; "
                                     "ignored\n"),
        std::string::npos)
        << diagnostics.str();
    for (const char* key : {"Nothing", "List", "Nested"})
        EXPECT_NE(diagnostics.str().find(file + ": key \"" + key + "\" holds "), std::string::npos) << key;
    // Dropping some keys does not make a file damaged as long as a usable one remains.
    EXPECT_TRUE(FilesStartingWith("settings.json.damaged-").empty());
}

TEST_F(SettingsStoreTest, BackupHoldsThePreviousSave)
{
    SettingsStore store = Open();
    store.SetInt("Money", 1);
    ASSERT_TRUE(store.Save());
    const std::string first = Read("settings.json");
    store.SetInt("Money", 2);
    ASSERT_TRUE(store.Save());
    // The backup must equal the earlier file byte for byte, not just hold the same value.
    EXPECT_EQ(Read("settings.json.bak"), first);

    // A store opened from the file rotates the loaded file the same way.
    const std::string second = Read("settings.json");
    SettingsStore reopened = Open();
    reopened.SetInt("Money", 3);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(Read("settings.json.bak"), second);
    EXPECT_EQ(Open().GetInt("Money"), 3);
    EXPECT_TRUE(FilesStartingWith("settings.json.bak.tmp").empty());
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SettingsStoreTest, BackupIsUsedWhenTheFileIsMissing)
{
    // What a crash leaves between keeping a damaged file aside and the next save.
    Write("settings.json.bak", "{\"Money\": 500}");
    SettingsStore store = Open();
    EXPECT_EQ(store.GetInt("Money"), 500);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("is missing; loaded the last good copy settings.json.bak"), std::string::npos);
}

TEST_F(SettingsStoreTest, FileDamagedAfterLoadingIsKeptAsideNotOverwrittenNorBackedUp)
{
    Write("settings.json", "{\"Money\": 1}");
    Write("settings.json.bak", "{\"Money\": 0}");
    SettingsStore store = Open();
    // Cuts the file short after it was loaded. The save must look at what is on the disk before
    // rotating it, or this fragment would replace the good backup.
    Write("settings.json", "{\"Mon");
    store.SetInt("Money", 2);
    ASSERT_TRUE(store.Save());

    const std::vector<fs::path> kept = FilesStartingWith("settings.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), "{\"Mon");
    EXPECT_EQ(Read("settings.json.bak"), "{\"Money\": 0}");
    EXPECT_EQ(Open().GetInt("Money"), 2);
}

// Ways for a save to fail, each with its repair.
struct FolderFault {
    const char* name;
    // The folder comes in as an argument because Fresh gives each round a new path, unknown when
    // the table is built.
    std::function<void(const fs::path& folder)> breakFolder;
    std::function<void(const fs::path& folder)> repair;
};

std::vector<FolderFault> FolderFaults()
{
    // The store puts its process id in the name of its temporary, for example
    // "settings.json.tmp-4711" for process 4711. The lambdas below capture this string by copy, as
    // they are called after the function has returned.
    const std::string temporary = "settings.json.tmp-" + std::to_string(::getpid());
    return {
        {"folder removed", [](const fs::path& f) { fs::remove_all(f); },
            [](const fs::path& f) { fs::create_directories(f); }},
        {"folder replaced by a file",
            [](const fs::path& f) {
                fs::remove_all(f);
                testing_support::WriteFile(f, "not a folder");
            },
            [](const fs::path& f) {
                // The path is a plain file at this point and has to go before a folder can be made
                // there.
                fs::remove(f);
                fs::create_directories(f);
            }},
        // Root ignores permissions, but nobody can create a file where a folder stands.
        {"temporary name taken", [=](const fs::path& f) { fs::create_directory(f / temporary); },
            [=](const fs::path& f) { fs::remove(f / temporary); }},
    };
}

TEST_F(SettingsStoreTest, FailedSaveReportsAndLeavesTheOldFile)
{
    for (const FolderFault& c : FolderFaults()) {
        SCOPED_TRACE(c.name);
        Fresh();
        Write("settings.json", "{\"Money\": 1}");
        SettingsStore store = Open();
        store.SetInt("Money", 2);
        c.breakFolder(folder);

        EXPECT_FALSE(store.Save());

        ASSERT_EQ(Lines().size(), 1u) << diagnostics.str();
        EXPECT_NE(Lines()[0].find("could not save " + (folder / "settings.json").string()), std::string::npos)
            << Lines()[0];
        // Of the three faults only the taken temporary name leaves the folder, and with it the old
        // file, standing.
        if (fs::is_directory(folder)) {
            EXPECT_EQ(Read("settings.json"), "{\"Money\": 1}");
        }
        // The values in memory wait for the next save.
        EXPECT_EQ(store.GetInt("Money"), 2);
        c.repair(folder);
        // This save is tried at once and not held: the failure was already returned by the Save
        // that met it. In the background it is different, as the tests below show.
        EXPECT_TRUE(store.Save()) << diagnostics.str();
        EXPECT_EQ(Open().GetInt("Money"), 2);
    }
}

TEST_F(SettingsStoreTest, ASaveHeldAfterAFailureIsWrittenWhenTheStoreEnds)
{
    Write("settings.json", "{\"Money\": 1}");
    const std::string temporary = "settings.json.tmp-" + std::to_string(::getpid());
    {
        SettingsStore store = Open();
        store.WriteInBackground();
        store.SetInt("Money", 2);
        fs::create_directory(folder / temporary); // the save cannot make its temporary file
        // True means handed over to the writer; the failure comes to light at WaitForSaves.
        EXPECT_TRUE(store.Save());
        store.WaitForSaves();
        fs::remove(folder / temporary);
        store.SetInt("Money", 3);
        // The disk is mended by now, but the failure has not yet been returned by a Save. This
        // call returns it and keeps the 3 in memory.
        EXPECT_FALSE(store.Save()) << "held: the disk just failed";
        store.WaitForSaves();
        EXPECT_EQ(Read("settings.json"), "{\"Money\": 1}");
    } // the quit's save
    EXPECT_EQ(Open().GetInt("Money"), 3);
    // The failure, and the saving that works again. The second line is written while the store
    // ends, which is why the stream must still exist then.
    ASSERT_EQ(Lines().size(), 2u) << diagnostics.str();
    EXPECT_EQ(Lines()[1], "rollhouse: saving works again: " + (folder / "settings.json").string());
}

TEST_F(SettingsStoreTest, SavesWrittenInTheBackgroundReachTheDiskTheLastOneBeforeTheStoreEnds)
{
    Write("settings.json", R"({"Money": 0})");
    {
        SettingsStore store = Open();
        store.WriteInBackground();
        // The loop does not wait for the writer, so the last save may still be pending when the
        // store ends. Its end must not come before 50 is on the disk.
        for (int money = 1; money <= 50; ++money) {
            store.SetInt("Money", money);
            EXPECT_TRUE(store.Save());
            EXPECT_TRUE(store.UnsavedKeys().empty()) << "handed over, the keys wait for nothing more";
        }
    }
    EXPECT_EQ(Open().GetInt("Money"), 50);
    const std::string backup = Read("settings.json.bak");
    EXPECT_NE(backup.find("\"Money\": "), std::string::npos) << backup;
    // No particular earlier number is asked for, only that it is not 50. The text for 5 does not
    // match either, as no 0 follows it.
    EXPECT_EQ(backup.find("\"Money\": 50"), std::string::npos) << "the backup is a save before the last";
    EXPECT_EQ(FilesStartingWith("settings.json").size(), 2u) << "the file and its backup, no temporary";
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SettingsStoreTest, ABackgroundSaveThatFailsIsToldItsKeysCountAsUnsavedAndTheNextSaveSaysSo)
{
    for (const FolderFault& c : FolderFaults()) {
        SCOPED_TRACE(c.name);
        Fresh();
        Write("settings.json", "{\"Money\": 1}");
        SettingsStore store = Open();
        store.WriteInBackground();
        store.SetInt("Money", 2);
        c.breakFolder(folder);

        EXPECT_TRUE(store.Save()) << "handed over, not yet written";
        store.WaitForSaves();

        ASSERT_EQ(Lines().size(), 1u) << diagnostics.str();
        EXPECT_NE(Lines()[0].find("could not save " + (folder / "settings.json").string()), std::string::npos)
            << Lines()[0];
        // The keys left the unsaved set when the save was handed over; the failure puts them back.
        EXPECT_EQ(store.UnsavedKeys(), (std::set<std::string, std::less<>>{"Money"}));
        c.repair(folder);
        EXPECT_FALSE(store.Save()) << "the failure is told to the save after it";
        store.WaitForSaves();
        EXPECT_EQ(store.UnsavedKeys(), (std::set<std::string, std::less<>>{"Money"}))
            << "that save is held, not written: the disk is tried again at the next";
        // The whole old text cannot be asked for here, since two of the repairs leave an empty
        // folder. What holds for all three is that the 2 has not been written.
        EXPECT_EQ(Read("settings.json").find("\"Money\": 2"), std::string::npos);
        EXPECT_TRUE(store.Save());
        store.WaitForSaves();
        EXPECT_TRUE(store.UnsavedKeys().empty());
        EXPECT_EQ(Lines().size(), 2u) << "the failure and the save that works again: " << diagnostics.str();
        EXPECT_EQ(Open().GetInt("Money"), 2);
    }
}

TEST_F(SettingsStoreTest, UnsavedKeysAreThoseGivenANewValueSinceTheLastSave)
{
    Write("settings.json", R"({"Money": 1, "Name": "a"})");
    SettingsStore store = Open();
    EXPECT_TRUE(store.UnsavedKeys().empty()) << "a loaded store holds nothing new";
    store.SetInt("Money", 1);
    store.SetString("Name", "a");
    EXPECT_TRUE(store.UnsavedKeys().empty()) << "the same value again is no change";
    store.SetInt("Money", 2);
    store.SetString("Spins", "3");
    store.DeleteKey("Name");
    store.DeleteKey("Missing");
    // A new key and a deleted one count as changed, while deleting a key that was not there does
    // not.
    EXPECT_EQ(store.UnsavedKeys(), (std::set<std::string, std::less<>>{"Money", "Name", "Spins"}));
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(store.UnsavedKeys().empty());
}

TEST_F(SettingsStoreTest, SavesThatFailForWantOfSpaceLeaveNoTemporaryBehind)
{
    Write("settings.json", R"({"Money": 1})");
    SettingsStore store = Open();
    store.SetString("Long", std::string(4096, 'x'));
    // A file size limit fails the writes as a full disk does.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error the store can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers the soft limit alone, since a lowered hard limit could not be raised again without
    // privileges. The 4096 letters are far beyond 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are held back until the limit is restored: an assertion that left the test here
    // would keep the limit on the whole process, and the runner's own output to a file could hit
    // it.
    const bool first = store.Save();
    const bool second = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(FilesStartingWith("settings.json.tmp").empty());
    EXPECT_TRUE(FilesStartingWith("settings.json.bak.tmp").empty());
    // The old file survives because the new text goes to a temporary first and that write failed.
    EXPECT_EQ(Read("settings.json"), R"({"Money": 1})");
    EXPECT_TRUE(store.Save()) << diagnostics.str();
    EXPECT_EQ(Open().GetString("Long").size(), 4096u);
}

TEST(SettingsStoreInMemoryTest, SavesNothing)
{
    // A store made without a folder has no file path. Save has nothing to write and still reports
    // success, so callers need no special case for it.
    SettingsStore store;
    store.SetInt("Money", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FilePath().empty());
    EXPECT_EQ(store.GetInt("Money"), 5);
}

} // namespace
