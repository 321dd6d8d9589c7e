// Every table a conversion reads from its source, as the reference data list them (the MMCs of
// TREE_TEXT for each target and country, the template's tables, the older tables the restructured
// MMCs are filled from): a source whose table lost its last field, or has a field renamed, is refused
// naming the table and the field, before anything is made; the source as the program writes it is not.
#include "dbtools/conversion/ConvRun.h"

#include "ConvSources.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace conversion;

namespace {

class SourceFieldsTest : public convsources::ConvFolderTest {
protected:
    // One source model of each family a conversion starts from, of the models the template holds.
    QList<int> SourceModels()
    {
        QMap<int, int> modelOfFamily;
        dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
        dao::Recordset rs = templ.OpenRecordset(QStringLiteral("SELECT * FROM file_info ORDER BY System_id"), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext()) {
            const int model = rs.Value(QStringLiteral("System_id")).toInt();
            if (!TargetModelsOf(model).isEmpty() && !modelOfFamily.contains(int(FamilyOf(model))))
                modelOfFamily.insert(int(FamilyOf(model)), model);
        }
        return modelOfFamily.values();
    }

    // The countries the MMC list tells apart: as many as the longest country mask of TREE_TEXT has.
    static int CountryCount()
    {
        int count = 0;
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            count = std::max(count, int(rs.Value(4).toString().size()));
        return count;
    }

    // The tables a conversion of a source of `model` reads, for any target and any country, in the
    // order the check at the passcode step meets them for country `first`, the others after them.
    static QList<SourceTable> TablesRead(dao::Database &templ, int model, int first, int countries)
    {
        QList<SourceTable> tables;
        QSet<QString> names;
        QList<int> order{first};
        for (int country = 0; country < countries; ++country)
            if (country != first)
                order << country;
        for (const int country : order)
            for (const int target : TargetModelsOf(model))
                for (const SourceTable &table :
                     SourceTablesOf(ConvMmcListFor(SheetInfoDb, country, target), templ, model, target))
                    if (!names.contains(table.name)) {
                        names.insert(table.name);
                        tables << table;
                    }
        return tables;
    }

    // The fields of a table of a database file as the engine lists them: name and declared type.
    static QList<QPair<QByteArray, QByteArray>> Columns(sqlite3 *db, const QString &table)
    {
        QList<QPair<QByteArray, QByteArray>> columns;
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = "SELECT name, type FROM pragma_table_info('" + table.toUtf8() + "')";
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            columns.append({QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
                            QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)))});
        sqlite3_finalize(stmt);
        return columns;
    }

    static QByteArray Quoted(const QByteArray &name) { return '"' + QByteArray(name).replace("\"", "\"\"") + '"'; }

    // How a table of the changed source differs from the program's.
    enum class Change { LastFieldDropped, FirstFieldRenamed };
    // The statement that makes `table` of the changed source as the program's (`columns`) with
    // `change`: its other fields of their declared types; nothing for a table that had one field only
    // and lost it.
    static QByteArray ChangedTable(const QString &table, QList<QPair<QByteArray, QByteArray>> columns, Change change)
    {
        if (change == Change::LastFieldDropped)
            columns.removeLast();
        else
            columns.first().first += "_was";
        if (columns.isEmpty())
            return {};
        QByteArrayList defined;
        for (const auto &column : columns)
            defined << Quoted(column.first) + ' ' + column.second;
        return "CREATE TABLE " + Quoted(table.toUtf8()) + " (" + defined.join(", ") + ");";
    }
};

TEST_F(SourceFieldsTest, EveryTableTheConversionReadsIsRefusedWithoutAFieldOrWithOneRenamed)
{
    dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
    const int countries = CountryCount();
    ASSERT_GT(countries, 1);
    const QList<int> models = SourceModels();
    ASSERT_FALSE(models.isEmpty());
    for (const int model : models) {
        SCOPED_TRACE(model);
        const QList<SourceTable> tables = TablesRead(templ, model, 1, countries);
        ASSERT_FALSE(tables.isEmpty());
        const QString sound = UserFile(QStringLiteral("sound%1.zvk").arg(model));
        convsources::MakeSource(templatePath, sound, model, 1);
        {
            dao::Database source = dao::Database::Open(sound, dao::ReadOnly);
            for (const SourceTable &table : tables) {
                const auto problem = SourceTableProblem(source, templ, table);
                EXPECT_FALSE(problem) << table.name.toStdString() << ": " << (problem ? problem->why.toStdString() : "");
            }
            EXPECT_FALSE(UnreadableSourceTable(source, templ, SheetInfoDb, model, 1));
        }

        for (const Change change : {Change::LastFieldDropped, Change::FirstFieldRenamed}) {
            SCOPED_TRACE(change == Change::LastFieldDropped ? "the last field dropped" : "the first field renamed");
            // A source whose every table read is changed at once (without rows): each is judged on its own.
            const QString path = UserFile(QStringLiteral("changed%1.zvk").arg(model));
            QMap<QString, QString> fieldOf; // the field each table is refused naming ("" when it is missing)
            {
                sqlite3 *from = nullptr, *to = nullptr;
                ASSERT_EQ(sqlite3_open_v2(sound.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
                ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &to), SQLITE_OK);
                QByteArray sql = "BEGIN;";
                for (const SourceTable &table : tables) {
                    const auto columns = Columns(from, table.name);
                    ASSERT_FALSE(columns.isEmpty()) << table.name.toStdString();
                    const QByteArray made = ChangedTable(table.name, columns, change);
                    fieldOf.insert(table.name, made.isEmpty() ? QString()
                                                              : QString::fromUtf8(change == Change::LastFieldDropped
                                                                                      ? columns.last().first
                                                                                      : columns.first().first));
                    sql += made;
                }
                char *error = nullptr;
                const int rc = sqlite3_exec(to, (sql + "COMMIT;").constData(), nullptr, nullptr, &error);
                const std::string why = error ? error : "";
                sqlite3_free(error);
                sqlite3_close(to);
                sqlite3_close(from);
                ASSERT_EQ(rc, SQLITE_OK) << why;
            }
            dao::Database source = dao::Database::Open(path, dao::ReadOnly);
            for (const SourceTable &table : tables) {
                const auto problem = SourceTableProblem(source, templ, table);
                ASSERT_TRUE(problem) << table.name.toStdString();
                EXPECT_EQ(problem->field, fieldOf.value(table.name)) << table.name.toStdString();
                EXPECT_TRUE(problem->why.contains(table.name)) << problem->why.toStdString();
            }
            // The check at the passcode step names the first of them, table and field.
            const auto refused = UnreadableSourceTable(source, templ, SheetInfoDb, model, 1);
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->name, tables.first().name);
            EXPECT_EQ(refused->field, fieldOf.value(refused->name));
            source.Close();
            QFile::remove(path);
        }
    }
}

} // namespace
