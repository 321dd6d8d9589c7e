// A Save without an edit, and opening a sheet, leave every table of the file as it was: the stored
// values below are ones the sheets do not write themselves (rows they do not show, entries after a
// gap, repeated keys, Null, 255, 32767, fields no cell shows, devices other sheets chose).
#include "KeepFixture.h"

namespace {

struct KeepCase {
    const char *name;
    qint16 mmc;
    int model;
    const char *sql;
    int tenant = 0;
    int group = 0;
    bool save = true; // false: the sheet is only opened
};

const KeepCase KeepCases[] = {
    // Ports 119-121 listed by 822 on model 12: their devices were set by the card configuration.
    {"Mmc822KeepsTheDevicesOfItsPorts", 822, 12,
     R"(INSERT INTO "724" VALUES (119, 0, '211', NULL), (120, 0, '212', NULL), (121, 7, '213', NULL);
        INSERT INTO "9991" VALUES (119, 0, 0, 9, 0), (120, 0, 0, 9, 1), (121, 7, 0, 9, 2);
        INSERT INTO "822" VALUES (119, NULL), (120, 3), (300, 5))"},
    // Model 9 shows two input/output ports; the file holds four.
    {"Mmc804KeepsThePortsTheModelDoesNotShow", 804, 9,
     R"(INSERT INTO "804" VALUES (0, 255, NULL, 9, 1, 0, 255, 77, 32767), (1, NULL, 0, 11, 1, 0, 255, 2, 300),
        (2, 3, 1, 1, 1, 1, 1, 1, 1), (3, 255, 255, 255, 255, 255, 255, 255, 255))"},
    // Rows 4, 5 and 10 have no cell; the record holds other values there.
    {"Mmc816KeepsTheFieldsNoCellShows", 816, 12,
     R"(INSERT INTO "816" VALUES (1, 255, 18, NULL, 17, NULL, 33, 255, 0, 1, 99, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255))"},
    // An 8-port card in slot 1: ports 8 and 9 were stored for another card.
    {"Mmc803KeepsPortsBeyondTheCard", 803, 12,
     R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4);
        INSERT INTO "803" VALUES (0, 0, 0, 255), (0, 0, 1, NULL), (0, 0, 2, 7), (0, 0, 3, 0), (0, 0, 4, 1),
        (0, 0, 5, 2), (0, 0, 6, 3), (0, 0, 7, 4), (0, 0, 8, 9), (0, 0, 9, 255))"},
    {"Mmc810SystemViewKeepsTheCardRows", 810, 12,
     R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4);
        INSERT INTO "810" VALUES (3, 0, 0), (0, 255, 255), (3, 0, 5))"},
    {"Mmc810CardViewKeepsTheOtherRows", 810, 12,
     R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4), (0, 1, 255);
        INSERT INTO "810" VALUES (0, 255, 255), (3, 0, 0), (3, 0, 1), (0, 0, 0))",
     0, 1},
    {"Mmc820KeepsEntriesAfterAGap", 820, 12,
     R"(INSERT INTO "820" VALUES ('  first ', 0), (NULL, 1), ('Fourth', 3), ('Far', 40))"},
    // Two records of one MMC: the first is the one shown.
    {"Mmc802KeepsRepeatedRecords", 802, 12,
     R"(DELETE FROM "802"; INSERT INTO "802" VALUES ('801', 1, 255), ('801', 0, 0), ('805', NULL, 7))", 0, 7},
    {"Mmc812KeepsRepeatedRecords", 812, 12, R"(INSERT INTO "812" VALUES (255), (3))"},
    // 32767 does not fit the byte field today; a Save that leaves it writes nothing.
    {"Mmc221KeepsAValueItsFieldWouldRefuse", 221, 12,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', '302'), (6, 26, '203', NULL);
        INSERT INTO "221" VALUES (4, 32767), (5, NULL), (6, 99))"},
    {"Mmc223KeepsAValueItsFieldWouldRefuse", 223, 12,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', '302'), (6, 26, '203', NULL);
        INSERT INTO "223" VALUES (4, 255), (5, 66), (6, 32767))"},
    {"Mmc205KeepsPortsWithoutANumber", 205, 12,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', '302'), (6, 26, '203', NULL), (9, 0, NULL, '309');
        INSERT INTO "205" VALUES (4, 9), (5, 32767), (6, NULL))"},
    // Tones and weekdays the sheets do not show, and records repeated under one key.
    {"Mmc514KeepsTonesItDoesNotShow", 514, 12,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL);
        INSERT INTO "514" VALUES (0, 0, 4), (0, 1, 2000), (0, 2, 32767), (0, 3, NULL), (0, 4, 300), (0, 5, 9), (0, 6, 4),
        (0, 7, 4), (0, 99, NULL), (0, 2, 4))"},
    {"Mmc507KeepsWeekdaysItDoesNotShow", 507, 12,
     R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
        INSERT INTO "507" SELECT 0, k, 7, 255, NULL, 30, 99, 99, 255, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, NULL, 300 FROM n;
        INSERT INTO "507" SELECT 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)"},
    // An emptied list between two others, and fewer lists than the sheet has rows.
    {"Mmc303KeepsAnEmptiedListInItsPlace", 303, 12,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 0, '202', NULL), (6, 0, '203', NULL), (7, 0, '204', NULL);
        INSERT INTO "303" VALUES (4, 5, 32767, 32767, 32767), (32767, 32767, 32767, 32767, 32767), (6, NULL, 32767, 32767, 32767))"},
    {"Mmc504KeepsARepeatedRecord", 504, 12, R"(INSERT INTO "504" VALUES (255, 77), (40, 1))"},
    {"Mmc508KeepsARepeatedTenantRecord", 508, 12,
     R"(INSERT INTO "508" VALUES (0, 255, 32767, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), (0, 50, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
    {"Mmc513KeepsARepeatedTenantRecord", 513, 12,
     R"(INSERT INTO "513" (tenant_no, t1_hour, t1_minute, t2_hour, value7) VALUES (0, 7, 255, NULL, 9), (0, 8, 30, 9, 1))"},
    // No passcode stored: none is written.
    {"Mmc801WritesNoPasscodeNobodyTyped", 801, 12, ""},
    {"Mmc201WritesNoPasscodeNobodyTyped", 201, 12, ""},
    // Opening a card sheet reads the card table as it is (a file whose table lacks slots).
    {"OpeningMmc808AddsNoCardRows", 808, 12, R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 33))", 0, 0,
     false},
    {"OpeningMmc821AddsNoCardRows", 821, 12, R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 2, 20))", 0, 0,
     false},
    {"OpeningMmc803AddsNoCardRows", 803, 12, R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4))", 0, 0, false},
    {"OpeningMmc810AddsNoCardRows", 810, 12, R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4))", 0, 1, false},
};

class UnchangedSaveKeepsTest : public KeepFixture, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(UnchangedSaveKeepsTest, EveryTableStaysAsItWas)
{
    const KeepCase &c = GetParam();
    MakeFile(c.model, QString::fromUtf8(c.sql));
    const QStringList before = Dump();
    frmChild *sheet = OpenSheet(c.mmc, c.tenant, c.group);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GroupIndex(), c.group);
    ASSERT_GT(sheet->grdForm->Rows(), sheet->grdForm->FixedRows()) << "the sheet shows no rows";
    if (c.save) {
        scripted().Clear();
        PressSave(sheet);
        EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(SheetModified, vbFalse);
    }
    EXPECT_EQ(TableDifferences(before, Dump()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Sheets, UnchangedSaveKeepsTest, ::testing::ValuesIn(KeepCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
