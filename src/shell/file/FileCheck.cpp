#include "shell/file/FileCheck.h"

#include "platform/runtime/UserPath.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/FileTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace {

struct DbCloser {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct StmtFinaliser {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StmtFinaliser>;

// The check's verdict on an engine error code.
FileCheck FromError(int code)
{
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return FileCheck::Damaged;
    default: return FileCheck::Unreadable;
    }
}

// Runs a query that yields one text in its first row; the engine's code on failure.
int FirstText(sqlite3 *db, const char *sql, QString &text)
{
    sqlite3_stmt *raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0));
        text = value ? QString::fromUtf8(value) : QString();
        return SQLITE_OK;
    }
    text.clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A save cut off by a crash (or a killed program) leaves its rollback journal beside the file, and
// the file may hold half of that save. Only a connection that may write puts the file back as it was
// before that save; a read-only one refuses the file for as long as the journal is there. So the
// journal is rolled back first, through the engine's own recovery on a read-write open. Nothing else
// is written. Without write access (or while another program holds the file) the journal stays and
// the check below says the file cannot be read.
void RollBackInterruptedSave(const QString &local)
{
    const QFileInfo journal(local + QStringLiteral("-journal"));
    if (!journal.isFile() || journal.size() == 0)
        return;
    sqlite3 *raw = nullptr;
    const QByteArray name = local.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    if (rc != SQLITE_OK)
        return;
    sqlite3_busy_timeout(db.get(), 1000);
    // The first read finds the hot journal and rolls it back.
    sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

// A database opened as it lies on the disk: "immutable", the engine reads the file alone, takes no
// lock and looks for no journal. Nothing when it is no database at all (no header).
std::unique_ptr<sqlite3, DbCloser> OpenAsItLies(const QString &local)
{
    const QFileInfo info(local);
    if (!info.isFile())
        return nullptr;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3\0", 16))
        return nullptr;
    file.close();
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?immutable=1";
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    if (rc != SQLITE_OK)
        return nullptr;
    return db;
}

// The tables of a database and their columns in their order, names in small letters.
using Schema = QHash<QString, QStringList>;

bool ReadSchema(sqlite3 *db, Schema &schema)
{
    sqlite3_stmt *raw = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                                "WHERE m.type = 'table' ORDER BY m.name, p.cid",
                                -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK)
        return false;
    const auto text = [&stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), column))).toLower();
    };
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        schema[text(0)].append(text(1));
    return rc == SQLITE_DONE;
}

// The template's schema, read again only when the template changed; nothing when it cannot be read.
const Schema *TemplateSchema()
{
    static QString readPath;
    static QDateTime readTime;
    static std::optional<Schema> read;
    const QFileInfo info(QDir::fromNativeSeparators(TemplateDatabasePath()));
    if (info.absoluteFilePath() != readPath || info.lastModified() != readTime) {
        readPath = info.absoluteFilePath();
        readTime = info.lastModified();
        read.reset();
        Schema schema;
        const std::unique_ptr<sqlite3, DbCloser> db = OpenAsItLies(readPath);
        if (db && ReadSchema(db.get(), schema) && schema.contains(QStringLiteral("file_info")))
            read = std::move(schema);
    }
    return read ? &*read : nullptr;
}

} // namespace

FileCheck CheckSystemFile(const QString &path)
{
    const QString local = QDir::fromNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QFileInfo info(local);
    if (!info.exists())
        return FileCheck::Missing;
    if (!info.isFile())
        return FileCheck::Unreadable;

    // A file without the database header is no database at all; the engine is not asked.
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return FileCheck::Unreadable;
    const QByteArray header = file.read(16);
    file.close();
    if (header != QByteArray("SQLite format 3\0", 16))
        return FileCheck::Damaged;

    RollBackInterruptedSave(local);

    sqlite3 *raw = nullptr;
    const QByteArray name = local.toUtf8();
    int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    if (rc != SQLITE_OK)
        return FromError(rc);

    QString verdict;
    rc = FirstText(db.get(), "PRAGMA integrity_check(1)", verdict);
    if (rc != SQLITE_OK)
        return FromError(rc);
    if (verdict != QLatin1String("ok"))
        return FileCheck::Damaged;

    QString table;
    rc = FirstText(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = 'file_info'", table);
    if (rc != SQLITE_OK)
        return FromError(rc);
    return table.isEmpty() ? FileCheck::Foreign : FileCheck::Sound;
}

bool HoldsSystemFileSchema(const QString &path)
{
    const QString local = QDir::fromNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const Schema *templ = TemplateSchema();
    if (!templ || !QFileInfo(local).isFile())
        return false;
    // A write cut off midway leaves its journal beside the file, and the file may then be half of
    // that write, which no reader makes sense of. What the file holds is what it holds once the
    // journal is played back: on a copy of the two in the program's scratch folder, so that the
    // file and its journal stay as they are.
    const QString journal = local + QStringLiteral("-journal");
    const QString proofCopy = runtime::ScratchFile(QStringLiteral("leftover-proof.db"));
    const bool playBack = QFileInfo(journal).isFile() && QFileInfo(journal).size() > 0;
    const auto removeCopy = qScopeGuard([&] {
        if (playBack)
            runtime::RemoveScratchFile(QStringLiteral("leftover-proof.db"));
    });
    if (playBack) {
        runtime::RemoveScratchFile(QStringLiteral("leftover-proof.db"));
        if (!QFile::copy(local, proofCopy) || !QFile::copy(journal, proofCopy + QStringLiteral("-journal")))
            return false;
        RollBackInterruptedSave(proofCopy);
    }
    const std::unique_ptr<sqlite3, DbCloser> db = OpenAsItLies(playBack ? proofCopy : local);
    Schema schema;
    if (!db || !ReadSchema(db.get(), schema))
        return false;

    int shared = 0;
    for (auto table = templ->cbegin(); table != templ->cend(); ++table) {
        const QStringList columns = schema.value(table.key());
        if (!columns.isEmpty() && table.value().mid(0, columns.size()) == columns)
            ++shared;
    }
    if (shared * 2 <= templ->size())
        return false;

    // file_info as the program writes it, today's layout or the older one, and a row of the program's.
    const QStringList fileInfo = schema.value(QStringLiteral("file_info"));
    const QStringList current = templ->value(QStringLiteral("file_info"));
    QStringList older = current;
    older.removeAll(QStringLiteral("system_id"));
    QString model;
    if (fileInfo == current && current.contains(QStringLiteral("system_id")))
        model = QStringLiteral("system_id");
    else if (older.size() < current.size() && fileInfo.size() == older.size() && fileInfo.mid(1) == older.mid(1))
        model = fileInfo.first();
    else
        return false;
    const QString quotedModel =
        QLatin1Char('"') + QString(model).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    const QByteArray sql =
        QStringLiteral("SELECT count(*) FROM file_info WHERE ver_major <> '' AND ver_major NOT GLOB '*[^0-9]*' "
                       "AND ver_minor <> '' AND ver_minor NOT GLOB '*[^0-9]*' "
                       "AND typeof(%1) = 'integer' AND %1 BETWEEN 0 AND 255")
            .arg(quotedModel)
            .toUtf8();
    QString rows;
    return FirstText(db.get(), sql.constData(), rows) == SQLITE_OK && rows.toInt() > 0;
}

QString FileCheckMessage(FileCheck check, const QString &path)
{
    switch (check) {
    case FileCheck::Sound: return {};
    case FileCheck::Damaged: return FileMessage(TextDamagedFile, path);
    case FileCheck::Foreign: return FileMessage(TextForeignFile, path);
    case FileCheck::Missing:
    case FileCheck::Unreadable: break;
    }
    return FileMessage(TextUnreadableFile, path);
}
