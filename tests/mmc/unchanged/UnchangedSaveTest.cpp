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

#include "mmc/100/Mmc100Group.h"
#include "mmc/200/Mmc200Group.h"
#include "mmc/840/Mmc840Group.h"
#include "sheet/rules/InstallEditRules.h"
#include "shell/main/MmcTree.h"

#include <QComboBox>
#include <QFile>

#include <sqlite3.h>

#include <functional>

namespace {

struct SheetCase {
    qint16 mmc;
    qint16 tenant = 0;  // tenant index the sheet is shown in
    qint16 group = 0;   // entry of the group selector (MMC 105: the station)
};

// One row per built sheet that can be saved.
const QList<SheetCase> &Sheets()
{
    static const QList<SheetCase> sheets = {
        {100}, {101}, {102}, {102, 1}, {1021}, {1021, 1}, {1022}, {1031}, {103}, {104}, {104, 1},
        {105}, {105, 0, 1}, {105, 1}, {109},
        {201}, {202}, {2021}, {203}, {204}, {205}, {206}, {207}, {208}, {209}, {210}, {2101}, {211}, {212},
        {214}, {217}, {221}, {222}, {223}, {224},
        {840}, {841}, {845}, {845, 0, 3}, {846}, {847}, {848}, {849}, {8480},
    };
    return sheets;
}

// The languages each sheet is tried under: English, and Korean, whose item tables hold no row of
// these MMCs.
const QList<quint8> Languages = {0, 1};

void Exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

// The rows of the stations' sheets, written as raw values (no typed field stands in the way).
void StoreUnusualValues(sqlite3 *db)
{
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
    Exec(db, QStringLiteral("BEGIN"));
    for (const QString &sql : statements)
        Exec(db, sql);
    Exec(db, QStringLiteral("COMMIT"));
}

// Every table of the file, row by row in storage order, each value as its storage class and bytes.
QStringList DumpFile(const QString &path)
{
    sqlite3 *db = nullptr;
    QStringList dump;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("cannot open ") + path};
    }
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString &table : tables) {
        const QByteArray sql = QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QString row = table + QLatin1Char(':');
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const int type = sqlite3_column_type(st, c);
                const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
                row += QStringLiteral(" %1/%2").arg(type).arg(QString::fromLatin1(bytes.toHex()));
            }
            dump << row;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return dump;
}

class UnchangedSaveTest : public SheetTest, public ::testing::WithParamInterface<std::tuple<SheetCase, quint8>> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc100Group();
        registeredGroups_.append(100);
        RegisterMmc200Group();
        registeredGroups_.append(200);
        registeredGroups_.append(210);
        RegisterMmc840Group();
        registeredGroups_.append(840);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 302;
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\unusual.zvk"));
        ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        StoreUnusualValues(db);
        sqlite3_close(db);
        SystemDb = dao::Database::Open(file_);
        LoadMmcList(ListBitTree, MmcList);
    }

    QString file_;
};

TEST_P(UnchangedSaveTest, EveryTableStaysByteForByte)
{
    const auto [sheetCase, language] = GetParam();
    LangIndex = language;
    SetLanguageTables(language);
    const QStringList before = DumpFile(file_);

    frmChild *sheet = Open(sheetCase.mmc);
    ASSERT_NE(sheet, nullptr);
    // The selectors as the user chooses them: each choice loads the sheet again.
    if (sheetCase.tenant != 0)
        sheet->cboTenant->setCurrentIndex(sheetCase.tenant);
    if (sheetCase.group != 0)
        sheet->cboGroup->setCurrentIndex(sheetCase.group);
    ASSERT_EQ(sheet->TenantIndex(), sheetCase.tenant);
    ASSERT_EQ(sheet->GroupIndex(), sheetCase.group);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_GT(g.Rows(), g.FixedRows()) << "the sheet shows no rows";

    scripted().Clear();
    quint8 save = FnSave;
    sheet->ExcutetbrChildFunction(save);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList()) << "the save reported a problem";
    EXPECT_EQ(SheetModified, vbFalse);
    SystemDb.Close();
    const QStringList after = DumpFile(file_);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SheetCase, quint8>> &info)
{
    const auto &[c, language] = info.param;
    return QStringLiteral("Mmc%1Tenant%2Group%3Lang%4").arg(c.mmc).arg(c.tenant + 1).arg(c.group).arg(language).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BuiltSheets, UnchangedSaveTest,
                         ::testing::Combine(::testing::ValuesIn(Sheets()), ::testing::ValuesIn(Languages)), CaseName);

} // namespace
