/*
 * Starts the headless game on a data folder and checks what passes between settings.json, the
 * store and the global Profile. A start loads the file in its first frames, mending or replacing
 * what it can't use. Changes then reach the disk about once a second, and at once on a loss of
 * focus or before a scene change. Tests about restarts keep the folder alive while several games
 * run on it in turn. What the player is told is judged by counting the lines of Diagnostics.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/flow/ReloadingController.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "platform/text/DateTimeText.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Every persisted field with its key and a value unlike its default.
struct Field {
    const char* key;
    std::int32_t (*get)();
    void (*set)(std::int32_t);
    std::int32_t value;
};
// The values stay inside their fields' ranges, because one outside would come back changed: Sheeld
// may go up to 3, and a stored RewardDayStreak of 7 would load as 0.
const Field Fields[] = {
    {"Money", Profile::money, Profile::SetMoney, 123456},
    {"Spins", Profile::spins, Profile::SetSpins, 37},
    {"Cost", Profile::cost, Profile::SetCost, 812},
    {"Sheeld", Profile::sheeld, Profile::SetSheeld, 2},
    {"THLevel", Profile::thLevel, Profile::SetTHLevel, 4},
    {"BuildGroupIndex", Profile::buildGroupIndex, Profile::SetBuildGroupIndex, 3},
    {"BuildObjectIndex", Profile::buildObjectIndex, Profile::SetBuildObjectIndex, 5},
    {"RewardDayStreak", Profile::rewardDayStreak, Profile::SetRewardDayStreak, 6},
    {"Compas", Profile::compas, Profile::SetCompas, 7},
    {"Books", Profile::books, Profile::SetBooks, 8},
    {"CompasLvl", Profile::compasLvl, Profile::SetCompasLvl, 1},
    {"BooksLvl", Profile::booksLvl, Profile::SetBooksLvl, 2},
    {"CompasRound", Profile::compasRound, Profile::SetCompasRound, 3},
    {"BooksRound", Profile::booksRound, Profile::SetBooksRound, 4},
    {"DiceLvl", Profile::diceLevel, Profile::SetDiceLvl, 99},
    {"AttackLevel", Profile::attackLevel, Profile::SetAttackLevel, 9},
    {"HouseLevel", Profile::houseLevel, Profile::SetHouseLevel, 2},
};

TEST(SaveSystemTest, AFirstStartWithAnEmptyStoreKeepsTheDefaults)
{
    // A mini-game scene: the main scene's spin supply would write its countdown at once.
    HeadlessGame game(2);
    game.Frame();
    EXPECT_TRUE(SaveSystem::isInit());
    EXPECT_EQ(Profile::money(), 25000);
    EXPECT_EQ(Profile::cost(), 5);
    EXPECT_FALSE(Profile::isWasDice());
    for (const Field& field : Fields) {
        const std::string key = field.key;
        if (key == "CompasRound" || key == "BooksRound") {
            EXPECT_EQ(field.get(), 1) << key; // the quests start in their first round
        } else if (key != "Money" && key != "Cost") {
            EXPECT_EQ(field.get(), 0) << key;
        }
    }

    EXPECT_EQ(SaveSystem::GetRollsTime(), 0);
    // With nothing stored, the getters answer from the game's clock: the last session is now, and
    // the last reward was three days ago.
    const platform::LocalDateTime now = game.Clock().Now();
    EXPECT_EQ(SaveSystem::GetLastSessionTime(), platform::FormatDateTime(now));
    EXPECT_EQ(SaveSystem::GetLastGetRewardTime(), platform::FormatDateTime(now.AddDays(-3)));
    // The getters never write the store.
    EXPECT_FALSE(game.Store().HasKey("LastSessionTime"));
    EXPECT_FALSE(game.Store().HasKey("LastGetRewardTime"));
    EXPECT_FALSE(game.Store().HasKey("RollsTime"));
    EXPECT_EQ(game.Engine().TargetFrameRate(), 60);
}

TEST(SaveSystemTest, ASavedProfileComesBackInAFreshProcess)
{
    // Declared outside the block so that the folder outlives the first game and the second can
    // start on it.
    TempDir dir;
    {
        HeadlessGame game(1, dir.Path());
        game.Frame();
        for (const Field& field : Fields)
            field.set(field.value);
        Profile::SetIsWasDice(true);
        SaveSystem::SetRollsTime(42);
        SaveSystem::SetLastSessionTime("6/24/2024 3:05:09 PM");
        game.Store().SetInt("CompasDone", 1);
        // The loss of focus is what saves here, as no frame runs after the values are set and the
        // game ends right after it.
        game.Engine().SendFocus(false);
    }

    const auto file = nlohmann::json::parse(ReadFile(dir.Path() / "settings.json"));
    // The 17 fields and RollsTime, LastSessionTime and CompasDone make 20 keys. A newly persisted
    // field changes the count, so it must be added to the list above too.
    EXPECT_EQ(file.size(), std::size(Fields) + 3) << file.dump();
    EXPECT_FALSE(file.contains("IsWasDice"));
    EXPECT_EQ(file["RollsTime"], 42);
    EXPECT_EQ(file["LastSessionTime"], "6/24/2024 3:05:09 PM");
    EXPECT_EQ(file["CompasDone"], 1);

    // A mini-game scene, whose start-up credits no time away to the spins.
    HeadlessGame again(2, dir.Path());
    again.Frame();
    for (const Field& field : Fields)
        EXPECT_EQ(field.get(), field.value) << field.key;
    // It was true when the first game saved, so false shows that the flag lasts for one run of the
    // game and isn't carried over by the file.
    EXPECT_FALSE(Profile::isWasDice());
    EXPECT_EQ(SaveSystem::GetRollsTime(), 42);
}

TEST(SaveSystemTest, StoredStreakOfSevenLoadsAsZero)
{
    // A 7 means a full week and starts again at 0, while 6 is the largest value that is kept. This
    // is apart from the range rule, under which 9 loads as 6.
    for (const auto& [stored, loaded] : {std::pair{7, 0}, std::pair{6, 6}}) {
        TempDir dir;
        WriteFile(dir.Path() / "settings.json", "{\"RewardDayStreak\": " + std::to_string(stored) + "}");
        HeadlessGame game(1, dir.Path());
        game.Frame();
        EXPECT_EQ(Profile::rewardDayStreak(), loaded) << stored;
    }
}

// A value is brought to the nearest 32-bit integer, and then into its field's range, in one line that names the
// file, the key, what was found and what it became.
TEST(SaveSystemTest, AStoredValueOutOfRangeOrOfTheWrongTypeLoadsAsTheNearestSoundOneWithOneLine)
{
    struct Case {
        const char* stored; // the JSON of one key
        std::int32_t (*get)();
        std::int32_t loaded;
        const char* told; // the end of the line, after the file's name
    };
    // Rounding comes before the range: -2147483649 first becomes the smallest 32-bit integer and
    // then 0, and the one line gives both reasons. Halves such as 1.5 go up to 2, and 2.49 goes
    // down to 2. Text counts if the whole of it is a number, with blanks around it allowed, so "
    // 12 " gives 12 but "12 coins" gives the default of 25000. The streak's rule for 7 holds for
    // the text "7" as well.
    const Case cases[] = {
        {R"("Money": -5)", Profile::money, 0, R"("Money" holds -5, outside 0 to 2147483647; took 0)"},
        {R"("Money": 2147483648)", Profile::money, 2147483647,
            R"("Money" holds 2147483648, not a 32-bit integer; took 2147483647)"},
        {R"("Money": 1e30)", Profile::money, 2147483647, R"("Money" holds 1e30, not a 32-bit integer; took 2147483647)"},
        {R"("Money": -2147483649)", Profile::money, 0,
            R"("Money" holds -2147483649, not a 32-bit integer and outside 0 to 2147483647; took 0)"},
        {R"("Money": 1.5)", Profile::money, 2, R"("Money" holds 1.5, not a 32-bit integer; took 2)"},
        {R"("Money": 2.49)", Profile::money, 2, R"("Money" holds 2.49, not a 32-bit integer; took 2)"},
        {R"("Money": 1e3)", Profile::money, 1000, R"("Money" holds 1e3, not a 32-bit integer; took 1000)"},
        {R"("Money": " 12 ")", Profile::money, 12, R"("Money" holds " 12 ", not a 32-bit integer; took 12)"},
        {R"("Money": "30000")", Profile::money, 30000, R"("Money" holds 30000, not a 32-bit integer; took 30000)"},
        {R"("Money": "lots")", Profile::money, 25000, R"("Money" holds "lots", not a number; took 25000)"},
        {R"("Money": "12 coins")", Profile::money, 25000, R"("Money" holds "12 coins", not a number; took 25000)"},
        {R"("Spins": -2147483648)", Profile::spins, 0, "outside 0 to 2147483647; took 0"},
        {R"("Cost": -1)", Profile::cost, 0, "took 0"},
        {R"("Sheeld": -1)", Profile::sheeld, 0, "took 0"},
        {R"("Sheeld": 4)", Profile::sheeld, 3, R"("Sheeld" holds 4, outside 0 to 3; took 3)"},
        {R"("Sheeld": 1e9)", Profile::sheeld, 3, "not a 32-bit integer and outside 0 to 3; took 3"},
        {R"("RewardDayStreak": 9)", Profile::rewardDayStreak, 6, "took 6"},
        {R"("RewardDayStreak": -3)", Profile::rewardDayStreak, 0, "took 0"},
        {R"("RewardDayStreak": "7")", Profile::rewardDayStreak, 0, "took 0"},
        {R"("THLevel": -7)", Profile::thLevel, 0, "took 0"},
        {R"("DiceLvl": "41")", Profile::diceLevel, 41, "took 41"},
        {R"("BooksLvl": "")", Profile::booksLvl, 0, R"("BooksLvl" holds "", not a number; took 0)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir.Path() / "settings.json", std::string("{") + c.stored + "}");
        HeadlessGame game(1, dir.Path());
        game.Frame();
        EXPECT_EQ(c.get(), c.loaded) << c.stored;
        const std::string told = game.Diagnostics();
        // The file holds one key, so this also shows that the missing keys take their defaults
        // without a word.
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.stored << ": " << told;
        EXPECT_NE(told.find((dir.Path() / "settings.json").string() + ": "), std::string::npos) << told;
        // The line's end is part of the search, so a row may give just the tail of the message,
        // such as "took 0", and still pin down the final value.
        EXPECT_NE(told.find(std::string(c.told) + "\n"), std::string::npos) << c.stored << ": " << told;
    }
}

// A settings.json with no progress in it beside a backup with progress is damage: whatever starts, saves and kills
// follow, the data folder never holds less progress than its best readable copy did.
TEST(SaveSystemTest, NoStartSaveOrKillGivesUpTheBestCopysProgress)
{
    const char* good = R"({"Money": 777000, "DiceLvl": 12})";
    struct Pair {
        const char* file;   // settings.json, or null
        const char* backup; // settings.json.bak, or null
        std::int32_t money; // the coins of the best readable copy
        int told;           // lines at the first start
    };
    // The file wins if it holds usable progress, even when it has less than the backup: 5 coins
    // stand against 777000, and so does the text "5", at the price of one line about its type.
    // Keys such as RollsTime and CompasDone don't count as progress, nor does a Money that can't
    // be read as a number, so there the backup's coins come back. A backup that can't be parsed is
    // told of even when it isn't needed. With no progress on either side the defaults apply.
    const Pair pairs[] = {
        {"{}", good, 777000, 1},
        {R"({"Foo": 1})", good, 777000, 1},
        {R"({"Money": "x"})", good, 777000, 1},
        {R"({"RollsTime": 40, "CompasDone": 1})", good, 777000, 1},
        {R"({"Money": [1]})", good, 777000, 1},
        {R"({"Money": 12)", good, 777000, 1},
        {nullptr, good, 777000, 1},
        {R"({"Money": 5})", good, 5, 0},
        {R"({"Money": "5"})", good, 5, 1},
        {R"({"Money": 5})", "{}", 5, 0},
        {R"({"Money": 5})", "{\"Mon", 5, 1},
        {"{}", "{}", 25000, 0},
        {"{}", nullptr, 25000, 0},
        {R"({"Money": "x"})", nullptr, 25000, 1},
        {"{}", "{\"Mon", 25000, 1},
    };
    for (const Pair& c : pairs) {
        SCOPED_TRACE(std::string(c.file ? c.file : "no file") + " beside " + (c.backup ? c.backup : "no backup"));
        TempDir dir;
        if (c.file)
            WriteFile(dir.Path() / "settings.json", c.file);
        if (c.backup)
            WriteFile(dir.Path() / "settings.json.bak", c.backup);
        // Each start plays a moment, then ends as the step says: killed, or after a focus loss's save.
        int start = 0;
        // Leaving the loop's body without a loss of focus stands for the kill. The two saving
        // starts in a row matter because a single save could leave the good copy in the backup,
        // where a second one might replace it.
        for (const bool saves : {false, true, true, false}) {
            HeadlessGame game(1, dir.Path());
            game.Frame();
            EXPECT_EQ(Profile::money(), c.money) << "start " << start;
            const std::string told = game.Diagnostics();
            // Lines are counted at the first start alone, since later starts may meet files that
            // an earlier one has already put right.
            if (start++ == 0) {
                EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), c.told) << told;
            }
            if (saves)
                game.Engine().SendFocus(false);
        }
    }
}

TEST(SaveSystemTest, AShieldShownBeyondTheThirdIsNeverSaved)
{
    HeadlessGame game;
    game.Frame();
    // The setter doesn't hold the value to the field's range of 0 to 3. The limit is applied on
    // the way to the file, so memory keeps 4 while the disk gets 3.
    Profile::SetSheeld(4);
    game.Engine().SendFocus(false);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(game.DataDir() / "settings.json"))["Sheeld"], 3);
    EXPECT_EQ(Profile::sheeld(), 4) << "the menu still shows the fourth";
}

TEST(SaveSystemTest, ABuildingPlaceBeyondTheHouseLoadsAsTheNearestPlaceInIt)
{
    // The limits are taken from the shipped house, so the cases still fit when its groups or
    // objects change in number.
    const HouseData& house = testing_support::ShippedAssets().street.Houses[0].House;
    const int groups = static_cast<int>(house.Groups.size());
    const int firstObjects = static_cast<int>(house.Groups[0].Objects.size());
    struct Case {
        int group, object;
        int loadedGroup, loadedObject;
    };
    // A group index equal to the number of groups is a valid place, past the last group, and its
    // object index is then 0. With five groups, group 10 and object 3 load as 5 and 0. Inside a
    // group, an object index that is too large becomes that of the last object.
    const Case cases[] = {
        {groups + 5, 3, groups, 0},
        {groups, 2, groups, 0},
        {0, firstObjects + 10, 0, firstObjects - 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir.Path() / "settings.json",
            "{\"BuildGroupIndex\": " + std::to_string(c.group) + ", \"BuildObjectIndex\": " + std::to_string(c.object)
                + ", \"Money\": 100000000, \"Step1DiceEnabled\": 1}");
        HeadlessGame game(1, dir.Path());
        game.Frame();
        EXPECT_EQ(Profile::buildGroupIndex(), c.loadedGroup) << c.group;
        EXPECT_EQ(Profile::buildObjectIndex(), c.loadedObject) << c.group;
        const std::string told = game.Diagnostics();
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        // The game goes on: a build, where there is one left, builds.
        if (c.loadedGroup < groups) {
            game.Tap("BuildButton");
            EXPECT_EQ(Profile::buildGroupIndex(), c.loadedGroup + 1) << "the last object of the group was built";
        }
    }
}

// What a kill would leave: the file on disk as it stands now.
nlohmann::json OnDisk(HeadlessGame& game)
{
    // The parse throws on text that isn't whole JSON, so each call also shows that the file was
    // not left half written.
    return nlohmann::json::parse(ReadFile(game.DataDir() / "settings.json"));
}

TEST(SaveSystemTest, ProgressReachesTheDiskWithinASecondAndAHoldToBuildWritesOnceASecond)
{
    HeadlessGame game;
    game.Store().SetInt("Step1DiceEnabled", 1);
    Profile::SetMoney(1000000);
    // Longer than the one-second interval, so the file exists and holds the starting state before
    // it is read.
    game.Step(1.5);
    const std::int32_t builtBefore = OnDisk(game)["BuildObjectIndex"];

    // A hold builds every few frames; the disk follows at most once a second and never falls more than a second behind.
    game.Press("BuildButton");
    // The list starts with the file as it stands and grows by one for each change seen after a
    // frame. The 180 frames are three seconds, which allow two to four changes and so three to
    // five entries.
    std::vector<std::string> contents{ReadFile(game.DataDir() / "settings.json")};
    for (int frame = 0; frame < 180; ++frame) {
        game.Frame();
        if (ReadFile(game.DataDir() / "settings.json") != contents.back())
            contents.push_back(ReadFile(game.DataDir() / "settings.json"));
    }
    game.Release("BuildButton");
    // Waits past one more interval, so that the last builds of the hold are on disk before the
    // file is compared with the profile.
    game.Step(SaveSystem::SaveEvery + 0.05);
    // The object index starts again at 0 in a new group, so a group is weighed as ten objects to
    // keep the sum growing: object 4 of group 0 counts 4, and object 0 of group 1 counts 10.
    EXPECT_GT(Profile::buildObjectIndex() + 10 * Profile::buildGroupIndex(), builtBefore + 5) << "the hold built";
    EXPECT_GE(contents.size(), 3u) << "saved during the hold";
    EXPECT_LE(contents.size(), 5u) << "three seconds of building, at most one save a second";
    EXPECT_EQ(OnDisk(game)["Money"], Profile::money());
    EXPECT_EQ(OnDisk(game)["BuildObjectIndex"], Profile::buildObjectIndex());
}

// A run faster than real time (the bot's) writes by the player's time, not by play: a minute of play that
// changes the coins at every frame, in three seconds of real time, saves about three times.
TEST(SaveSystemTest, PlayFasterThanRealTimeSavesOnceASecondOfThePlayersTime)
{
    HeadlessGame game;
    game.Step(1.5);
    std::vector<std::string> contents{ReadFile(game.DataDir() / "settings.json")};
    constexpr double Frame = 1.0 / 60.0;
    for (int frame = 0; frame < 3600; ++frame) {
        // A new amount at every frame makes the text of one save differ from the last, so that a
        // save shows as a changed file.
        Profile::SetMoney(1000 + frame);
        // The first argument is play time and the second is the player's time: 3600 frames make 60
        // seconds of the one and 3 of the other. The game's clock moves with play, so saves timed
        // by it would number about sixty instead of three.
        game.Engine().RunFrame(Frame, Frame / 20.0);
        game.Clock().Advance(Frame);
        if (ReadFile(game.DataDir() / "settings.json") != contents.back())
            contents.push_back(ReadFile(game.DataDir() / "settings.json"));
    }
    EXPECT_GE(contents.size(), 3u) << "saved during the run";
    EXPECT_LE(contents.size(), 5u) << "three seconds of the player's time, at most one save a second";
}

TEST(SaveSystemTest, TheSpinTimerAloneDoesNotWriteButAChangeIsSavedAtOnceBeforeASceneChange)
{
    HeadlessGame game;
    // Lets the saves of the start-up finish, so that the text read next is a settled one to
    // compare with.
    game.Step(2.0);
    const std::string saved = ReadFile(game.DataDir() / "settings.json");
    game.Store().SetInt("RollsTime", 17);
    game.Step(2.0);
    EXPECT_EQ(ReadFile(game.DataDir() / "settings.json"), saved) << "the countdown's ticks wait for the next save";

    Profile::SetMoney(777);
    // No frame runs between the new amount and the check, so the save has to happen inside this
    // call. It writes the whole store, which is how the waiting RollsTime of 17 gets to the disk
    // as well.
    game.Get<ReloadingController>("ReloadingController").LoadScene();
    EXPECT_EQ(OnDisk(game)["Money"], 777) << "saved before the scene changes, not a second later";
    EXPECT_EQ(OnDisk(game)["RollsTime"], 17);
}

TEST(SaveSystemTest, AFailedSaveDuringPlayIsToldOnceAndTriedAgainLater)
{
    // The game's store writes in the background, where a failure is learnt a frame later.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "written in the background" : "written at once");
        TempDir dir;
        // A folder inside the temporary one, so it can be removed and made again while the game
        // goes on using the same path.
        const auto data = dir.Path() / "save";
        std::filesystem::create_directories(data);
        HeadlessGame game(1, data);
        if (background)
            game.Store().WriteInBackground();
        game.Step(2.0);
        // No earlier save may still be under way when the folder is removed, or its outcome would
        // mix with the failure meant here.
        game.Store().WaitForSaves();
        std::filesystem::remove_all(data); // the folder is gone: every save fails
        Profile::SetMoney(4321);
        // Ten seconds span many save intervals, yet the failure may be told just once.
        game.Step(10.0);
        game.Store().WaitForSaves(); // and tells what came of them
        const std::string told = game.Diagnostics();
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

        // The wait runs from when the failure was learnt: in the background, as late as the wait above.
        std::filesystem::create_directories(data);
        game.Step(SaveSystem::RetryAfterFailure + 2 * SaveSystem::SaveEvery);
        game.Store().WaitForSaves();
        // The coins were set once, before the failure, so the value must have been kept through
        // the failed save to arrive now.
        EXPECT_EQ(nlohmann::json::parse(ReadFile(data / "settings.json"))["Money"], 4321);
    }
}

TEST(SaveSystemTest, LaterScenesDoNotReloadTheStore)
{
    HeadlessGame game;
    game.Frame();
    // The store and the profile are made to disagree, so a reload in the next scene would show as
    // 1 coin instead of 777.
    game.Store().SetInt("Money", 1);
    Profile::SetMoney(777);
    game.Engine().LoadScene(2);
    game.Step(0.1);
    EXPECT_EQ(Profile::money(), 777);
}

TEST(SaveSystemTest, ADamagedStoreIsKeptAsideAndTheGameGoesOn)
{
    TempDir dir;
    // Cut off in the middle of a key. The Money before the cut is not salvaged, and with no backup
    // beside the file the game starts from the default of 25000.
    const std::string garbage = "{\"Money\": 4000, \"Spi";
    WriteFile(dir.Path() / "settings.json", garbage);
    HeadlessGame game(1, dir.Path());
    game.Frame();
    EXPECT_EQ(Profile::money(), 25000);
    const std::string told = game.Diagnostics();
    EXPECT_NE(told.find("damaged"), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    // Saving writes a new settings.json, which must not cost the player the damaged original.
    game.Engine().SendFocus(false);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
            ++kept;
            EXPECT_EQ(ReadFile(entry.path()), garbage);
        }
    // The start and the save together leave one copy, with the same bytes as the damaged file.
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.Path() / "settings.json"))["Money"], 25000);
}

} // namespace
