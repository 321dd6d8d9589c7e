// orvik-refdata OUT.mdb FILE.sql...
// Builds one reference database from SQL text: runs every file in the order given inside one
// transaction, into a temporary file that replaces OUT only when all of it succeeded.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// An empty file is no error: out becomes an empty string, and sqlite3_exec then has nothing to
// run.
static bool readFile(const char *path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvik-refdata OUT.mdb FILE.sql...\n");
        return 2;
    }
    const std::string out = argv[1];
    // The temporary file sits beside OUT, so the final rename stays within one folder.
    const std::string tmp = out + ".building";
    // A leftover from a run that broke off could still hold its tables, and plain CREATE TABLE
    // statements would fail on them.
    std::remove(tmp.c_str());

    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "orvik-refdata: cannot create %s: %s\n", tmp.c_str(), sqlite3_errmsg(db));
        return 1;
    }
    char *err = nullptr;
    // The journal mode comes before BEGIN because SQLite does not let it change while a
    // transaction is active. Transactions do not nest, so a BEGIN in one of the SQL files would
    // fail.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::string sql;
        if (!readFile(argv[i], sql)) {
            std::fprintf(stderr, "orvik-refdata: cannot read %s\n", argv[i]);
            sqlite3_close(db);
            std::remove(tmp.c_str());
            return 1;
        }
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "orvik-refdata: %s: %s\n", argv[i], err ? err : "error");
            sqlite3_free(err);
            sqlite3_close(db);
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "orvik-refdata: commit failed: %s\n", err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    // Closing lets go of the file before it gets its final name; every failure up to here has left
    // OUT untouched.
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "orvik-refdata: cannot replace %s\n", out.c_str());
        return 1;
    }
    return 0;
}
