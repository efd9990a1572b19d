#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace platform {

/// Writes a store's saves on a thread of its own, one after another, so that a frame never waits for the disk, and
/// reports what came of them; what follows a failure is its owner's to decide. Each save holds the whole store: a newer
/// save handed over while an older one still waits replaces it. In the browser, whose build has no threads, a save
/// asked for now is written at once, in `Submit`.
class SaveWriter {
public:
    using KeySet = std::set<std::string, std::less<>>;
    /// Writes the bytes of one save, on the writer's thread; returns false when they did not reach the disk. What the
    /// player is to be told of it, a line each ending in a line break, goes to `lines`, for the game's own thread to
    /// tell: the writer writes to no stream.
    using Write = std::function<bool(const std::string& content, std::string& lines)>;

    /// What came of the saves written since the last `TakeOutcome`.
    struct Outcome {
        bool failed = false; // one or more did not reach the disk
        KeySet unsaved;      // the keys that those changed
        std::string lines;   // what is to be told, in order
    };

    explicit SaveWriter(Write write);
    /// Writes the save still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Whether a save handed over is written as soon as the writer is free, or waits for the next save or the end.
    enum class When { Now, Later };

    /// Hands over the bytes of a save and the keys changed since the one before. A write that fails stops the writer
    /// until its owner has heard of it: the save waiting behind it stays as if handed over for later, and is written
    /// with the next save handed over, a Flush or the end, so the owner alone decides when the disk is tried again.
    void Submit(std::string content, KeySet keys, When when = When::Now);

    /// Returns once every save handed over has been written or has failed, or waits held.
    void Wait();

    /// Writes the save still waiting, held or not, and returns once it is written or has failed.
    void Flush();

    /// What came of the saves since the last call, which is forgotten.
    Outcome TakeOutcome();

private:
    struct Save {
        std::string content;
        KeySet keys;
    };

    void WriteSaves(); // the writer's thread
    void Written(const Save& save, bool written, std::string lines);

    Write m_write;
    std::mutex m_lock;
    std::condition_variable m_wake; // a save waits, or the writer is to end
    std::condition_variable m_idle; // nothing is being written, and nothing waits but a held save
    std::optional<Save> m_waiting;
    bool m_writing = false;
    bool m_holding = false; // the waiting save is held until the next save asks for now, a Flush or the end
    bool m_ending = false;
    Outcome m_outcome;
    std::atomic<bool> m_hasOutcome = false; // lets the check each frame pass without the lock
    std::thread m_thread;                   // none in the browser
};

} // namespace platform
