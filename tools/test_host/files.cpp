/*
 * Reads WAV files and writes WAV and PNG files, with each file held in memory as one string.
 * Reading loads the bytes, finds the chunks by name and turns the samples into floats. Writing
 * nests encoded chunks in one another and hands the result to write_whole, which puts it in place
 * by renaming. Errors go through fail, which puts the file's path before the reason.
 */
#include "tools/test_host/files.h"

#include <bit>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

std::string read_whole(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        fail(file, fs::exists(file) ? "cannot be read" : "no such file");
    }
    std::ostringstream bytes;
    // An empty file gives an empty string here, which read_wav then refuses for its missing
    // header.
    bytes << stream.rdbuf();
    return bytes.str();
}

void write_whole(const fs::path& file, const std::string& bytes) {
    // The copy matters, since += changes its left side. The temporary file lies beside the target,
    // so the rename stays within one folder and an older target survives until the new bytes are
    // complete.
    const fs::path unfinished = fs::path(file) += ".unfinished";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    // Closed before the test and the rename, so that errors from the last flush count and Windows
    // can move the file.
    stream.close();
    std::error_code error;
    if (stream) {
        fs::rename(unfinished, file, error);
    }
    if (!stream || error) {
        fs::remove(unfinished, error);
        fail(file, "cannot be written");
    }
}

/// Bytes beyond the end read as 0.
std::uint32_t read_le(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        // The bytes 0x80 0xBB give 0xBB80, which is 48000. Going through uint8_t first keeps a
        // byte of 0x80 or more from being sign-extended over the higher bits. The size must not
        // exceed 4.
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

// Copies the first bytes of the value in memory, which are its low ones on a little-endian
// machine: le(2, 2) gives 02 00. The size must not exceed 4.
std::string le(std::uint32_t value, std::size_t size = 4) {
    return std::string(reinterpret_cast<const char*>(&value), size);
}

std::string be(std::uint32_t value) {
    return le(__builtin_bswap32(value));
}

enum WavEncoding : std::uint16_t { wav_integer = 1, wav_float = 3, wav_extensible = 0xFFFE };

/// Empty when there is none. A length beyond the file's end, as a streaming writer leaves it, means "the
/// rest".
std::string_view find_riff_chunk(std::string_view wav, std::string_view name) {
    constexpr std::size_t header_size = 8;
    // The first chunk follows the 12 bytes of "RIFF", the length and "WAVE".
    for (std::size_t offset = 12; offset + header_size <= wav.size();) {
        const std::size_t size = read_le(wav, offset + 4, 4);
        if (wav.substr(offset, 4) == name) {
            return wav.substr(offset + header_size, size);
        }
        // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += header_size + size + size % 2;
    }
    return {};
}

// Adds no padding byte, so the content must have an even length. The parts of write_wav do: 18
// bytes of format, 4 of frame count and 8 for each frame.
std::string riff_chunk(const std::string& name, const std::string& content) {
    return name + le(content.size()) + content;
}

// The checksum covers the name and the content but not the length. It starts from all ones, takes
// the lowest bit first and is inverted at the end.
std::string png_chunk(const std::string& name, const std::string& content) {
    constexpr std::uint32_t polynomial = 0xEDB88320;
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : name + content) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
        }
    }
    return be(content.size()) + name + content + be(~crc);
}

/// A zlib stream that stores the bytes as they are.
std::string zlib_store(const std::string& bytes) {
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465.
    constexpr std::size_t max_block = 0xFFFF;
    std::string stream = "\x78\x01";
    for (std::size_t start = 0; start < bytes.size(); start += max_block) {
        const std::string block = bytes.substr(start, max_block);
        const bool is_last = start + max_block >= bytes.size();
        // One byte carries the last-block flag, with the type bits at 0 for "stored"; the length
        // follows, then its complement as a check.
        stream += le(is_last, 1) + le(block.size(), 2) + le(~block.size(), 2) + block;
    }

    constexpr std::uint32_t adler_modulus = 65521;
    std::uint32_t sum = 1;
    std::uint32_t sum_of_sums = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so they fit the two halves of one
        // word. The single byte 97 gives 98 for both, hence 0x00620062.
        sum = (sum + byte) % adler_modulus;
        sum_of_sums = (sum_of_sums + sum) % adler_modulus;
    }
    return stream + be(sum_of_sums << 16 | sum);
}

} // namespace

Sound read_wav(const fs::path& file) {
    const std::string wav = read_whole(file);
    const std::string_view format = find_riff_chunk(wav, "fmt ");
    const std::string_view data = find_riff_chunk(wav, "data");

    // The extensible format keeps the real encoding in the first two bytes of its subformat, at
    // offset 24. A missing format chunk reads as 0 and is refused below.
    const std::uint32_t encoding = read_le(format, read_le(format, 0, 2) == wav_extensible ? 24 : 0, 2);
    const std::uint32_t channels = read_le(format, 2, 2);
    const auto sample_rate = static_cast<int>(read_le(format, 4, 4));
    const std::uint32_t bits = read_le(format, 14, 2);
    const bool readable = (encoding == wav_integer && (bits == 16 || bits == 24 || bits == 32)) ||
                          (encoding == wav_float && bits == 32);
    if (!wav.starts_with("RIFF") || !readable || channels < 1 || channels > 2 || sample_rate <= 0 ||
        data.empty()) {
        fail(file, "not a mono or stereo WAV file of 16, 24 or 32 bits (sox can convert it)");
    }

    const std::size_t sample_size = bits / 8;
    const auto sample_at = [&](std::size_t offset) {
        // Moving the sample to the top of the word puts its sign bit in place for every width. The
        // 16-bit value 0x4000 becomes 0x40000000, which scales to 0.5.
        const std::uint32_t word = read_le(data, offset, sample_size) << (32 - bits);
        return encoding == wav_float ? std::bit_cast<float>(word)
                                     : static_cast<float>(static_cast<std::int32_t>(word)) * 0x1p-31F;
    };
    Sound sound{sample_rate, {}, {}};
    const std::size_t frame_size = channels * sample_size;
    // An incomplete frame at the end is dropped.
    for (std::size_t offset = 0; offset + frame_size <= data.size(); offset += frame_size) {
        sound.left.push_back(sample_at(offset));
        // Takes the last sample of the frame: in 16-bit stereo the one at offset + 2, in mono the
        // left one again.
        sound.right.push_back(sample_at(offset + frame_size - sample_size));
    }
    return sound;
}

void write_wav(const fs::path& file, const Sound& sound) {
    constexpr std::uint32_t channels = 2;
    constexpr std::uint32_t frame_size = channels * sizeof(float);
    // Leaves room below 2^32 for the 50 further bytes that the RIFF length counts.
    constexpr std::size_t max_data_size = 0xFFFFFF00;
    if (sound.left.size() * frame_size > max_data_size) {
        fail(file, "the sound is too long for a WAV file");
    }
    const std::string format = le(wav_float, 2) + le(channels, 2) + le(sound.sample_rate) +
                               le(sound.sample_rate * frame_size) + le(frame_size, 2) + le(32, 2) + le(0, 2);
    std::string data;
    // The right channel must be at least as long as the left, which sets the number of frames.
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        data += le(std::bit_cast<std::uint32_t>(sound.left[i])) +
                le(std::bit_cast<std::uint32_t>(sound.right[i]));
    }
    write_whole(file,
                riff_chunk("RIFF", "WAVE" + riff_chunk("fmt ", format) +
                                       riff_chunk("fact", le(sound.left.size())) + riff_chunk("data", data)));
}

void write_png(const fs::path& file, const Screenshot& shot) {
    constexpr char no_filter = 0;
    std::string rows;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        if (i % shot.width == 0) {
            rows += no_filter;
        }
        // Pixel 0x00123456 becomes 00 12 34 56, and dropping the first byte leaves red, green and
        // blue.
        rows += be(shot.pixels[i]).substr(1);
    }
    // The three zeros select the standard compression and filter methods and no interlacing.
    const std::string rgb_of_8_bits{8, 2, 0, 0, 0};
    write_whole(file, "\x89PNG\r\n\x1A\n" +
                          png_chunk("IHDR", be(shot.width) + be(shot.height) + rgb_of_8_bits) +
                          png_chunk("IDAT", zlib_store(rows)) + png_chunk("IEND", ""));
}

} // namespace host
