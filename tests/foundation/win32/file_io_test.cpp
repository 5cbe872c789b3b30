/*
 * Checks that FileReplacer puts new content in place of a file, or keeps the old content while a
 * reader has it open.
 */
#include "foundation/file_io.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace sys {
namespace {

TEST(FileReplacer, ReplacesAFileUnlessItIsInUse) {
    const test::TempFolder folder;
    const std::string path = folder.file("bank.pbk");
    test::write_file(path, "old");
    const std::string text = "new\n";
    const auto save = [&] {
        FileReplacer file(path);
        file.write(std::as_bytes(std::span(text)));
        return file.commit();
    };

    {
        // The open reader makes the commit fail; the end of the block closes it.
        FileReader reader(path);
        EXPECT_EQ(reader.get_remaining(), 3U);
        EXPECT_EQ(save(), FileReplacer::Outcome::target_refused);
    }
    EXPECT_EQ(test::read_file(path), "old");

    EXPECT_EQ(save(), FileReplacer::Outcome::replaced);
    EXPECT_EQ(test::read_file(path), text);
    // A single entry shows that neither attempt left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace sys
