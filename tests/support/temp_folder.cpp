/*
 * Gives a test a scratch folder of its own, and reads and writes whole files as raw bytes.
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace test {

TempFolder::TempFolder() {
    std::random_device random;
    // False means that the name was taken, so another is drawn; other failures throw.
    do {
        path_ = std::filesystem::temp_directory_path() / ("veltrane_" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    // Keeps the destructor from throwing when something cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace test
