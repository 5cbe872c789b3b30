/*
 * Runs the audio and then the editor measurements on the library named on the command line. The
 * exit code is 0 when they ran through, even if an aim was missed, 1 after a standard exception
 * and 2 for wrong usage.
 */
#include "tools/bench/audio.h"
#include "tools/bench/editor.h"
#include "tools/test_host/library.h"

#include <cstdio>
#include <exception>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || argv[1][0] == L'-') {
        std::fputs("Usage: bench LIBRARY\nMeasures the plug-in's speed and memory against their aims.\n",
                   stderr);
        return 2;
    }
    try {
        const host::Library library(argv[1]);
        bench::measure_audio(library);
        bench::measure_editor(library);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
