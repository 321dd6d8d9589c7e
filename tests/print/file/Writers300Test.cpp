// The writers of MMC 300-599 against expected files composed from their layouts, on the numbering
// fixture of PrintFixture.h (ports without a station, a port without a numbering row, rows stored out
// of key order).
#include "PrintFixture.h"

namespace {

// Stores the rows of every table before the first print, then prints 303 again from the same rows
// under another SystemModel, so the second comparison turns on the model alone.
TEST_F(PrintFileTest, Writer300To309)
{
    // Caption 6 is missing: field 2 has no entry, so the entry of field 1 stands alone.
    PortTable("300", "IBBBB");
    Rows("300", {{3, 1, Null, 255, 2}, {5, 1, 1, 1, 1}, {1, 0, 1, 2, 3}});
    Texts(300, {}, {6});
    PortTable("301", "IBBBBBB");
    Rows("301", {{6, 0, 255, 4, Null, 9, 254}, {9, 1, 1, 1, 1, 1, 1}});
    PortTable("302", "II");
    Rows("302", {{1, 0}, {2, 32767}, {3, 8}, {4, 1}, {6, Null}, {7, 12}, {8, 99}});
    PortTable("303", "IIIII");
    Rows("303", {{7, 1, 32767, 9, 3}, {4, 1, 1, 1, 1}, {2, Null, Null, Null, Null}});
    Texts(303);
    PortTable("305", "IB");
    Rows("305", {{1, Null}, {3, 255}, {2, 4}, {6, 1}});
    Texts(305);
    PortTable("306", "IIT");
    Rows("306", {{1, 32767, "123"}, {2, 1, "9"}, {3, 1, Null}, {6, Null, "  "}, {7, 9, "5"}});
    PortTable("308", "II");
    Rows("308", {{1, 2000}, {2, 9}, {3, 32767}, {6, 3}, {7, 1}, {8, 2}});
    PortTable("304", "IB");
    Rows("304", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w300.txt"), Print({300, 301, 302, 303, 305, 306, 308, 304})));

    SystemModel = 17;
    // This expected file holds the section without the header, so Header() goes in front of it;
    // w300.txt is compared as it stands.
    EXPECT_TRUE(SameBytes(Header() + Golden("w303-m17.txt"), Print({303})));
}

TEST_F(PrintFileTest, Writer310To399)
{
    PortTable("310", "IB");
    Rows("310", {{1, 0}, {2, 255}, {3, 4}, {4, 1}, {6, Null}, {7, 9}, {8, 1}, {10, 2}, {11, 3}});
    PortTable("312", "IBBB");
    Rows("312", {{3, 2, 0, 2}, {1, Null, 255, Null}, {4, 1, 1, 1}, {6, 3, 4, 255}});
    Texts(312);
    PortTable("316", "IIB");
    Rows("316", {{1, 32767, Null}, {2, 7, 5}, {3, 5, 1}, {6, 9, 3}});
    Texts(316);
    PortTable("317", "IB");
    Rows("317", {{1, Null}, {2, 3}});
    Texts(317);
    PortTable("318", "IB");
    Rows("318", {{1, 255}, {3, 1}, {6, 2}, {7, 4}});
    Texts(318);
    PortTable("320", "II");
    Rows("320", {{1, 0}, {2, 8}, {3, 9}, {6, 32767}, {7, Null}});
    Table(QStringLiteral("321"), {{"port_no", 'I'}, {"table_no", 'B'}, {"content", 'T'}});
    // Two keys are out of order here: port 3 comes before port 1, and its table 1 before its table
    // 0. Port 1 has tables 0, 2 and 3 but no record of table 1. Port 4 has no station and port 9
    // no numbering row.
    Rows("321",
         {{3, 1, " B3 "}, {1, 0, "A1"}, {3, 0, "A3"}, {4, 0, "x"}, {1, 2, "C1"}, {1, 3, Null}, {6, 1, "B6"}, {9, 0, "no row"}});
    Texts(321); // each table under its column's caption (C2 for table 1)
    PortTable("311", "IB");
    Rows("311", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w310.txt"), Print({310, 312, 316, 317, 318, 320, 321, 311})));

    CountryCode = 2;
    SystemModel = 17;
    EXPECT_TRUE(SameBytes(Header() + Golden("w312-c2m17.txt"), Print({312})));
    // CountryCode is still 2 from the step above, so this run differs from the last in the model
    // and the sections printed.
    SystemModel = 5;
    EXPECT_TRUE(SameBytes(Header() + Golden("w310-c2m5.txt"), Print({312, 321})));
}

TEST_F(PrintFileTest, Writer400To409)
{
    // Seven fields; caption 12 is missing, so field 5 has no entry.
    PortTable("400", "IBBBBBB");
    Rows("400", {{6, 1, Null, 2, 3, 255, 4}, {4, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 0}});
    Texts(400, {}, {12});
    PortTable("401", "IB");
    Rows("401", {{1, 0}, {2, Null}, {4, 1}, {3, 2}, {6, 3}, {7, 255}});
    Texts(401);
    PortTable("402", "IB");
    Rows("402", {{1, 1}, {2, 2}});
    Texts(402);
    PortTable("403", "IBBBBBB");
    Rows("403", {{3, 1, Null, 2, 3, 4, 255}, {5, 1, 1, 1, 1, 1, 1}});
    Texts(403);
    PortTable("404", "IT");
    // Three kinds of name are covered: one with blanks around it, a Null and one of blanks alone.
    Rows("404", {{1, " Anna "}, {2, Null}, {3, "Bob"}, {6, "  "}});
    PortTable("406", "IIIIIII");
    // A single row mixes ports that have stations (3, 2 and 1) with 32767, Null and 9, the port
    // without a numbering row.
    Rows("406", {{1, 3, 32767, 9, 2, Null, 1}});
    PortTable("408", "II");
    Rows("408", {{1, 2000}, {2, 3}, {3, 9}});
    PortTable("407", "IB");
    Rows("407", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w400.txt"), Print({400, 401, 402, 403, 404, 406, 408, 407})));

    SystemModel = 18;
    // Despite its name, the expected file covers 403 and 406, not 400.
    EXPECT_TRUE(SameBytes(Header() + Golden("w400-m18.txt"), Print({403, 406})));
}

} // namespace
