#include "data/path_list_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zorcast {
namespace {

using Status = PathListReading::Status;

// Reads a list to its end, as the general report does: the names of the
// records to forecast, then "<end>" or "<cut: problem>".
std::vector<std::string> readAll(const std::string& list) {
    std::istringstream in(list);
    FieldReader reader(in);
    std::vector<std::string> read;
    for (;;) {
        const PathListReading reading = readPathListRecord(reader);
        if (reading.status == Status::EndOfList) {
            read.push_back("<end>");
            return read;
        }
        if (reading.status == Status::Cut) {
            read.push_back("<cut: " + reading.problem + ">");
            return read;
        }
        read.push_back(reading.record.name);
    }
}

struct ListCase {
    const char* what;
    const char* list;
    std::vector<std::string> read;
};

class PathListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PathListTest, ReadsRecordsToTheEnd) { EXPECT_EQ(readAll(GetParam().list), GetParam().read) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    Lists, PathListTest,
    ::testing::Values(
        ListCase{"empty", "", {"<end>"}},
        ListCase{"end record stops the list", "LONDON,51.5,.1\nTOKYO,35.7,-139.7\nEOF,0,0\nNEVER,1,1\n",
                 {"LONDON", "TOKYO", "<end>"}},
        ListCase{"end record without numbers", "LONDON,51.5,.1\nEOF\n", {"LONDON", "<end>"}},
        ListCase{"small eof is a destination", "eof,1,2\n", {"eof", "<end>"}},
        ListCase{"quoted comma", "\"HONOLULU, HAWAII\",21.3,157.9\n", {"HONOLULU, HAWAII", "<end>"}},
        ListCase{"unquoted comma", "HONOLULU, HAWAII,21.3,157.9\n",
                 {"<cut: line 1 holds \"HAWAII\" where the latitude of HONOLULU must stand as a number>"}},
        ListCase{"record over three lines", "LONDON\n51.5\n.1\n", {"LONDON", "<end>"}},
        ListCase{"blank lines after the last record", "LONDON,51.5,.1\n\n   \n\n", {"LONDON", "<end>"}},
        ListCase{"file ends inside a record", "LONDON,51.5,.1\nTOKYO,35.7\n",
                 {"LONDON", "<cut: the file ends before the longitude of TOKYO>"}},
        ListCase{"name alone", "LONDON,51.5,.1\nTOKYO\n", {"LONDON", "<cut: the file ends before the latitude of TOKYO>"}},
        ListCase{"trailing blanks of a name", "CAPE TOWN   , -33.9, -18.4", {"CAPE TOWN", "<end>"}},
        ListCase{"windows line ends", "LONDON,51.5,.1\r\nTOKYO,35.7,-139.7\r\n", {"LONDON", "TOKYO", "<end>"}},
        ListCase{"lone CR line ends count as lines", "LONDON,51.5,.1\rTOKYO,35.7,-139.7\rPARIS,N,2\r",
                 {"LONDON", "TOKYO", "<cut: line 3 holds \"N\" where the latitude of PARIS must stand as a number>"}},
        ListCase{"a latitude beyond a pole", "LONDON,51.5,.1\nNOWHERE,-90.01,0\n",
                 {"LONDON", "<cut: line 2 holds the latitude -90.01 of NOWHERE, which is not from -90 to 90 degrees>"}},
        ListCase{"a longitude beyond two turns", "FAR,0,\n\n1600000000\n",
                 {"<cut: line 3 holds the longitude 1600000000 of FAR, which is not from -360 to 360 degrees>"}},
        ListCase{"a control character in a quoted text",
                 "\"\x1b]0;PWNED\a\",\x1b[2J,0\n", {"<cut: line 1 holds \"?[2J\" where the latitude of ?]0;PWNED? must "
                                                    "stand as a number>"}}));

TEST(PathList, RecordCarriesItsCoordinates) {
    std::istringstream in("  CAPE TOWN, -33.9, -18.4\n");
    FieldReader reader(in);
    const PathListReading reading = readPathListRecord(reader);
    ASSERT_EQ(reading.status, Status::Record);
    EXPECT_EQ(reading.record.latitude, -33.9f);
    EXPECT_EQ(reading.record.longitude, -18.4f);
}

}  // namespace
}  // namespace zorcast
