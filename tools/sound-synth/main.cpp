// sound-synth: renders the game's sound effects and music loops from the data files in assets/sounds/.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/store/AtomicFile.h"
#include "tools/sound-synth/SoundRecipe.h"
#include "tools/sound-synth/Synth.h"
#include "tools/sound-synth/WavFile.h"

namespace {

const char* HelpText()
{
    return "usage: sound-synth --data DIR --out DIR\n"
           "\n"
           "Reads every *.json file in the data folder (effects under \"Sounds\", music under \"Loops\") and\n"
           "writes one mono WAV file per sound into the output folder, NAME.wav (NAME1.wav .. NAMEn.wav for an\n"
           "effect with variants): 16-bit samples, or IMA ADPCM for a file with \"Encoding\": \"adpcm\". The same\n"
           "data gives the same bytes.\n"
           "\n"
           "  --data DIR   the data files, e.g. assets/sounds\n"
           "  --out DIR    where the WAV files go, e.g. assets/sounds\n"
           "  --help       this text\n";
}

// One finished WAV waiting in memory: its name without the extension, and the whole content to
// write.
struct Rendered {
    std::string name;
    std::string bytes;
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path data;
    std::filesystem::path out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            std::cout << HelpText();
            return 0;
        }
        // An option that comes last, with no value after it, falls through to the error below. The
        // next argument is taken as the value whatever it looks like, so "--data --help" names a
        // folder called "--help".
        if ((args[i] == "--data" || args[i] == "--out") && i + 1 < args.size()) {
            (args[i] == "--data" ? data : out) = args[i + 1];
            ++i;
            continue;
        }
        std::cerr << "sound-synth: bad argument '" << args[i] << "' (see --help)\n";
        return 2;
    }
    // Exit code 2 stands for bad arguments or bad data, and 1 for a failed write.
    if (data.empty() || out.empty()) {
        std::cerr << "sound-synth: --data DIR and --out DIR are required (see --help)\n";
        return 2;
    }

    std::vector<std::filesystem::path> files;
    std::error_code fault;
    // With the error code passed in, a folder that cannot be opened gives an empty range and sets
    // the fault, which is tested after the loop, rather than throwing. Subfolders are not
    // searched.
    for (const auto& entry : std::filesystem::directory_iterator(data, fault))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (fault || files.empty()) {
        std::cerr << "sound-synth: " << data.string() << ": no data files there\n";
        return 2;
    }
    // Directory order is unspecified; sorting fixes the order of rendering and writing, and which
    // of two clashing files gets the blame.
    std::sort(files.begin(), files.end());

    // Everything is rendered and checked before the first file is written.
    std::vector<Rendered> rendered;
    // Shared by all data files, because their sounds land in one output folder, where a second
    // file of the same name would replace the first.
    std::set<std::string> names;
    for (const std::filesystem::path& file : files) {
        std::string error;
        const std::optional<sound_synth::SoundFile> sounds = sound_synth::LoadSoundFile(file, error);
        if (!sounds) {
            std::cerr << "sound-synth: " << error << "\n";
            return 2;
        }
        // Checks the final names, so it also catches an effect "Hit" with two variants clashing
        // with another sound called "Hit1".
        auto add = [&](const std::string& name, std::string bytes) {
            if (!names.insert(name).second) {
                std::cerr << "sound-synth: " << file.string() << ": Name: '" << name << "' is used twice\n";
                return false;
            }
            rendered.push_back({name, std::move(bytes)});
            return true;
        };
        // Returns false once a fault has been printed, so callers only have to stop. An empty
        // ADPCM result is the sign that no block size fits.
        auto encode = [&](const std::string& name, const std::vector<float>& samples) {
            if (sounds->encoding == sound_synth::Encoding::Pcm)
                return add(name, sound_synth::WavBytes(samples, sounds->sampleRate));
            std::string bytes = sound_synth::AdpcmWavBytes(samples, sounds->sampleRate);
            if (bytes.empty()) {
                std::cerr << "sound-synth: " << file.string() << ": Encoding: '" << name << "' has "
                          << samples.size() << " samples, which no ADPCM block size holds exactly\n";
                return false;
            }
            return add(name, std::move(bytes));
        };
        for (const sound_synth::Effect& effect : sounds->effects)
            for (int v = 1; v <= effect.variants; ++v) {
                // The number is added only when there are several variants, so a lone one keeps
                // the plain name.
                const std::string name = effect.variants == 1 ? effect.name : effect.name + std::to_string(v);
                if (!encode(name, sound_synth::RenderEffect(effect, v, sounds->sampleRate)))
                    return 2;
            }
        for (const sound_synth::Loop& loop : sounds->loops)
            if (!encode(loop.name, sound_synth::RenderLoop(loop, sounds->sampleRate)))
                return 2;
    }

    size_t total = 0;
    // A failed write stops the run at once, and the sounds written before it stay in the folder.
    for (const Rendered& sound : rendered) {
        std::string error;
        if (!platform::WriteFileAtomically(out / (sound.name + ".wav"), sound.bytes, error)) {
            std::cerr << "sound-synth: " << error << "\n";
            return 1;
        }
        total += sound.bytes.size();
    }
    // The summary goes to the error stream, like the faults. The size is rounded down, so under
    // 1024 bytes in total shows as 0 KiB.
    std::cerr << "sound-synth: wrote " << rendered.size() << " sounds, " << total / 1024 << " KiB, into "
              << out.string() << "\n";
    return 0;
}
