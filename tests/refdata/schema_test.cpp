// The reference databases are built from the SQL text in refdata/. These tests run that text on
// fresh in-memory databases, so they check the sources themselves: every field sits at the position
// (and under the name) the program reads it by, with the declared type the database layer expects,
// and every row file of a folder loads after its folder's schema.
#include "TestPaths.h"
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both tests walk these three folders and run each one's schema.sql on an in-memory SQLite
// connection. One test then compares the columns of the resulting tables with the list from
// FieldCases; the other runs each row file on top of the schema. The names serve as directory
// names under refdata and as the keys of the schema map, so the folder of a FieldCase has to be
// spelled exactly as here: schemas.at throws for an unknown key.
const char *const kFolders[] = {"SheetInfo", "LangTable", "template"};

fs::path FolderPath(const std::string &folder)
{
    // The SQL text is taken from the source tree, so an edit to a .sql file is seen here without
    // building the databases first.
    return fs::path(ORVIK_SOURCE_DIR) / "refdata" / folder;
}

std::string ReadFile(const fs::path &path)
{
    // Binary mode hands the bytes to SQLite as they are stored, with no line-end translation on
    // Windows. A file that does not open gives an empty string instead of an error, which is why
    // RunFile tests for existence first.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The row files of a folder in the order the build runs them: every .sql but schema.sql, by name.
std::vector<fs::path> RowFiles(const std::string &folder)
{
    std::vector<fs::path> files;
    // Only the folder itself is searched, not its subfolders, and a folder that does not exist
    // makes the iterator throw.
    for (const auto &entry : fs::directory_iterator(FolderPath(folder))) {
        // The comparison is exact, so an extension written .SQL is passed over. schema.sql is left
        // out because the caller runs it before each row file.
        if (entry.path().extension() == ".sql" && entry.path().filename() != "schema.sql")
            files.push_back(entry.path());
    }
    // A directory iterator yields entries in no specified order; sorting makes the sequence
    // repeatable. The order is by characters, not by number: a name ending in 10.sql comes before
    // the same name ending in 2.sql.
    std::sort(files.begin(), files.end());
    return files;
}

// Lets unique_ptr own a connection, so it is closed even when a failed ASSERT returns from the
// test early. Statements must be finalized before that, since sqlite3_close refuses to close a
// connection that still has one.
struct DbCloser {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

Db OpenMemoryDb()
{
    // Each open of :memory: creates a separate, empty database that disappears with its
    // connection, so nothing carries over from one Db to another.
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    return Db(db);
}

// Runs a file's SQL; returns "" on success, else the engine's message.
std::string RunFile(sqlite3 *db, const fs::path &file)
{
    // Without this check a missing file would be read as empty text, which SQLite runs with
    // SQLITE_OK, and the caller would take it for a success.
    if (!fs::exists(file))
        return "file missing";
    char *err = nullptr;
    // sqlite3_exec runs the statements in turn and stops at the first that fails, so the message
    // concerns that one and later statements are not tried.
    if (sqlite3_exec(db, ReadFile(file).c_str(), nullptr, nullptr, &err) == SQLITE_OK)
        return "";
    // The text is copied before the engine's buffer is released. The fallback word keeps a failure
    // without a message from returning the empty string that stands for success.
    std::string message = err ? err : "error";
    // The message was allocated by SQLite and has to go back through sqlite3_free, which accepts
    // null.
    sqlite3_free(err);
    return message;
}

// One expected column. The position counts from 0 in the order SELECT * returns the columns, and
// the folder tells which of the schema databases holds the table.
struct FieldCase {
    std::string folder;
    std::string table;
    int position;
    std::string name;
    std::string type; // declared type without its size: TEXT(64) counts as TEXT
};

// Where the program reads each field. Runs of computed positions are checked at both ends and at the
// named field right after them.
std::vector<FieldCase> FieldCases()
{
    // In a run, the number in the name and the position keep a fixed distance. In db_info, width0
    // is at 4, so width254 is at 4 + 254 = 258 and country follows at 259; in LineType, device1 is
    // at 2 and device255 at 256. A column added or dropped inside a run moves its far end and the
    // field after it, so checking those is enough to notice the shift.
    std::vector<FieldCase> cases = {
        {"SheetInfo", "TREE_TEXT", 0, "msg_id", "BYTE"},
        {"SheetInfo", "TREE_TEXT", 1, "mmc_no", "SHORT"},
        {"SheetInfo", "TREE_TEXT", 2, "mmc_name", "TEXT"},
        {"SheetInfo", "TREE_TEXT", 3, "mmc_group", "BYTE"},
        {"SheetInfo", "TREE_TEXT", 4, "country", "TEXT"},
        {"SheetInfo", "TREE_TEXT", 5, "System", "TEXT"},
        {"SheetInfo", "TREE_TEXT", 6, "Version", "TEXT"},
        {"SheetInfo", "TREE_TEXT", 7, "flag", "BYTE"},
        {"SheetInfo", "TREE_TEXT", 8, "string_id", "SHORT"},
        {"SheetInfo", "TREE_TEXT", 9, "send_string_id", "SHORT"},

        {"SheetInfo", "sheet_draw", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "sheet_draw", 1, "selectors", "TEXT"},
        {"SheetInfo", "sheet_draw", 2, "fixed_cols", "SHORT"},
        {"SheetInfo", "sheet_draw", 3, "fixed_rows", "SHORT"},
        {"SheetInfo", "sheet_draw", 4, "cols", "SHORT"},
        {"SheetInfo", "sheet_draw", 5, "rows", "SHORT"},
        {"SheetInfo", "sheet_draw", 6, "col_width", "LONG"},
        {"SheetInfo", "sheet_draw", 7, "row_height", "LONG"},
        {"SheetInfo", "sheet_draw", 8, "MergeCells", "TEXT"},
        {"SheetInfo", "sheet_draw", 10, "col_width0", "LONG"},
        {"SheetInfo", "sheet_draw", 30, "col_width20", "LONG"},
        {"SheetInfo", "sheet_draw", 31, "row_height0", "LONG"},
        {"SheetInfo", "sheet_draw", 35, "row_height4", "LONG"},
        {"SheetInfo", "sheet_draw", 36, "country", "TEXT"},
        {"SheetInfo", "sheet_draw", 37, "System", "TEXT"},
        {"SheetInfo", "sheet_draw", 38, "Version", "TEXT"},

        {"SheetInfo", "item_info", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "item_info", 1, "id", "SHORT"},
        {"SheetInfo", "item_info", 2, "name", "TEXT"},
        {"SheetInfo", "item_info", 3, "country", "TEXT"},
        {"SheetInfo", "item_info", 4, "System", "TEXT"},
        {"SheetInfo", "item_info", 5, "item_data", "TEXT"},
        {"SheetInfo", "item_info", 6, "Version", "TEXT"},

        {"SheetInfo", "db_info", 0, "msg_id", "BYTE"},
        {"SheetInfo", "db_info", 1, "mmc_no", "SHORT"},
        {"SheetInfo", "db_info", 2, "fields_cnt", "BYTE"},
        {"SheetInfo", "db_info", 3, "record_size", "SHORT"},
        {"SheetInfo", "db_info", 4, "width0", "BYTE"},
        {"SheetInfo", "db_info", 258, "width254", "BYTE"},
        {"SheetInfo", "db_info", 259, "country", "TEXT"},
        {"SheetInfo", "db_info", 260, "System", "TEXT"},
        {"SheetInfo", "db_info", 261, "Version", "TEXT"},

        {"SheetInfo", "LineType", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "LineType", 1, "type_cnt", "BYTE"},
        {"SheetInfo", "LineType", 2, "device1", "BYTE"},
        {"SheetInfo", "LineType", 256, "device255", "BYTE"},
        {"SheetInfo", "LineType", 257, "country", "TEXT"},
        {"SheetInfo", "LineType", 258, "System", "TEXT"},
        {"SheetInfo", "LineType", 259, "Version", "TEXT"},

        {"SheetInfo", "port_info", 0, "syskind", "BYTE"},
        {"SheetInfo", "port_info", 1, "cabinet", "SHORT"},
        {"SheetInfo", "port_info", 2, "slot", "BYTE"},
        {"SheetInfo", "port_info", 3, "type", "SHORT"},
        {"SheetInfo", "port_info", 4, "start", "SHORT"},
        {"SheetInfo", "port_info", 5, "end", "SHORT"},
        {"SheetInfo", "port_info", 6, "country", "TEXT"},
        {"SheetInfo", "port_info", 7, "system", "TEXT"},

        {"SheetInfo", "card_define", 0, "card_id", "BYTE"},
        {"SheetInfo", "card_define", 1, "name", "TEXT"},
        {"SheetInfo", "card_define", 2, "port_cnt", "BYTE"},
        {"SheetInfo", "card_define", 3, "country", "TEXT"},
        {"SheetInfo", "card_define", 4, "System", "TEXT"},
        {"SheetInfo", "card_define", 5, "device", "BYTE"},
        {"SheetInfo", "card_define", 6, "Version", "TEXT"},
        {"SheetInfo", "card_define", 7, "syskind", "BYTE"},
        {"SheetInfo", "card_define", 8, "kind", "BYTE"},
        {"SheetInfo", "card_define", 9, "kind1", "BYTE"},

        {"SheetInfo", "device_define", 0, "device_id", "BYTE"},
        {"SheetInfo", "device_define", 1, "name", "TEXT"},
        {"SheetInfo", "device_define", 2, "kind", "BYTE"},
        {"SheetInfo", "device_define", 3, "country", "TEXT"},
        {"SheetInfo", "device_define", 4, "System", "TEXT"},
        {"SheetInfo", "device_define", 5, "port", "BYTE"},
        {"SheetInfo", "device_define", 6, "Version", "TEXT"},

        {"SheetInfo", "excep_info", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "excep_info", 1, "list_kind", "BYTE"},
        {"SheetInfo", "excep_info", 2, "list_param", "TEXT"},
        {"SheetInfo", "excep_info", 3, "country", "TEXT"},
        {"SheetInfo", "excep_info", 4, "System", "TEXT"},
        {"SheetInfo", "excep_info", 5, "Version", "TEXT"},

        {"SheetInfo", "field_caption", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "field_caption", 1, "field_no", "SHORT"},
        {"SheetInfo", "field_caption", 2, "text_mmc", "SHORT"},
        {"SheetInfo", "field_caption", 3, "text_id", "SHORT"},
        {"SheetInfo", "field_caption", 4, "text_id2", "SHORT"},

        {"SheetInfo", "conv_db", 0, "mmc_no", "SHORT"},
        {"SheetInfo", "conv_db", 1, "first_field", "BYTE"},
        {"SheetInfo", "conv_db", 2, "last_field", "BYTE"},
        {"SheetInfo", "conv_db", 3, "port_flags", "TEXT"},

        {"LangTable", "lang_table", 0, "lang_id", "SHORT"},
        {"LangTable", "lang_table", 1, "english", "TEXT"},
        {"LangTable", "lang_table", 2, "korea", "TEXT"},
        {"LangTable", "lang_table", 3, "german", "TEXT"},
        {"LangTable", "lang_table", 4, "portugal", "TEXT"},
        {"LangTable", "lang_table", 5, "norsk", "TEXT"},
        {"LangTable", "lang_table", 6, "danish", "TEXT"},
        {"LangTable", "lang_table", 7, "dutch", "TEXT"},
        {"LangTable", "lang_table", 8, "italy", "TEXT"},
        {"LangTable", "lang_table", 9, "spanish", "TEXT"},
        {"LangTable", "lang_table", 10, "swedish", "TEXT"},

        {"LangTable", "ver_details", 0, "nindex", "SHORT"},
        {"LangTable", "ver_details", 1, "bindex", "BYTE"},
        {"LangTable", "ver_details", 2, "detail_english", "LONGTEXT"},
        {"LangTable", "ver_details", 3, "detail_korea", "LONGTEXT"},

        {"template", "file_info", 0, "ver_prefix", "TEXT"},
        {"template", "file_info", 1, "ver_major", "TEXT"},
        {"template", "file_info", 2, "ver_minor", "TEXT"},
        {"template", "file_info", 3, "ver_suffix", "TEXT"},
        {"template", "file_info", 4, "country_id", "BYTE"},
        {"template", "file_info", 5, "country_name", "TEXT"},
        {"template", "file_info", 6, "country_mask", "TEXT"},
        {"template", "file_info", 7, "System", "TEXT"},
        {"template", "file_info", 8, "System_id", "BYTE"},
        {"template", "file_info", 9, "passcode", "TEXT"},
        {"template", "file_info", 10, "use", "YESNO"},
    };

    // The caption table and the item tables of every language share one layout.
    std::vector<std::string> textTables = {"mmc_text"};
    // Seven of the ten language columns of lang_table have tables of their own in this list; none
    // are expected for german, portugal or norsk.
    for (const char *lang : {"english", "korea", "danish", "dutch", "italy", "spanish", "swedish"}) {
        textTables.push_back(std::string("item_") + lang);
        // The default_ tables have a nine-field layout of their own, so their cases are added at
        // once, while the item_ names are collected for the shared layout below.
        const std::string defaults = std::string("default_") + lang;
        cases.insert(cases.end(), {
                                      {"SheetInfo", defaults, 0, "mmc_no", "SHORT"},
                                      {"SheetInfo", defaults, 1, "mmc_field_index", "SHORT"},
                                      {"SheetInfo", defaults, 2, "mmc_field_other", "SHORT"},
                                      {"SheetInfo", defaults, 3, "default_text", "TEXT"},
                                      {"SheetInfo", defaults, 4, "default_value", "SHORT"},
                                      {"SheetInfo", defaults, 5, "country", "TEXT"},
                                      {"SheetInfo", defaults, 6, "System", "TEXT"},
                                      {"SheetInfo", defaults, 7, "Version", "TEXT"},
                                      {"SheetInfo", defaults, 8, "option", "SHORT"},
                                  });
    }
    for (const auto &table : textTables) {
        // Eight tables pass through here, mmc_text and the seven item_ tables, with seven fields
        // each, which adds 56 cases.
        cases.insert(cases.end(), {
                                      {"SheetInfo", table, 0, "mmc_no", "SHORT"},
                                      {"SheetInfo", table, 1, "text_id", "SHORT"},
                                      {"SheetInfo", table, 2, "text", "TEXT"},
                                      {"SheetInfo", table, 3, "lang_id", "SHORT"},
                                      {"SheetInfo", table, 4, "country", "TEXT"},
                                      {"SheetInfo", table, 5, "System", "TEXT"},
                                      {"SheetInfo", table, 6, "Version", "TEXT"},
                                  });
    }

    // The three editing-rule tables share one layout; KeyPressEdit's parameters are byte lengths.
    for (const auto &[table, paramType] : std::vector<std::pair<std::string, std::string>>{
             {"AfterEdit", "TEXT"}, {"BeforeEdit", "TEXT"}, {"KeyPressEdit", "BYTE"}}) {
        // Parameter n sits at position n + 2: pos1 at 3, pos255 at 257, and country right after
        // the run at 258. Both ends take the declared type paired with the table in the loop
        // header.
        cases.insert(cases.end(), {
                                      {"SheetInfo", table, 0, "mmc_no", "SHORT"},
                                      {"SheetInfo", table, 1, "RuleAxis", "BYTE"},
                                      {"SheetInfo", table, 2, "KindDigits", "TEXT"},
                                      {"SheetInfo", table, 3, "pos1", paramType},
                                      {"SheetInfo", table, 257, "pos255", paramType},
                                      {"SheetInfo", table, 258, "country", "TEXT"},
                                      {"SheetInfo", table, 259, "System", "TEXT"},
                                      {"SheetInfo", table, 260, "Version", "TEXT"},
                                  });
    }
    return cases;
}

// Cuts a declared type at its opening parenthesis: TEXT(64) becomes TEXT, and LONGTEXT, having
// none, comes back whole because substr accepts npos as a length. SQLite gives null for a column
// declared without a type; that becomes an empty string and shows as a mismatch instead of
// crashing.
std::string BaseType(const char *declared)
{
    std::string type = declared ? declared : "";
    return type.substr(0, type.find('('));
}

// Loads each schema once, then looks up every case in the matching database. The tables stay
// empty: preparing a SELECT is enough for SQLite to report column names and declared types, so no
// statement is ever stepped.
TEST(RefDataSchema, FieldsSitAtThePositionsTheProgramReads)
{
    std::map<std::string, Db> schemas;
    for (const char *folder : kFolders) {
        Db db = OpenMemoryDb();
        // A schema that fails to load ends the test here, since the cases of that folder would
        // otherwise fail one after another for the same cause.
        ASSERT_EQ(RunFile(db.get(), FolderPath(folder) / "schema.sql"), "") << folder << "/schema.sql";
        // A Db has a single owner and cannot be copied, so it is moved into the map, which keeps
        // the connection open for the loop below.
        schemas.emplace(folder, std::move(db));
    }

    for (const FieldCase &c : FieldCases()) {
        // Puts folder, table and position in front of any failure in this pass, as in "SheetInfo
        // db_info field 258".
        SCOPED_TRACE(c.folder + " " + c.table + " field " + std::to_string(c.position));
        sqlite3_stmt *stmt = nullptr;
        // The double quotes make the name an identifier even if it is an SQL keyword. The star
        // returns the columns in the order the schema declares them, which is what the positions
        // count.
        const std::string query = "SELECT * FROM \"" + c.table + "\"";
        // A missing table shows up as a failed prepare and ends the test, leaving later cases
        // unchecked. The statement pointer is null in that case, so there is nothing to finalize.
        ASSERT_EQ(sqlite3_prepare_v2(schemas.at(c.folder).get(), query.c_str(), -1, &stmt, nullptr), SQLITE_OK)
            << "table missing: " << sqlite3_errmsg(schemas.at(c.folder).get());
        // SQLite returns a null name for a column index out of range, and comparing null with a
        // std::string is undefined, so a table that is too short gets a failure of its own.
        // Position 261, for example, needs at least 262 columns.
        if (c.position < sqlite3_column_count(stmt)) {
            // The comparison is by content and respects case: port_info is expected to have
            // "system" where the other SheetInfo tables have "System".
            EXPECT_EQ(sqlite3_column_name(stmt, c.position), c.name);
            EXPECT_EQ(BaseType(sqlite3_column_decltype(stmt, c.position)), c.type) << c.name;
        } else {
            ADD_FAILURE() << "the table has only " << sqlite3_column_count(stmt) << " fields; expected " << c.name;
        }
        // Reached after a mismatch too, because the checks since the prepare are non-fatal. A
        // statement left open would keep the connection from closing when the map is destroyed.
        sqlite3_finalize(stmt);
    }
}

// Tries the schema alone, then each row file by itself on a fresh copy of it, so a failure names
// the one file that caused it.
TEST(RefDataSchema, EverySqlFileLoadsAfterItsSchema)
{
    for (const char *folder : kFolders) {
        const fs::path schema = FolderPath(folder) / "schema.sql";
        {
            // This separate run covers the schema even in a folder without row files. It is a
            // non-fatal check, and the inner block closes the database before the row files start.
            Db db = OpenMemoryDb();
            EXPECT_EQ(RunFile(db.get(), schema), "") << folder << "/schema.sql";
        }
        for (const fs::path &file : RowFiles(folder)) {
            // A new database for each file means it can rely on the schema only: a file that needs
            // rows from another one fails here, whatever its place in the sorted order.
            Db db = OpenMemoryDb();
            // Rows cannot be judged without their tables, so a failing schema stops the whole
            // test.
            ASSERT_EQ(RunFile(db.get(), schema), "") << folder << "/schema.sql";
            // Non-fatal, so one run reports every row file that does not load rather than just the
            // first.
            EXPECT_EQ(RunFile(db.get(), file), "") << folder << "/" << file.filename().string();
        }
    }
}

} // namespace
