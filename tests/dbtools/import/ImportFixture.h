#pragma once
// The import tests' set-up: the folder's reference databases, a system file made from the template
// (every table of the file, empty), a numbering plan in table 724, and a snapshot of every table of
// the file to compare before and after a run.
#include "dbtools/import/ImportRun.h"
#include "support/SheetRoutes.h"
#include "support/SheetTestBase.h"
#include "support/StoredNull.h"

#include <QFile>
#include <QMap>

#include <deque>

using TableRows = QList<QVariantList>;
inline QVariantList Row(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}
using FileSnapshot = QMap<QString, TableRows>;

inline TableRows TableOf(const QString &table, const QString &order = QString())
{
    TableRows rows;
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table + order, dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        QVariantList row;
        for (int f = 0; f < rs.FieldCount(); ++f)
            row << rs.Value(f);
        rows << row;
    }
    return rows;
}
inline FileSnapshot Snapshot()
{
    FileSnapshot all;
    for (const QString &table : SystemDb.TableNames())
        all.insert(table, TableOf(QStringLiteral("[") + table + QStringLiteral("]")));
    return all;
}
// Every table of the file as it was, except `changed`.
inline void ExpectOthersUnchanged(const FileSnapshot &before, const QStringList &changed)
{
    const FileSnapshot after = Snapshot();
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!changed.contains(it.key())) {
            EXPECT_EQ(after.value(it.key()), it.value()) << "table " << it.key().toStdString() << " changed";
        }
    }
}

class ImportFixture : public SheetTestBase {
protected:
    void SetUp() override
    {
        RegisterMmcGroups(); // what a cell takes is its group's rule, as in the program
        OpenReferenceDatabases();
        SystemModel = 12; // group bases 182 (stations) and 202 (trunks); fixed line port 223
        const QString file = folder.File("\\DB_USER\\import.zvk");
        ASSERT_TRUE(QFile::copy(folder.File("\\DB_100\\daruzez.mdb"), file));
        SystemDb = dao::Database::Open(file);
        SystemDb.BeginTrans();
        // port, device, tenant 1, tenant 2
        const QList<QVariantList> numbering = {
            {0, 0, "201", "301"},                                                                               // stations
            {1, 0, "202", Null},      {2, 0, "203", "303"},     {3, 26, "204", "304"},    {5, 7, "701", "701"}, // trunks
            {6, 7, "702", Null},      {7, 255, "703", Null},    {190, 102, "500", "500"},                       // a station group
            {210, 103, "800", "800"},                                                                           // a trunk group
            {223, 104, "223", Null}, // the model's fixed line port
            {300, 105, "9", "9"},    // a line access code
            {400, 15, "401", "401"},  {401, 100, "402", "402"},
        };
        for (const QVariantList &row : numbering)
            AddRow(SystemDb, QStringLiteral("724"), row);
        SystemDb.CommitTrans();
    }
    void TearDown() override
    {
        UnregisterBuiltGroups();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
    }

    void Rows(const QString &table, const QList<QVariantList> &rows)
    {
        SystemDb.BeginTrans();
        for (const QVariantList &row : rows)
            AddRow(SystemDb, table, row);
        SystemDb.CommitTrans();
    }

    // A run with the preview rows and a column per field row (NotMapped for none); the answers are
    // given in order (No once they run out), the questions asked are kept.
    dbimport::ImportResult Import(qint16 mmc, const QList<QStringList> &rows, const QList<int> &columns, qint16 tenant = 0)
    {
        dbimport::ImportRequest request;
        request.mmc = mmc;
        request.tenantIndex = tenant;
        request.rows = rows;
        request.errorCells = errorCells;
        request.cutCells = cutCells;
        request.columns = columns;
        for (const dbimport::ImportField &field : dbimport::ImportFields(mmc))
            request.captions << field.caption;
        request.worksheet = QStringLiteral("Names");
        request.firstRow = 2; // the preview of the range A2:...
        request.firstCol = 1;
        lastRequest = request;
        return dbimport::ImportIntoTables(request, [this](const QString &message, bool allEnabled) {
            asked << (allEnabled ? message : QStringLiteral("<list>"));
            if (answers.empty())
                return dbimport::AnswerNo;
            const dbimport::OverwriteAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
    }

    QSet<QPair<int, int>> errorCells; // cells of the next run's rows that hold an error value
    QSet<QPair<int, int>> cutCells;   // cells of the next run's rows whose text went on
    std::deque<dbimport::OverwriteAnswer> answers;
    dbimport::ImportRequest lastRequest; // the request of the last run, for its messages
    QStringList asked;
};
