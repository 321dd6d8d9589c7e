/*
 * Opens the database that holds the communication sites in comm_info and stores it in the global
 * LinkInfoDb, bringing the table to its current layout on the way. OpenLinkInfoDatabase drives the
 * rest: it first tries to copy the application's file to the user's path, then opens what is
 * there, and builds a new database only when no file exists. An opened file whose comm_info lacks
 * the field "upgrade" is migrated in place, so that field serves as the layout's version mark. A
 * new database takes its sites from SheetInfoDb, which therefore has to be open beforehand if they
 * are to be carried over.
 */
#include "shell/startup/LinkInfo.h"

#include "shell/common/Globals.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const QString CommInfo = QStringLiteral("comm_info");

// One row of comm_info, held in memory while the table is dropped and rebuilt. An invalid address
// or port stands for Null.
struct Site {
    QVariant address;
    QVariant port;
    quint8 kind = 0;
};

// Null, empty and blank-only values all come back as an invalid QVariant, so the tables store one
// form of "nothing".
QVariant TrimmedOrNull(const QVariant &value)
{
    if (!value.isValid())
        return QVariant();
    const QString text = runtime::Trim(value.toString());
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Turns the old kind value into a byte, with 255 for whatever does not fit. A half rounds to the
// even neighbour: 254.5 gives 254 and is kept, 255.5 gives 256 and becomes 255.
quint8 KindOfText(const QVariant &value)
{
    const QString text = runtime::Trim(value.isValid() ? value.toString() : QString());
    const double number = runtime::RoundHalfEven(runtime::Val(text));
    // The range is tested before the cast, because converting a double outside 0 to 255 to quint8
    // is undefined in C++.
    if (!std::isfinite(number) || number < 0 || number > 255)
        return 255;
    return quint8(number);
}

bool HasField(const QList<dao::FieldDef> &fields, const QString &name)
{
    for (const dao::FieldDef &f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// The current layout, shared by new and migrated tables. The order matters: MigrateCommInfo takes
// the first three entries as the fields to replace.
QList<dao::FieldDef> CommInfoFields()
{
    auto field = [](const char *name, dao::FieldType type, int size) {
        dao::FieldDef f;
        f.name = QString::fromLatin1(name);
        f.type = type;
        f.size = size;
        return f;
    };
    dao::FieldDef upgrade = field("upgrade", dao::YesNo, 0);
    upgrade.defaultValue = false;
    return {field("address", dao::Text, 255), field("port", dao::Text, 21), field("kind", dao::Byte, 0), upgrade};
}

// Expects a table without "upgrade", since that field is appended unconditionally. Rows and layout
// change in one transaction; on an error it is rolled back and the exception goes on to the
// caller.
void MigrateCommInfo(dao::Database &db)
{
    db.BeginTrans();
    try {
        // Keep the rows.
        QList<Site> sites;
        const QString sql = QStringLiteral("SELECT * FROM comm_info");
        dao::Recordset rs = db.OpenRecordset(sql, dao::Dynaset);
        if (!rs.EOF()) {
            rs.MoveLast();
            rs.MoveFirst();
            while (!rs.EOF()) {
                Site site;
                // The old values are read by position, so address, port and kind must be the first
                // three columns here. They are written back by name, as their positions may
                // change.
                site.address = TrimmedOrNull(rs.Value(0));
                site.port = TrimmedOrNull(rs.Value(1));
                site.kind = KindOfText(rs.Value(2));
                sites << site;
                rs.MoveNext();
            }
            db.Execute(QStringLiteral("DELETE * FROM comm_info"));
        }
        rs.Close();

        // New layout: the fields address, port and kind are replaced by the four current ones, after
        // any other field the table has. The table is rebuilt, as a table cannot lose its last field.
        const QList<dao::FieldDef> old = db.TableFields(CommInfo);
        const QList<dao::FieldDef> replaced = CommInfoFields().mid(0, 3);
        QList<dao::FieldDef> layout;
        // All three fields must be present before a table is dropped; a missing one throws and
        // ends in the rollback below.
        for (const QString &name : {QStringLiteral("address"), QStringLiteral("port"), QStringLiteral("kind")}) {
            if (!HasField(old, name))
                throw dao::DaoError(runtime::ErrItemNotFound,
                                    QStringLiteral("The field '%1' is not a field of the table 'comm_info'.").arg(name));
        }
        // Other fields keep their order and move to the front: address, port, kind, note becomes
        // note, address, port, kind, upgrade.
        for (const dao::FieldDef &f : old) {
            if (!HasField(replaced, f.name))
                layout << f;
        }
        layout << CommInfoFields();
        const QString rebuilt = QStringLiteral("comm_info_layout");
        // A table left under the working name would collide with the one created next.
        if (db.TableExists(rebuilt))
            db.DropTable(rebuilt);
        db.CreateTable(rebuilt, layout);
        db.DropTable(CommInfo);
        db.RenameTable(rebuilt, CommInfo);

        // Put the rows back.
        rs = db.OpenRecordset(sql, dao::Dynaset);
        for (const Site &site : sites) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("address"), site.address);
            rs.SetValue(QStringLiteral("port"), site.port);
            rs.SetValue(QStringLiteral("kind"), int(site.kind));
            // Marks the row as carried over from the old layout; rows copied by
            // CreateLinkInfoDatabase do not set this field.
            rs.SetValue(QStringLiteral("upgrade"), true);
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// Creates the file at path and fills it from source if that is open and has a comm_info table;
// otherwise the table stays empty. On failure the new file is deleted and the exception passed on.
dao::Database CreateLinkInfoDatabase(const QString &path, const dao::Database &source)
{
    dao::Database db = dao::Database::Create(path);
    try {
        db.BeginTrans();
        db.CreateTable(CommInfo, CommInfoFields());
        bool sourceHasSites = false;
        if (source.IsOpen()) {
            for (const QString &name : source.TableNames()) {
                if (name == CommInfo)
                    sourceHasSites = true;
            }
        }
        if (sourceHasSites) {
            dao::Database from = source;
            const QString sql = QStringLiteral("SELECT * FROM comm_info");
            dao::Recordset in = from.OpenRecordset(sql, dao::Dynaset);
            if (!in.EOF()) {
                dao::Recordset out = db.OpenRecordset(sql, dao::Dynaset);
                while (!in.EOF()) {
                    out.AddNew();
                    out.SetValue(QStringLiteral("address"), TrimmedOrNull(in.Value(QStringLiteral("address"))));
                    out.SetValue(QStringLiteral("port"), TrimmedOrNull(in.Value(QStringLiteral("port"))));
                    const QVariant kind = in.Value(QStringLiteral("kind"));
                    // A Null kind becomes 255, the same value KindOfText gives for numbers out of
                    // range.
                    out.SetValue(QStringLiteral("kind"), kind.isValid() ? kind : QVariant(255));
                    out.Update();
                    in.MoveNext();
                }
                out.Close();
            }
            in.Close();
        }
        db.CommitTrans();
    } catch (...) {
        // Closed before removal, as Windows normally refuses to delete a file that is still open.
        db.Close();
        QFile::remove(path);
        throw;
    }
    return db;
}

QString LinkInfoPath()
{
    return runtime::UserFile(QStringLiteral("\\DB_100\\LinkInfo.mdb"));
}

// Returns true only when the copy was put in place. An existing target is never replaced, so the
// user's own sites win over the application's file.
bool TakeOverLinkInfo(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to) || !QFileInfo(from).isFile())
        return false;
    // Copied whole into a working copy of a name of its own and put in place: a copy cut short is never
    // taken for the sites, and no file of another name is touched.
    const runtime::FileReplacement replacing(to);
    const QString work = replacing.CreateWork(QStringLiteral("%1.XXXXXX.tmp"));
    if (work.isEmpty())
        return false;
    if (!runtime::FileReplacement::CopyToWork(from, work) || !replacing.Commit(work)) {
        QFile::remove(work);
        return false;
    }
    return true;
}

void OpenLinkInfoDatabase()
{
    const QString path = LinkInfoPath();
    // The result is not needed: whether the file was copied now or was there before, the existence
    // test below decides.
    TakeOverLinkInfo(runtime::AppFile(QStringLiteral("\\DB_100\\LinkInfo.mdb")), path);
    if (QFileInfo::exists(path)) {
        LinkInfoDb = dao::Database::Open(path);
        if (HasField(LinkInfoDb.TableFields(CommInfo), QStringLiteral("upgrade")))
            return;
        MigrateCommInfo(LinkInfoDb);
        return;
    }
    LinkInfoDb = CreateLinkInfoDatabase(path, SheetInfoDb);
}
