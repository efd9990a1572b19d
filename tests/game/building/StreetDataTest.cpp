/*
 * Checks how a street of houses is loaded from its data folder, and that a refused load gives the
 * path of the file at fault, the field and the reason. Each test works in a temporary copy of the
 * assets, which it can edit or delete from freely. One calls LoadStreetData on the houses folder
 * itself; the other goes through LoadGameAssets, which also accepts a lone house.json.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/StreetData.h"
#include "scenes/GameAssets.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The build has to define ROLLHOUSE_SOURCE_DIR as a string for this to compile.
const std::filesystem::path Assets = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets";

// A copy of the shipped data files to spoil.
void CopyAssets(const std::filesystem::path& to)
{
    // Without the recursive option the houses subfolder would be left out. The copy creates the
    // last folder of the target path only, so its parent must exist.
    std::filesystem::copy(Assets, to, std::filesystem::copy_options::recursive);
}

TEST(StreetDataTest, AFaultyStreetIsRefusedWithTheFileTheFieldAndTheFault)
{
    // One edit to the parsed street file and the whole message expected for it; the comparison is
    // exact, so a change of wording in the loader must be made here too.
    struct Case {
        std::function<void(Json&)> spoil;
        std::string message; // what follows "FILE: "
    };
    const Case cases[] = {
        {[](Json& j) { j["Houses"] = Json::array(); }, "Houses: the street needs at least one house"},
        {[](Json& j) { j["Houses"][1]["Name"] = ""; },
            "Houses[1].Name: the player reads it when the house comes next; it cannot be empty"},
        {[](Json& j) { j["Houses"][0]["File"] = "../house.json"; },
            "Houses[0].File: must name a .json file in this folder, is \"../house.json\""},
        {[](Json& j) { j["Houses"][0]["File"] = "/etc/passwd"; },
            "Houses[0].File: must name a .json file in this folder, is \"/etc/passwd\""},
        {[](Json& j) { j["Houses"][2]["File"] = "farmhouse.txt"; },
            "Houses[2].File: must name a .json file in this folder, is \"farmhouse.txt\""},
        {[](Json& j) { j["Houses"][0]["Colour"] = "#ffffff"; }, "Houses[0].Colour: is not a field of this asset"},
        {[](Json& j) { j["Houses"][0].erase("File"); }, "Houses[0].File: is missing"},
    };
    TempDir dir;
    CopyAssets(dir.Path() / "assets");
    const auto folder = dir.Path() / "assets" / "houses";
    const Json shipped = Json::parse(ReadFile(folder / "street.json"));
    for (const Case& c : cases) {
        // Each case spoils a fresh copy of the shipped street, so faults do not add up from one
        // case to the next.
        Json json = shipped;
        c.spoil(json);
        WriteFile(folder / "street.json", json.dump());
        std::string error;
        EXPECT_FALSE(LoadStreetData(folder, error).has_value()) << c.message;
        EXPECT_EQ(error, (folder / "street.json").string() + ": " + c.message);
    }

    // A house the street names is checked as a house file, and its own name leads the message.
    WriteFile(folder / "street.json", shipped.dump());
    // The street file was put back first, so the missing house is the only fault left to report.
    std::filesystem::remove(folder / "townhouse.json");
    std::string error;
    EXPECT_FALSE(LoadStreetData(folder, error).has_value());
    EXPECT_EQ(error, (folder / "townhouse.json").string() + ": cannot be read (missing or not readable)");
}

// A data folder from before the street, with its one house.json, still plays that one house; once a
// houses/ folder is there, it is the street.
TEST(StreetDataTest, AnAssetsFolderOfTheOldLayoutIsAStreetOfItsOneHouse)
{
    TempDir dir;
    const auto folder = dir.Path() / "assets";
    CopyAssets(folder);
    // The cottage has to be moved out before the next line deletes the folder it came from.
    std::filesystem::rename(folder / "houses" / "cottage.json", folder / "house.json");
    std::filesystem::remove_all(folder / "houses");
    std::string error;
    std::optional<scenes::GameAssets> assets = scenes::LoadGameAssets(folder, error);
    ASSERT_TRUE(assets) << error;
    // Stops the test here if the count is wrong, since the next line indexes the first house.
    ASSERT_EQ(assets->street.Houses.size(), 1u);
    EXPECT_EQ(assets->street.Houses[0].House.Groups.size(), 10u);

    // Its faults are told as before, under its own name.
    WriteFile(folder / "house.json", "{}");
    // An empty object parses as JSON, so the refusal comes from the missing field and not from the
    // syntax.
    EXPECT_FALSE(scenes::LoadGameAssets(folder, error));
    EXPECT_EQ(error, (folder / "house.json").string() + ": Groups: is missing");

    // With neither layout present, the error names the street file, even though its folder is gone
    // as well.
    std::filesystem::remove(folder / "house.json");
    EXPECT_FALSE(scenes::LoadGameAssets(folder, error));
    EXPECT_EQ(error, (folder / "houses" / "street.json").string() + ": cannot be read (missing or not readable)");
}

} // namespace
