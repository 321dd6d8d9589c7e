#pragma once
// Source files of the model conversion, made from the template as the program would hold them: the
// file's own file_info row (model, country, passcode), and, for the 500 models, the numbering (724),
// slot (999) and port (9991) tables by the models' port layouts. Tests plant further rows themselves.
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "support/TestProgramFolder.h"
#include "support/StoredNull.h"
#include "support/RecordTexts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace convsources {

inline QByteArray HashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline void AddRow(dao::Database &db, const QString &table, const QVariantList &values)
{
    InsertRecord(db, table, values);
}

// Every row of a table, fields as text ("<null>" for Null), in the order of `orderBy`.
inline QList<QStringList> Rows(dao::Database &db, const QString &table, const QString &where = QString(),
                               const QString &orderBy = QString())
{
    QString sql = QStringLiteral("SELECT * FROM [%1]").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    QList<QStringList> rows;
    dao::Recordset rs = db.OpenRecordset(sql, dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        QStringList row;
        for (int f = 0; f < rs.FieldCount(); ++f)
            row << (dao::IsNull(rs.Value(f)) ? QStringLiteral("<null>") : rs.Value(f).toString());
        rows << row;
    }
    rs.Close();
    return rows;
}

// Runs `sql` on the file at `path` as another program would, past the program's own layer (a table
// renamed, one made anew with other columns).
inline void RunSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
}

// A copy of the template at `path` whose own file_info row is that of `model`.
inline void MakeSource(const QString &templatePath, const QString &path, int model, int country,
                       const QVariant &passcode = QStringLiteral("1234"),
                       const QVariant &countryName = QStringLiteral("United States"))
{
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(templatePath, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    dao::Database db = dao::Database::Open(path);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE System_id = %1").arg(model));
    ASSERT_FALSE(rs.EOF());
    rs.Edit();
    rs.SetValue(4, country);
    rs.SetValue(5, countryName);
    rs.SetValue(9, passcode);
    rs.SetValue(10, true);
    rs.Update();
    rs.Close();
    db.Close();
}

// The device of a 500M numbering row: 0 for the ports of the cabinet, then the device of each block
// (200-215 106, 216-263 100, 264-295 101, 296-325 102, 326-336 103, 337-471 104, 472-479 105).
inline int Device500M(int port)
{
    if (port < 200)
        return 0;
    if (port <= 215)
        return 106;
    const int firsts[] = {216, 264, 296, 326, 337, 472, 480};
    for (int b = 0; b < 6; ++b)
        if (port < firsts[b + 1])
            return 100 + b;
    return 255;
}

// The numbering, slot and port tables of a 500M system: ports 0-479 in 724 (stations up to 215 with
// a tenant number, the virtual ports with none), cabinet 0 slots 0-11 in 999, ports 0-215 in 9991.
inline void Fill500M(const QString &path)
{
    dao::Database db = dao::Database::Open(path);
    db.BeginTrans();
    for (int port = 0; port <= 479; ++port) {
        const QVariant number = port < 216 ? QVariant(QString::number(2000 + port)) : Null;
        AddRow(db, QStringLiteral("724"), {port, Device500M(port), number, number});
    }
    for (int slot = 0; slot <= 11; ++slot)
        AddRow(db, QStringLiteral("999"), {0, slot, slot < 2 ? 1 : 255, 0});
    for (int port = 0; port <= 215; ++port) {
        const int o = port % 200;
        if (port >= 200)
            AddRow(db, QStringLiteral("9991"), {port, 106, 0, 12, port - 200});
        else if (o < 96)
            AddRow(db, QStringLiteral("9991"), {port, 0, 0, o / 32, o % 32});
        else
            AddRow(db, QStringLiteral("9991"), {port, 0, 0, (o - 48) / 16, o % 16});
    }
    db.CommitTrans();
    db.Close();
}

// The program folder, the reference databases open as the shell holds them, and the language texts.
class ConvFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        templatePath = folder.File(QStringLiteral("\\DB_100\\daruzez.mdb"));
        SheetInfoDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")));
        lang = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")), dao::ReadOnly);
        LangIndex = 0;
        LangTexts = lang.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    }
    void TearDown() override
    {
        LangTexts.Close();
        lang.Close();
        SheetInfoDb.Close();
    }
    QString UserFile(const QString &name) const { return folder.DbUser() + QLatin1Char('/') + name; }
    ui::ScriptedService &scripted() { return folder.scripted(); }

    TestProgramFolder folder;
    dao::Database lang;
    QString templatePath;
};

} // namespace convsources
