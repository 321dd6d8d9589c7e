// Print for File on a 672-port file: the per-station MMCs of 100-299, 410-436, 502 and 503, each with a
// row per port, and the programmed keys of every station (722, twelve keys a port), printed through the
// dispatcher and its writers, against reading the same rows with plain SQLite in the same run (every
// row of each table, and the numbering row of each of its ports). The file is made from the shipped
// template, so it holds every table the printers read. Prints both times and their ratio; a print
// that fails in any section prints why and ends with exit status 1, with no figure.
#include "platform/dao/Dao.h"
#include "print/file/PrintFile.h"
#include "shell/common/Globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Ports = 672;
constexpr int KeysPerPort = 12;

// The per-port tables printed, each with a row per port.
const std::vector<int> Tables = {100, 102, 103, 104, 109, 111, 114, 119, 120, 121, 122, 125, 204, 205, 207, 208, 209,
                                 211, 212, 217, 218, 221, 222, 223, 410, 412, 413, 421, 422, 434, 436, 502, 503};

bool Exec(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s\n", error ? error : "");
    sqlite3_free(error);
    return false;
}

// The value of row i in a column of the template's type `type`: SHORT fields hold ports, BYTE fields
// small codes, texts a short text.
std::string ValueOf(const std::string &type, int i, int column)
{
    if (type == "SHORT")
        return std::to_string((i + column * 7) % Ports);
    if (type.rfind("TEXT", 0) == 0)
        return "'T" + std::to_string(i) + "'";
    return std::to_string((i + column) % 12);
}

// The declared types of the columns of a table, in order.
std::vector<std::string> ColumnTypes(sqlite3 *db, int mmc)
{
    std::vector<std::string> types;
    sqlite3_stmt *info = nullptr;
    const std::string sql = "SELECT type FROM pragma_table_info('" + std::to_string(mmc) + "')";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW)
        types.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(info, 0)));
    sqlite3_finalize(info);
    return types;
}

// The reference data the program ships, and a system file made from its template: the file_info row
// of model 12 (country 1) in use, and a row per port in every printed table and in the numbering.
// False, with the reason, when a step fails.
bool MakeFiles(const QString &dir, QString *error)
{
    const QString db100 = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100/");
    for (const char *name : {"SheetInfo.mdb", "LangTable.mdb"})
        if (!QFile::copy(db100 + QLatin1String(name), dir + QLatin1Char('/') + QLatin1String(name))) {
            *error = QStringLiteral("no %1 in %2").arg(QLatin1String(name), db100);
            return false;
        }
    const QString system = dir + QStringLiteral("/bench.zvk");
    if (!QFile::copy(db100 + QStringLiteral("daruzez.mdb"), system)) {
        *error = QStringLiteral("no template daruzez.mdb in ") + db100;
        return false;
    }
    QFile(system).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    sqlite3_open(system.toUtf8().constData(), &db);
    std::string sql = "BEGIN; UPDATE file_info SET use = -1, country_id = 1, passcode = '0000' WHERE rowid = "
                      "(SELECT rowid FROM file_info WHERE System_id = 12 AND substr(country_mask, 2, 1) = '1' "
                      "ORDER BY rowid LIMIT 1);"
                      "DELETE FROM \"724\"; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(Ports - 1) + ") INSERT INTO \"724\" SELECT i, 0, CAST(2000 + i AS TEXT), NULL FROM n;";
    for (const int mmc : Tables) {
        const std::string name = "\"" + std::to_string(mmc) + "\"";
        const std::vector<std::string> types = ColumnTypes(db, mmc);
        if (types.empty()) {
            *error = QStringLiteral("the template has no table %1").arg(mmc);
            sqlite3_close(db);
            return false;
        }
        sql += "DELETE FROM " + name + ";";
        for (int i = 0; i < Ports; ++i) {
            std::string values = std::to_string(i);
            for (std::size_t c = 1; c < types.size(); ++c)
                values += ", " + ValueOf(types[c], i, int(c));
            sql += "INSERT INTO " + name + " VALUES (" + values + ");";
        }
    }
    sql += "DELETE FROM \"722\";";
    for (int i = 0; i < Ports; ++i)
        for (int k = 0; k < KeysPerPort; ++k)
            sql += "INSERT INTO \"722\" VALUES (" + std::to_string(i) + ", " + std::to_string(k) + ", " +
                   std::to_string(k % 3 == 0   ? 17
                                  : k % 3 == 1 ? 27
                                               : 40 + k) +
                   ", " + std::to_string((i + k) % Ports) + ");";
    const bool made = Exec(db, sql + "COMMIT;");
    sqlite3_close(db);
    if (!made)
        *error = QStringLiteral("the bench file could not be filled");
    return made;
}

const std::vector<int> &PrintedMmcs()
{
    static const std::vector<int> mmcs = [] {
        std::vector<int> all;
        for (const int mmc : Tables)
            all.push_back(mmc);
        all.push_back(722);
        return all;
    }();
    return mmcs;
}

// Every row of every table, and the numbering row of each row's port.
qint64 ReadPlain(const QString &path, int &rowsRead)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *station = nullptr;
    sqlite3_prepare_v2(db, "SELECT tenant1_no FROM \"724\" WHERE port_no = ?", -1, &station, nullptr);
    std::string sink;
    rowsRead = 0;
    for (int mmc : PrintedMmcs()) {
        sqlite3_stmt *rows = nullptr;
        const std::string sql = "SELECT * FROM \"" + std::to_string(mmc) + "\"";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            ++rowsRead;
            for (int c = 0; c < sqlite3_column_count(rows); ++c)
                if (const unsigned char *text = sqlite3_column_text(rows, c))
                    sink.assign(reinterpret_cast<const char *>(text));
            sqlite3_bind_int(station, 1, sqlite3_column_int(rows, 0));
            if (sqlite3_step(station) == SQLITE_ROW && sqlite3_column_text(station, 0))
                sink.assign(reinterpret_cast<const char *>(sqlite3_column_text(station, 0)));
            sqlite3_reset(station);
        }
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(station);
    sqlite3_close(db);
    return timer.nsecsElapsed();
}

// The whole run: header, every MMC through the dispatcher, the file written and put in place. What
// failed goes to `failure` (empty when the whole file was printed).
qint64 PrintAll(const QString &path, qint64 &bytes, QString &failure)
{
    QElapsedTimer timer;
    timer.start();
    bool written = printfile::OpenPrintFile(path);
    for (int mmc : PrintedMmcs())
        printfile::PrintFileForEachMMC(qint16(mmc), QStringLiteral("MMC %1").arg(mmc));
    written = printfile::ClosePrintFile() && written;
    const qint64 elapsed = timer.nsecsElapsed();
    if (!written)
        failure = QStringLiteral("the file was not written: ") + printfile::PrintFileError();
    else if (!printfile::FailedMmcs().isEmpty())
        failure = QStringLiteral("these sections failed: ") + printfile::FailedMmcs().join(QStringLiteral(", "));
    bytes = QFileInfo(path).size();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    // The sections take their rows from the sheets' own grids, which are widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString failure;
    if (!MakeFiles(dir.path(), &failure)) {
        std::fprintf(stderr, "the bench file could not be made: %s\n", qPrintable(failure));
        return 1;
    }
    SheetInfoDb = dao::Database::Open(dir.filePath(QStringLiteral("SheetInfo.mdb")));
    LangTableDb = dao::Database::Open(dir.filePath(QStringLiteral("LangTable.mdb")));
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
    const QString system = dir.filePath(QStringLiteral("bench.zvk"));
    SystemDb = dao::Database::Open(system);
    ItemTableName = QStringLiteral("item_english");
    LangIndex = 0;
    SystemModel = 12;
    CountryCode = 1;
    ActiveVersion = 303;

    // The best of several rounds of each, taken in turns, so that a busy machine weighs on both alike.
    qint64 printed = std::numeric_limits<qint64>::max();
    qint64 plain = std::numeric_limits<qint64>::max();
    qint64 bytes = 0;
    int rows = 0;
    for (int round = 0; round < 15; ++round) {
        plain = std::min(plain, ReadPlain(system, rows));
        printed = std::min(printed, PrintAll(dir.filePath(QStringLiteral("Database.txt")), bytes, failure));
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "the print failed, %s\n", qPrintable(failure));
            return 1;
        }
    }
    std::printf("printed %zu MMCs of %d ports (%d rows, %lld bytes): %.1f ms\n", PrintedMmcs().size(), Ports, rows,
                static_cast<long long>(bytes), printed / 1e6);
    std::printf("plain SQLite reading the same rows and their numbering rows: %.1f ms\n", plain / 1e6);
    std::printf("ratio print / plain read: %.2f\n", double(printed) / double(plain));
    return 0;
}
