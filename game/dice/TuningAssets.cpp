/*
 * Turns the two JSON tuning files into checked EconomyData and DiceData objects, builds the same
 * objects from values in code, and writes a DiceData back out as JSON text. Both loaders take one
 * path: read the JSON object, pull the fields through a FieldReader, test the values, then let
 * Report decide whether the data is returned. A failed check does not return at once; it records a
 * Fail and the checks go on. The dice code relies on the FaceKind order and on torques and start
 * rotations sharing an index.
 */
#include "game/dice/TuningAssets.h"

#include <nlohmann/json.hpp>

#include "game/data/FieldReader.h"
#include "game/dice/DiceFaces.h"
#include "game/dice/Prizes.h"

namespace {

using datafile::FieldReader;
using datafile::Report;

// The floats widen to double inside the JSON value, so 0.1f is written as 0.10000000149011612.
nlohmann::ordered_json VectorJson(glm::vec3 v)
{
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

    // The supply regenerates only while the spins held are below MaxSpin, so a maximum of 0 would
    // never give a player a spin.
    if (data.MaxSpin < 1)
        reader.Fail("MaxSpin", "must be at least 1, is " + std::to_string(data.MaxSpin));
    // DiceOfflineController subtracts RollTime from the time away for each spin it credits. At 0
    // nothing would be subtracted, and any start-up would fill the whole supply.
    if (data.RollTime < 1)
        reader.Fail("RollTime", "must be at least 1 second, is " + std::to_string(data.RollTime));
    const std::pair<const char*, const std::vector<std::int32_t>*> payTables[]
        = {{"ThesusreHuntRewards", &data.ThesusreHuntRewards}, {"AttackHuntRewards", &data.AttackHuntRewards}};
    // Both pay tables follow the same rules, so one loop checks them. An entry of 0 coins passes;
    // a negative one is reported with its index, as in "AttackHuntRewards[2]".
    for (const auto& [field, table] : payTables) {
        if (table->empty())
            reader.Fail(field, "needs at least one entry");
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i] < 0)
                reader.Fail(std::string(field) + "[" + std::to_string(i) + "]",
                    "a pay-out of " + std::to_string((*table)[i]) + " coins is below 0");
    }
    // An empty list passes: prize_choice::Choose then draws each prize at random. With sixteen
    // codes, 15 is the last one accepted and 16 is refused.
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
    // Torques sit at the even slots and their rotations at the odd ones, in FaceKind order. The
    // loop below finds them by position: k = 4 is Attaka, so slots 8 and 9 receive "VectorsAttaka"
    // and "VectorsAttakaEuler". A changed order here would load tables into the wrong face without
    // an error.
    std::array<std::vector<glm::vec3>*, 12> arrays{&data.VectorsGold, &data.VectorsGoldEuler, &data.VectorsBronya,
        &data.VectorsBronyaEuler, &data.VectorsIzumrud, &data.VectorsIzumrudEuler, &data.VectorsAlmaz,
        &data.VectorsAlmazEuler, &data.VectorsAttaka, &data.VectorsAttakaEuler, &data.VectorsSunduk,
        &data.VectorsSundukEuler};
    for (size_t k = 0; k < AllFaceKinds.size(); ++k) {
        const std::string torques = "Vectors" + std::string(FaceKindName(AllFaceKinds[k]));
        const std::string eulers = torques + "Euler";
        *arrays[2 * k] = reader.Vectors(torques);
        *arrays[2 * k + 1] = reader.Vectors(eulers);
        // Each die of a throw takes a different one of the first three variants.
        for (const auto& [field, values] : {std::pair{torques, arrays[2 * k]}, std::pair{eulers, arrays[2 * k + 1]}})
            if (values->size() < 3)
                reader.Fail(field, "needs at least 3 entries, one for each die, has " + std::to_string(values->size()));
        // Checked apart from the minimum of 3, since five torques with four rotations pass that
        // test yet leave the last torque without a start rotation.
        if (arrays[2 * k]->size() != arrays[2 * k + 1]->size())
            reader.Fail(eulers,
                "has " + std::to_string(arrays[2 * k + 1]->size()) + " entries but " + torques + " has "
                    + std::to_string(arrays[2 * k]->size()) + ": they pair up entry by entry");
    }
    reader.NoOtherFields();
    if (!Report(file, reader, error))
        return std::nullopt;
    return data;
}

EconomyData TuningAssets::MakeEconomyData(std::int32_t maxSpin, std::int32_t rollTime,
    std::vector<std::int32_t> thRewards, std::vector<std::int32_t> attackRewards, std::vector<std::int32_t> diceRewards)
{
    // EconomyData has getters but no setters; its friend declaration lets this class fill the
    // private fields.
    EconomyData data;
    data.MaxSpin = maxSpin;
    data.RollTime = rollTime;
    data.ThesusreHuntRewards = std::move(thRewards);
    data.AttackHuntRewards = std::move(attackRewards);
    data.DiceRewards = std::move(diceRewards);
    return data;
}

DiceData TuningAssets::MakeDiceData(glm::vec3 testForce, const std::array<std::vector<Variant>, 6>& variants)
{
    DiceData data;
    data.TestForce = testForce;
    std::array<std::pair<std::vector<glm::vec3>*, std::vector<glm::vec3>*>, 6> arrays{{
        {&data.VectorsGold, &data.VectorsGoldEuler},
        {&data.VectorsBronya, &data.VectorsBronyaEuler},
        {&data.VectorsIzumrud, &data.VectorsIzumrudEuler},
        {&data.VectorsAlmaz, &data.VectorsAlmazEuler},
        {&data.VectorsAttaka, &data.VectorsAttakaEuler},
        {&data.VectorsSunduk, &data.VectorsSundukEuler},
    }};
    // Splits each variant over two parallel arrays, so the pair shares an index and the lengths
    // match as LoadDiceData demands. The minimum of three variants is not checked here.
    for (size_t k = 0; k < arrays.size(); ++k)
        for (const Variant& variant : variants[k]) {
            arrays[k].first->push_back(variant.torque);
            arrays[k].second->push_back(variant.euler);
        }
    return data;
}

std::string TuningAssets::DiceDataText(const DiceData& data)
{
    // The ordered JSON type keeps keys in the order they are first assigned, so the order of these
    // statements is the order of the fields in the text.
    nlohmann::ordered_json json;
    json["TestVector"] = VectorJson(data.testVector());
    json["TestEuler"] = VectorJson(data.testEuler());
    json["TestForce"] = VectorJson(data.testForce());
    for (FaceKind kind : AllFaceKinds) {
        const std::string torques = "Vectors" + std::string(FaceKindName(kind));
        // Both keys are created before the loops, so a face without variants is written as two
        // empty lists instead of being left out.
        json[torques] = nlohmann::ordered_json::array();
        json[torques + "Euler"] = nlohmann::ordered_json::array();
        for (glm::vec3 v : TorquesOf(data, kind))
            json[torques].push_back(VectorJson(v));
        for (glm::vec3 v : EulersOf(data, kind))
            json[torques + "Euler"].push_back(VectorJson(v));
    }
    return json.dump(2) + "\n";
}
