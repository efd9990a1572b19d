#include "platform/store/ProgressTransfer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/CaseName.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

bool HasMoney(const SettingsStore::ValueMap& values)
{
    return values.contains("Money");
}

constexpr const char* PlayersSave = "{\"Money\": 100, \"Cost\": 5}";

// A data folder with the player's save, a store opened on it, and an import asked of it.
struct Folder {
    TempDir temp;
    std::ostringstream diagnostics;
    std::optional<SettingsStore> store;
    int loads = 0;
    std::string told;

    explicit Folder(const char* save = PlayersSave)
    {
        if (save)
            WriteFile(temp.Path() / "settings.json", save);
        store.emplace(SettingsStore::Open(temp.Path(), diagnostics));
    }
    fs::path Path(const char* name) const { return temp.Path() / name; }

    bool Import(const std::string& bytes)
    {
        WriteFile(Path("chosen.json"), bytes);
        const platform::ImportRequest request{&*store, HasMoney, [this] { ++loads; },
            [this](const std::string& line) { told = line; }, {}};
        return platform::ImportInto(request, platform::ReadWholeFile(Path("chosen.json")), Path("chosen.json"));
    }
};

struct Refused {
    const char* story;
    std::string bytes;
    const char* fault;
};

class RefusedImportTest : public testing::TestWithParam<Refused> {};

// A file that is not a save is refused in one line naming it and why, and the player's save stays as it was.
TEST_P(RefusedImportTest, IsToldInOneLineAndChangesNothing)
{
    const Refused& c = GetParam();
    Folder folder;
    EXPECT_FALSE(folder.Import(c.bytes));
    const std::string line = folder.Path("chosen.json").string() + ": not a save of the game (" + c.fault + ")";
    EXPECT_EQ(folder.diagnostics.str(), "rollhouse: " + line + "\n");
    EXPECT_EQ(folder.told, "Not imported: chosen.json\nis not a save of the game");
    EXPECT_EQ(folder.loads, 0);
    EXPECT_EQ(ReadFile(folder.Path("settings.json")), PlayersSave);
    EXPECT_FALSE(fs::exists(folder.Path(platform::ImportBackupName)));
    EXPECT_EQ(folder.store->GetInt("Money"), 100);
    EXPECT_EQ(folder.store->GetInt("Cost"), 5);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedImportTest,
    testing::Values(Refused{"empty", "", "empty file"}, Refused{"cut short", "{\"Money\": 5", "parse error at byte 12"},
        Refused{"a list", "[1, 2]", "holds a JSON array, not an object"},
        Refused{"nothing the store holds", "{\"Money\": [1], \"Cost\": null}", "holds no usable key"},
        Refused{"another program's settings", "{\"volume\": 3}", "it holds none of the player's progress"}),
    testing_support::NamedByStory());

// A good save replaces the player's once the one there is kept beside it, and the game is told to load it; a value
// the store cannot hold is dropped and told, as at a start.
TEST(ProgressTransferTest, AGoodSaveReplacesThePlayersAfterKeepingItBeside)
{
    Folder folder;
    EXPECT_TRUE(folder.Import("{\"Money\": 777, \"HouseLevel\": 3, \"Odd\": true}"));
    EXPECT_EQ(folder.loads, 1);
    EXPECT_EQ(folder.told, std::string("Imported; the one before is kept\nas ") + platform::ImportBackupName);
    EXPECT_EQ(folder.diagnostics.str(),
        "rollhouse: " + folder.Path("chosen.json").string() + ": key \"Odd\" holds true, not an integer or a text; ignored\n");
    EXPECT_EQ(folder.store->Values(), (SettingsStore::ValueMap{{"HouseLevel", 3}, {"Money", 777}}));
    EXPECT_EQ(ReadFile(folder.Path("settings.json")), "{\n    \"HouseLevel\": 3,\n    \"Money\": 777\n}\n");

    EXPECT_EQ(ReadFile(folder.Path(platform::ImportBackupName)), "{\n    \"Cost\": 5,\n    \"Money\": 100\n}\n");
}

// Without a copy of the save it replaces, an import does not go ahead.
TEST(ProgressTransferTest, NoBackupNoImport)
{
    Folder folder;
    fs::create_directory(folder.Path(platform::ImportBackupName));
    EXPECT_FALSE(folder.Import("{\"Money\": 777}"));
    EXPECT_EQ(folder.loads, 0);
    EXPECT_NE(folder.told.find("Not imported: "), std::string::npos);
    EXPECT_NE(folder.diagnostics.str().find(platform::ImportBackupName), std::string::npos) << folder.diagnostics.str();
    EXPECT_EQ(ReadFile(folder.Path("settings.json")), PlayersSave);
    EXPECT_EQ(folder.store->GetInt("Money"), 100);
}

// A first start has nothing to keep: the import is all there is.
TEST(ProgressTransferTest, AFirstStartKeepsNoBackup)
{
    Folder folder(nullptr);
    EXPECT_TRUE(folder.Import("{\"Money\": 777}"));
    EXPECT_FALSE(fs::exists(folder.Path(platform::ImportBackupName)));
    EXPECT_EQ(folder.store->GetInt("Money"), 777);
}

TEST(ProgressTransferTest, ExportsAreNamedByTheirLocalTime)
{
    EXPECT_EQ(platform::DatedExportPath("/data", platform::LocalDateTime::FromCivil(2027, 1, 4, 9, 5, 7)),
        fs::path("/data/exports/rollhouse-20270104-090507.json"));
}

} // namespace
