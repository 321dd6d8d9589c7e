// The version upgrade of a fully populated 1.04 file of the largest model (37) against plain SQLite
// doing the same table work on the same file: for each table the upgrade rebuilds, rename it, create
// the template's layout, copy the old rows' fields the steps keep, drop the old table, all in one
// transaction. Prints both times (CPU and wall) and the ratio.
#include "../tests/support/OldFiles.h"
#include "dbtools/versionup/VersionUp.h"
#include "shell/common/Globals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

constexpr int Rows = 672;

// Fills every table of the old layout with Rows rows of small numbers (text fields get digits).
void Populate(const QString &path)
{
    dao::Database db = dao::Database::Open(path);
    db.BeginTrans();
    for (const oldfiles::OldLayout &t : oldfiles::Layout104) {
        const QString table = QString::number(t.table);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
        for (int r = 0; r < Rows; ++r) {
            rs.AddNew();
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const dao::FieldType type = rs.Fields(f).Type();
                if (type == dao::Text || type == dao::Memo)
                    rs.SetValue(f, QString::number(r % 100));
                else if (type == dao::YesNo)
                    rs.SetValue(f, false);
                else
                    rs.SetValue(f, f == 0 ? r % 250 : (r + f) % 100);
            }
            rs.Update();
        }
        rs.Close();
    }
    db.CommitTrans();
    db.Close();
}

// Every table the chain rebuilds on model 37, with the fields the last rebuild keeps: the template's
// layout for the new table, the old table's first k + 1 fields for the copy.
void PlainRebuild(const QString &path, const QString &templatePath)
{
    std::map<int, int> lastField;
    for (const oldfiles::OldLayout &t : oldfiles::Layout104)
        lastField[t.table] = t.k;
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    const std::string attach = "ATTACH DATABASE '" + templatePath.toStdString() + "' AS t";
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto &[table, k] : lastField) {
        const std::string n = "\"" + std::to_string(table) + "\"";
        const std::string o = "\"" + std::to_string(table) + "_old\"";
        sqlite3_stmt *s = nullptr;
        std::string create;
        const std::string q = "SELECT sql FROM t.sqlite_master WHERE name = '" + std::to_string(table) + "'";
        sqlite3_prepare_v2(db, q.c_str(), -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            create = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        std::string cols;
        const std::string info = "SELECT name FROM pragma_table_info('" + std::to_string(table) + "')";
        sqlite3_prepare_v2(db, info.c_str(), -1, &s, nullptr);
        for (int i = 0; sqlite3_step(s) == SQLITE_ROW && i <= k; ++i)
            cols += std::string(i ? ", \"" : "\"") + reinterpret_cast<const char *>(sqlite3_column_text(s, 0)) + "\"";
        sqlite3_finalize(s);
        sqlite3_exec(db, ("ALTER TABLE " + n + " RENAME TO " + o).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, ("INSERT INTO " + n + " (" + cols + ") SELECT " + cols + " FROM " + o).c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db, ("DROP TABLE " + o).c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct Times {
    double cpuMs;
    double wallMs;
};

template <typename F>
Times Measure(F &&f)
{
    QElapsedTimer wall;
    const std::clock_t c0 = std::clock();
    wall.start();
    f();
    return {double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC, double(wall.nsecsElapsed()) / 1e6};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString templatePath = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100/daruzez.mdb");
    // The log's header names its labels by language text.
    dao::Database lang = dao::Database::Open(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100/LangTable.mdb"), dao::ReadOnly);
    LangTexts = lang.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    // The items and timers the steps add take their values from the reference rows.
    dao::Database sheetInfo = dao::Database::Open(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100/SheetInfo.mdb"), dao::ReadOnly);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("old104.zvk"));
    if (!oldfiles::Make104File(templatePath, source, 37, 0)) {
        std::fprintf(stderr, "The template %s cannot be copied.\n", qPrintable(templatePath));
        return 1;
    }
    Populate(source);
    const QString a = dir.filePath(QStringLiteral("a.zvk"));
    const QString b = dir.filePath(QStringLiteral("b.zvk"));
    QFile::copy(source, a);
    QFile::copy(source, b);

    versionup::RunResult result;
    const Times upgrade = Measure([&] {
        result = versionup::UpgradeFile(a, templatePath, sheetInfo, dir.filePath(QStringLiteral("conversion.log")),
                                        {0, 37, false}, 104, QDateTime::currentDateTime());
    });
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "The upgrade failed: %s\n", qPrintable(result.error));
        return 1;
    }
    const Times plain = Measure([&] { PlainRebuild(b, templatePath); });
    std::printf("Upgrade of a 1.04 file of model 37 (%d rows in each of %d rebuilt tables):\n", Rows,
                int(std::size(oldfiles::Layout104)));
    std::printf("  upgrade      CPU %8.1f ms   wall %8.1f ms\n", upgrade.cpuMs, upgrade.wallMs);
    std::printf("  plain SQLite CPU %8.1f ms   wall %8.1f ms\n", plain.cpuMs, plain.wallMs);
    std::printf("  ratio        CPU %5.2fx        wall %5.2fx\n", upgrade.cpuMs / plain.cpuMs, upgrade.wallMs / plain.wallMs);
    return 0;
}
