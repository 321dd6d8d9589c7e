#pragma once
// The print file tests' world: small reference databases whose texts name their number (language
// text n reads "T<n>", item text of code c "I<c>", caption k "C<k>"), so an expected file shows
// which text landed where; a system file with file_info and a numbering table whose rows are stored
// out of key order and hold the awkward cases (a Null and a blank station, a port without a row, a
// two-digit and a four-digit station); a manual clock for the header's date.
#include "platform/clock/Clock.h"
#include "platform/dao/Dao.h"
#include "platform/runtime/Ansi.h"
#include "print/file/PrintFile.h"
#include "shell/common/Globals.h"
#include "support/LineTypeRows.h"
#include "support/SheetDrawRows.h"
#include "support/TestProgramFolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

#include "TestPaths.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

inline const QString PrintAll47 = QString(47, QLatin1Char('1'));
inline const QString PrintAll37 = QString(37, QLatin1Char('1'));
inline const QString PrintAllVersions = QStringLiteral("0000099999");

// An expected file of golden/ as bytes.
inline QByteArray PrintGolden(const QString &name)
{
    QFile file(QStringLiteral(ORVIK_SOURCE_DIR "/tests/print/file/golden/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A column of a fixture table: name and kind ('I' 16-bit, 'B' byte, 'T' text, 'Y' yes/no).
struct PrintColumn {
    const char *name;
    char kind;
};

class PrintFileTest : public ::testing::Test {
protected:
    TestProgramFolder folder{TestProgramFolder::Options{false}};
    osclock::ScopedManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(8, 5, 9))};

    void SetUp() override
    {
        SheetInfoDb = dao::Database::Create(folder.File("\\DB_100\\SheetInfo.mdb"));
        for (const char *table : {"mmc_text", "item_english"})
            SheetInfoDb.CreateTable(QString::fromLatin1(table),
                                    {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("text_id", dao::Integer),
                                     dao::FieldDef("text", dao::Text), dao::FieldDef("lang_id", dao::Integer),
                                     dao::FieldDef("country", dao::Text, 64), dao::FieldDef("System", dao::Text, 64),
                                     dao::FieldDef("Version", dao::Text, 10)});
        // The names of the countries the files name by their codes (MMC 812).
        dao::Recordset countries = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
        Add(countries, {812, 0, QStringLiteral("Korea"), Null, PrintAll47, PrintAll37, PrintAllVersions});
        Add(countries, {812, 1, QStringLiteral("United States"), Null, PrintAll47, PrintAll37, PrintAllVersions});
        countries.Close();
        SheetInfoDb.CreateTable(QStringLiteral("item_info"),
                                {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("id", dao::Integer),
                                 dao::FieldDef("name", dao::Text, 50), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("item_data", dao::Text, 64),
                                 dao::FieldDef("Version", dao::Text, 10)});
        SheetInfoDb.CreateTable(QStringLiteral("TREE_TEXT"),
                                {dao::FieldDef("msg_id", dao::Byte), dao::FieldDef("mmc_no", dao::Integer),
                                 dao::FieldDef("mmc_name", dao::Text, 50), dao::FieldDef("mmc_group", dao::Byte),
                                 dao::FieldDef("country", dao::Text, 64), dao::FieldDef("System", dao::Text, 64),
                                 dao::FieldDef("Version", dao::Text, 10), dao::FieldDef("flag", dao::Byte),
                                 dao::FieldDef("string_id", dao::Integer), dao::FieldDef("send_string_id", dao::Integer)});
        LangTableDb = dao::Database::Create(folder.File("\\DB_100\\LangTable.mdb"));
        LangTableDb.CreateTable(QStringLiteral("lang_table"),
                                {dao::FieldDef("lang_id", dao::Integer), dao::FieldDef("english", dao::Text)});
        LangTableDb.BeginTrans();
        dao::Recordset texts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        for (int n : {221,  294,  295,  370,  371,  372,  373,  2110, 2111,  2210,  2211,  2212,  2213,  2247, 8000, 8003, 8004,
                      8177, 8558, 8125, 8126, 8127, 8164, 8257, 8258, 8317,  8338,  8342,  8490,  8610,  8616, 8617, 8676, 9188,
                      9189, 9190, 9204, 9205, 9222, 9320, 9321, 9322, 10000, 10001, 12400, 12402, 12780, 2630, 2631, 2634})
            Add(texts, {n, n == 221     ? QStringLiteral("System-Label-15")
                           : n == 8164  ? QStringLiteral("Cty")
                           : n == 2630  ? QStringLiteral("T2630 %1: %2")
                           : n == 2631  ? QStringLiteral("T2631 %1 %2 %3 %4")
                           : n == 12780 ? QStringLiteral("T12780 %1 in %2, %3 free")
                                        : QStringLiteral("T%1").arg(n)});
        // The slots' names as the program ships them, so that a printed slot reads as the sheet names it.
        dao::Database shipped = dao::Database::Open(QStringLiteral(ORVIK_BUILD_DB100 "/LangTable.mdb"));
        dao::Recordset names =
            shipped.OpenRecordset(QStringLiteral("SELECT * FROM lang_table WHERE lang_id >= 2700 and lang_id <= 2714"));
        for (; !names.EOF(); names.MoveNext())
            Add(texts, {names.Value(0), names.Value(1)});
        names.Close();
        shipped.Close();
        texts.Close();
        LangTableDb.CommitTrans();
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        DefaultTableName = QStringLiteral("default_english");
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        UserMode = 0;
        runtime::SetAnsiCodePage(QStringLiteral("CP1252"));

        SystemDb = dao::Database::Create(folder.File("\\DB_USER\\print.zvk"));
        Table(QStringLiteral("file_info"), {{"ver_prefix", 'T'},
                                            {"ver_major", 'T'},
                                            {"ver_minor", 'T'},
                                            {"ver_suffix", 'T'},
                                            {"country_id", 'B'},
                                            {"country_name", 'T'},
                                            {"country_mask", 'T'},
                                            {"System", 'T'},
                                            {"System_id", 'B'},
                                            {"passcode", 'T'},
                                            {"use", 'Y'}});
        Rows(QStringLiteral("file_info"), {{"X", "9", "99", "old", 1, "Nowhere", PrintAll47, "OTHER", 1, "0000", 0},
                                           {"V", "3", "04", "KR", 0, "Korea", PrintAll47, "SYS-12", 12, "1234", -1}});
        Table(QStringLiteral("724"), {{"port_no", 'I'}, {"device", 'B'}, {"tenant1_no", 'T'}, {"tenant2_no", 'T'}});
        // Out of key order; port 9 has no row.
        Rows(QStringLiteral("724"), {{3, 0, "203", "303"},
                                     {1, 0, "201", "301"},
                                     {2, 0, "12", Null},
                                     {4, 0, Null, "304"},
                                     {5, 0, "  ", "305"},
                                     {6, 0, "206", "306"},
                                     {7, 0, "207", " "},
                                     {8, 0, "208", "308"},
                                     {10, 0, "2010", "3010"},
                                     {11, 0, "211", Null},
                                     {12, 0, "212", Null}});
    }

    void TearDown() override
    {
        LangTexts.Close();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTableDb.Close();
    }

    static void Add(dao::Recordset &rs, const QVariantList &values)
    {
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
    }

    static void Insert(dao::Database &db, const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        Add(rs, values);
        rs.Close();
    }

    static void Table(const QString &name, std::initializer_list<PrintColumn> columns)
    {
        QList<dao::FieldDef> fields;
        for (const PrintColumn &c : columns) {
            const dao::FieldType type = c.kind == 'I'   ? dao::Integer
                                        : c.kind == 'B' ? dao::Byte
                                        : c.kind == 'Y' ? dao::YesNo
                                                        : dao::Text;
            fields.append(dao::FieldDef(QString::fromLatin1(c.name), type));
        }
        SystemDb.CreateTable(name, fields);
    }

    // A table of `count` columns: field 0 the port, then codes ('B'), ports ('I') or texts ('T') by `kinds`.
    static void PortTable(const QString &name, const char *kinds)
    {
        QList<dao::FieldDef> fields;
        for (int i = 0; kinds[i]; ++i) {
            const char k = kinds[i];
            fields.append(dao::FieldDef(QStringLiteral("f%1").arg(i), k == 'I'   ? dao::Integer
                                                                      : k == 'B' ? dao::Byte
                                                                                 : dao::Text));
        }
        SystemDb.CreateTable(name, fields);
    }

    static void Rows(const QString &table, const QList<QVariantList> &rows)
    {
        SystemDb.BeginTrans();
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (const QVariantList &row : rows)
            Add(rs, row);
        rs.Close();
        SystemDb.CommitTrans();
    }

    // Item texts "I<code>" of codes 0 to 40 and captions "C<k>" of 0 to 20 of an MMC, but those named.
    static void Texts(int mmc, QList<int> noItem = {}, QList<int> noCaption = {})
    {
        SheetInfoDb.BeginTrans();
        dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
        for (int code = 0; code <= 40; ++code)
            if (!noItem.contains(code))
                Add(items, {mmc, code, QStringLiteral("I%1").arg(code), Null, PrintAll47, PrintAll37, PrintAllVersions});
        items.Close();
        dao::Recordset captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"));
        for (int k = 0; k <= 20; ++k)
            if (!noCaption.contains(k))
                Add(captions, {mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
        captions.Close();
        SheetInfoDb.CommitTrans();
    }

    // The layouts of list sheets (MMC, fixed rows, rows): the entries a sheet's rows stand for are the
    // ones its section prints.
    static void SheetLayouts(const QList<std::array<int, 3>> &layouts)
    {
        for (const auto &[mmc, fixedRows, rows] : layouts)
            AddSheetDraw(SheetInfoDb, mmc, QStringLiteral("10"), fixedRows, rows);
    }

    // Runs a print of the MMCs (named "N<mmc>") into a file and returns its bytes.
    QByteArray Print(const QList<int> &mmcs, bool *written = nullptr)
    {
        const QString path = folder.File("out\\Database.txt");
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(printfile::OpenPrintFile(path));
        for (int mmc : mmcs)
            printfile::PrintFileForEachMMC(qint16(mmc), QStringLiteral("N%1").arg(mmc));
        const bool ok = printfile::ClosePrintFile();
        if (written)
            *written = ok;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    static QByteArray Golden(const QString &name) { return PrintGolden(name); }

    // The header block as the fixture's file_info row and clock give it.
    static QByteArray Header() { return Golden(QStringLiteral("header.txt")); }
};

// Compares bytes; on a mismatch names the first differing line and column and shows both lines with
// blanks as "·" and CR as "<CR>".
inline ::testing::AssertionResult SameBytes(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    const auto visible = [](QByteArray line) {
        return QString::fromLatin1(line.replace(' ', "\xB7").replace('\r', "<CR>")).toStdString();
    };
    for (int i = 0; i < qMax(want.size(), got.size()); ++i) {
        const QByteArray a = i < want.size() ? want[i] : QByteArray("<no line>");
        const QByteArray b = i < got.size() ? got[i] : QByteArray("<no line>");
        if (a == b)
            continue;
        int col = 0;
        while (col < a.size() && col < b.size() && a[col] == b[col])
            ++col;
        return ::testing::AssertionFailure()
               << "line " << i + 1 << ", column " << col + 1 << "\n  expected: " << visible(a) << "\n  actual:   " << visible(b);
    }
    return ::testing::AssertionFailure() << "the files differ";
}
