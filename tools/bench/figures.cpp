/*
 * Prints the report: headings, and aligned figures that are judged against an optional aim.
 */
#include "tools/bench/figures.h"

#include <cstdio>

namespace bench {

void print_heading(const std::string& heading) {
    std::printf("\n%s\n", heading.c_str());
}

void print_figure(const std::string& what, double value, const std::string& unit, std::optional<double> aim) {
    std::printf("  %-44s %7.2f ", what.c_str(), value);
    // This tests for presence, so an aim of 0 is still judged, and a value equal to its aim meets
    // it.
    if (aim) {
        std::printf("%-10s aim %-4g %s\n", unit.c_str(), *aim, value <= *aim ? "met" : "MISSED");
    } else {
        std::printf("%s\n", unit.c_str());
    }
    std::fflush(stdout);
}

} // namespace bench
