/*
 * Checks where the data folder lies by default and how a folder is created on demand. The first
 * test sets the environment through a scoped guard, so the values of the real process come back
 * afterwards. The second works on real folders below a temporary one.
 */
#include "platform/store/DataDirectory.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The text is copied, because the pointer from getenv may no longer hold after the setenv
        // below.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set at all, which differs from set but
        // empty, so it is removed again.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Not copied: the name must outlive the guard, as the string literals used here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataDirectoryTest, DefaultFollowsXdgDataHomeOnlyWhenAbsolute)
{
    struct Case {
        const char* dataHome;
        fs::path expected;
    };
    // A relative, an empty and an unset value all fall back to the folder under HOME.
    const std::vector<Case> cases = {
        {"/srv/data", "/srv/data/rollhouse"},
        {"relative/data", "/home/player/.local/share/rollhouse"},
        {"", "/home/player/.local/share/rollhouse"},
        {nullptr, "/home/player/.local/share/rollhouse"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome != nullptr ? c.dataHome : "unset");
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(platform::DefaultDataDirectory(), c.expected);
    }
}

TEST(DataDirectoryTest, EnsureCreatesParentsAndRefusesAFile)
{
    const testing_support::TempDir temp;
    const fs::path& root = temp.Path();
    std::string error;

    EXPECT_TRUE(platform::EnsureDirectory(root / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    // A folder that is already there counts as success.
    EXPECT_TRUE(platform::EnsureDirectory(root / "a" / "b", error)) << error;

    testing_support::WriteFile(root / "file", "x");
    EXPECT_FALSE(platform::EnsureDirectory(root / "file", error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_FALSE(platform::EnsureDirectory(root / "file" / "below", error));
    EXPECT_NE(error.find((root / "file" / "below").string()), std::string::npos) << error;
}

} // namespace
