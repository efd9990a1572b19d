/*
 * Exercises a file write that must either replace the target whole or leave it as it was. The
 * fixture gives a folder to write in and counts its entries, which is how the tests notice a
 * leftover temporary file. One test covers creating and replacing, the other walks a table of
 * failures.
 */
#include "platform/store/AtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

class AtomicFileTest : public ::testing::Test {
protected:
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    testing_support::TempDir temp;
    // Taken from the member above, so the two must stay in this order.
    fs::path folder = temp.Path();
    // Must match the name the writer picks, which ends in the process id, or the case that blocks
    // that name would block nothing.
    fs::path temporary = "settings.json.tmp-" + std::to_string(::getpid());
};

TEST_F(AtomicFileTest, CreatesAndReplacesWithNothingLeftBehind)
{
    const fs::path target = folder / "settings.json";
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(target, "old", error)) << error;
    // Large enough that the kernel may take it in several writes.
    const std::string large(8 << 20, 'x');
    ASSERT_TRUE(platform::WriteFileAtomically(target, large, error)) << error;
    EXPECT_EQ(ReadFile(target), large);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* name;
        fs::path target;
        std::function<void()> prepare;
        std::size_t entriesAfter;
    };
    const fs::path target = folder / "settings.json";
    // The count includes the old settings.json. The last two cases add a folder of their own,
    // hence 2; a forgotten temporary would make it 3.
    const std::vector<Case> cases = {
        {"folder missing", folder / "missing" / "settings.json", [] {}, 1},
        {"temporary name taken by a folder", target, [&] { fs::create_directory(folder / temporary); }, 2},
        {"target is a folder", folder / "store", [&] { fs::create_directory(folder / "store"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a folder with just the old file, so the counts do not depend on
        // the case before.
        fs::remove_all(folder);
        fs::create_directory(folder);
        testing_support::WriteFile(target, "old");
        c.prepare();

        std::string error;
        EXPECT_FALSE(platform::WriteFileAtomically(c.target, "new", error));

        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(EntryCount(), c.entriesAfter);
    }
}

} // namespace
