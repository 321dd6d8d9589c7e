// The writers of MMC 100-719 on the shipped reference data and a copy of the shipped template: every
// caption and item text a writer looks up for a row whose values are empty (so the writer falls back
// on its fixed codes) must exist for the model the print runs on.
#include "PrintFixture.h"

#include "print/file/WriterFrame.h"
#include "shell/common/LangText.h"
#include "support/SheetTestBase.h"

#include <QFile>
#include <QSet>

namespace {

class ReferencePrintTest : public SheetTestBase {
protected:
    void SetUp() override
    {
        OpenReferenceDatabases();
        ActiveVersion = 303;
        const QString path = folder.File("\\DB_USER\\reference.zvk");
        ASSERT_TRUE(QFile::copy(folder.File("\\DB_100\\daruzez.mdb"), path));
        SystemDb = dao::Database::Open(path);
    }

    void TearDown() override
    {
        printfile::SetLookupMissHandler({});
        LangTexts.Close();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTableDb.Close();
    }
};

TEST_F(ReferencePrintTest, EveryLookUpOfEmptyRowsFindsItsText)
{
    SystemDb.BeginTrans();
    dao::Recordset numbering = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    for (int port = 0; port < 2; ++port) {
        numbering.AddNew();
        numbering.SetValue(0, port);
        numbering.SetValue(1, 0); // a device the station sheets list
        numbering.SetValue(2, QString::number(201 + port));
        numbering.Update();
    }
    numbering.Close();
    QList<int> mmcs;
    for (const QString &table : SystemDb.TableNames()) {
        bool number = false;
        const int mmc = table.toInt(&number);
        if (!number)
            continue;
        // A table no sheet prints (a log-in table) has no section.
        if (printfile::WriterNameOf(qint16(mmc)).isEmpty())
            continue;
        mmcs << mmc;
        // The numbering table keeps the rows every writer reads.
        if (mmc == 724)
            continue;
        SystemDb.Execute(QStringLiteral("DELETE FROM ") + table);
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        QStringList fields;
        for (int f = 0; f < rs.FieldCount(); ++f)
            fields << rs.Fields(f).Name().toLower();
        // One row per tenant, or per port with the first of its numbered sub-rows.
        for (int key = 0; key < 2; ++key) {
            rs.AddNew();
            for (int f = 0; f < fields.size(); ++f) {
                const QString &name = fields[f];
                if (name == QStringLiteral("tenant_no") || name == QStringLiteral("ring3"))
                    rs.SetValue(f, key);
                else if (f == 0 && !fields.contains(QStringLiteral("tenant_no")))
                    rs.SetValue(f, mmc == 829 ? key + 19 : key); // 829 has the ports 19 to 26
                else if (name.endsWith(QStringLiteral("_no")) && f > 0)
                    rs.SetValue(f, 0);
            }
            rs.Update();
        }
        rs.Close();
    }
    SystemDb.CommitTrans();
    ASSERT_GE(mmcs.size(), 40);

    QSet<QString> misses;
    printfile::SetLookupMissHandler(
        [&](qint16 mmc, char kind, int id) { misses.insert(QStringLiteral("%1 %2%3").arg(mmc).arg(QLatin1Char(kind)).arg(id)); });
    std::sort(mmcs.begin(), mmcs.end());
    for (int mmc : mmcs)
        // The lists of 8480 have an empty line between them.
        EXPECT_EQ(printfile::MmcBody(qint16(mmc)).contains(QStringLiteral("\r\n\r\n")), mmc == 8480) << mmc;
    // Three bodies as the shipped texts make them.
    QString bodies;
    for (int mmc : {100, 114, 224})
        bodies += printfile::MmcBody(qint16(mmc));
    EXPECT_TRUE(SameBytes(PrintGolden(QStringLiteral("reference.txt")), bodies.toLatin1()));
    // The 615 sheet keeps a blank caption 1 above its first column, where the print file names group 1.
    misses.remove(QStringLiteral("615 C1"));
    // Field 0 of 8351 is a setting whose codes start at 1, not a key: the 0 this fixture puts there as
    // the first row's key is no value the sheet stores.
    misses.remove(QStringLiteral("8351 I0"));
    // The 419 sheet shows its two destination numbers as numbers; its reference data names no item
    // text for them, so the print file's empty fallback (the text of code 0) has none either.
    misses.remove(QStringLiteral("419 I0"));
    // Blank captions the sheets keep where a heading spans two cells: the print joins them to the one
    // before.
    for (const char *blank : {"733 C48", "804 C9", "804 C10", "804 C11"})
        misses.remove(QString::fromLatin1(blank));
    QStringList sorted(misses.begin(), misses.end());
    sorted.sort();
    EXPECT_TRUE(sorted.isEmpty()) << sorted.join(QStringLiteral(", ")).toStdString();
}

} // namespace

namespace {

// The labels and headings these writers read are the captions of their sheets' grids: on the shipped
// reference data each prints the name the sheet shows beside the value, not a caption of another cell.
TEST_F(ReferencePrintTest, LabelsAreTheCaptionsTheSheetsShowBesideTheValues)
{
    const struct {
        int mmc;
        QList<QVariantList> rows; // field values by position, the rest left Null
        QStringList pieces;       // texts the body holds, in this order
    } cases[] = {
        {762,
         {{0, 0, 5}, {6, 0, 100}},
         {QStringLiteral("Entry 0(  5)  Entry 1(100)  Entry 2(100)  Entry 3(100)  Entry 4(100)  Entry 5(100)  Entry 6(100)  ")}},
        {807,
         {{0, 0, 1}},
         {QStringLiteral("(Type 0)\r\n"),
          QStringLiteral(" Digit Length    : 1    Ring Count      : 2    Retry Count     : 2    ")}},
        {8071,
         {{0, 0, 1}},
         {QStringLiteral("(Type 0)\r\n"),
          QStringLiteral(" Digit Length    : 1    Ring Count      : 2    Retry Count     : 2    ")}},
        {805,
         {{1}},
         {QStringLiteral("(   1) Automatic Hold          : "), QStringLiteral("\r\n(   3) Busy Camp-On            : ")}},
        {726,
         {{0, 1, 1, 1, 1, 1, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}},
         {QStringLiteral("Digit Code 1      : 7"), QStringLiteral("\r\nDigit Code 2      : 8"),
          QStringLiteral("\r\n(Digit Code)     3            : 9   4            : ")}},
    };
    SystemModel = 12;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE FROM [") + table + QStringLiteral("]"));
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (const QVariantList &row : c.rows) {
            rs.AddNew();
            for (int f = 0; f < row.size(); ++f)
                rs.SetValue(f, row[f]);
            rs.Update();
        }
        rs.Close();
        const QString body = printfile::MmcBody(qint16(c.mmc));
        qsizetype at = 0;
        for (const QString &piece : c.pieces) {
            at = body.indexOf(piece, at);
            EXPECT_GE(at, 0) << piece.toStdString() << "\n" << body.toStdString();
        }
    }
}

} // namespace
