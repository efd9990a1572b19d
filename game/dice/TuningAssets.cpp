/*
 * Turns the two tuning files into checked data objects, and dice data back into file text. Each
 * loader reads the JSON object, copies its fields into a fresh object, tests them and leaves it to
 * Report whether that object is handed out. A failed test does not stop the tests after it. The
 * Make functions fill the same objects from plain values without those tests. DiceDataText writes
 * the field names that LoadDiceData reads, so a renamed field has to change in both.
 */
#include "game/dice/TuningAssets.h"

#include <nlohmann/json.hpp>

#include "game/data/FieldReader.h"
#include "game/dice/DiceFaces.h"
#include "game/dice/Prizes.h"

namespace {

using datafile::FieldReader;
using datafile::Report;

// What a tuned throw can have. The tuner's torques are 4.5 to 7 N m s long; a few times that still lands
// within the settle wait, while a torque of thousands keeps a die spinning for good.
constexpr float TorqueLimit = 25.0f;
// Start rotations are angles in degrees.
constexpr float AngleLimit = 360.0f;
// The common force of a throw, in newtons over one fixed step; the shipped throw uses 150.
constexpr float ForceLimit = 1000.0f;

nlohmann::ordered_json VectorJson(glm::vec3 v)
{
    // The floats widen to JSON's doubles, so 0.1f is written as 0.10000000149011612, which narrows
    // back to the same float.
    return nlohmann::ordered_json::array({v.x, v.y, v.z});
}

} // namespace

std::optional<EconomyData> TuningAssets::LoadEconomyData(const std::filesystem::path& file, std::string& error)
{
    const std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    FieldReader reader(*json);
    EconomyData data;
    data.MaxSpin = reader.Int("MaxSpin");
    data.RollTime = reader.Int("RollTime");
    data.ThesusreHuntRewards = reader.Ints("ThesusreHuntRewards");
    data.AttackHuntRewards = reader.Ints("AttackHuntRewards");
    data.DiceRewards = reader.Ints("DiceRewards");
    reader.NoOtherFields();

    if (data.MaxSpin < 1)
        reader.Fail("MaxSpin", "must be at least 1, is " + std::to_string(data.MaxSpin));
    if (data.RollTime < 1)
        reader.Fail("RollTime", "must be at least 1 second, is " + std::to_string(data.RollTime));
    // The entries point into `data`, so the loop tests the loaded vectors themselves without a
    // copy. Both tables need an entry; a pay-out of 0 coins passes and only a negative one fails.
    const std::pair<const char*, const std::vector<std::int32_t>*> payTables[]
        = {{"ThesusreHuntRewards", &data.ThesusreHuntRewards}, {"AttackHuntRewards", &data.AttackHuntRewards}};
    for (const auto& [field, table] : payTables) {
        if (table->empty())
            reader.Fail(field, "needs at least one entry");
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i] < 0)
                reader.Fail(std::string(field) + "[" + std::to_string(i) + "]",
                    "a pay-out of " + std::to_string((*table)[i]) + " coins is below 0");
    }
    // An empty list passes: prize_choice::Choose then draws at random from the first roll on. A
    // code such as 16 is refused here because prizes::AwardOf would pay nothing for it.
    for (size_t i = 0; i < data.DiceRewards.size(); ++i)
        if (!prizes::IsCode(data.DiceRewards[i]))
            reader.Fail("DiceRewards[" + std::to_string(i) + "]",
                "prize code " + std::to_string(data.DiceRewards[i]) + " is outside 0 to "
                    + std::to_string(prizes::CodeCount - 1));
    if (!Report(file, reader, error))
        return std::nullopt;
    return data;
}

std::optional<DiceData> TuningAssets::LoadDiceData(const std::filesystem::path& file, std::string& error)
{
    const std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    FieldReader reader(*json);
    DiceData data;
    data.TestVector = reader.Vector("TestVector");
    data.TestEuler = reader.Vector("TestEuler");
    data.TestForce = reader.Vector("TestForce");
    // The scratch vectors take random values up to 180 in either direction.
    reader.Within("TestVector", data.TestVector, AngleLimit, "a value");
    reader.Within("TestEuler", data.TestEuler, AngleLimit, "an angle");
    reader.Within("TestForce", data.TestForce, ForceLimit, "a force");
    for (FaceKind kind : AllFaceKinds) {
        // For a face named X the two fields are "VectorsX" and "VectorsXEuler"; DiceDataText
        // builds the names the same way.
        const std::string torques = "Vectors" + std::string(FaceKindName(kind));
        const std::string eulers = torques + "Euler";
        DiceData::FaceThrows& throws = data.Throws[FaceIndex(kind)];
        throws.torques = reader.Vectors(torques);
        throws.eulers = reader.Vectors(eulers);
        for (size_t v = 0; v < throws.torques.size(); ++v)
            reader.Within(torques + "[" + std::to_string(v) + "]", throws.torques[v], TorqueLimit, "a torque");
        for (size_t v = 0; v < throws.eulers.size(); ++v)
            reader.Within(eulers + "[" + std::to_string(v) + "]", throws.eulers[v], AngleLimit, "an angle");
        // Each die of a throw takes a different one of the first three variants.
        for (const auto& [field, values] : {std::pair{torques, &throws.torques}, std::pair{eulers, &throws.eulers}})
            if (values->size() < 3)
                reader.Fail(field, "needs at least 3 entries, one for each die, has " + std::to_string(values->size()));
        // With 4 torques and 3 rotations the last torque would have no start rotation. The test is
        // separate from the minimum above, so lists of 2 and 3 entries fail both.
        if (throws.torques.size() != throws.eulers.size())
            reader.Fail(eulers,
                "has " + std::to_string(throws.eulers.size()) + " entries but " + torques + " has "
                    + std::to_string(throws.torques.size()) + ": they pair up entry by entry");
    }
    reader.NoOtherFields();
    if (!Report(file, reader, error))
        return std::nullopt;
    return data;
}

EconomyData TuningAssets::MakeEconomyData(std::int32_t maxSpin, std::int32_t rollTime,
    std::vector<std::int32_t> thRewards, std::vector<std::int32_t> attackRewards, std::vector<std::int32_t> diceRewards)
{
    // The fields are private and can be set here only because EconomyData names TuningAssets a
    // friend. The vectors come in by value and are moved on, so a caller's temporary is not
    // copied.
    EconomyData data;
    data.MaxSpin = maxSpin;
    data.RollTime = rollTime;
    data.ThesusreHuntRewards = std::move(thRewards);
    data.AttackHuntRewards = std::move(attackRewards);
    data.DiceRewards = std::move(diceRewards);
    return data;
}

DiceData TuningAssets::MakeDiceData(
    glm::vec3 testForce, const std::array<std::vector<Variant>, FaceKinds.size()>& variants)
{
    DiceData data;
    data.TestForce = testForce;
    for (FaceKind kind : AllFaceKinds)
        for (const Variant& variant : variants[FaceIndex(kind)]) {
            // Torque and rotation are appended together, so a face's two lists end up equally
            // long, as LoadDiceData demands. Its minimum of 3 entries a face is not tested here.
            data.Throws[FaceIndex(kind)].torques.push_back(variant.torque);
            data.Throws[FaceIndex(kind)].eulers.push_back(variant.euler);
        }
    return data;
}

std::string TuningAssets::DiceDataText(const DiceData& data)
{
    // The ordered kind of JSON object keeps the order of insertion, where the plain kind sorts by
    // name, so the assignments below fix the order of the fields in the text.
    nlohmann::ordered_json json;
    json["TestVector"] = VectorJson(data.testVector());
    json["TestEuler"] = VectorJson(data.testEuler());
    json["TestForce"] = VectorJson(data.testForce());
    for (FaceKind kind : AllFaceKinds) {
        const std::string torques = "Vectors" + std::string(FaceKindName(kind));
        // Both arrays exist before the loops run, so a face without throws is written as [] and
        // not left out.
        json[torques] = nlohmann::ordered_json::array();
        json[torques + "Euler"] = nlohmann::ordered_json::array();
        for (glm::vec3 v : TorquesOf(data, kind))
            json[torques].push_back(VectorJson(v));
        for (glm::vec3 v : EulersOf(data, kind))
            json[torques + "Euler"].push_back(VectorJson(v));
    }
    return json.dump(2) + "\n";
}
