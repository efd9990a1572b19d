/*
 * Tests a writer that takes saves from the caller and puts them on disk from another thread. A
 * fake disk holds its first write until the test releases it, which lets a test line up further
 * saves at a known moment without sleeping. The usual order is submit, wait until the write has
 * begun, submit more, release, then wait for the writer and look at what was written and at the
 * outcome.
 */
#include "platform/store/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using platform::SaveWriter;

// A disk whose first write waits until the test lets it go, so that saves pile up behind it.
class HeldDisk {
public:
    explicit HeldDisk(bool fails) : m_fails(fails) {}

    SaveWriter::Write Writer()
    {
        // The function keeps a pointer to this disk, so the disk must outlive the writer. Each
        // test declares the disk first, which destroys it last.
        return [this](const std::string& content, std::string& lines) {
            std::unique_lock lock(m_lock);
            m_started = true;
            m_changed.notify_all();
            // Waiting gives up the lock, so Release can take it. The flag stays set, so later
            // writes pass straight through.
            m_changed.wait(lock, [this] { return m_released; });
            m_written.push_back(content);
            // The line is added for a failing write too, so the tests can see that its text is
            // still passed on.
            lines += "wrote " + content + "\n";
            return !m_fails;
        };
    }

    void WaitUntilWriting()
    {
        std::unique_lock lock(m_lock);
        // The flag is not reset, so this tells of the first write and not of later ones.
        m_changed.wait(lock, [this] { return m_started; });
    }

    void Release()
    {
        std::lock_guard lock(m_lock);
        m_released = true;
        m_changed.notify_all();
    }

    std::vector<std::string> Written()
    {
        std::lock_guard lock(m_lock);
        return m_written;
    }

private:
    bool m_fails;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_released = false;
    std::vector<std::string> m_written;
};

TEST(SaveWriterTest, SavesHandedOverDuringAWriteAreWrittenAsTheNewestOneAlone)
{
    HeldDisk disk(false);
    SaveWriter writer(disk.Writer());
    writer.Submit("1", {"Money"});
    // Without this wait, "2" could replace "1" before its write began, and the list of writes
    // would differ from run to run.
    disk.WaitUntilWriting();
    writer.Submit("2", {"Spins"});
    writer.Submit("3", {"Money"});
    disk.Release();
    writer.Wait();

    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "3"}));
    const SaveWriter::Outcome outcome = writer.TakeOutcome();
    EXPECT_FALSE(outcome.failed);
    EXPECT_TRUE(outcome.unsaved.empty());
    EXPECT_EQ(outcome.lines, "wrote 1\nwrote 3\n") << "lines told of a written save are kept too";
}

TEST(SaveWriterTest, AFailedSaveHoldsTheOneBehindItAndGivesBackTheKeysOfEverySaveEachStoodFor)
{
    HeldDisk disk(true);
    SaveWriter writer(disk.Writer());
    writer.Submit("1", {"Money"});
    disk.WaitUntilWriting();
    writer.Submit("2", {"Spins"}); // never written: "3" stands for it
    writer.Submit("3", {"Shields"});
    disk.Release();
    writer.Wait();

    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1"})) << "a disk that just failed is not tried at once";
    SaveWriter::Outcome outcome = writer.TakeOutcome();
    EXPECT_TRUE(outcome.failed);
    // Money comes from the failed "1", Shields from the held "3", and Spins from "2", which "3"
    // replaced.
    EXPECT_EQ(outcome.unsaved, (SaveWriter::KeySet{"Money", "Shields", "Spins"})) << "none of them is on the disk";
    EXPECT_EQ(outcome.lines, "wrote 1\n");
    const SaveWriter::Outcome none = writer.TakeOutcome();
    EXPECT_FALSE(none.failed) << "an outcome is taken once";

    // Flush tries the held save even though the last write failed.
    writer.Flush();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "3"}));
    outcome = writer.TakeOutcome();
    // Money is gone from the set: it belonged to "1" and was given back with the first outcome.
    EXPECT_EQ(outcome.unsaved, (SaveWriter::KeySet{"Shields", "Spins"}));
    EXPECT_EQ(outcome.lines, "wrote 3\n");
}

TEST(SaveWriterTest, ASaveHandedOverForLaterWaitsForTheNextOneOrTheEnd)
{
    HeldDisk disk(false);
    // Released beforehand, so no write in this test blocks.
    disk.Release();
    {
        SaveWriter writer(disk.Writer());
        writer.Submit("1", {}, SaveWriter::When::Later);
        writer.Wait();
        EXPECT_TRUE(disk.Written().empty());
        writer.Submit("2", {});
        writer.Wait();
        EXPECT_EQ(disk.Written(), (std::vector<std::string>{"2"})) << "the newer save replaced the held one";
        // Nothing follows this save, so the end of the scope has to write it.
        writer.Submit("3", {}, SaveWriter::When::Later);
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"2", "3"}));
}

TEST(SaveWriterTest, TheSaveStillWaitingIsWrittenBeforeTheWriterEnds)
{
    HeldDisk disk(false);
    {
        SaveWriter writer(disk.Writer());
        writer.Submit("1", {});
        disk.WaitUntilWriting();
        writer.Submit("2", {});
        disk.Release();
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "2"}));
}

} // namespace
