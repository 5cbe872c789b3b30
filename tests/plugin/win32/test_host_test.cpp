/*
 * Runs the test host's executable through the command shell in a temporary folder, and checks its
 * exit code, what it prints and the files it writes. Each run() replaces the text that printed()
 * searches, so printed() speaks of the latest run only. WAV files go in and out through the host's
 * own reader and writer, and one test checks that reader alone.
 */
#include "tests/plugin/win32/library_fixture.h"
#include "tests/support/signals.h"
#include "tests/support/temp_folder.h"
#include "tools/test_host/files.h"

#include <cstdlib>

// The test host as a program.
namespace {

using namespace std::string_literals;

class TestHost : public testing::Test {
protected:
    /// Returns the exit code and leaves all that was printed in `output_`. Runs in `folder_`.
    int run(const std::string& arguments) {
        // The /d lets cd change the drive too. Relative names in the arguments then mean files in
        // the folder, which is why the paths of the host and the library are made absolute. As the
        // command does not begin with a quote, cmd leaves the quotes inside it alone.
        const std::string command = "cd /d \"" + folder_.path().string() + "\" && \"" +
                                    std::filesystem::absolute(VELTRANE_TEST_HOST).string() + "\" " +
                                    arguments + " >output.txt 2>&1";
        const int code = std::system(command.c_str());
        output_ = test::read_file(folder_.file("output.txt"));
        return code;
    }

    bool printed(const char* text) const { return output_.find(text) != std::string::npos; }

    // Quoted for paths with blanks, and with a blank at the end so that a command can follow
    // directly.
    const std::string library_ = '"' + std::filesystem::absolute(test::releases[0].file()).string() + "\" ";
    test::TempFolder folder_;
    std::string output_;
};

TEST_F(TestHost, ListsProgramsAndParameters) {
    EXPECT_EQ(run(library_ + "list --tempo 90"), 0);
    EXPECT_TRUE(printed("Simple Up") && printed("Delay Fdbk") && printed("90.000 BPM")) << output_;
}

TEST_F(TestHost, RendersAFileWithTheChosenSettings) {
    const test::Signal tone = test::sine(1000, 44100, 44100, 0.5);
    host::write_wav(folder_.file("in.wav"), {44100, tone, tone});
    ASSERT_EQ(
        run(library_ + R"(render --in in.wav --out out.wav --tail 0 --program "Simple Up" --set Amount=100)"),
        0)
        << output_;

    const host::Sound sound = host::read_wav(folder_.file("out.wav"));
    ASSERT_EQ(sound.sample_rate, 44100);
    // With a tail of 0 the output must be exactly as long as the input.
    ASSERT_EQ(sound.right.size(), tone.size());
    const double wanted = test::amplitude_at(sound.right, 1100, 44100);
    EXPECT_NEAR(wanted, 0.5, 0.01);
    // Measured against the wanted tone: 1000 Hz shifted by 100 gives 1100 Hz, and what is left of
    // the mirror image lies at 900 Hz.
    EXPECT_NEAR(test::to_db(test::amplitude_at(sound.right, 900, 44100) / wanted), -52, 2);
}

TEST_F(TestHost, ReadsMonoIntegerSamplesPastAnOddChunk) {
    // The s suffix keeps the full length of the literal. As a plain C string it would end at its
    // first zero byte.
    test::write_file(folder_.file("in.wav"), "RIFF\0\0\0\0WAVE"
                                             "note\1\0\0\0x\0"
                                             "fmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\0\0\0\0\3\0\x18\0"
                                             "data\xFF\xFF\xFF\xFF\0\0\x40\0\0\x80"s);
    const host::Sound sound = host::read_wav(folder_.file("in.wav"));
    EXPECT_EQ(sound.left, (test::Signal{0.5, -1}));
    EXPECT_EQ(sound.right, sound.left);
}

TEST_F(TestHost, MistakeGetsAMessageAndNoOutput) {
    test::write_file(folder_.file("text.wav"), "RIFF, but no more");
    const std::string render = library_ + "render --out out.wav ";
    const std::pair<std::string, const char*> cases[] = {
        {"", "a library and a command are needed"},
        {"gone.dll list", "gone.dll: no such file"},
        {"text.wav list", "not a 64-bit Windows library"},
        {render + "--in gone.wav", "gone.wav: no such file"},
        {render + "--in text.wav", "not a mono or stereo WAV file"},
        {render + "--program 40", "there is no program \"40\""},
        {render + "--set Amount=much", "does not understand much"},
        {render + "--tempo fast", "--tempo needs a number"},
        {render + "--out gone/out.wav", "cannot be written"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(run(arguments), 0) << arguments;
        EXPECT_TRUE(printed(message)) << output_;
        // The two files are text.wav and the output.txt that run() makes, so even an unfinished
        // out.wav would be noticed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 2) << arguments;
    }
}

} // namespace
