// Print for File on a 672-port file: the per-station MMCs of 100-299, 410-436, 502 and 503, each with a
// row per port, and the programmed keys of every station (722, twelve keys a port), printed through the
// dispatcher and its writers, against reading the same rows with plain SQLite in the same run (every
// row of each table, and the numbering row of each of its ports). Prints both times and their ratio.
#include "platform/dao/Dao.h"
#include "print/file/PrintFile.h"
#include "shell/common/Globals.h"

#include <QElapsedTimer>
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

struct Printed {
    int mmc;
    const char *columns; // field 0 the port, then 'B' codes, 'I' ports, 'T' texts
};

const std::vector<Printed> Tables = {
    {100, "IB"},       {102, "IIIIIIITITITITB"}, {103, "IB"},    {104, "IT"},      {109, "IBBB"},  {111, "IB"},
    {114, "IBBBBBB"},  {119, "IBBB"},            {120, "IBBB"},  {121, "IB"},      {122, "IB"},    {125, "IBBTT"},
    {204, "IB"},       {205, "II"},              {207, "IB"},    {208, "IBB"},     {209, "IIB"},   {211, "IIIIIII"},
    {212, "IIIIIIIT"}, {217, "II"},              {218, "IB"},    {221, "IB"},      {222, "II"},    {223, "IB"},
    {410, "IBBBBBB"},  {412, "IB"},              {413, "IBBBB"}, {421, "IBBBBBB"}, {422, "IBBBBBBBB"},
    {434, "IB"},       {436, "IBBBBBBB"},        {502, "IBBBBB"}, {503, "IBBBBBBBBBBBBB"},
};

void Exec(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", error ? error : "", sql.c_str());
        sqlite3_free(error);
    }
}

// A value of a column kind for row i.
std::string ValueOf(char kind, int i, int column)
{
    switch (kind) {
    case 'I':
        return std::to_string((i + column * 7) % Ports);
    case 'T':
        return "'T" + std::to_string(i) + "'";
    default:
        return std::to_string((i + column) % 12);
    }
}

void MakeFiles(const QString &dir)
{
    sqlite3 *db = nullptr;
    sqlite3_open((dir + QStringLiteral("/SheetInfo.mdb")).toUtf8().constData(), &db);
    std::string sql = "BEGIN;";
    for (const char *table : {"item_english", "mmc_text"})
        sql += std::string("CREATE TABLE ") + table +
               " (mmc_no SHORT, text_id SHORT, text TEXT(255), lang_id SHORT, country TEXT(64), System TEXT(64), Version TEXT(10));"
               "CREATE INDEX " + table + "_mmc_no ON " + table + " (mmc_no);";
    for (const Printed &p : Tables)
        for (const char *table : {"item_english", "mmc_text"})
            sql += std::string("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 40) INSERT INTO ") + table +
                   " SELECT " + std::to_string(p.mmc) +
                   ", i, 'Text ' || i, NULL, '11111111111111111111111111111111111111111111111',"
                   " '1111111111111111111111111111111111111', '0000099999' FROM n;";
    // The key function names; codes 17 (a port) and 27 (a digit) have data texts of their own.
    sql += "CREATE TABLE item_info (mmc_no SHORT, id SHORT, name TEXT(50), country TEXT(64), System TEXT(64),"
           " item_data TEXT(64), Version TEXT(10));"
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 340) INSERT INTO item_info"
           " SELECT 7223, i, 'KEY' || i, '11111111111111111111111111111111111111111111111',"
           " '1111111111111111111111111111111111111', NULL, '0000099999' FROM n;";
    Exec(db, sql + "COMMIT;");
    sqlite3_close(db);

    sqlite3_open((dir + QStringLiteral("/LangTable.mdb")).toUtf8().constData(), &db);
    Exec(db, "BEGIN; CREATE TABLE lang_table (lang_id SHORT, english TEXT(255));"
             "CREATE INDEX lang_table_lang_id ON lang_table (lang_id);"
             "INSERT INTO lang_table VALUES (2247, 'No data.'), (8000, 'Tenant'), (10000, 'None'), (221, 'System'),"
             " (8164, 'Country'), (9204, 'DB version'), (9205, 'Printed on');"
             "COMMIT;");
    sqlite3_close(db);

    sqlite3_open((dir + QStringLiteral("/bench.zvk")).toUtf8().constData(), &db);
    sql = "BEGIN; CREATE TABLE \"724\" (port_no SHORT, device BYTE, tenant1_no TEXT(4), tenant2_no TEXT(4));"
          "CREATE INDEX \"724_port_no\" ON \"724\" (port_no);"
          "CREATE TABLE file_info (ver_prefix TEXT(10), ver_major TEXT(5), ver_minor TEXT(5), ver_suffix TEXT(20),"
          " country_id BYTE, country_name TEXT(50), country_mask TEXT(64), System TEXT(16), System_id BYTE,"
          " passcode TEXT(4), \"use\" YESNO);"
          "INSERT INTO file_info VALUES ('V', '3', '04', '', 1, 'Korea', NULL, 'Bench', 12, '0000', -1);"
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
          std::to_string(Ports - 1) + ") INSERT INTO \"724\" SELECT i, 0, CAST(2000 + i AS TEXT), NULL FROM n;";
    for (const Printed &p : Tables) {
        const std::string name = "\"" + std::to_string(p.mmc) + "\"";
        std::string columns;
        for (int c = 0; p.columns[c]; ++c) {
            const char k = p.columns[c];
            columns += (c ? ", f" : "f") + std::to_string(c) + (k == 'I' ? " SHORT" : k == 'T' ? " TEXT(20)" : " BYTE");
        }
        sql += "CREATE TABLE " + name + " (" + columns + ");";
        for (int i = 0; i < Ports; ++i) {
            std::string values = std::to_string(i);
            for (int c = 1; p.columns[c]; ++c)
                values += ", " + ValueOf(p.columns[c], i, c);
            sql += "INSERT INTO " + name + " VALUES (" + values + ");";
        }
    }
    sql += "CREATE TABLE \"722\" (port_no SHORT, key_no BYTE, code BYTE, data SHORT);";
    for (int i = 0; i < Ports; ++i)
        for (int k = 0; k < KeysPerPort; ++k)
            sql += "INSERT INTO \"722\" VALUES (" + std::to_string(i) + ", " + std::to_string(k) + ", " +
                   std::to_string(k % 3 == 0 ? 17 : k % 3 == 1 ? 27 : 40 + k) + ", " + std::to_string((i + k) % Ports) + ");";
    Exec(db, sql + "COMMIT;");
    sqlite3_close(db);
}

const std::vector<int> &PrintedMmcs()
{
    static const std::vector<int> mmcs = [] {
        std::vector<int> all;
        for (const Printed &p : Tables)
            all.push_back(p.mmc);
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

// The whole run: header, every MMC through the dispatcher, the file written and put in place.
qint64 PrintAll(const QString &path, qint64 &bytes)
{
    QElapsedTimer timer;
    timer.start();
    printfile::OpenPrintFile(path);
    for (int mmc : PrintedMmcs())
        printfile::PrintFileForEachMMC(qint16(mmc), QStringLiteral("MMC %1").arg(mmc));
    if (!printfile::ClosePrintFile() || !printfile::FailedMmcs().isEmpty())
        std::fprintf(stderr, "the print failed\n");
    const qint64 elapsed = timer.nsecsElapsed();
    bytes = QFileInfo(path).size();
    return elapsed;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    MakeFiles(dir.path());
    SheetInfoDb = dao::Database::Open(dir.filePath(QStringLiteral("SheetInfo.mdb")));
    LangTableDb = dao::Database::Open(dir.filePath(QStringLiteral("LangTable.mdb")));
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
    const QString system = dir.filePath(QStringLiteral("bench.zvk"));
    SystemDb = dao::Database::Open(system);
    ItemTableName = QStringLiteral("item_english");
    LangIndex = 0;
    SystemModel = 12;
    CountryCode = 1;
    ActiveVersion = 300;

    // The best of several rounds of each, taken in turns, so that a busy machine weighs on both alike.
    qint64 printed = std::numeric_limits<qint64>::max();
    qint64 plain = std::numeric_limits<qint64>::max();
    qint64 bytes = 0;
    int rows = 0;
    for (int round = 0; round < 15; ++round) {
        plain = std::min(plain, ReadPlain(system, rows));
        printed = std::min(printed, PrintAll(dir.filePath(QStringLiteral("Database.txt")), bytes));
    }
    std::printf("printed %zu MMCs of %d ports (%d rows, %lld bytes): %.1f ms\n", PrintedMmcs().size(), Ports, rows,
                static_cast<long long>(bytes), printed / 1e6);
    std::printf("plain SQLite reading the same rows and their numbering rows: %.1f ms\n", plain / 1e6);
    std::printf("ratio print / plain read: %.2f\n", double(printed) / double(plain));
    return 0;
}
