#include "shell/file/FileCheck.h"

#include "shell/file/FileTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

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
