/*
 * Pins down the byte format of programs and banks, and what reading and assignment may change.
 * Most tests serialize an object or patch a few bytes of a known record, read the result and
 * compare it by serializing again. Damaged input must be refused as a whole, while finite or
 * infinite values outside 0 to 1 are limited instead. The last tests cover the tags and the
 * allocations of bank assignment.
 */
#include "framework/presets/bank_manager.h"

#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <string>

namespace mppi {
namespace {

using Bytes = std::vector<std::uint8_t>;

ProgramSlot make_program(std::string_view name, std::uint32_t tag) {
    ProgramSlot program;
    program.set_name(name);
    program.set_tag(tag);
    program.set_nbr_params(2);
    program.set_value(0, 1);
    program.set_value(1, 0.1F);
    program.set_data_size(1);
    program.set_data_byte(0, 0xAB);
    return program;
}

Bytes written(const basic::SerializableInterface& object) {
    // Filled with 0xFF so that a byte the writer skips, such as padding after a short name, does
    // not pass for a written zero.
    Bytes bytes(object.get_size(), 0xFF);
    EXPECT_EQ(object.write(bytes), 0);
    return bytes;
}

Bytes patched(Bytes bytes, std::size_t offset, const Bytes& patch) {
    // Only the offset is checked by at, so the patch itself has to fit into the remaining bytes.
    std::ranges::copy(patch, &bytes.at(offset));
    return bytes;
}

// Tag in 4 bytes, name field size 0x0040 in 2, value count in 2 and data size in 4, then the name
// field from offset 12. Values therefore start at 12 + 64 = 76: 3F800000 is 1 and 3DCCCCCD is
// 0.1F. The single data byte follows at 84.
const Bytes record = [] {
    Bytes bytes = {1, 2, 3, 4, 0, 64, 0, 2, 0, 0, 0, 1, 'U', 'p'};
    bytes.resize(76);
    bytes.insert(bytes.end(), {0x3F, 0x80, 0, 0, 0x3D, 0xCC, 0xCC, 0xCD, 0xAB});
    return bytes;
}();

TEST(ProgramSlot, RecordIsBigEndianAndKeepsNothingOfAnOlderName) {
    EXPECT_EQ(written(make_program("Up", 0x01020304)), record);

    ProgramSlot program;
    ASSERT_EQ(program.read(record), 0);
    EXPECT_EQ(written(program), record);
}

TEST(ProgramSlot, LongNameIsCut) {
    EXPECT_EQ(make_program(std::string(70, 'a'), 0).get_name(), std::string(63, 'a'));

    ProgramSlot program;
    // Fills all 64 bytes of the name field, leaving no terminating zero. The reader has to stop at
    // 63 characters by itself.
    ASSERT_EQ(program.read(patched(record, 12, Bytes(64, 'b'))), 0);
    EXPECT_EQ(program.get_name(), std::string(63, 'b'));
}

TEST(ProgramSlot, ValuesFollowANameFieldOfAnySize) {
    ProgramSlot program;
    // With a name field of 3 bytes the value starts at 12 + 3 = 15, where 3F000000 is 0.5.
    ASSERT_EQ(program.read(Bytes{0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 'U', 'p', 0, 0x3F, 0, 0, 0}), 0);
    EXPECT_STREQ(program.get_name(), "Up");
    EXPECT_EQ(program.get_value(0), 0.5F);
}

TEST(ProgramSlot, StoredValuesAreLimited) {
    // Infinity is cut to 1 and minus two to 0. A NaN has no nearest limit and is refused in the
    // next test.
    const Bytes infinity_and_minus_two = {0x7F, 0x80, 0, 0, 0xC0, 0, 0, 0};
    ProgramSlot program;
    ASSERT_EQ(program.read(patched(record, 76, infinity_and_minus_two)), 0);
    EXPECT_EQ(program.get_value(0), 1);
    EXPECT_EQ(program.get_value(1), 0);
}

TEST(ProgramSlot, DamagedRecordChangesNothing) {
    // Three values would need 12 bytes, but only 9 follow the name field. The data size 0x7FFFFFFF
    // also tests that adding it to the other sizes does not overflow. Offset 80 is the second
    // value.
    const std::pair<const char*, Bytes> cases[] = {
        {"negative name size", patched(record, 4, {0xFF, 0xFC})},
        {"negative value count", patched(record, 6, {0xFF, 0xFF})},
        {"negative data size", patched(record, 8, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"too many values", patched(record, 6, {0, 3})},
        {"too much data", patched(record, 8, {0x7F, 0xFF, 0xFF, 0xFF})},
        {"not a number", patched(record, 80, {0x7F, 0xC0})},
    };
    for (const auto& [what, bytes] : cases) {
        ProgramSlot program;
        EXPECT_NE(program.read(bytes), 0) << what;
        EXPECT_EQ(written(program), written(ProgramSlot())) << what;
    }
}

TEST(BankManager, BlobReadsBackAlsoWithUnequalOrNoPrograms) {
    for (const int count : {0, 1, 3}) {
        BankManager bank(count);
        if (count > 1) {
            // Gives the second program values and data that the first lacks, so the reader cannot
            // find records by assuming one size for all.
            bank.set_program(1, make_program("Up", 0));
            bank.use_program(1).set_tag(7);
        }
        BankManager copy;
        ASSERT_EQ(copy.read(written(bank)), 0);
        ASSERT_EQ(copy.get_nbr_programs(), count);
        for (int index = 0; index < count; ++index) {
            EXPECT_EQ(written(copy.use_program(index)), written(bank.use_program(index)));
        }
    }
}

TEST(BankManager, DamagedBlobChangesNothing) {
    const Bytes blob = written(BankManager(2));
    std::vector<Bytes> cases = {
        patched(blob, 0, {0xFF, 0xFF, 0xFF, 0xFF}), patched(blob, 0, {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}),
        patched(blob, 4, {0x80, 0, 0, 0}),
        patched(blob, 8 + 6, {0, 1}), // The first record runs into the second.
    };
    // Every shorter prefix, the empty one included, must be refused, wherever the cut falls.
    for (std::size_t size = 0; size < blob.size(); ++size) {
        cases.emplace_back(blob.data(), blob.data() + size);
    }
    for (const Bytes& bytes : cases) {
        BankManager bank(3);
        EXPECT_NE(bank.read(bytes), 0) << testing::PrintToString(bytes);
        EXPECT_EQ(bank.get_nbr_programs(), 3);
    }
}

TEST(BankManager, WritesNothingIntoTooSmallABuffer) {
    // One byte less than the smallest program record, 12 fixed bytes and a 64-byte name field.
    Bytes bytes(75);
    EXPECT_NE(BankManager().write(bytes), 0);
    EXPECT_NE(ProgramSlot().write(bytes), 0);
    EXPECT_EQ(bytes, Bytes(75));
}

TEST(BankManager, AssignmentKeepsTheTagsThatWereThere) {
    BankManager source(2);
    source.use_program(0).set_name("Up");
    source.use_program(0).set_tag(1);
    source.use_program(1).set_tag(2);
    BankManager target;
    // The target has one program before the assignment. That slot keeps its tag 9 while taking the
    // new name, and the slot added by the assignment takes tag 2 from the source.
    target.use_program(0).set_tag(9);

    target = source;

    EXPECT_STREQ(target.use_program(0).get_name(), "Up");
    EXPECT_EQ(target.use_program(0).get_tag(), 9U);
    EXPECT_EQ(target.use_program(1).get_tag(), 2U);
}

TEST(BankManager, AssignmentWithRoomAllocatesNothing) {
    // Built before the counter starts, so its own allocations are not counted. The reserve calls
    // make room for its two values and one data byte in both banks.
    const ProgramSlot program = make_program("A name too long for a short string", 0);
    BankManager source(2);
    BankManager target(2);
    source.reserve(2, 1);
    target.reserve(2, 1);

    const test::AllocationCounter allocations;
    source.set_program(1, program);
    source.use_program(0).set_name(program.get_name());
    target = source;
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(target.use_program(1).get_value(1), 0.1F);
}

} // namespace
} // namespace mppi
