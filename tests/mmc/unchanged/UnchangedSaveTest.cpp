// A Save without an edit leaves every stored value as it was. Every built sheet is opened through the
// shell on a copy of the template that holds values no sheet writes itself (codes without an item
// text, codes of another column, Null, 255, 32767, texts longer than their field or with blanks,
// ports numbered only in tenant 2), under English and under a language whose item tables have no row
// of the MMC; it is saved with the Save button and no edit, and every table of the file must be the
// same, byte for byte, as before.
//
// A new MMC group adds its fixture rows to StoreUnusualValues (or a function of its own) and one row
// per sheet to Sheets().
#include "sheet/window/SheetTestSupport.h"
#include "support/TableDump.h"

#include "mmc/100/Mmc100Group.h"
#include "mmc/200/Mmc200Group.h"
#include "mmc/500/Mmc500Group.h"
#include "mmc/700/Mmc700Group.h"
#include "mmc/600/Mmc600Group.h"
#include "mmc/800/Mmc800Group.h"
#include "mmc/400/Mmc400Group.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/730/Mmc730Group.h"
#include "mmc/300/Mmc300Group.h"
#include "mmc/830/Mmc830Group.h"
#include "mmc/840/Mmc840Group.h"
#include "sheet/rules/InstallEditRules.h"
#include "shell/main/MmcTree.h"

#include <QComboBox>
#include <QFile>

#include <sqlite3.h>

#include <functional>

namespace {

// One view of one sheet to be saved. The two selectors default to 0, the entry a sheet opens with,
// and the test then leaves them alone: {102, 1} is MMC 102 for the second tenant, {701, 0, 4} is
// MMC 701 for the first tenant with entry 4 of the group selector.
struct SheetCase {
    qint16 mmc;
    qint16 tenant = 0; // tenant index the sheet is shown in
    qint16 group = 0;  // entry of the group selector (MMC 105: the station)
};

// One row per built sheet that can be saved.
const QList<SheetCase> &Sheets()
{
    // The braces fill SheetCase in field order, so a lone second number is a tenant: {701, 30}
    // selects tenant index 30, and a group needs the tenant before it, as in {709, 0, 2}. A
    // combination may stand here once only, because the test names are made from its three
    // numbers.
    static const QList<SheetCase> sheets = {
        {100},        {101},          {102},        {102, 1},       {1021},       {1021, 1},    {1022},       {1031},
        {103},        {104},          {104, 1},     {105},          {105, 0, 1},  {105, 1},     {109},        {201},
        {202},        {2021},         {203},        {204},          {205},        {206},        {207},        {208},
        {209},        {210},          {2101},       {211},          {212},        {214},        {217},        {221},
        {222},        {223},          {224},        {500},          {500, 1},     {501},        {502},        {503},
        {504},        {505},          {506},        {507},          {508},        {510},        {511},        {512},
        {513},        {514},          {515},        {701},          {701, 0, 4},  {701, 30},    {702},        {703},
        {704},        {705},          {705, 1},     {707},          {707, 1},     {708},        {709},        {709, 0, 1},
        {709, 0, 2},  {710},          {711},        {712},          {712, 0, 1},  {713},        {7131},       {714},
        {715},        {716},          {716, 0, 1},  {716, 0, 2},    {716, 0, 3},  {717},        {718},        {719},
        {600},        {600, 1},       {601},        {601, 1},       {603},        {603, 1},     {6031},       {604},
        {605},        {606, 0, 20},   {607},        {608},          {610},        {611},        {612},        {614},
        {614, 0, 1},  {615},          {801},        {802, 0, 8},    {802, 1, 8},  {803},        {804},        {805},
        {807},        {807, 0, 1},    {8071},       {8071, 0, 1},   {808},        {809},        {810, 0, 1},  {812},
        {816},        {820},          {8201},       {821},          {822},        {823},        {823, 0, 30}, {824},
        {825},        {825, 1},       {826},        {829},          {400},        {400, 1},     {401},        {402},
        {403},        {404},          {404, 1},     {405},          {406},        {406, 1},     {407},        {410},
        {411},        {411, 1},       {412},        {413},          {414},        {415},        {416},        {417},
        {418},        {419},          {419, 1},     {730},          {730, 1},     {731},        {732},        {732, 0, 1},
        {733},        {734},          {735},        {740},          {741},        {743},        {744},        {745},
        {746},        {747},          {748},        {749},          {750},        {752},        {753},        {756},
        {757},        {760},          {761},        {762},          {765},        {7511},       {7531},       {300},
        {301},        {302},          {303},        {303, 1},       {304},        {304, 0, 3},  {304, 1},     {314},
        {433},        {305},          {306},        {306, 1},       {308},        {309},        {408},        {310},
        {312},        {316},          {316, 1},     {317},          {318},        {319},        {320},        {321},
        {3041, 0, 4}, {3041, 0, 300}, {3141, 0, 4}, {3141, 0, 300}, {840},        {841},        {845},        {845, 0, 3},
        {846},        {847},          {848},        {849},          {8480},       {830},        {8301},       {831},
        {8311},       {832},          {8321},       {8321, 0, 1},   {833},        {833, 0, 3},  {836},        {420},
        {420, 1},     {421},          {422},        {424},          {425},        {4251},       {426},        {4261},
        {427},        {428},          {428, 1},     {429},          {430},        {431},        {434},        {435},
        {436},        {437},          {834},        {834, 1},       {8341},       {835},        {8351},       {8351, 0, 1},
        {8351, 0, 2}, {8361},         {837},        {8370},         {8370, 0, 2}, {8373, 0, 3}, {838},        {839},
    };
    return sheets;
}

// The languages each sheet is tried under: English, and Korean, whose item tables hold no row of
// these MMCs.
const QList<quint8> Languages = {0, 1};

// Runs SQL and records a fatal failure with the statement and SQLite's message when it is refused.
// ASSERT_EQ returns from this helper only, so the calling loop goes on with its next statement and
// several bad rows are reported in one run. The failure still counts: GoogleTest does not run the
// body of a test whose SetUp has recorded a fatal failure.
void Exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    // toUtf8() makes a temporary that lives until the end of this statement. That is long enough,
    // since sqlite3_exec has run the SQL by the time it returns.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // `error` can be null even when the code is not SQLITE_OK, and a null char pointer must not be
    // streamed, hence the empty text.
    ASSERT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

// The rows of the stations' sheets, written as raw values (no typed field stands in the way).
void StoreUnusualValues(sqlite3 *db)
{
    // The table names are numbers, so they need double quotes to be read as names. Order matters
    // at table 105: its second statement fills up the entries the first did not store. For port 4,
    // with 20 entries, 0, 1, 2, 3, 5 and 19 are written by hand and the NOT IN lets the other 14
    // in as rows of Null; ports 5 and 9 get 8 and 9 more. Without them the Save would write those
    // rows new and the tables would differ.
    const QStringList statements = {
        // Ports 4 to 6 and 9 are stations; 9 has a number in tenant 2 only. Port 7 is a trunk, numbered
        // only in tenant 2 as well; port 8 a trunk of both tenants.
        R"(INSERT INTO "724" VALUES (4, 0, '201', '301'), (5, 5, '202', '302'), (6, 26, '203', NULL),
           (9, 0, NULL, '309'), (7, 7, NULL, '702'), (8, 7, '701', '801'))",
        R"(INSERT INTO "100" VALUES (4, 7, 3), (5, NULL, 255), (6, 255, NULL), (9, 1, 99))",
        R"(INSERT INTO "101" VALUES (4, '1234'), (5, NULL), (6, '  '), (9, '99999'))",
        // 102: a type without item text, Null and 255; ports 32767, Null, a port numbered in tenant 2
        // only, a port that is no row of 724 (300); digits longer than 18 bytes and with blanks.
        R"(INSERT INTO "102" VALUES
           (4, 7, 32767, NULL, 300, 6, 8, 'TooLongDigits0123456789', 8, '  12  ', 4, NULL, 32767, 'x', 99),
           (5, 4, 5, 6, 255, 32767, NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, 9),
           (6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 255),
           (9, 9, 9, 9, 9, 9, 9, '9', 9, '9', 9, '9', 9, '9', 3))",
        R"(INSERT INTO "1021" VALUES
           (4, 7, 'TooLongDigits0123456789', 32767, NULL, 300, '  5 ', 9, '', 4, 42),
           (5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 255),
           (6, 4, '1', 5, '2', 6, '3', 7, '4', 8, NULL),
           (9, 9, '9', 9, '9', 9, '9', 9, '9', 9, 3))",
        R"(INSERT INTO "1022" VALUES
           (4, 7, 32767, NULL, 300, 9, 'TooLongDigits0123456789', 42),
           (5, NULL, NULL, NULL, NULL, NULL, NULL, 255),
           (6, 4, 5, 6, 8, 7, '  1 ', NULL),
           (9, 9, 9, 9, 9, 9, '9', 3))",
        R"(INSERT INTO "1031" VALUES (4, 7, 200), (5, NULL, 255), (6, 255, NULL), (9, 1, 0))",
        R"(INSERT INTO "103" VALUES (4, 9), (5, NULL), (6, 255), (9, 32767))",
        R"(INSERT INTO "104" VALUES (4, 'VeryLongName-1'), (5, NULL), (6, '  Bob  '), (9, '   '))",
        // 105: station 201 with two blocks, 202 with one, 309 (tenant 2 only) with one.
        R"(INSERT INTO "606" VALUES (4, 2), (5, 1), (9, 1))",
        R"(INSERT INTO "105" VALUES
           (4, 20, 0, 'VeryLongName-1', 7, '0123456789012345678901234567'),
           (4, 20, 1, NULL, NULL, NULL),
           (4, 20, 2, '  pad  ', 32767, '  12  '),
           (4, 20, 3, 'Line', 300, '5'),
           (4, 20, 5, 'Gap', 8, ''),
           (4, 20, 19, 'Last', 6, '19'),
           (5, 10, 0, 'Only', 9, '1'),
           (5, 10, 9, NULL, 255, NULL),
           (9, 10, 0, 'Tenant2', 7, '2'))",
        // Every entry the sheets show is stored (an entry row without a stored row is written new).
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 19)
           INSERT INTO "105" SELECT p.port, p.count, n.k, NULL, NULL, NULL FROM n,
           (SELECT 4 AS port, 20 AS count UNION ALL SELECT 5, 10 UNION ALL SELECT 9, 10) AS p
           WHERE n.k < p.count AND n.k NOT IN (SELECT spd_no FROM "105" WHERE port_no = p.port))",
        R"(INSERT INTO "109" VALUES (4, 2, 0, 1), (5, NULL, 255, NULL), (6, 255, 7, 2), (9, 1, 1, 32767))",
        // MMC 201 to 224: every listed port and the tenant have a record (a missing one is written new).
        R"(INSERT INTO "201" VALUES (0, '1234'), (1, NULL))",
        R"(INSERT INTO "202" VALUES (0, ' a', NULL, '  ', 'TooLongSetting99', 'y', 'z', 'w'))",
        R"(INSERT INTO "2021" VALUES (0, NULL, NULL, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "203" VALUES (300, 0), (9, 1))",
        R"(INSERT INTO "204" VALUES (4, 255), (5, 99), (6, NULL))",
        R"(INSERT INTO "205" VALUES (4, 300), (5, 9), (6, NULL))",
        R"(INSERT INTO "206" VALUES (0, 255), (1, 88))",
        R"(INSERT INTO "207" VALUES (8, 255))",
        R"(INSERT INTO "208" VALUES (4, 5, 200), (5, NULL, NULL), (6, 7, 255))",
        R"(INSERT INTO "209" VALUES (4, NULL, 255), (5, 9, 77), (6, 32767, 1))",
        R"(INSERT INTO "210" VALUES (0, 1, 255, 3), (0, 2, NULL, NULL), (0, 3, 42, 255), (0, 4, 1, NULL),
           (0, 5, 0, 7), (0, 6, 255, 255), (0, 7, NULL, 0), (0, 8, 1, 1), (0, 99, 1, 1))",
        R"(INSERT INTO "2101" VALUES (0, 255, NULL, 42, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9))",
        R"(INSERT INTO "211" VALUES (4, 300, NULL, 32767, 9, 5, 7), (5, 4, 4, 4, 4, 4, 4), (6, NULL, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "212" VALUES (4, 300, NULL, 32767, 9, 5, 7, '  name '), (5, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (6, 4, 4, 4, 4, 4, 4, 'ThisNameIsTooLongForIt'))",
        R"(INSERT INTO "214" VALUES (300, NULL, 32767, 9, 5, 7, 0))",
        R"(INSERT INTO "217" VALUES (4, 300), (5, NULL), (6, 9))",
        R"(INSERT INTO "221" VALUES (4, 255), (5, 99), (6, 1))",
        R"(INSERT INTO "222" VALUES (6, 300))",
        R"(INSERT INTO "223" VALUES (4, 255), (5, 66), (6, NULL))",
        R"(INSERT INTO "224" VALUES (0, 255, 300, NULL), (1, NULL, 32767, 2000))",
        // MMC 500 to 515: every listed timer, port, tone, ring and weekday has a record; entries with
        // gaps, half pairs, codes without item texts, values beyond their range, Null.
        R"(INSERT INTO "500" VALUES (0, 7, 255, NULL, 9, 255, 300, 99, NULL, 254), (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "501" VALUES (0, 1, NULL, NULL), (0, 2, 32767, 255), (0, 3, 255, 7), (0, 5, 0, NULL), (0, 8, -4, 1),
           (0, 12, 99999, 0), (0, 20, 30, 30), (0, 33, NULL, 2), (0, 51, 300, 0), (0, 48, 3, 3), (0, 777, 1, 1))",
        R"(INSERT INTO "502" VALUES (4, 255, NULL, 300, 0, 7), (5, NULL, NULL, NULL, NULL, NULL), (6, 1, 2, 3, 4, 255))",
        R"(INSERT INTO "503" VALUES (8, 255, NULL, 300, 0, 7, 1, 2, 3, 4, 5, 6, 7, NULL), (7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "504" VALUES (255, 77))",
        R"(INSERT INTO "505" VALUES (NULL, 255, 13, 9, 255, NULL))",
        R"(INSERT INTO "506" VALUES (1, 9, NULL, 32767, 0, 1000), (2, NULL, 1, 2, 3, 4), (3, 255, 5, 5, 5, 5),
           (4, 0, NULL, NULL, NULL, NULL), (5, 1, 1, 1, 1, 1), (6, 2, 2, 2, 2, 2), (7, 3, 3, 3, 3, 3), (99, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "507" SELECT 0, k, 7, 255, NULL, 30, 99, 99, 255, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, NULL, 300
           FROM (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
                 UNION ALL SELECT 5 UNION ALL SELECT 6))",
        R"(INSERT INTO "508" VALUES (0, 255, 32767, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11))",
        R"(INSERT INTO "510" VALUES (1, NULL, 255, 0, 99), (2, 1, 2, 3, 4), (3, 300, NULL, NULL, NULL), (4, 0, 0, 0, 0),
           (5, 5, 5, 5, 5), (99, 1, 1, 1, 1))",
        R"(INSERT INTO "511" VALUES (77, 255, NULL))",
        R"(INSERT INTO "512" VALUES (0, 0, 3, 7), (0, 1, 255, 5), (0, 2, NULL, NULL), (0, 5, 12, 31), (0, 200, 300, 9))",
        R"(INSERT INTO "513" (tenant_no, t1_hour, t1_minute, t2_hour, t2_minute, t3_hour, t3_minute, value7, value43)
           VALUES (0, 7, 255, NULL, 30, 25, 61, 9, 43))",
        R"(INSERT INTO "514" VALUES (0, 0, 4), (0, 1, 2000), (0, 2, 32767), (0, 3, NULL), (0, 4, 300), (0, 5, 9), (0, 6, 5))",
        R"(INSERT INTO "515" VALUES (0, 255, 4, 1, 9, 30), (1, 26, NULL, 1, 1, 1), (4, 26, 1, 1, 1, 1), (2, 0, 0, 0, 0, 0))",
        // MMC 701 to 719: codes without item text, Null, 255, 32767, ports numbered in tenant 2 only (9)
        // or not at all (300), texts with blanks or longer than their field, entries beyond the sheet.
        R"(INSERT INTO "701" VALUES (0, 0, 0, 1), (0, 0, 1, NULL), (0, 0, 2, 255), (0, 0, 3, 77), (0, 0, 240, NULL),
           (0, 29, 240, 5), (0, 0, 999, 1), (0, 1, 100, 0))",
        R"(INSERT INTO "702" VALUES (0, ' Name ', 1, NULL, 255, 77, 0, 2), (5, 'Fifth', 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "703" VALUES (1, 'TooLongName12345', 0, 0, 0, 0, 0, 0))",
        R"(INSERT INTO "704" VALUES (0, 1, 2, NULL, 255, 77, 0, 0, 0, 0, 0, 0, 0), (2, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, NULL))",
        R"(INSERT INTO "705" VALUES (255, 500, 4, ' 0123 ', NULL), (255, 501, 300, NULL, 'TooLongNameX'), (255, 502, 9, 'x', 'y'),
           (255, 9999, 4, 'beyond', NULL))",
        R"(INSERT INTO "707" VALUES (0, 0, '1234', NULL), (1, 0, '  56 ', 255), (2, 0, NULL, 3), (0, 1, '77', 2))",
        R"(INSERT INTO "708" VALUES (0, 0, ' 12 '), (3, 0, NULL), (1, 1, 'x'))",
        R"(INSERT INTO "709" VALUES (0, 0, 'ABCDE'), (0, 2, ' b'))",
        R"(INSERT INTO "7091" VALUES (0, 0, NULL))",
        R"(INSERT INTO "7092" VALUES (0, 0, '911'), (1, 0, '112'))",
        R"(INSERT INTO "710" VALUES (0, 0, '255', 255, NULL), (1, 0, NULL, 3, 0), (2, 0, ' 12 ', 254, 300))",
        R"(INSERT INTO "711" VALUES (0, 0, 0, 255, NULL, 0), (0, 6, 3, 23, 59, 200), (0, 9, 0, 1, 1, 1))",
        R"(INSERT INTO "712" VALUES (0, 0, 0, 0, 9, 255), (0, 0, 0, 1, 32767, NULL), (0, 0, 3, 7, 300, 0), (0, 1, 0, 0, 4, 1))",
        R"(INSERT INTO "713" VALUES (0, 0, 255, '  a ', NULL), (1, 0, NULL, 'TooLongForFourteenBytes', ''), (3, 1, 5, 'x', 'y'))",
        R"(INSERT INTO "7131" VALUES (0, 0, 7, NULL, NULL))",
        R"(INSERT INTO "714" VALUES
           (0, 0, NULL, ' 12', 300, 3, 32767, NULL, 9, 4, 5, 2, 4, 0, 1, 99, 255, 255, '  nm ', NULL, NULL),
           (1, 0, 2, '*9#', 2000, 32767, 32767, 32767, 32767, 32767, 32767, 0, 0, 0, 0, 0, 0, 77, NULL, 3, 8),
           (2, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 29)
           INSERT INTO "715" SELECT 0, k, CASE k WHEN 0 THEN NULL WHEN 1 THEN ' padded ' WHEN 2 THEN 'TooLongMessageText123'
           ELSE 'Msg ' || k END FROM n)",
        R"(INSERT INTO "716" VALUES (0, 0, 32767, 255, NULL, 255), (0, 1, 32767, 0, ' 12 ', NULL), (0, 1, 32767, 5, NULL, 77),
           (0, 3, 4, 2, NULL, 255), (0, 3, 5, 255, NULL, 255), (0, 3, 999, 1, NULL, 255))",
        R"(INSERT INTO "717" VALUES (' a ', NULL, 'TooLongSystemText99'))",
        R"(INSERT INTO "718" VALUES (0, 9, 'ab', 0, 7), (2, 32767, NULL, 0, NULL), (1, 4, 'x', 1, NULL))",
        R"(INSERT INTO "719" VALUES (0, 5, '  x '), (12, 1, 'beyond'))",
        // MMC 600 to 615 (model 12): group rows of device 102 (groups 0 and 3 at base 182), device 103
        // (group 0 of 603 at 202, group 1 of 6031 at 48 + 1); records of groups the sheets do not show
        // (601 group 7, 603 group 5), members with gaps, Null, 32767 and ports numbered elsewhere.
        R"(INSERT INTO "724" VALUES (182, 102, '500', '600'), (185, 102, '503', NULL), (202, 103, '520', '620'),
           (49, 103, '530', NULL))",
        R"(INSERT INTO "600" VALUES (4, 300, NULL, 32767, 9, 7, 0, NULL), (NULL, NULL, NULL, NULL, NULL, NULL, 1, 5))",
        R"(INSERT INTO "601" (tenant_no, grp_no, "type", logout, next_time, overflow_time, overflow_port, member1,
           member2, member3, member4, member5, group_name, wrapup_time, option57, option58, option59, option60) VALUES
           (0, 0, 255, NULL, 255, NULL, 32767, 4, 300, NULL, 32767, 9, '  Sales  ', 255, 99, NULL, 255, 7),
           (0, 3, 2, 7, 40, NULL, 300, 5, NULL, 6, NULL, NULL, 'TooLongGroupName', NULL, 1, 0, 1, NULL),
           (0, 7, 1, 0, 0, 0, 4, 4, 5, 6, NULL, NULL, 'Hidden', 0, 0, 0, 0, 0),
           (1, 0, 99, 255, 5, 5, 9, 9, 300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "603" (tenant_no, group_no, member1, member2, member3, member4, member5, hunting, setting102)
           VALUES (0, 0, 4, NULL, 300, 32767, 9, 255, 77), (0, 5, 4, 5, 6, 7, 8, 1, 1), (1, 0, NULL, 9, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "6031" VALUES (0, 1, 4, NULL, 300, 32767, 99), (0, 154, NULL, NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "604" (tenant_no, zone_no, member1, member2, member3, member4, member5) VALUES
           (0, 0, 4, 300, NULL, 32767, 9), (0, 1, NULL, NULL, NULL, NULL, NULL), (0, 2, 5, 5, 5, 5, 5),
           (0, 3, 32767, 4, 32767, 4, 32767), (0, 4, 6, NULL, NULL, NULL, NULL), (0, 9, 4, 4, 4, 4, 4))",
        R"(INSERT INTO "605" VALUES (0, 5, 4, 300, NULL, 32767, 9, 5, 6, NULL), (0, 6, NULL, NULL, NULL, NULL, NULL,
           NULL, NULL, NULL), (0, 7, 6, 6, 6, 6, 6, 6, 6, 6), (0, 8, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 5))",
        R"(INSERT INTO "606" VALUES (6, 0), (999, 32767))",
        R"(INSERT INTO "607" VALUES (0, 3, 255, NULL, 7, 10, 32767, 255, NULL, 99, 255, 99, NULL, 2000, 77, NULL,
           255, 255, 4, NULL, 98, NULL, 255), (0, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "608" VALUES (4, 255), (5, 32767), (6, NULL))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 49)
           INSERT INTO "610" SELECT 0, k, CASE k WHEN 0 THEN '  Padded  ' WHEN 1 THEN '   ' WHEN 2 THEN 'TooLongEntryName'
           ELSE NULL END, CASE k WHEN 3 THEN 255 WHEN 4 THEN 0 ELSE NULL END FROM n)",
        R"(INSERT INTO "610" VALUES (0, 77, 'Beyond', 1), (1, 0, 'Other', 2))",
        R"(INSERT INTO "611" VALUES (4, 255), (5, 99), (6, NULL))",
        R"(INSERT INTO "612" VALUES (4, 1), (5, NULL), (6, 255))",
        R"(INSERT INTO "614" VALUES (4, 300), (5, NULL), (6, -1), (8, 32767))",
        R"(INSERT INTO "615" (group_no, seq_no, code, member_count, member1, member2, member3, member32) VALUES
           (0, 0, 255, 99, 4, NULL, 300, 32767), (0, 1, NULL, 99, 9, 5, 6, 4), (1, 0, 7, 2, 300, NULL, NULL, NULL))",
        // MMC 400 to 419: the trunks 7 (tenant 2 only) and 8; codes without an item text, Null, 255.
        R"(INSERT INTO "400" VALUES (7, NULL, 255, 99, 0, 1, NULL, 255, 7), (8, 1, 0, 1, 0, 42, 1, 1, NULL))",
        R"(INSERT INTO "401" VALUES (7, 255), (8, 99))",
        R"(INSERT INTO "402" VALUES (8, NULL))",
        R"(INSERT INTO "403" VALUES (8, 255, NULL, 99, 0, 1, 2))",
        R"(INSERT INTO "404" VALUES (7, '  spaced  '), (8, 'TooLongTrunkName'))",
        R"(INSERT INTO "405" VALUES (7, '   '), (8, NULL))",
        R"(INSERT INTO "406" VALUES (7, 8, 8, 8, 8, 8, 8), (8, 300, NULL, 32767, 9, 7, 4))",
        R"(INSERT INTO "407" VALUES (8), (300), (9), (6), (NULL))",
        R"(INSERT INTO "410" VALUES (8, 255, NULL, 99, 0, 1, 5))",
        R"(INSERT INTO "411" VALUES (7, 1, 3), (8, NULL, 99), (9, 2, 0))",
        R"(INSERT INTO "412" VALUES (8, 255))",
        R"(INSERT INTO "413" VALUES (8, NULL, 255, 9, 1))",
        R"(INSERT INTO "414" VALUES (8, 77))",
        R"(INSERT INTO "415" VALUES (8, NULL))",
        R"(INSERT INTO "416" VALUES (8, 255, NULL))",
        R"(INSERT INTO "417" VALUES (8, 255, NULL))",
        R"(INSERT INTO "418" VALUES (8, 99, 3))",
        R"(INSERT INTO "419" VALUES (7, 0, 254), (8, NULL, 255))",
        // MMC 300 to 321: every listed port has a record; unknown codes, Null, 255, 32767, ports that are
        // no row of 724 (300) or numbered only in tenant 2 (9), texts too long or with blanks.
        R"(INSERT INTO "300" VALUES (4, 7, 255, NULL, 0, 1, 42, 1, 0, 1, 0, 255, 1, 0, 9),
           (5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (6, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255))",
        R"(INSERT INTO "301" VALUES (4, 255, NULL, 0, 99, 29, 200), (5, NULL, NULL, NULL, NULL, NULL, NULL),
           (6, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "302" VALUES (4, 99), (5, NULL), (6, 32767))",
        R"(INSERT INTO "303" VALUES (300, 4, NULL, 32767, 9), (5, 6, 7, 8, 300), (32767, 32767, 4, 32767, 32767))",
        R"(INSERT INTO "304" (port_no, mask1, mask2, mask15, mask16, mask30) VALUES (4, 5, NULL, 255, 7, 0),
           (5, NULL, NULL, NULL, NULL, NULL), (2000, 255, 1, 0, NULL, NULL))",
        R"(INSERT INTO "314" (port_no, mask1, mask9, mask20, mask21) VALUES (4, 255, NULL, 3, 99), (6, 0, 17, NULL, NULL))",
        R"(INSERT INTO "433" (port_no, mask1, mask2) VALUES (8, 3, NULL))",
        R"(INSERT INTO "3041" (port_no, mask1, mask2, mask51, mask100) VALUES (4, 5, 255, 9, 77), (4, 1, 1, 1, 1))",
        R"(INSERT INTO "3141" (port_no, mask1, mask37, mask38) VALUES (4, 5, NULL, 255))",
        R"(INSERT INTO "305" VALUES (4, 255), (5, 9), (6, NULL))",
        R"(INSERT INTO "306" VALUES (4, 300, 'TooLongDigits0123456789'), (5, NULL, '  12  '), (6, 9, NULL), (9, 32767, '1'))",
        R"(INSERT INTO "308" VALUES (4, 2000), (5, 300), (6, 9))",
        R"(INSERT INTO "309" VALUES (4, NULL), (5, 32767), (6, 9))",
        R"(INSERT INTO "408" VALUES (8, 300), (7, 2000))",
        R"(INSERT INTO "310" VALUES (4, 255), (5, 77), (6, NULL))",
        R"(INSERT INTO "312" VALUES (4, NULL, 99, 5), (5, 255, 255, 255), (6, 1, 2, 3))",
        R"(INSERT INTO "316" VALUES (4, 300, 77), (5, NULL, NULL), (6, 9, 255), (9, 4, 1))",
        R"(INSERT INTO "317" VALUES (4, 255), (5, 42), (6, NULL))",
        R"(INSERT INTO "318" VALUES (4, 255), (5, 42), (6, NULL))",
        R"(INSERT INTO "319" VALUES (4, 255), (5, 42), (6, NULL))",
        R"(INSERT INTO "320" VALUES (4, 255), (5, 254), (6, NULL))",
        R"(INSERT INTO "321" VALUES (4, 0, '  padded  '), (4, 1, NULL), (5, 0, 'TooLongTextForTheCell'), (6, 1, 'x'),
           (6, 7, 'other'))",
        // MMC 840 to 849: IP phones on ports 40 and 41 (40 numbered in tenant 1 only); 849 keeps a record of a
        // port it does not list (42).
        R"(INSERT INTO "724" VALUES (40, 58, '240', NULL), (41, 58, '241', '341'))",
        R"(INSERT INTO "840" VALUES (40, 10, 0, NULL, 5, 0, 21, 255, NULL, 10, 171, '  Desk  ', 'TooLongUserId', 99, 255, NULL, 7, 200, 255, 128, 255, 0, 35, 255, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 255, 255, 255, 255, 255, 255, 255, 255, 255), (41, 1, 2, 3, 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '', 0, 1, 2, 3, 4, 0, 255, 255, 255, 255, 0, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7))",
        R"(INSERT INTO "841" VALUES (32767, NULL, -5, 39321, 0, 773, 0, 1, 2, 3, 10, 0, 255, NULL, 99, 255, '  ab  ', 'TooLongPass', 255, NULL, 77, 181, 0, 63, 255, NULL, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99, 0, 200, 7, 9, NULL, 24, 60, 255, 88, 255, NULL, 0, 1, 255, NULL, 0, 1, 255, NULL, 0, 1, 255, NULL, 0, 1, 255, NULL, 0, 1, 255, NULL, 0, 1))",
        R"(INSERT INTO "845" VALUES (0, 42, 65, NULL, 32, 200, 66, 10, NULL, NULL, NULL, NULL, NULL, 99, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 10, 0, NULL, 1, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 200, 255, 255, NULL, 3, 77, 1, 2, 3, 4), (3, 1, NULL, 2, 3, 4, 255, 255, 255, 255, 0, 0, 0, 0, NULL, 1, 2, 3, 4, 5, 66, 66, 66, 66, 66, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 200, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9))",
        R"(INSERT INTO "846" VALUES (40, 2, NULL, 255, 0, 7, NULL, 1, 2, 3, NULL, 0, 1, 2, 3, 4, 5, '  host  ', NULL, 'TooLongRegistrarName', 255, 255, 255, 255, 7), (41, 0, 1, 0, 254, 1, 254, 10, 0, 0, 1, NULL, NULL, NULL, NULL, NULL, NULL, '', 'x', 'y', NULL, NULL, 1, 5, NULL))",
        R"(INSERT INTO "847" VALUES (7, 99, 2, 255, NULL, 9, 0, 1, 2, 3, 1, 0, 255, NULL, 2, 1, 1, 0))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 31)
           INSERT INTO "848" SELECT k, CASE k % 4 WHEN 0 THEN 255 WHEN 1 THEN NULL WHEN 2 THEN 9 ELSE 1 END,
           10, CASE WHEN k % 3 = 0 THEN NULL ELSE 255 END, k, 1 FROM n)",
        R"(INSERT INTO "849" VALUES (0, 9, 2), (40, NULL, NULL), (41, 255, 255), (42, 3, 0))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 99)
           INSERT INTO "8480" SELECT 0, k, CASE k % 3 WHEN 0 THEN 255 WHEN 1 THEN NULL ELSE 7 END, 42,
           192, 168, CASE WHEN k % 2 = 0 THEN NULL ELSE 0 END, k, NULL, NULL FROM n)",
        R"(INSERT INTO "8480" VALUES (1, 0, 2, 9, 0, 22, 255, 9, NULL, 160), (1, 3, NULL, NULL, 1, 1, 1, 1, 1, 1))",
    };
    // One transaction around the whole list. Without it SQLite would commit every statement on its
    // own and wait for the disk each time, and the list runs again for each sheet under each
    // language.
    Exec(db, QStringLiteral("BEGIN"));
    // The list runs from top to bottom. Some tables, such as 724, 606 and 610, are filled by more
    // than one statement, so a later statement adds to the rows of an earlier one.
    for (const QString &sql : statements)
        Exec(db, sql);
    // A statement that breaks a constraint undoes only itself in SQLite, so the other rows still
    // reach the file here. The test body does not run in that case, because Exec has recorded the
    // failure.
    Exec(db, QStringLiteral("COMMIT"));
}

// The rows of the MMC 800-829 sheets (model 12): every row a sheet shows has a record, with values
// no sheet writes itself.
void StoreUnusualValues800(sqlite3 *db)
{
    // A run of values that cycles through 255, Null, codes without an item text and ordinary values.
    const auto values = [](int count, int offset, const QStringList &cycle) {
        // The result is a piece of a VALUES list. With the seven entries of `bytes`, values(10, 2,
        // bytes) gives 7, 1, 0, 254, 3, 255, NULL, 7, 1, 0: it starts at entry 2 and goes back to
        // the first entry after the last one.
        QStringList v;
        // The modulo needs a cycle with at least one entry and an offset that is not negative. The
        // loops below pass an offset that grows with the row, so neighbouring rows are shifted by
        // one and a column does not hold the same value all the way down.
        for (int i = 0; i < count; ++i)
            v << cycle[(i + offset) % cycle.size()];
        // The entries go into the SQL as they stand. NULL must stay a bare keyword and the numbers
        // bare numbers, so nothing is quoted here; a text entry would have to bring its own
        // quotes.
        return v.join(QStringLiteral(", "));
    };
    // Seven entries against ten columns: with the shift of one per row, the 13 rows that the first
    // loop writes to table 807 take each of these columns through all seven values.
    const QStringList bytes{"255", "NULL", "7", "1", "0", "254", "3"};
    // Not const, since the loops below append to it. Tables 802 and 812 are emptied before their
    // rows go in, so they hold just the rows given here, whatever the template had in them. Table
    // 816 gets 11 values written out and 10 from the cycle, 21 in all; the 76 of table 805 come
    // from the cycle alone. The count passed to values() has to fit the columns of the table, or
    // SQLite refuses the INSERT.
    QStringList statements = {
        R"(INSERT INTO "801" VALUES ('1234'))",
        R"(DELETE FROM "802")",
        R"(INSERT INTO "802" VALUES ('902', NULL, 255), ('990', 7, 1), ('999', 255, NULL))",
        R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 4), (0, 1, 33), (0, 2, 20), (0, 3, 0))",
        R"(INSERT INTO "803" VALUES (0, 0, 0, 255), (0, 0, 1, NULL), (0, 0, 2, 254), (0, 0, 3, 7), (0, 0, 4, 0),
           (0, 0, 5, 1), (0, 0, 6, 2), (0, 0, 7, 3))",
        R"(INSERT INTO "804" VALUES (0, 39, 255, NULL, 9, 255, 77, 255, 32767), (1, NULL, 0, 11, 1, 0, 255, 2, 300))",
        QStringLiteral(R"(INSERT INTO "805" VALUES (%1))").arg(values(76, 0, {"255", "NULL", "9", "1", "200", "0"})),
        R"(INSERT INTO "808" VALUES (0, 1, 7, NULL))",
        R"(INSERT INTO "809" VALUES (255))",
        R"(INSERT INTO "810" VALUES (0, 0, 0), (3, 0, 1), (7, 0, 2), (255, 0, 3))",
        R"(DELETE FROM "812")",
        R"(INSERT INTO "812" VALUES (255))",
        QStringLiteral(R"(INSERT INTO "816" VALUES (2, 33, 200, NULL, 255, 255, 17, 255, 0, 1, 255, %1))")
            .arg(values(10, 0, {"255", "NULL", "240", "15"})),
        R"(INSERT INTO "821" VALUES (0, 2, 9))",
        R"(INSERT INTO "724" VALUES (119, 5, '211', NULL), (120, 5, '212', '312'), (121, 25, '213', NULL))",
        R"(INSERT INTO "822" VALUES (119, NULL), (120, 12), (121, 3))",
        R"(INSERT INTO "825" VALUES (255, NULL, 32767, '  spaced  ', 9))",
        R"(INSERT INTO "829" VALUES (19, 2, 255, NULL, 10, 0, NULL, 1, 32767, 255, 0, 255, 7, 1, 0, 0, 0, 1, 1, 0, 9, NULL))",
    };
    // arg() fills the lowest place marker that is left, so the first call sets the type and the
    // second the ten values. Type 0 starts with 255, NULL, 7 and type 1 with NULL, 7, 1.
    for (int type = 0; type <= 12; ++type)
        statements << QStringLiteral(R"(INSERT INTO "807" VALUES (%1, %2))").arg(type).arg(values(10, type, bytes));
    // A record far outside the run of 0 to 12, which the Save has to leave alone like the others.
    statements << QStringLiteral(R"(INSERT INTO "807" VALUES (40, %1))").arg(values(10, 2, bytes));
    // With 3 added to the offset, a type has other values here than in table 807: type 0 begins
    // with 1, 0, 254, and type 4 is the first to begin with 255.
    for (int type = 0; type <= 14; ++type)
        statements << QStringLiteral(R"(INSERT INTO "8071" VALUES (%1, %2))").arg(type).arg(values(10, type + 3, bytes));
    // The texts carry their own SQL quotes. Entry 3 has the long text and the other 19 have one
    // with blanks on both sides, which a Save that cut or trimmed texts would change. The text is
    // the first column and the entry number the second, so entry 3 becomes ('ThisNameIsTooLong',
    // 3).
    for (int e = 0; e < 20; ++e)
        statements
            << QStringLiteral(R"(INSERT INTO "820" VALUES (%1, %2))").arg(e == 3 ? "'ThisNameIsTooLong'" : "'  pad '").arg(e);
    // `%1` stands twice in this statement and arg() replaces both at once, so the text and the
    // number agree. Entry 3 becomes 'Site 3', 3, 9 and then 24 values that begin with 255, 1, 10.
    for (int e = 0; e < 50; ++e)
        statements << QStringLiteral(R"(INSERT INTO "8201" VALUES ('Site %1', %1, 9, %2))")
                          .arg(e)
                          .arg(values(24, e, {"10", "0", "NULL", "255", "1"}));
    // 54 columns are nine full turns of the six entries, so each row holds every value nine times
    // and the row number only decides where the turn begins: row 2 begins with 255, NULL, 7, 200,
    // 0, 1.
    for (int c = 0; c < 30; ++c)
        statements << QStringLiteral(R"(INSERT INTO "823" VALUES (%1, %2))")
                          .arg(c)
                          .arg(values(54, c, {"0", "1", "255", "NULL", "7", "200"}));
    // The quotes belong to the argument and not to the pattern, because every third row, from 0
    // on, stores NULL, and quotes around it would make it a text. The four values are one full
    // turn of the cycle, so a row has all of them in a shifted order: row 1 has NULL, 7, 2, 255.
    for (int e = 0; e < 32; ++e)
        statements << QStringLiteral(R"(INSERT INTO "824" VALUES (%1, %2, %3))")
                          .arg(e)
                          .arg(e % 3 == 0 ? "NULL" : "'  Desk '")
                          .arg(values(4, e, {"255", "NULL", "7", "2"}));
    // Two values out of a cycle of five: rows 0 to 4 cover every neighbouring pair, from 255, 4 in
    // row 0 to 8, 255 in row 4, and the 30 rows go through that six times.
    for (int e = 0; e < 30; ++e)
        statements
            << QStringLiteral(R"(INSERT INTO "826" VALUES (%1, %2))").arg(e).arg(values(2, e, {"255", "4", "NULL", "0", "8"}));
    // The loops have brought the list to some two hundred statements, which cost a single commit
    // this way.
    Exec(db, QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        Exec(db, sql);
    Exec(db, QStringLiteral("COMMIT"));
}

// The rows of the MMC 420 to 437 sheets: the port pairs 20/21 (device 24) and 22/23 (device 32), the
// station 30 of device 30 and the cards of model 12 they list; Null, 255, 32767, unknown codes, ports
// without a 724 row, texts with blanks or longer than their field. Every port, pair and card a sheet
// shows has its records (a row without one is written new).
void StoreGroup420Values(sqlite3 *db)
{
    // These rows lean on StoreUnusualValues, which stores the 724 row of trunk 8 that several
    // tables here have a record for, so this function is called in addition to it and not in its
    // place. Port 23 has a 724 row with Null for the numbers of both tenants; its records in 4251,
    // 426 and 427 must come through the Save all the same.
    const QStringList statements = {
        R"(INSERT INTO "724" VALUES (20, 24, '620', NULL), (21, 24, '621', '721'), (22, 32, '622', NULL),
           (23, 32, NULL, NULL), (30, 30, '630', NULL))",
        R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 0, 16), (0, 1, 35), (1, 0, 38))",
        R"(INSERT INTO "420" VALUES (4, 0, 'ab', 255, NULL, ' c', 99, 255, NULL), (300, 1, 'x', 1, 2, 'y', 3, 4, 'zz'))",
        R"(INSERT INTO "421" VALUES (8, 255, NULL, 0, 1, 99, 4), (20, 0, 0, 0, 0, 0, 0), (21, NULL, NULL, NULL, NULL,
           NULL, NULL), (22, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "422" VALUES (8, 255, NULL, 9, 0, 1, 0, 1, 42), (20, 0, 0, 0, 0, 0, 0, 0, 0),
           (21, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), (22, 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "424" VALUES (1, 0), (5, 5))",
        R"(INSERT INTO "425" VALUES (20, 99, NULL, 255, 1, 0, 255, NULL, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 0, 255),
           (21, 0, 3, 10, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, NULL, 54))",
        R"(INSERT INTO "4251" VALUES (22, 1, 99, NULL, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 200),
           (23, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           NULL, NULL, NULL, NULL))",
        R"(INSERT INTO "426" VALUES (20, 0, 'TooLongNameOfAPairOfPorts', '  b  ', 99, 4, 8, 300, 32767, NULL, 5,
           1, 2, 9, 0, 255, NULL, NULL),
           (21, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (22, 0, 'Hidden', 'x', 1, 4, 5, 6, 7, 8, 9, 1, 1, 1, 1, 1, 1, 2),
           (23, 0, NULL, ' ', 255, 32767, 32767, 32767, 32767, 32767, 32767, 255, 255, 255, 255, 255, 255, 255),
           (20, 1, 'Other', NULL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "4261" VALUES (20, 0, '  a  ', 'TooLongNameOfAPairOfPorts', 99, 4, 300, NULL),
           (21, 0, NULL, NULL, NULL, 32767, NULL, 255))",
        R"(INSERT INTO "427" VALUES (20, 7), (21, NULL), (22, 0), (23, 255))",
        R"(INSERT INTO "428" VALUES (8, 300, 0), (20, NULL, 0), (21, 9, 0), (22, 32767, 0), (99, 4, 0),
           (7, 32767, 1), (8, 4, 1), (21, 9, 1))",
        R"(INSERT INTO "429" VALUES (0, 1, 99), (1, 0, NULL), (9, 9, 1))",
        R"(INSERT INTO "430" VALUES (30, 99, NULL, 255, 1, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
           NULL, 99, 200))",
        R"(INSERT INTO "431" VALUES (0, 1, NULL), (7, 7, 3))",
        R"(INSERT INTO "434" VALUES (8, NULL), (20, 255), (21, 0), (22, 254))",
        R"(INSERT INTO "435" VALUES (8, 4), (20, 255), (21, NULL), (22, 99))",
        R"(INSERT INTO "436" VALUES (8, 255, NULL, 9, 0, 1, 0, 1), (20, 1, 1, 1, 1, 1, 1, 1),
           (21, NULL, NULL, NULL, NULL, NULL, NULL, NULL), (22, 0, 0, 0, 0, 0, 0, 0))",
        R"(INSERT INTO "437" VALUES (8, 'TooLong'), (20, NULL), (21, '  '), (22, ' ab '))",
    };
    // There is no transaction around this loop, so each statement is committed as soon as it has
    // run.
    for (const QString &sql : statements)
        Exec(db, sql);
}

// The rows of the MMC 730 to 799 sheets: Null, 255, 32767, unknown codes, ports without a 724 row,
// texts with blanks or longer than their field, rows the sheets do not show; every row a sheet shows
// is stored (a row without a record is written new).
// The rows of the MMC 830 group (model 13, its IP cards 31 and 32): every card and numbered entry the
// sheets show has a record; Null, 255, 32767, codes without an item text, texts with blanks or longer
// than their cell shows, an address with a part missing, a list with a gap and entries beyond the sheet,
// and fields no cell shows.
void StoreGroup830Values(sqlite3 *db)
{
    // The records follow the cards. Cards 31 and 32 stand at (0, 4), (0, 6) and (1, 0), and 831,
    // 8311 and 836 have a record for each of these places; card 46 at (0, 5) has none there, and
    // 831 has one more at (3, 3), where this list puts no card. In 832 the CASE terms use
    // remainders of 2, 3 and 4, so their patterns drift against each other: row 2 begins 255,
    // '255', 255, 3, NULL. 8321 joins 16 entries with d = 0 and 1, which makes 32 rows.
    const QStringList statements = {
        R"(INSERT INTO "999" (cabinet_no, slot_no, card_id) VALUES (0, 4, 31), (0, 5, 46), (0, 6, 32), (1, 0, 31))",
        R"(INSERT INTO "830" VALUES (192, 168, NULL, 10, 255, 255, 255, 0, 0, 0, 0, 0, 99, NULL, 255, 7, 0))",
        R"(INSERT INTO "8301" VALUES (10, 0, 0, NULL, 255, 255, 255, 0, 1, 2, 3, 4, 7, NULL, 255, 9, 0, 77, 8, 8, 4, 4))",
        R"(INSERT INTO "831" VALUES (0, 4, 1, 2, 3, 4, 255, NULL, 7, 8, 9, 10, 11, 12, 255, NULL, 5, 255, 1, 2, 3, 4, 5, 6,
           7, 8, 9, 10, 11, 12, 13, 255, 99),
           (0, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 1),
           (3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "8311" VALUES (0, 4, 10, 1, NULL, 5, 255, 255, 255, 0, 1, 2, 3, 4, 255, 172, 99, 255, 8, 8, 4, NULL),
           (0, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 60, 33, 2, 77, 1, 1, 1, 1))",
        R"(INSERT INTO "836" VALUES (0, 4, 255, 99, 10, 0, NULL, 1, '  gk  ', 'TooLongHostNameForCell', NULL, 32767, 1, 1, 1, 1,
           255, 42, 7, 8, 255, 99),
           (0, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
           (1, 0, 1, 1, 10, 0, 0, 1, 'a', 'b', 'c', 300, 10, 0, 0, 2, 1, 1, 0, 0, 1, 1))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 15)
           INSERT INTO "832" SELECT k, CASE k % 3 WHEN 0 THEN NULL WHEN 1 THEN 9 ELSE 255 END,
           CASE k % 4 WHEN 0 THEN '  pad ' WHEN 1 THEN NULL WHEN 2 THEN '255' ELSE 'Eightxxx' END,
           CASE k % 2 WHEN 0 THEN 255 ELSE NULL END, CASE k % 3 WHEN 0 THEN 255 WHEN 1 THEN NULL ELSE 3 END,
           CASE k % 2 WHEN 0 THEN NULL ELSE ' r ' END, 255, NULL, 7, CASE k % 3 WHEN 0 THEN 99 WHEN 1 THEN NULL ELSE 255 END FROM n)",
        R"(INSERT INTO "832" VALUES (40, 1, 'beyond', 1, 1, NULL, 1, 1, 1, 1))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 15)
           INSERT INTO "8321" SELECT k, d.d, CASE k % 3 WHEN 0 THEN ' in ' WHEN 1 THEN NULL ELSE '   ' END,
           CASE k % 2 WHEN 0 THEN '*9#' ELSE NULL END, 255, NULL, k, 254, CASE k % 2 WHEN 0 THEN 255 ELSE NULL END,
           CASE k % 3 WHEN 0 THEN 77 WHEN 1 THEN NULL ELSE 255 END FROM n, (SELECT 0 AS d UNION ALL SELECT 1) AS d)",
        R"(INSERT INTO "833" VALUES (0, 0, 10, 0, 0, 1), (0, 2, 10, NULL, 0, 3), (0, 30, 1, 1, 1, 1), (3, 1, 255, 255, 255, 255),
           (4, 0, 9, 9, 9, 9))",
    };
    Exec(db, QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        Exec(db, sql);
    Exec(db, QStringLiteral("COMMIT"));
}

// SetUp calls this for every sheet and not just for those of its group. That works because it
// fills tables of its own group only: a row in 724 or 999 could put another port or card into the
// lists of other sheets, where it would have no record and be written new. Rows for new ports or
// cards therefore belong in a function that SetUp calls by MMC number.
void StoreGroup730Values(sqlite3 *db)
{
    // The ports come from StoreUnusualValues: 4 to 8, and 182 and 185 in table 741, have their 724
    // rows there. The recursive parts make twelve rows for 733 and ten for 734, alike except for
    // k. The WHERE inside n is what ends them: with k < 11, the row 10 still produces 11, and 11
    // produces nothing.
    const QStringList statements = {
        R"(INSERT INTO "730" VALUES (0, 0, '1234', 4), (1, 0, '  ', 7), (2, 0, NULL, 255), (0, 1, 'TooLongName99', NULL))",
        R"(INSERT INTO "731" VALUES (0, 2), (255, 1), (1, NULL), (3, 3))",
        R"(INSERT INTO "732" VALUES (0, 0, 0, 'ABCDE', 6, 8), (0, 0, 1, '12', 2, 300), (0, 0, 2, '13', 99, 0),
           (0, 0, 3, NULL, NULL, NULL), (0, 1, 0, ' x ', 4, NULL), (0, 1, 1, '9', 1, 300))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 11)
           INSERT INTO "733" SELECT 0, k, 255, NULL, 32767, 0, 1, 2, 3, 4, 5, 6, 8, 255, 2, 300, 0, 99, 77, NULL,
           1, 32767, 7, 99, NULL, 200, 254 FROM n)",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 9)
           INSERT INTO "734" SELECT 0, k, 0, 255, NULL, 7, 254 FROM n)",
        R"(INSERT INTO "735" VALUES (4, 0, 255), (5, 0, NULL), (6, 0, 9), (99, 0, 1))",
        R"(INSERT INTO "740" VALUES (7), (1))",
        R"(INSERT INTO "741" VALUES (8, 0, 255), (7, 0, 1), (4, 1, 77), (182, 0, NULL), (185, 0, 3))", // 182, 185: trunk groups
        R"(INSERT INTO "743" VALUES (4, 300, NULL, 77), (5, 32767, 9, 255), (6, 6, 5, NULL), (99, 1, 1, 1))",
        R"(INSERT INTO "744" VALUES (0, 255, NULL, 9, 1, 0, 0))",
        R"(INSERT INTO "745" VALUES (300), (4))",
        R"(INSERT INTO "746" VALUES (0, 77))",
        R"(INSERT INTO "747" VALUES (0, 255))",
        R"(INSERT INTO "748" VALUES (4, 255), (5, NULL), (6, 200))",
        R"(INSERT INTO "749" VALUES (4, 77), (5, NULL), (6, 255))",
        R"(INSERT INTO "750" VALUES ('  padded ', NULL, NULL, 7, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, NULL, 99, 0, 1, NULL))",
        R"(INSERT INTO "752" VALUES (0, 4), (1, 255), (NULL, 2))",
        R"(INSERT INTO "753" VALUES (2, 2))",
        R"(INSERT INTO "756" VALUES (77), (1))",
        R"(INSERT INTO "757" VALUES (255, NULL, 77, 0, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "760" VALUES (0, NULL, 0, 'Name', 255, NULL, 77, 0, 0, 0, 0, 0), (0, 5, 1, '  ', 1, 1, 1, 1, 1, 1, 1, 1))",
        R"(INSERT INTO "761" VALUES (0, 255, 0, 32767, NULL), (0, NULL, 1, NULL, 'x'), (0, 77, 2, 1205, ' TooLongName12 '),
           (0, 0, 3, 0, ''), (0, 0, 4, 5, 'a'), (0, 0, 5, 0, NULL), (0, 0, 6, 0, NULL), (0, 0, 7, 1250, NULL))",
        R"(INSERT INTO "762" VALUES (0, NULL, 32767), (1, 7, NULL), (2, 0, 100), (3, 0, -5), (4, 0, 0), (5, 0, 1), (6, 9, 250), (9, 9, 9))",
        R"(INSERT INTO "765" VALUES (0, '  text ', NULL, NULL), (3, NULL, 1, 2), (59, 'Hidden', 9, 9))",
        R"(INSERT INTO "7511" VALUES (8, 255, 77, NULL), (4, 1, 1, 1))",
        R"(INSERT INTO "7531" VALUES (0, 255, NULL, 9, 9, 9), (1, 1, 200, 0, 0, 0), (NULL, NULL, 0, 0, 0, 0))",
    };
    Exec(db, QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        Exec(db, sql);
    Exec(db, QStringLiteral("COMMIT"));
}

// MMC 834 to 839 (the VoIP settings): every kind of value their cells show, in the current layouts.
void StoreGroup834Values(sqlite3 *db)
{
    // Table 837 is filled in two steps. The INSERT stores items 0, 2 and 3 with f1 as 77, Null and
    // 5; the UPDATE has no WHERE, so it gives every row of the table the same f2, f3 and so on and
    // leaves f1 alone. The other way round, the UPDATE would miss the new rows. Like
    // StoreGroup730Values, this function adds no rows to 724 or 999, so SetUp can call it for
    // every sheet.
    const QStringList statements = {
        R"(INSERT INTO "834" VALUES (0, 255, ' ab ', 99, NULL, 1, 2, 3, 255, 'TooLongGatekeeperId', 10, NULL, 255, 7, 32767,
           NULL, 1720, 255, NULL, 99, 255, 2, 1, NULL, 4, 1, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7))",
        R"(INSERT INTO "8341" VALUES (' sip ', 1, 99, NULL, 255, 0, 1, NULL, 1, 255, 0, 1, 99, 255, 19, 196, NULL, 10, 255, 0, 2, 99))",
        R"(INSERT INTO "835" VALUES (1, 2, 99, NULL, 255, 0, 32767, 3, NULL, 1, 2, 3, 4, 5, 6, 7, 99, NULL, 5, 255))",
        R"(INSERT INTO "8351" VALUES (9, 1, 255, NULL, 0, 63, 255, 99, NULL, 12, 32767, NULL, 40, 255, 0, 1, 99, NULL, NULL, 7, 255,
           99, 5, NULL, 77, 255, NULL, 32767, 300, NULL, 0, 255, 99, NULL, 0, 7, 1, 2, 3, 4, 5))",
        R"(INSERT INTO "8361" VALUES (1, 99, NULL, 255, 192, 168, NULL, 1, '  proxy  ', 10, 0, 0, 1, NULL, 'name', 32767, 1, 2, 99,
           255, 255, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9))",
        R"(INSERT INTO "837" (item, f1) VALUES (0, 77), (2, NULL), (3, 5))",
        R"(UPDATE "837" SET f2 = 80, f3 = NULL, f4 = 255, f5 = 0, f16 = 1, f17 = 99, f18 = NULL, f19 = 255, f38 = 19, f39 = NULL,
           f40 = 255, f41 = 255, f42 = 255, f43 = 0, f52 = 7, f58 = 255, f59 = 99, f64 = NULL)",
        R"(INSERT INTO "838" VALUES (0, 9, 10, 0, 0, 1), (1, NULL, 10, NULL, 0, 1), (5, 1, 255, 255, 255, 255), (40, 1, 1, 2, 3, 4))",
        R"(WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 15)
           INSERT INTO "839" SELECT k, NULL, ' a ', NULL, 32767, 99, 255 FROM n)",
    };
    Exec(db, QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        Exec(db, sql);
    Exec(db, QStringLiteral("COMMIT"));
}

// The parameter pairs a sheet view with a language, and each pair is a test of its own that starts
// from a new copy of the template, so what one Save writes cannot hide or cause a difference in
// the next. SetUp builds the file and the program's state; the test body opens, saves and
// compares.
class UnchangedSaveTest : public SheetTest, public ::testing::WithParamInterface<std::tuple<SheetCase, quint8>> {
protected:
    // The steps build on each other: the groups are registered, the globals set, the template
    // copied and filled through a plain SQLite connection, and only then is the copy opened as
    // SystemDb and the MMC list loaded. An ASSERT that fails here ends SetUp, and GoogleTest then
    // leaves out the test body, so no sheet is opened on a half-made file.
    void SetUp() override
    {
        // First, so that the settings below replace what the base class sets and not the other way
        // round.
        SheetTest::SetUp();
        InstallEditRules();
        // Each group takes two steps: its Register function, and its numbers in registeredGroups_.
        // One Register call can stand for several numbers, as with 200 and 210 below, and each of
        // them is entered.
        RegisterMmc100Group();
        registeredGroups_.append(100);
        RegisterMmc200Group();
        registeredGroups_.append(200);
        registeredGroups_.append(210);
        RegisterMmc500Group();
        registeredGroups_.append(500);
        registeredGroups_.append(510);
        RegisterMmc700Group();
        registeredGroups_.append(700);
        registeredGroups_.append(710);
        RegisterMmc600Group();
        registeredGroups_.append(600);
        registeredGroups_.append(610);
        RegisterMmc800Group();
        registeredGroups_.append(800);
        registeredGroups_.append(810);
        RegisterMmc400Group();
        registeredGroups_.append(400);
        registeredGroups_.append(410);
        RegisterMmc420Group();
        registeredGroups_.append(420);
        registeredGroups_.append(430);
        RegisterMmc730Group();
        registeredGroups_ << 730 << 740 << 750;
        RegisterMmc300Group();
        registeredGroups_.append(300);
        registeredGroups_.append(310);
        RegisterMmc840Group();
        registeredGroups_.append(840);
        RegisterMmc830Group();
        registeredGroups_.append(830);
        // The globals have to be set before a sheet is opened. Model 12 is the one that the rows
        // for MMC 600 to 615, the MMC 800 to 829 sheets and the cards of the MMC 420 sheets are
        // written for; the MMC 830 group changes it to 13 further down.
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 302;
        // Closed while the copy is made and filled. From the Open below on, SystemDb is the copy,
        // so the file the sheets read and write is the one the test dumps.
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\unusual.zvk"));
        // QFile::copy does not overwrite: if the target were already there it would return false,
        // and the case would stop here and not run on the rows of an earlier one.
        ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), file_));
        // The copy takes over the template's permissions, so from a read-only template it would be
        // read-only too and the INSERTs would fail.
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        // sqlite3_open takes the path as UTF-8. For a path that does not exist it would start an
        // empty database, and the INSERTs would then fail for want of tables, so the check on the
        // copy has to come first.
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        // For every sheet, since the other functions rely on its rows: stations 4 to 6, trunk 8
        // and the group ports 182 and 185 get their 724 rows here.
        StoreUnusualValues(db);
        // Its numbered ports and cards would be rows without a record in the sheets of the other groups.
        const qint16 mmc = std::get<0>(GetParam()).mmc;
        // Sheets with a four-digit number lie outside the range and have to be named one by one,
        // here and in the two conditions below. A new one that is left out is opened without the
        // rows of its group, and its Save may then write records that were not in the file.
        if ((mmc >= 800 && mmc <= 829) || mmc == 8071 || mmc == 8201 || mmc == 8202)
            StoreUnusualValues800(db);
        StoreGroup730Values(db);
        // The IP card sheets list the cards of the models with IP cards (13 to 16).
        const bool group830 =
            mmc == 830 || mmc == 8301 || mmc == 831 || mmc == 8311 || mmc == 832 || mmc == 8321 || mmc == 833 || mmc == 836;
        if (group830) {
            StoreGroup830Values(db);
            // Overrides the 12 set above, still before the MMC list is loaded and a sheet is
            // opened, so the case runs on the model whose cards StoreGroup830Values has just
            // stored.
            SystemModel = 13;
        }
        // These rows add the ports 20 to 23 and 30 and three cards, so they are kept from the
        // sheets outside the group's numbers. The range takes in 433 too, whose own record comes
        // from StoreUnusualValues.
        if ((mmc >= 420 && mmc <= 437) || mmc == 4251 || mmc == 4261)
            StoreGroup420Values(db);
        StoreGroup834Values(db);
        // Before SystemDb opens the same file, so the sheets do not meet a lock held by this
        // connection.
        sqlite3_close(db);
        SystemDb = dao::Database::Open(file_);
        // The list is loaded last, when model, version and database are those of the case.
        LoadMmcList(ListBitTree, MmcList);
    }

    // The path is kept because the test dumps the file itself, once before the sheet opens and
    // once after SystemDb is closed, and does not ask the sheet what it holds.
    QString file_;
};

// The tables are dumped before the sheet is opened and after the database is closed, with an
// unedited Save in between, so the comparison covers writes made while opening, while choosing a
// tenant or group, and while saving. The messages are checked as well: a Save that was refused
// could leave the file as it was, and the dumps alone would let it pass.
TEST_P(UnchangedSaveTest, EveryTableStaysByteForByte)
{
    const auto [sheetCase, language] = GetParam();
    // Index and item tables are switched together and before Open, so the sheet is built with the
    // texts of this language. Where a stored code has no text to show, a Save that took the code
    // back from the shown text would lose it, and the dumps would differ.
    LangIndex = language;
    SetLanguageTables(language);
    const QStringList before = DumpTables(file_);

    frmChild *sheet = Open(sheetCase.mmc);
    ASSERT_NE(sheet, nullptr);
    // The selectors as the user chooses them: each choice loads the sheet again.
    if (sheetCase.tenant != 0)
        sheet->cboTenant->setCurrentIndex(sheetCase.tenant);
    // 0 needs no call: QComboBox sends no change signal when the entry already chosen is set
    // again, so nothing would be loaded. With {802, 1, 8} the tenant is chosen first and the group
    // after it, and the sheet that is saved is the one loaded by the last choice.
    if (sheetCase.group != 0)
        sheet->cboGroup->setCurrentIndex(sheetCase.group);
    // A selector without the wanted entry, or one that a reload had set back, would leave another
    // view on the screen, and the test would pass without having tried the one it is named after.
    ASSERT_EQ(sheet->TenantIndex(), sheetCase.tenant);
    ASSERT_EQ(sheet->GroupIndex(), sheetCase.group);
    grid::FlexGrid &g = *sheet->grdForm;
    // A sheet with nothing but its heading rows has nothing to save and would pass for that
    // reason. The fixture has to give every listed view at least one row.
    ASSERT_GT(g.Rows(), g.FixedRows()) << "the sheet shows no rows";

    // Drops the messages recorded while the sheet was opened, so the check below counts those of
    // the Save alone.
    scripted().Clear();
    quint8 save = FnSave;
    sheet->ExcutetbrChildFunction(save);
    // EXPECT and not ASSERT: the tables are still compared after a message, so the output shows
    // both what the Save complained of and what it wrote.
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList())
        << "the save reported a problem: " << scripted().MsgBoxTexts().join("|").toStdString();
    EXPECT_EQ(SheetModified, vbFalse);
    // The second dump reads the file, so the program's own connection is closed first and can
    // neither hold changes back from it nor keep it locked.
    SystemDb.Close();
    const QStringList after = DumpTables(file_);
    // Fatal, because the loop takes its bound from `before` and indexes `after` with it: a shorter
    // second dump would be read past its end.
    ASSERT_EQ(after.size(), before.size());
    // Every differing entry is reported and not just the first, so one run shows how far the Save
    // reached.
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
}

// GoogleTest wants names that are unique and made of letters, digits and underscores, which the
// numbers of a case give as long as no combination is listed twice. The tenant is counted from 1
// in the name and from 0 in the field: {701, 0, 4} under language 1 becomes
// Mmc701Tenant1Group4Lang1.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<SheetCase, quint8>> &info)
{
    const auto &[c, language] = info.param;
    return QStringLiteral("Mmc%1Tenant%2Group%3Lang%4").arg(c.mmc).arg(c.tenant + 1).arg(c.group).arg(language).toStdString();
}

// Combine pairs every sheet with every language, so a row added to Sheets() adds two tests. The
// order of its arguments must match the tuple of the fixture: SetUp takes the sheet from the first
// place, and the test unpacks sheet and language in that order.
INSTANTIATE_TEST_SUITE_P(BuiltSheets, UnchangedSaveTest,
                         ::testing::Combine(::testing::ValuesIn(Sheets()), ::testing::ValuesIn(Languages)), CaseName);

} // namespace
