/*
 * Builds a set of small databases for each test and points the program's global variables at them,
 * so that the report code runs on known data. SetUp creates the reference files and a system file
 * that starts with table 724 alone; a test then adds its own tables with Table and Rows and the
 * texts of its MMC with Texts. Report returns the finished lines, and SameLines compares them. The
 * report builder is passed only an MMC number, so model, language and databases reach it through
 * the globals, and everything must be in place before Report is called.
 */
#pragma once
// The report tests' world: small reference databases whose texts name their number (item text of code
// c reads "I<c>", caption k "C<k>", language texts the words below), and a system file whose
// numbering table holds the awkward stations: a Null and a blank number, a four-digit number, a port
// without a row, a device 255, the station group ports of models 9 and 17 and both system rows.
#include "platform/dao/Dao.h"
#include "report/ReportFrame.h"
#include "shell/common/Globals.h"
#include "support/LineTypeRows.h"
#include "support/RecordTexts.h"
#include "support/SheetDrawRows.h"
#include "support/TestProgramFolder.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

// An invalid QVariant that stands for a database Null in the rows the tests write.
inline const QVariant Nul;

// `text` followed by blanks up to `width` characters (a column of the report layouts).
inline QString Col(const QString &text, int width)
{
    // Text that already fills the column is kept whole, not cut, and qMax keeps the number of
    // blanks from going negative. Col("201", 4) gives "201 ", while a five-letter text at width 4
    // comes back unchanged.
    return text + QString(qMax(0, width - int(text.size())), QLatin1Char(' '));
}
inline QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Compares lines; on a mismatch names the first differing line and column, blanks shown as "·".
inline ::testing::AssertionResult SameLines(const QStringList &expected, const QStringList &actual)
{
    // The line is taken by value because replace changes the string in place.
    const auto visible = [](QString line) { return line.replace(QLatin1Char(' '), QChar(0xB7)).toStdString(); };
    // Running to the longer of the two lists also catches missing and surplus lines.
    for (int i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        const QString a = expected.value(i, QStringLiteral("<no line>"));
        const QString b = actual.value(i, QStringLiteral("<no line>"));
        // The two range checks keep a real line that reads "<no line>" from matching the
        // placeholder of a list that has already ended.
        if (a == b && i < expected.size() && i < actual.size())
            continue;
        // Counts the leading characters both lines share. For "ab" against "abc" it stops at 2, so
        // the message says column 3, where only one of the lines still has a character.
        int col = 0;
        while (col < a.size() && col < b.size() && a[col] == b[col])
            ++col;
        return ::testing::AssertionFailure() << "line " << i + 1 << " of " << actual.size() << ", column " << col + 1
                                             << "\n  expected: " << visible(a) << "\n  actual:   " << visible(b);
    }
    return ::testing::AssertionSuccess();
}

// The files are new for each test, but the globals belong to the whole test program, so SetUp
// assigns them again each time instead of relying on what the previous test left.
class ReportTest : public ::testing::Test {
protected:
    // SetUp creates the databases inside this folder itself, unlike ReportReferenceDataTest, which
    // takes the default options and opens files that are already there.
    TestProgramFolder folder{TestProgramFolder::Options{false}};
    // These three strings fill the country, System and Version columns of the rows that Texts
    // writes.
    const QString all47 = QString(47, QLatin1Char('1'));
    const QString all37 = QString(37, QLatin1Char('1'));
    const QString allVersions = QStringLiteral("0000099999");

    void SetUp() override
    {
        SheetInfoDb = dao::Database::Create(folder.File("\\DB_100\\SheetInfo.mdb"));
        // Captions and item texts share one column layout. Texts fills it by position, so a change
        // of the column order here has to be made there as well.
        for (const char *table : {"mmc_text", "item_english"})
            SheetInfoDb.CreateTable(QString::fromLatin1(table),
                                    {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("text_id", dao::Integer),
                                     dao::FieldDef("text", dao::Text), dao::FieldDef("lang_id", dao::Integer),
                                     dao::FieldDef("country", dao::Text, 64), dao::FieldDef("System", dao::Text, 64),
                                     dao::FieldDef("Version", dao::Text, 10)});
        SheetInfoDb.CreateTable(QStringLiteral("item_info"),
                                {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("id", dao::Integer),
                                 dao::FieldDef("name", dao::Text, 50), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("item_data", dao::Text, 64),
                                 dao::FieldDef("Version", dao::Text, 10)});
        LangTableDb = dao::Database::Create(folder.File("\\DB_100\\LangTable.mdb"));
        LangTableDb.CreateTable(QStringLiteral("lang_table"),
                                {dao::FieldDef("lang_id", dao::Integer), dao::FieldDef("english", dao::Text)});
        const QList<std::pair<int, const char *>> texts = {{500, "Extension Reports"},
                                                           {501, "Trunk Reports"},
                                                           {502, "Group Reports"},
                                                           {503, "Tables"},
                                                           {504, "Extension List"},
                                                           {508, "DID Translation"},
                                                           {517, "CLIP Translation"},
                                                           {2247, "No data"},
                                                           {8000, "Tenant"},
                                                           {8004, "Member"},
                                                           {8177, "Dest"},
                                                           {8517, "Name"},
                                                           {8518, "ID"},
                                                           {10000, "None"},
                                                           {10001, "TONE"}};
        for (const auto &[n, text] : texts)
            Insert(LangTableDb, QStringLiteral("lang_table"), {n, QString::fromLatin1(text)});
        // Opened after the language texts are inserted and kept open for the whole test; TearDown
        // closes it.
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        CountryCode = 1;
        // Model 9 at version 3.00 is the starting point. A test for another model assigns
        // SystemModel before it calls Report, and the next SetUp puts 9 back.
        SystemModel = 9;
        ActiveVersion = 300;

        SystemDb = dao::Database::Create(folder.File("\\DB_USER\\report.zvk"));
        Table(QStringLiteral("724"), {"port_no", "device", "tenant1_no", "tenant2_no"}, "IBTT");
        // Port 3 is written ahead of port 0, so the order of the rows differs from the order of
        // the ports. The last two columns hold one number per tenant: port 0 is 201 for the first
        // and 301 for the second.
        Rows(QStringLiteral("724"), {{3, 1, "2004", "3004"},
                                     {0, 1, "201", "301"},
                                     {1, 1, "202", Nul},
                                     {2, 1, "203", "303"},
                                     {4, 1, Nul, "304"},
                                     {5, 1, "  ", "305"},
                                     {6, 1, "206", " "},
                                     {7, 1, "207", "307"},
                                     {8, 255, "208", "308"},
                                     {182, 1, "500", "700"},
                                     {185, 1, "501", "701"},
                                     {205, 1, "601", "801"},
                                     {35, 1, "335", "435"},
                                     {999, 1, "999", Nul},
                                     {9999, 1, "9999", Nul}});
    }

    void TearDown() override
    {
        // The recordset is closed before the database it was opened from. TearDown runs before the
        // fixture's members are destroyed, so the files are closed before folder goes.
        LangTexts.Close();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTableDb.Close();
    }

    static void Insert(dao::Database &db, const QString &table, const QVariantList &values) { InsertRecord(db, table, values); }

    // A table of the system file: field names, and kinds 'I' 16-bit, 'B' byte, 'T' text.
    static void Table(const QString &name, const QStringList &fields, const char *kinds)
    {
        // The length of `kinds` sets the number of fields, and a field without a name is called
        // "f" plus its zero-based position. Two names with "BBIII" give those two fields, then f2,
        // f3 and f4. A letter other than 'I' and 'B' makes a text field.
        QList<dao::FieldDef> defs;
        for (int i = 0; kinds[i]; ++i) {
            const char k = kinds[i];
            defs.append(dao::FieldDef(fields.value(i, QStringLiteral("f%1").arg(i)), k == 'I'   ? dao::Integer
                                                                                     : k == 'B' ? dao::Byte
                                                                                                : dao::Text));
        }
        SystemDb.CreateTable(name, defs);
    }

    static void Rows(const QString &table, const QList<QVariantList> &rows)
    {
        // Values go in by position, so each row must follow the field order given to Table. A row
        // may be shorter than the table: {0, 1} sets the first two fields and assigns nothing to
        // the rest. One transaction spans all the rows.
        SystemDb.BeginTrans();
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (const QVariantList &row : rows) {
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i)
                rs.SetValue(i, row[i]);
            rs.Update();
        }
        rs.Close();
        SystemDb.CommitTrans();
    }

    // Item texts "I<code>" of codes 0 to 40 and captions "C<k>" of 0 to 20 and 301 of an MMC.
    void Texts(int mmc)
    {
        // Adds 41 item texts and 22 captions in one transaction. Nothing is checked or removed
        // first, so a second call for the same MMC would double its rows.
        SheetInfoDb.BeginTrans();
        const auto add = [](dao::Recordset &rs, const QVariantList &values) {
            rs.AddNew();
            for (int i = 0; i < values.size(); ++i)
                rs.SetValue(i, values[i]);
            rs.Update();
        };
        dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
        for (int code = 0; code <= 40; ++code)
            add(items, {mmc, code, QStringLiteral("I%1").arg(code), Nul, all47, all37, allVersions});
        items.Close();
        dao::Recordset captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"));
        for (int k : QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 301})
            add(captions, {mmc, k, QStringLiteral("C%1").arg(k), Nul, all47, all37, allVersions});
        captions.Close();
        SheetInfoDb.CommitTrans();
    }

    // The layout of a list sheet (its fixed rows and rows): the entries its rows stand for are the ones
    // its report lists.
    void SheetLayout(int mmc, int fixedRows, int rows) { AddSheetDraw(SheetInfoDb, mmc, QStringLiteral("10"), fixedRows, rows); }

    // Works on the globals as they stand at the call, so a test can change SystemModel and call
    // again on the same tables to get another model's layout.
    static QStringList Report(int mmc) { return report::BuildReportLines(qint16(mmc)); }
};
