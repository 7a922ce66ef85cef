#include "screen/play_catalogue.h"

#include <string>
#include <vector>

#include "screen/play_fixture.h"

namespace bbtest {
namespace {

using namespace bb;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= MessageTable.MessageCount; ++i) keys.emplace_back(MessageTable[i].Key());
    return keys;
}

std::string TextOf(int i) { return RTrim(MessageTable[i].Text()); }

class PlayCatalogueTest : public PlayTest {};

TEST_F(PlayCatalogueTest, ListsMakeOneRecordPerCombinationSortedAndNumbered) {
    LoadMessageFile(MsgFixture("basic.msg"));
    // Categories 03 and 04 under position 6 give two records of one text; the
    // four texts under 05/step 1 are variants 001-004 in file order (the two
    // short lines hold empty texts); detail codes are padded or keep their
    // last two characters (a quoted code may hold a comma); lower-case and
    // digit lines are ignored.
    const std::vector<std::string> want = {"036000001", "046000001", "050100001", "050100002", "050100003",
                                           "050100004", "0900,3001", "090001001", "090023001"};
    EXPECT_EQ(Keys(), want);
    EXPECT_EQ(TextOf(1), "Grounder to short.");
    EXPECT_EQ(TextOf(2), "Grounder to short.");
    EXPECT_EQ(TextOf(3), "First variant.");
    EXPECT_EQ(TextOf(4), "Second variant.");
    EXPECT_EQ(TextOf(5), "");
    EXPECT_EQ(TextOf(6), "");
    EXPECT_EQ(TextOf(8), "Quoted comma.");
    EXPECT_EQ(MessageTable[1].Text().size(), 71u);
}

TEST_F(PlayCatalogueTest, MalformedFileLoadsWhatItCan) {
    LoadMessageFile(MsgFixture("malformed.msg"));
    // 10 categories x 20 details (the extra codes ignored), the overlong line
    // with control bytes under the unterminated quote, and the last line that
    // has no line end.
    ASSERT_EQ(MessageTable.MessageCount, 202);
    const auto keys = Keys();
    EXPECT_EQ(keys.front(), "00u101001");
    EXPECT_EQ(TextOf(1), std::string(71, 'Y'));
    EXPECT_EQ(keys[1], "010001001");
    EXPECT_EQ(keys[20], "010020001");
    EXPECT_EQ(keys[200], "100020001");
    EXPECT_EQ(keys.back(), "140000001");
    EXPECT_EQ(TextOf(202), "Last line, no ending");
    for (int i = 2; i <= 201; ++i) ASSERT_EQ(TextOf(i), "Too many codes.") << i;
}

TEST_F(PlayCatalogueTest, EqualCodesKeepTheirFileOrder) {
    // Texts of one code spread over the file, with other codes between: the
    // variants are numbered in the order the file gives them.
    std::string file = "C=02\r\n";
    for (int i = 1; i <= 30; ++i) {
        file += "      Two " + std::to_string(i) + "\r\n";
        file += "C=01\r\n      One " + std::to_string(i) + "\r\nC=02\r\n";
    }
    WriteFile("order.msg", file);
    LoadMessageFile("order.msg");
    ASSERT_EQ(MessageTable.MessageCount, 60);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(TextOf(i), "One " + std::to_string(i));
        EXPECT_EQ(TextOf(30 + i), "Two " + std::to_string(i));
        EXPECT_EQ(MessageTable[30 + i].Columns(7, 3), ZeroPad(std::to_string(i), 3));
    }
}

TEST_F(PlayCatalogueTest, LppReadsTheHomeFolderCatalogueInAnyCase) {
    WriteFile("BASEBALL.MSG", "C=01\r      Up to bat.\r");  // CR-only line ends
    LPP();
    ASSERT_EQ(MessageTable.MessageCount, 1);
    EXPECT_EQ(MessageTable[1].Key(), "010000001");
    EXPECT_EQ(TextOf(1), "Up to bat.");
}

TEST_F(PlayCatalogueTest, MissingOrUnreadableCatalogueGivesAMessageAndAnEmptyTable) {
    auto& shots = UseSnapshots();
    LoadMessageFile(MsgFixture("basic.msg"));
    ASSERT_GT(MessageTable.MessageCount, 0);

    LPP();  // no catalogue in this folder
    EXPECT_EQ(MessageTable.MessageCount, 0);
    ASSERT_EQ(shots.shots.size(), 1u);  // the message waited for a key

    if (::geteuid() != 0) {  // root reads any file
        WriteFile("baseball.msg", "C=01\r\n      Text.\r\n");
        ::chmod("baseball.msg", 0);
        LPP();
        EXPECT_EQ(MessageTable.MessageCount, 0);
        EXPECT_EQ(shots.shots.size(), 2u);
    }
    // Any look-up now reports its key as not found.
    LookupPlayText("01", "0", "0", "00", 0, 1, 0, 0);
    EXPECT_EQ(RTrim(Line(1)), "Not found in baseball.msg:010000001");
}

TEST_F(PlayCatalogueTest, TheTableGrowsPastFifteenHundredRecords) {
    // 2 x 10 x 10 x 20 combinations: far more than the old fixed table held.
    WriteFile("big.msg",
              "C=01,02\r\nP=1,2,3,4,5,6,7,8,9,0\r\nS=1,2,3,4,5,6,7,8,9,0\r\n"
              "D=01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20\r\n      Text.\r\n");
    LoadMessageFile("big.msg");
    EXPECT_EQ(MessageTable.MessageCount, 4000);
    EXPECT_EQ(MessageTable[MessageTable.MessageCount].Key(), "029920001");
}

TEST_F(PlayCatalogueTest, AFileBeyondTheSafetyLimitKeepsWhatWasRead) {
    // Each text line makes 20 000 records; the sixth would pass the limit.
    std::string file =
        "C=01,02,03,04,05,06,07,08,09,10\r\nP=1,2,3,4,5,6,7,8,9,0\r\nS=1,2,3,4,5,6,7,8,9,0\r\n"
        "D=01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20\r\n";
    for (int i = 1; i <= 6; ++i) file += "      Line " + std::to_string(i) + "\r\n";
    WriteFile("huge.msg", file);
    const int64_t before = plat::SleptMs();
    LoadMessageFile("huge.msg");
    EXPECT_EQ(MessageTable.MessageCount, MaxMessageRecords);
    EXPECT_EQ(plat::SleptMs() - before, 1000);
    EXPECT_NE(plat::Con().RowBytes(10).find("Too many Play-by-Play lines!"), std::string::npos);
    // What was read is sorted and numbered: five variants of every code.
    EXPECT_EQ(MessageTable[5].Columns(7, 3), "005");
    EXPECT_EQ(TextOf(5), "Line 5");
}

}  // namespace
}  // namespace bbtest
