// The record codec's fixed texts and its size checks, through the records
// that use them.
#include "shared/byte_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/game_counters.h"
#include "shared/rotation.h"
#include "shared/stat_records.h"

namespace {

using namespace bb;

TEST(ByteCodec, FixedTextKeepsItsUnsetBytes) {
    // Statistics fields are zero bytes until set, other records' texts blanks;
    // both are stored and read back byte for byte.
    FieldText<3> zero;
    FixedText<3> blank;
    std::vector<uint8_t> buf(8, 0xAA);
    PutText(buf, 1, zero);
    PutText(buf, 4, blank);
    EXPECT_EQ(buf, (std::vector<uint8_t>{0xAA, 0, 0, 0, ' ', ' ', ' ', 0xAA}));

    zero.Set("ABCDE");  // cut to the field
    PutText(buf, 1, zero);
    FieldText<3> back;
    GetText(buf, 1, back);
    EXPECT_EQ(back.str(), "ABC");
    blank.Set("x");
    EXPECT_EQ(blank.str(), "x  ");
}

TEST(ByteCodec, FieldsAndRecordsOutsideTheBufferAreRefused) {
    std::vector<uint8_t> buf(4);
    FixedText<3> t;
    EXPECT_THROW(PutText(buf, 2, t), RunTimeError);
    EXPECT_THROW(GetText(buf, 5, t), RunTimeError);
    EXPECT_THROW(GetI16(buf, 3), RunTimeError);
    EXPECT_THROW(PutF64(buf, 0, 1.0), RunTimeError);
    EXPECT_NO_THROW(PutI32(buf, 0, 7));

    std::vector<uint8_t> shortRotation(RotationEntry::kBytes - 1), longLog(PlayLogEntry::kBytes + 1);
    EXPECT_THROW(EncodeRotationEntry(RotationEntry{}, shortRotation), RunTimeError);
    EXPECT_THROW(DecodeRotationEntry(shortRotation), RunTimeError);
    EXPECT_THROW(EncodePlayLogEntry(PlayLogEntry{}, longLog), RunTimeError);
    EXPECT_THROW(DecodePlayLogEntry(longLog), RunTimeError);
    try {
        DecodeRotationEntry(shortRotation);
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, kErrSubscript);
    }
}

}  // namespace
