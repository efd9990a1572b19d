#include "platform/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <SDL.h>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SoundFiles.h"

namespace platform {

namespace {

// Channels 0 and 1 carry the music; the rest the effects, which take the oldest when all are busy.
constexpr int Channels = 32;
constexpr int MusicChannels = 2;
constexpr int EffectsGroup = 1;
// Pitches are kept in steps of a quarter semitone: close enough to hear none, few enough to keep.
constexpr double PitchSteps = 48.0;
constexpr double DuckSeconds = 0.15;
// Levels for a phone held at arm's length: the music alone sits near -17 LUFS and a roll with its prize
// over it near -16 (tools/sound-synth/measure-loudness measures both). The mixer adds every voice and
// clips the sum, so the effects stay low enough that the loudest moments of play keep 1 dB to full scale.
constexpr float MusicLevel = 0.65f;
constexpr float EffectsLevel = 0.6f;
constexpr double UnduckSeconds = 0.6;
// The silence a music channel loops: one buffer of the device's.
constexpr size_t SilenceFrames = 1024;

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::filesystem::path soundFolder, std::string& error)
{
    std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(soundFolder)));
    if (!audio->OpenDevice(error))
        return nullptr;
    return audio;
}

std::unique_ptr<MixerAudio> MixerAudio::OpenAfterFirstFrame(std::filesystem::path soundFolder, std::ostream& diagnostics)
{
    std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(soundFolder)));
    audio->m_diagnostics = &diagnostics;
    return audio;
}

MixerAudio::MixerAudio(std::filesystem::path soundFolder)
    : m_folder(std::move(soundFolder)), m_filesArrived(&SoundFilesArrived)
{
}

bool MixerAudio::FilesIn()
{
    if (!m_filesIn && m_filesArrived())
        m_filesIn = true;
    return m_filesIn;
}

bool MixerAudio::OpenDevice(std::string& error)
{
    if (!OpenMixer(error))
        return false;
    SetUpMixer();
    return true;
}

// Touches nothing of this object, so that it may run on the opener's thread.
bool MixerAudio::OpenMixer(std::string& error)
{
    const MixerLibrary* mixer = MixerLibrary::Load(error);
    if (!mixer)
        return false;
    // The music is IMA ADPCM, whose last block is short so that the loop holds exactly its own samples:
    // SDL drops such a block unless told to keep what it holds, and a loop without it would skip.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    // Signed 16-bit stereo exactly, converted by SDL when the device wants otherwise, so that resampled
    // copies can be made in that one format.
    if (mixer->OpenAudioDevice(Frequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerAudio::SetUpMixer()
{
    std::string unused;
    m_mix = MixerLibrary::Load(unused);
    m_open = true;
    m_mix->AllocateChannels(Channels);
    m_mix->ReserveChannels(MusicChannels);
    m_mix->GroupChannels(MusicChannels, Channels - 1, EffectsGroup);
    m_mix->SetPostMix(&MixerAudio::CountMixed, this);
    m_silence.assign(SilenceFrames * 2, 0);
    m_silentChunk
        = m_mix->QuickLoad_RAW(reinterpret_cast<Uint8*>(m_silence.data()), static_cast<Uint32>(m_silence.size() * 2));
    // The music asked for while the device was still closed starts now.
    if (m_musicOn && !m_music[m_current].name.empty())
        StartMusicChannel(m_current, 0.5);
    if (m_paused)
        m_mix->Pause(-1);
}

MixerAudio::~MixerAudio()
{
    // A device that opened after the last frame is closed like any other.
    if (std::optional<DeviceOpener::Outcome> outcome = m_opener.Take(true); outcome && outcome->Opened) {
        std::string unused;
        m_mix = MixerLibrary::Load(unused);
        m_open = true;
    }
    if (!m_open)
        return;
    m_mix->SetPostMix(nullptr, nullptr);
    m_mix->HaltChannel(-1);
    m_mix->FreeChunk(m_silentChunk);
    for (auto& [name, sound] : m_sounds) {
        m_mix->FreeChunk(sound.chunk);
        for (auto& [step, copy] : sound.pitched)
            m_mix->FreeChunk(copy.second);
    }
    m_mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::CountMixed(void* self, std::uint8_t* stream, int length)
{
    (void)stream;
    static_cast<MixerAudio*>(self)->m_mixedFrames += static_cast<std::uint64_t>(length) / 4;
}

// Runs on the mixer's thread, before the channel's volume is applied, so the fades stay the channel's.
void MixerAudio::FeedMusic(int channel, void* stream, int length, void* playhead)
{
    (void)channel;
    static_cast<MusicLoop::Playhead*>(playhead)->Fill(static_cast<std::int16_t*>(stream), length / 4, Frequency);
}

std::size_t MixerAudio::MusicBytes() const
{
    std::size_t bytes = m_silence.size() * sizeof(std::int16_t);
    for (const auto& [name, loop] : m_musicLoops)
        bytes += loop->Bytes();
    return bytes;
}

const MusicLoop* MixerAudio::Music(std::string_view name)
{
    if (auto found = m_musicLoops.find(name); found != m_musicLoops.end())
        return found->second.get();
    if (m_missing.contains(name) || !FilesIn())
        return nullptr;
    std::string error;
    std::unique_ptr<MusicLoop> loop = MusicLoop::Load(m_folder / (std::string(name) + ".wav"), error);
    if (!loop) {
        std::cerr << "rollhouse: " << error << "\n";
        m_missing.emplace(std::string(name), true);
        return nullptr;
    }
    return m_musicLoops.emplace(std::string(name), std::move(loop)).first->second.get();
}

double MixerAudio::MixedSeconds() const
{
    return static_cast<double>(m_mixedFrames.load()) / Frequency;
}

Mix_Chunk* MixerAudio::Chunk(std::string_view name, float pitch)
{
    auto found = m_sounds.find(name);
    if (found == m_sounds.end()) {
        if (m_missing.contains(name) || !FilesIn())
            return nullptr;
        const std::filesystem::path file = m_folder / (std::string(name) + ".wav");
        Mix_Chunk* chunk = m_mix->LoadWAV(file.string().c_str());
        if (!chunk) {
            std::cerr << "rollhouse: sound " << file.string() << ": " << Mix_GetError() << "\n";
            m_missing.emplace(std::string(name), true);
            return nullptr;
        }
        found = m_sounds.emplace(std::string(name), Sound{chunk, {}}).first;
    }
    Sound& sound = found->second;
    const int step = static_cast<int>(std::lround(std::log2(std::max(pitch, 0.01f)) * PitchSteps));
    if (step == 0)
        return sound.chunk;
    auto copy = sound.pitched.find(step);
    if (copy == sound.pitched.end()) {
        // A copy played faster or slower: linear interpolation between the frames of the original.
        const double rate = std::exp2(step / PitchSteps);
        const auto* in = reinterpret_cast<const std::int16_t*>(sound.chunk->abuf);
        const size_t inFrames = sound.chunk->alen / 4;
        const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / rate);
        std::vector<std::int16_t> samples(outFrames * 2);
        for (size_t i = 0; i < outFrames; ++i) {
            const double at = static_cast<double>(i) * rate;
            const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
            const size_t b = std::min(a + 1, inFrames - 1);
            const double t = at - static_cast<double>(a);
            for (size_t c = 0; c < 2; ++c)
                samples[i * 2 + c] = static_cast<std::int16_t>(
                    std::lround(in[a * 2 + c] * (1.0 - t) + in[b * 2 + c] * t));
        }
        Mix_Chunk* chunk = m_mix->QuickLoad_RAW(
            reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * 2));
        copy = sound.pitched.emplace(step, std::make_pair(std::move(samples), chunk)).first;
    }
    return copy->second.second;
}

int MixerAudio::FreeEffectChannel()
{
    int channel = m_mix->GroupAvailable(EffectsGroup);
    if (channel < 0) {
        channel = m_mix->GroupOldest(EffectsGroup);
        m_mix->HaltChannel(channel);
    }
    return channel;
}

void MixerAudio::Play(std::string_view sound, float volume, float pitch)
{
    if (!m_open || !m_soundOn || m_paused || volume <= 0)
        return;
    Mix_Chunk* chunk = Chunk(sound, pitch);
    if (!chunk)
        return;
    // The volume goes on the idle channel before it starts, so not even its first samples are louder.
    const int channel = FreeEffectChannel();
    m_mix->Volume(channel, MixerVolume(volume * EffectsLevel));
    m_mix->PlayChannel(channel, chunk, 0);
}

void MixerAudio::StartLoop(std::string_view sound, float volume)
{
    if (!m_open || !m_soundOn || m_loops.contains(sound))
        return;
    Mix_Chunk* chunk = Chunk(sound, 1.0f);
    if (!chunk)
        return;
    const int channel = FreeEffectChannel();
    m_mix->Volume(channel, MixerVolume(volume * EffectsLevel));
    m_mix->PlayChannel(channel, chunk, -1);
    if (m_paused)
        m_mix->Pause(channel);
    m_loops.emplace(std::string(sound), channel);
}

void MixerAudio::StopLoop(std::string_view sound)
{
    auto loop = m_loops.find(sound);
    if (loop == m_loops.end())
        return;
    m_mix->HaltChannel(loop->second);
    m_loops.erase(loop);
}

void MixerAudio::SetLoopVolume(std::string_view sound, float volume)
{
    if (auto loop = m_loops.find(sound); loop != m_loops.end())
        m_mix->Volume(loop->second, MixerVolume(volume * EffectsLevel));
}

void MixerAudio::StartMusicChannel(int index, double fadeSeconds)
{
    MusicChannel& music = m_music[index];
    const MusicLoop* loop = Music(music.name);
    m_musicWaits = !loop && !m_filesIn;
    if (!loop)
        return;
    music.gain = fadeSeconds > 0 ? 0.0f : 1.0f;
    music.target = 1;
    music.rate = fadeSeconds > 0 ? static_cast<float>(1.0 / fadeSeconds) : 1.0f;
    m_mix->Volume(index, MixerVolume(music.gain * m_duck * MusicLevel));
    // The playhead moves only while the channel is halted. A channel's effects end with its playing, and
    // starting one that plays would end the effect just given, so it halts first.
    m_mix->HaltChannel(index);
    m_playheads[index].Start(loop);
    m_mix->RegisterEffect(index, &MixerAudio::FeedMusic, nullptr, &m_playheads[index]);
    m_mix->PlayChannel(index, m_silentChunk, -1);
    if (m_paused)
        m_mix->Pause(index);
}

void MixerAudio::PlayMusic(std::string_view music, double fadeSeconds)
{
    if (m_music[m_current].name == music && m_music[m_current].target > 0)
        return;
    // The loop playing fades out on its channel while the new one fades in on the other.
    MusicChannel& old = m_music[m_current];
    old.target = 0;
    old.rate = fadeSeconds > 0 ? static_cast<float>(1.0 / fadeSeconds) : 1000.0f;
    m_current = 1 - m_current;
    m_music[m_current] = MusicChannel{std::string(music), 0, 0, 1};
    if (!m_open)
        return;
    m_mix->HaltChannel(m_current);
    if (m_musicOn)
        StartMusicChannel(m_current, fadeSeconds);
    ApplyMusicVolumes();
}

void MixerAudio::Duck(float level, double seconds)
{
    m_duckLevel = std::clamp(level, 0.0f, 1.0f);
    m_duckLeft = std::max(m_duckLeft, seconds);
}

void MixerAudio::SetSoundOn(bool on)
{
    m_soundOn = on;
    if (!on && m_open) {
        m_mix->HaltGroup(EffectsGroup);
        m_loops.clear();
    }
}

void MixerAudio::SetMusicOn(bool on)
{
    if (on == m_musicOn)
        return;
    m_musicOn = on;
    if (!m_open)
        return;
    if (!on) {
        // Off means silent now: the loop stops where it is.
        m_mix->HaltChannel(0);
        m_mix->HaltChannel(1);
        m_music[1 - m_current] = MusicChannel{};
        return;
    }
    if (!m_music[m_current].name.empty())
        StartMusicChannel(m_current, 0.5);
}

void MixerAudio::SetPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (!m_open)
        return;
    if (paused)
        m_mix->Pause(-1);
    else
        m_mix->Resume(-1);
}

void MixerAudio::Update(double deltaTime)
{
    if (!m_open) {
        // The first frame is drawn after its update: the device starts opening at the second.
        if (m_diagnostics && ++m_updates == 2)
            m_opener.Start(&MixerAudio::OpenMixer);
        std::optional<DeviceOpener::Outcome> outcome = m_opener.Take();
        if (!outcome)
            return;
        if (!outcome->Opened)
            *m_diagnostics << "rollhouse: " << outcome->Error << "\n";
        m_diagnostics = nullptr;
        if (!outcome->Opened)
            return;
        SetUpMixer();
    }
    // The music asked for before its file was there starts now.
    if (m_musicWaits && FilesIn() && m_musicOn && !m_music[m_current].name.empty())
        StartMusicChannel(m_current, 0.5);
    if (m_paused)
        return;
    const auto dt = static_cast<float>(deltaTime);
    if (m_duckLeft > 0) {
        m_duckLeft -= deltaTime;
        m_duck = std::max(m_duckLevel, m_duck - static_cast<float>(deltaTime / DuckSeconds));
    } else {
        m_duck = std::min(1.0f, m_duck + static_cast<float>(deltaTime / UnduckSeconds));
    }
    for (int i = 0; i < MusicChannels; ++i) {
        MusicChannel& music = m_music[i];
        if (music.gain < music.target)
            music.gain = std::min(music.target, music.gain + music.rate * dt);
        else if (music.gain > music.target)
            music.gain = std::max(music.target, music.gain - music.rate * dt);
        if (i != m_current && music.gain <= 0 && !music.name.empty()) {
            m_mix->HaltChannel(i);
            music = MusicChannel{};
        }
    }
    ApplyMusicVolumes();
}

void MixerAudio::ApplyMusicVolumes()
{
    for (int i = 0; i < MusicChannels; ++i)
        m_mix->Volume(i, m_musicOn ? MixerVolume(m_music[i].gain * m_duck * MusicLevel) : 0);
}

} // namespace platform
