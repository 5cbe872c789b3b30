// Paints a skin and writes its resources, or PNG files to look at.

#include "gui_toolkit/apic_format.h"
#include "skins/full/artwork/artwork.h"
#include "skins/small/artwork/artwork.h"
#include "tools/resource_builder/skins/apic.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace skin_builder {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage = "Usage: skin_builder full|small [--png] FOLDER";

// An unknown skin name ends in the usage text, like a wrong number of arguments.
artwork::Portfolio paint(std::string_view skin) {
    if (skin == "full") {
        return artwork::full::paint();
    }
    if (skin == "small") {
        return artwork::small::paint();
    }
    throw std::runtime_error(usage);
}

void write_file(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // The stream buffers its output, so a full disk may show only at the flush. A file that could
    // not be opened fails here as well, since the stream keeps its error state.
    if (!file.flush()) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

// Portfolio names serve as file names. Pictures and fonts share one folder, so a font named like a
// picture would overwrite it.
void write_resources(const artwork::Portfolio& portfolio, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [name, canvas] : portfolio.pictures()) {
        write_file(folder / name, encode_picture(canvas));
    }
    for (const auto& [name, strip] : portfolio.fonts()) {
        write_file(folder / name, encode_font(strip));
    }
}

void write_pngs(const artwork::Portfolio& portfolio, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [name, canvas] : portfolio.pictures()) {
        canvas.write_png(folder / (name + ".png"));
    }
    for (const auto& [name, strip] : portfolio.fonts()) {
        // A strip is a bare mask, so it is stamped onto a canvas of its own size to be written
        // like a picture.
        artwork::Canvas canvas({0, 0, strip.width, strip.height});
        canvas.stamp(strip, {0, 0}, artwork::rgb(0));
        canvas.write_png(folder / (name + ".png"));
    }
}

void run(const std::vector<std::string_view>& arguments) {
    // Accepts `full OUT` and `full --png OUT`; three arguments with another word in the middle are
    // refused.
    const bool as_png = arguments.size() == 3 && arguments[1] == "--png";
    if (arguments.size() != 2 && !as_png) {
        throw std::runtime_error(usage);
    }
    // Painting and the completeness check come before any folder is created.
    const artwork::Portfolio portfolio = paint(arguments.front());
    portfolio.check_complete();
    const fs::path folder = arguments.back();
    if (as_png) {
        write_pngs(portfolio, folder);
    } else {
        // Resources go into a subfolder named after their type, PNG files straight into the given
        // folder.
        write_resources(portfolio, folder / pengui::apic::resource_type);
    }
}

} // namespace
} // namespace skin_builder

int main(int argc, char* argv[]) {
    try {
        // The pointer pair becomes a vector without the program's name. With no arguments it is
        // empty, and run answers with the usage text.
        skin_builder::run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
