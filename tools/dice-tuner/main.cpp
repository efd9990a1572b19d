// dice-tuner: finds the throw variants of DiceData.json by throwing the dice in the game's own arena.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/dice/TuningAssets.h"
#include "platform/core/Scene.h"
#include "platform/store/AtomicFile.h"
#include "tools/dice-tuner/VariantSearch.h"

namespace {

// A push forward and up, over one fixed step: 3 units/s towards the far wall and 1.5 up for a die of 1 kg.
constexpr glm::vec3 DefaultForce{0.0f, 75.0f, 150.0f};
constexpr std::uint32_t DefaultSeed = 20261223;
constexpr int DefaultMaxThrows = 200000;
// Throws that have not rested by then are refused anyway; a little past the slowest allowed settle.
constexpr float GiveUpSeconds = 2.4f;

// Every field starts at its default and Parse overwrites those given on the command line. An empty
// out is how Parse notices that --out was left off.
struct Options {
    bool help = false;
    std::uint32_t seed = DefaultSeed;
    std::string out;
    glm::vec3 force = DefaultForce;
    int maxThrows = DefaultMaxThrows;
};

// The defaults are typed into this text, so a change to DefaultSeed, DefaultForce or
// DefaultMaxThrows has to be repeated here.
const char* HelpText()
{
    return "usage: dice-tuner --out FILE [--seed N] [--force X,Y,Z] [--max-throws N]\n"
           "\n"
           "Finds three throw variants for each face kind that land that face from each of the three\n"
           "start positions of the dice arena, and writes them as the dice asset (DiceData.json).\n"
           "The same seed gives the same file. Progress and a summary go to stderr.\n"
           "\n"
           "  --out FILE        where to write the asset, e.g. assets/config/DiceData.json\n"
           "  --seed N          seed of the random search (default 20261223)\n"
           "  --force X,Y,Z     the push shared by all throws, newtons over one fixed step\n"
           "                    (default 0,75,150)\n"
           "  --max-throws N    give up after this many random throws (default 200000)\n"
           "  --help            this text\n";
}

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a number too large for T. An unsigned T also refuses a minus
// sign. After a refusal, value may already hold the part that was read.
template <class T> bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    auto [at, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && at == end;
}

bool ParseVector(const std::string& text, glm::vec3& value)
{
    size_t start = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const size_t comma = text.find(',', start);
        // The first two parts must end at a comma and the last must not contain one, so "1,2"
        // fails on its second part and "1,2,3,4" on its third. "0,75,150" has commas at 1 and 4
        // and none after that.
        if ((axis < 2) == (comma == std::string::npos))
            return false;
        const std::string part = text.substr(start, axis < 2 ? comma - start : std::string::npos);
        if (!ParseNumber(part, value[axis]))
            return false;
        // After the last part comma is npos and this wraps to 0, which nothing reads because the
        // loop is over.
        start = comma + 1;
    }
    return true;
}

// The options, or an error sentence.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help") {
            // Help does not end the parse, so a bad flag after it is still reported as an error.
            options.help = true;
            continue;
        }
        if (flag != "--seed" && flag != "--out" && flag != "--force" && flag != "--max-throws") {
            error = "unknown flag '" + flag + "'";
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like and moves i past it, so the loop goes on
        // at the next flag. When a flag is repeated, the last value wins.
        const std::string& value = args[++i];
        bool good = true;
        if (flag == "--seed")
            good = ParseNumber(value, options.seed);
        else if (flag == "--out")
            good = !(options.out = value).empty();
        else if (flag == "--force")
            good = ParseVector(value, options.force);
        else
            good = ParseNumber(value, options.maxThrows) && options.maxThrows > 0;
        if (!good) {
            error = flag + ": '" + value + "' is not a valid value";
            return std::nullopt;
        }
    }
    // Checked after the loop because the flags may come in any order; asking for help lifts the
    // requirement.
    if (!options.help && options.out.empty()) {
        error = "--out FILE is required";
        return std::nullopt;
    }
    return options;
}

// Drops the judgements and keeps the variants. The outer index stays in FaceKind order, and the
// inner order is the one in which the search placed them, which is also the order its neighbour
// check relied on.
std::array<std::vector<TuningAssets::Variant>, 6> VariantsOf(const dice_tuner::VariantSearch& search)
{
    std::array<std::vector<TuningAssets::Variant>, 6> variants;
    for (size_t k = 0; k < variants.size(); ++k)
        for (const dice_tuner::Found& found : search.Variants()[k])
            variants[k].push_back(found.variant);
    return variants;
}

void Summarise(const dice_tuner::VariantSearch& search, double wallSeconds)
{
    const dice_tuner::SearchStats& stats = search.Stats();
    // One settle time per die run, so a complete search gives 6 kinds * 3 variants * 3 starts = 54
    // of them.
    std::vector<float> settles;
    for (const std::vector<dice_tuner::Found>& kind : search.Variants())
        for (const dice_tuner::Found& found : kind)
            for (const dice_tuner::DieRun& run : found.judged.runs)
                settles.push_back(run.RestSeconds());
    std::sort(settles.begin(), settles.end());
    std::fprintf(stderr,
        "dice-tuner: %d random throws, %d kept, %d turned copies tried, %d set aside for meeting a neighbour, %.1f s\n",
        stats.candidates, stats.kept, stats.turned, stats.meetNeighbour, wallSeconds);
    std::fprintf(stderr, "dice-tuner: refused:");
    // Starts at 1 because verdict 0 is Kept, which the line above already reports. The search
    // counts verdicts for random throws only, so these add up to candidates minus kept; refused
    // turned copies are not among them.
    for (int v = 1; v < dice_tuner::VerdictCount; ++v)
        std::fprintf(stderr, " %s %d%s",
            std::string(dice_tuner::VerdictName(static_cast<dice_tuner::Verdict>(v))).c_str(),
            stats.verdicts[static_cast<size_t>(v)], v + 1 < dice_tuner::VerdictCount ? "," : "\n");
    // An empty list has no median and no back(). With 54 times the median is element 27, the upper
    // of the two middle ones.
    if (!settles.empty())
        std::fprintf(stderr, "dice-tuner: %zu throws rest after %.2f s at the median, %.2f s at the latest\n",
            settles.size(), static_cast<double>(settles[settles.size() / 2]), static_cast<double>(settles.back()));
}

// The written file read back as the game reads it must give exactly the tuned numbers.
bool ReadsBack(const std::string& path, const DiceData& tuned, std::string& error)
{
    const std::optional<DiceData> loaded = TuningAssets::LoadDiceData(path, error);
    if (!loaded)
        return false;
    // Compares the two as asset text, so a number that changed on its way through the file shows
    // up as a difference.
    if (TuningAssets::DiceDataText(*loaded) != TuningAssets::DiceDataText(tuned)) {
        error = path + ": reads back different numbers from those tuned";
        return false;
    }
    return true;
}

} // namespace

// Exits with 0 when the asset was written or help was shown, 1 when the search or the writing
// failed, and 2 for a bad command line.
int main(int argc, char** argv)
{
    std::string error;
    const std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "dice-tuner: " << error << " (see --help)\n";
        return 2;
    }
    if (options->help) {
        std::cout << HelpText();
        return 0;
    }

    const auto began = std::chrono::steady_clock::now();
    // Adding 0.5 rounds to the nearest step, where a bare cast could lose one to a quotient just
    // under a whole number. With a step of 0.02 s, 2.4 / 0.02 + 0.5 = 120.5 gives 120 steps.
    const int giveUpSteps = static_cast<int>(GiveUpSeconds / platform::Scene::FixedStep + 0.5);
    dice_tuner::ThrowLab lab(options->force, giveUpSteps);
    // The search keeps a reference to lab, so lab must be declared first and outlive it.
    dice_tuner::VariantSearch search(lab, dice_tuner::Rules{}, options->seed, std::cerr);
    const bool complete = search.Run(options->maxThrows);
    Summarise(search, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    // Leaves before the write, so a file from an earlier run stays as it was.
    if (!complete) {
        std::cerr << "dice-tuner: not every face kind has " << dice_tuner::VariantSearch::VariantsPerKind
                  << " variants after " << options->maxThrows << " throws; nothing written\n";
        return 1;
    }

    const DiceData data = TuningAssets::MakeDiceData(options->force, VariantsOf(search));
    // The read-back runs only once the write succeeded, and whichever of the two fails leaves its
    // reason in error.
    if (!platform::WriteFileAtomically(options->out, TuningAssets::DiceDataText(data), error)
        || !ReadsBack(options->out, data, error)) {
        std::cerr << "dice-tuner: " << error << "\n";
        return 1;
    }
    std::cerr << "dice-tuner: wrote " << options->out << "\n";
    return 0;
}
