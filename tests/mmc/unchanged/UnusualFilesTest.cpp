// A Save changes only what the user changed, on files no sheet's fixture was written for: every table
// of the template is filled by one generator from one list of unusual values per field type, with
// sparse rows; besides, a file just made by File New, a file as the simulated system holds it and the
// program's download of a factory-fresh system.
// Every built sheet (every MMC of the tree that has a saver) is opened through the shell, saved twice
// without an edit, and every table of the file is compared with what it held before.
//
// What may change: the writes listed in WritesNobodyTyped, each with its reason; nothing else, in any
// table. Sheets of MMC groups whose mends are still to come are listed in AwaitingMend with the fault
// seen, and skipped until the mend lands.
//
// CI runs each sheet on the unusual file on one model of each layout it has (the sheet_draw row that
// applies) in Korean, on the File New file of model 12 and on the simulator's files of models 12 and 13
// (a model of each family) in English. ORVIK_SAVE_NET=full runs every model the shell opens (9 to 16),
// the unusual file in both languages, on every kind of file, the program's download of a factory-fresh
// system too (ctest -C full -L save-net).
#include "dbtools/versionup/VersionUp.h"
#include "mmc/common/MmcGroups.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/NotSet.h"
#include "shell/file/DialNumberPlan.h"
#include "simulator/SimFactory.h"
#include "support/FactoryDownload.h"
#include "support/OldFiles.h"
#include "support/TableDump.h"
#include "support/UnusualValues.h"

#include "TestPaths.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

namespace {

// ---------------------------------------------------------------- the files

enum class FileKind { Unusual, FileNew, FromSystem, Downloaded, Upgraded };

// The file of a kind and model, made once per process.
QString BaseFile(FileKind kind, quint8 model)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    const QString name = QStringLiteral("%1-%2.zvk").arg(int(kind)).arg(model);
    if (made.contains(name))
        return made.value(name);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100) + QStringLiteral("/daruzez.mdb"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (kind == FileKind::FromSystem) {
        QString error;
        EXPECT_TRUE(sim::FillFactoryNumbering(path, QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb"),
                                              {CountryCode, model, ActiveVersion}, &error))
            << error.toStdString();
    } else {
        // File New: the model's starting numbering.
        dao::Database keep = std::move(SystemDb);
        SystemDb = dao::Database::Open(path);
        SystemDb.BeginTrans();
        InitialDialNumberPlan();
        SystemDb.CommitTrans();
        SystemDb.Close();
        SystemDb = std::move(keep);
        if (kind == FileKind::Unusual)
            FillEveryTable(path);
    }
    made.insert(name, path);
    return path;
}

// A file as an installer holds it, made once per process: the program's download of a factory-fresh
// simulated system of the model and country (made in a program folder of its own: call it before a
// test sets up its world), or, once the world is set up (the upgrade writes its log with the language
// texts), that download made into a 1.04 file of a hotel system (field 5 of MMC 860 set), whose
// tenants' option items are the first eight, and upgraded as opening it does. Empty after a failure.
QString ReceivedFile(FileKind kind, quint8 model, int country)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    const QString download = DownloadedFile(model, country);
    if (kind == FileKind::Downloaded || download.isEmpty())
        return download;
    const QString name = QStringLiteral("upgraded-%1-%2.zvk").arg(model).arg(country);
    if (made.contains(name))
        return made.value(name);
    const QString path = dir.filePath(name);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(download, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QString items;
    for (int tenant = 0; tenant <= 1; ++tenant)
        for (int item = 1; item <= 8; ++item)
            items += QStringLiteral("INSERT INTO \"210\" VALUES (%1, %2, 0, 255);").arg(tenant).arg(item);
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    RunSql(db, QStringLiteral("DELETE FROM \"210\";") + items + QStringLiteral("UPDATE \"860\" SET option5 = 1;"));
    sqlite3_close(db);
    oldfiles::CutTo104(path);
    dao::Database sheetInfo = dao::Database::Open(QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb"), dao::ReadOnly);
    const versionup::RunResult r = versionup::UpgradeFile(path, QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), sheetInfo,
                                                          dir.filePath(name + QStringLiteral(".log")), {country, model, true},
                                                          104, QDateTime::currentDateTime());
    sheetInfo.Close();
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    if (!r.error.isEmpty())
        return QString();
    made.insert(name, path);
    return path;
}

// ---------------------------------------------------------------- what may change

enum class When { Opening, FirstSave };

// Writes a sheet makes that the user did not type. Each may add records or fill an empty table; none
// may delete or change a stored value, and a later Save must leave the file as it is.
struct NobodyTyped {
    qint16 mmc;
    When when;
    QStringList tables;
    const char *reason;
};
const QList<NobodyTyped> WritesNobodyTyped = {
    {701, When::Opening, {QStringLiteral("701")}, "an empty class-of-service table gets its default rows"},
    {999,
     When::Opening,
     {QStringLiteral("999"), QStringLiteral("9991")},
     "the card tables get the slot and port rows of the model that they lack"},
};

// Sheets whose mends are still to come, with the fault seen here on the unusual files: their cases are
// skipped (some do not end on these files); a fault marked "unusual file" only there, one marked
// "second save" only in the second-save cases. Take a sheet off as its mend lands.
const QMap<qint16, const char *> AwaitingMend = {};

// ---------------------------------------------------------------- the cases

struct NetCase {
    qint16 mmc;
    qint16 tenant;
    qint16 group;
    quint8 model;
    quint8 language;
    FileKind kind;
    int country = 1;
};

bool FullMatrix()
{
    return qgetenv("ORVIK_SAVE_NET") == "full";
}

// For each MMC of the tree (tree_text) the models 9 to 16 it shows on, grouped by the sheet_draw row
// that lays it out: the first model of each group.
QMap<qint16, QList<quint8>> SheetModels(bool everyModel)
{
    QMap<qint16, QList<quint8>> models;
    sqlite3 *db = nullptr;
    const QByteArray path = (QStringLiteral(ORVIK_BUILD_DB100) + QStringLiteral("/SheetInfo.mdb")).toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return models;
    }
    const auto applies = [](const QString &system, int model) { return system.size() >= model && system[model - 1] == '1'; };
    QMap<qint16, QString> treeSystem;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT mmc_no, System FROM tree_text", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        treeSystem.insert(qint16(sqlite3_column_int(st, 0)),
                          QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))));
    sqlite3_finalize(st);
    QMap<qint16, QList<QPair<qint64, QString>>> draws;
    sqlite3_prepare_v2(db, "SELECT mmc_no, rowid, System FROM sheet_draw ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        draws[qint16(sqlite3_column_int(st, 0))].append(
            {sqlite3_column_int64(st, 1), QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)))});
    sqlite3_finalize(st);
    sqlite3_close(db);
    for (auto it = treeSystem.cbegin(); it != treeSystem.cend(); ++it) {
        QSet<qint64> layouts;
        for (quint8 model = 9; model <= 16; ++model) {
            if (!applies(it.value(), model))
                continue;
            qint64 layout = -1;
            for (const auto &[rowid, system] : draws.value(it.key()))
                if (applies(system, model)) {
                    layout = rowid;
                    break;
                }
            if (everyModel || !layouts.contains(layout))
                models[it.key()].append(model);
            layouts.insert(layout);
        }
    }
    return models;
}

// What `list` lists while the groups are registered as the program registers them (the registrations
// name the sheets and what they do), the hooks put back afterwards: registering leaves hooks behind that
// the other suites of this program do not expect.
template <typename List>
auto WithGroupsRegistered(const List &list)
{
    const auto groupListHooks = GroupListHooks();
    const MainServices services = Services();
    RegisterMmcGroups();
    auto listed = list();
    for (qint16 group : BuiltGroups())
        RegisterSheetGroup(group, {}, {});
    GroupListHooks() = groupListHooks;
    Services() = services;
    return listed;
}

QList<NetCase> NetCases()
{
    return WithGroupsRegistered([] {
        QList<NetCase> cases;
        const bool full = FullMatrix();
        // The selector choices the unchanged-save test makes, and the first entry of every other sheet.
        QMap<qint16, QList<QPair<qint16, qint16>>> choices;
        for (const SheetCase &c : Sheets())
            choices[c.mmc].append({c.tenant, c.group});
        const QMap<qint16, QList<quint8>> models = SheetModels(full);
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            const qint16 mmc = it.key();
            if (!HasSheetSaver(mmc == 845 ? qint16(8450) : mmc))
                continue;
            const QList<QPair<qint16, qint16>> selections =
                choices.contains(mmc) ? choices.value(mmc) : QList<QPair<qint16, qint16>>{{0, 0}};
            for (const auto &[tenant, group] : selections) {
                // Korean here, English on the other files; the whole matrix both everywhere.
                for (quint8 model : it.value())
                    for (quint8 language : {quint8(0), quint8(1)})
                        if (full || language == 1)
                            cases.append({mmc, tenant, group, model, language, FileKind::Unusual});
                // File New on model 12 and the simulated system's file on a model of each family (12, 13);
                // the program's download of a factory-fresh system in the whole matrix only.
                for (FileKind kind : {FileKind::FileNew, FileKind::FromSystem, FileKind::Downloaded})
                    for (quint8 model = 9; model <= 16; ++model)
                        if ((full || (kind != FileKind::Downloaded && model == 12) ||
                             (kind == FileKind::FromSystem && model == 13)) &&
                            it.value().size() > 0)
                            cases.append({mmc, tenant, group, model, 0, kind});
            }
        }
        return cases;
    });
}

// ---------------------------------------------------------------- comparing files

// A copy of the file at one moment, with a digest of each table's rows (rowid, storage class and bytes
// of every value): tables are compared by digest, and the rows of a table that differs are read from
// the copies.
struct Snapshot {
    QString path;
    QMap<QString, QByteArray> digests;

    // The rows of a table, each value as its storage class and bytes, rowid first.
    QStringList Rows(const QString &table) const
    {
        QStringList rows;
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                QString row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
                    row += QStringLiteral(" %1/%2").arg(sqlite3_column_type(st, c)).arg(QString::fromLatin1(bytes.toHex()));
                }
                rows << row;
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows;
    }
};

Snapshot Take(const QString &file, const QString &copy)
{
    Snapshot snap;
    snap.path = copy;
    QFile::remove(copy);
    if (!QFile::copy(file, copy)) {
        ADD_FAILURE() << "cannot copy " << file.toStdString();
        return snap;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return snap;
    }
    sqlite3_stmt *st = nullptr;
    for (const QString &table : TableNames(db)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const QByteArray sql = QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char type = char(sqlite3_column_type(st, c));
                const int size = sqlite3_column_bytes(st, c);
                hash.addData(QByteArrayView(&type, 1));
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
                hash.addData(QByteArrayView(static_cast<const char *>(sqlite3_column_blob(st, c)), size));
            }
        sqlite3_finalize(st);
        snap.digests.insert(table, hash.result());
    }
    sqlite3_close(db);
    return snap;
}

// The row without its rowid.
QString Content(const QString &row)
{
    return row.section(QLatin1Char(' '), 2);
}

// Rows of `before` that `after` no longer holds (as contents, each as often as it occurs), and the
// number of rows `after` holds beyond them.
QStringList LostRows(const QStringList &before, const QStringList &after, int *added = nullptr)
{
    QMap<QString, int> left;
    for (const QString &row : before)
        ++left[Content(row)];
    int extra = 0;
    for (const QString &row : after) {
        if (left.value(Content(row)) > 0)
            --left[Content(row)];
        else
            ++extra;
    }
    if (added)
        *added = extra;
    QStringList lost;
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        for (int i = 0; i < it.value(); ++i)
            lost << it.key();
    return lost;
}

// What differs between two states of the file; `mayAdd` tables may hold more rows after, never fewer
// or other ones.
QStringList Differences(const Snapshot &before, const Snapshot &after, const QSet<QString> &mayAdd,
                        const QSet<QString> &skip = {})
{
    QStringList found;
    QSet<QString> names;
    for (const QString &t : before.digests.keys())
        names.insert(t);
    for (const QString &t : after.digests.keys())
        names.insert(t);
    for (const QString &table : names) {
        if (skip.contains(table) || before.digests.value(table) == after.digests.value(table))
            continue;
        const QStringList b = before.Rows(table), a = after.Rows(table);
        if (mayAdd.contains(table)) {
            const QStringList lost = LostRows(b, a);
            const QStringList gained = LostRows(a, b);
            if (!lost.isEmpty())
                found << QStringLiteral("table %1: %2 stored rows deleted or changed, e.g.%3 (now: %4)")
                             .arg(table)
                             .arg(lost.size())
                             .arg(lost.first().left(160), gained.isEmpty() ? QStringLiteral("none") : gained.first().left(160));
            continue;
        }
        int shown = 0;
        for (int i = 0; i < std::max(a.size(), b.size()) && shown < 4; ++i) {
            const QString was = i < b.size() ? b[i] : QStringLiteral("(none)");
            const QString is = i < a.size() ? a[i] : QStringLiteral("(none)");
            if (was != is) {
                found << QStringLiteral("table %1: %2 -> %3").arg(table, was.left(160), is.left(160));
                ++shown;
            }
        }
        if (a.size() != b.size())
            found << QStringLiteral("table %1: %2 rows -> %3").arg(table).arg(b.size()).arg(a.size());
    }
    return found;
}

class UnusualFilesTest : public SheetTest, public ::testing::WithParamInterface<NetCase> {
protected:
    void SetUp() override
    {
        const NetCase &c = GetParam();
        const bool received = c.kind == FileKind::Downloaded || c.kind == FileKind::Upgraded;
        // The download runs in a program folder of its own, before this test's world is set up.
        ASSERT_TRUE(!received || !ReceivedFile(FileKind::Downloaded, c.model, c.country).isEmpty());
        SheetTest::SetUp();
        groupListHooks_ = GroupListHooks();
        InstallEditRules();
        RegisterMmcGroups();
        registeredGroups_ << BuiltGroups();
        CountryCode = qint16(c.country);
        SystemModel = c.model;
        // A received file is of the current version (a download, or an old file once upgraded).
        ActiveVersion = received ? 303 : 302;
        SystemDb.Close();
        const QString base = received ? ReceivedFile(c.kind, c.model, c.country) : BaseFile(c.kind, c.model);
        ASSERT_FALSE(base.isEmpty());
        file_ = folder.File(QStringLiteral("\\DB_USER\\net.zvk"));
        ASSERT_TRUE(QFile::copy(base, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
        // As opening the file finds it: a hotel system (field 5 of MMC 860 set).
        if (received) {
            dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 860"), dao::Snapshot);
            Mmc860Flag5 = !rs.EOF() && !IsNotSetByte(rs.Value(5)) ? vbTrue : vbFalse;
            rs.Close();
        }
        LoadMmcList(ListBitTree, MmcList);
    }

    void TearDown() override
    {
        SheetTest::TearDown();
        GroupListHooks() = groupListHooks_;
    }

    // The case's sheet, opened in its language with its tenant and group chosen.
    frmChild *OpenCase(const NetCase &c)
    {
        LangIndex = c.language;
        SetLanguageTables(c.language);
        frmChild *sheet = Open(c.mmc);
        if (sheet && c.tenant != 0 && c.tenant < sheet->cboTenant->count())
            sheet->cboTenant->setCurrentIndex(c.tenant);
        if (sheet && c.group != 0 && c.group < sheet->cboGroup->count())
            sheet->cboGroup->setCurrentIndex(c.group);
        return sheet;
    }

    // The writes of the list allowed for this sheet at that moment.
    static QSet<QString> Allowed(qint16 mmc, When when)
    {
        QSet<QString> tables;
        for (const NobodyTyped &w : WritesNobodyTyped) {
            if (w.when != when || (w.mmc != mmc && w.mmc != -1))
                continue;
            if (w.mmc == -1) {
                for (qint16 t : UploadTablesOf(mmc))
                    tables.insert(QString::number(t));
            } else {
                for (const QString &t : w.tables)
                    tables.insert(t);
            }
        }
        return tables;
    }

    // Statements on the file's own connection, beside the database layer's.
    void Execute(const QString &sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        RunSql(db, sql);
        sqlite3_close(db);
    }

    // Ports of the devices the factory cards lack, so that the sheets of pairs, of device-30 ports and
    // of a card of type 38 have rows: single line phones as device 24 and 32, trunks as device 30.
    void AddPortsTheCardsLack()
    {
        Execute(QStringLiteral("UPDATE \"724\" SET device = 24 WHERE port_no IN (32, 33, 34, 35);"
                               "UPDATE \"724\" SET device = 32 WHERE port_no IN (36, 37);"
                               "UPDATE \"724\" SET device = 30 WHERE port_no IN (70, 71);"
                               "INSERT INTO \"999\" VALUES (0, 5, 38, 0);"));
    }

    QString file_;
    GroupListServices groupListHooks_;
};

TEST_P(UnusualFilesTest, SavesKeepWhatNobodyTyped)
{
    const NetCase &c = GetParam();
    const QByteArray pending = AwaitingMend.value(c.mmc);
    if (AwaitingMend.contains(c.mmc) && !pending.startsWith("second save") &&
        (c.kind == FileKind::Unusual || !pending.startsWith("unusual file")))
        GTEST_SKIP() << "MMC " << c.mmc << " awaits its mend: " << AwaitingMend.value(c.mmc);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));

    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    const Snapshot opened = Take(file_, file_ + QStringLiteral(".opened"));
    QStringList problems;
    for (const QString &d : Differences(before, opened, Allowed(c.mmc, When::Opening)))
        problems << QStringLiteral("opening: ") + d;

    quint8 save = FnSave;
    Snapshot previous = opened;
    for (int round = 1; round <= 2; ++round) {
        scripted().Clear();
        sheet->ExcutetbrChildFunction(save);
        if (!scripted().MsgBoxTexts().isEmpty())
            problems << QStringLiteral("save %1 reported: %2").arg(round).arg(scripted().MsgBoxTexts().join(QLatin1Char('|')));
        const Snapshot saved = Take(file_, file_ + QStringLiteral(".save%1").arg(round));
        const QSet<QString> allowed = round == 1 ? Allowed(c.mmc, When::FirstSave) : QSet<QString>();
        for (const QString &d : Differences(previous, saved, allowed))
            problems << QStringLiteral("save %1: ").arg(round) + d;
        previous = saved;
    }
    EXPECT_TRUE(problems.isEmpty()) << "MMC " << c.mmc << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

std::string NetCaseName(const ::testing::TestParamInfo<NetCase> &info)
{
    const NetCase &c = info.param;
    static const char *const kinds[] = {"Unusual", "FileNew", "FromSystem", "Downloaded", "Upgraded"};
    return QStringLiteral("%1Mmc%2T%3G%4Model%5Lang%6")
        .arg(QLatin1String(kinds[int(c.kind)]) + (c.country == 1 ? QString() : QString::number(c.country)))
        .arg(c.mmc)
        .arg(c.tenant + 1)
        .arg(c.group)
        .arg(c.model)
        .arg(c.language)
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFile, UnusualFilesTest, ::testing::ValuesIn(NetCases()), NetCaseName);

// ---------------------------------------------------------------- two saves, two edits

// Edit, Save, edit another cell, Save, open the sheet again: both edits are shown, and the file differs
// from what it held in the records of the two cells only.
struct TwoEdits {
    qint16 mmc;
    int row1, col1;
    const char *text1;
    int row2, col2;
    const char *text2;
};

class SecondSaveTest : public UnusualFilesTest {};

TEST_P(SecondSaveTest, BothEditsAreKeptAndNothingElseChanges)
{
    const NetCase &c = GetParam();
    static const QList<TwoEdits> edits = {
        {610, 1, 1, "Ann", 4, 1, "Bob"},
        {715, 1, 1, "First", 3, 1, "Third"},
        {728, 1, 1, "5551", 2, 2, "Home"},
    };
    if (AwaitingMend.contains(c.mmc))
        GTEST_SKIP() << "MMC " << c.mmc << " awaits its mend: " << AwaitingMend.value(c.mmc);
    const auto it = std::find_if(edits.begin(), edits.end(), [&](const TwoEdits &e) { return e.mmc == c.mmc; });
    ASSERT_NE(it, edits.end());
    LangIndex = 0;
    SetLanguageTables(0);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    quint8 save = FnSave;
    frmChild *sheet = Open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_GT(g.Rows(), std::max(it->row1, it->row2));
    scripted().Clear();
    g.SimulateEdit(it->row1, it->col1, QString::fromLatin1(it->text1));
    sheet->ExcutetbrChildFunction(save);
    g.SimulateEdit(it->row2, it->col2, QString::fromLatin1(it->text2));
    sheet->ExcutetbrChildFunction(save);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    sheet = Open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->TextMatrix(it->row1, it->col1).trimmed(), QString::fromLatin1(it->text1));
    EXPECT_EQ(sheet->grdForm->TextMatrix(it->row2, it->col2).trimmed(), QString::fromLatin1(it->text2));
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QString own = QString::number(c.mmc);
    const QStringList others = Differences(before, after, {}, {own});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    int added = 0;
    const QStringList lost = LostRows(before.Rows(own), after.Rows(own), &added);
    EXPECT_LE(lost.size(), 2) << "records of table " << c.mmc
                              << " changed beyond the two edited: " << lost.join(QLatin1Char('|')).left(600).toStdString();
    EXPECT_LE(added, 2);
}

INSTANTIATE_TEST_SUITE_P(TwoSaves, SecondSaveTest,
                         ::testing::Values(NetCase{610, 0, 0, 12, 0, FileKind::Unusual},
                                           NetCase{715, 0, 0, 12, 0, FileKind::Unusual},
                                           NetCase{728, 0, 0, 12, 0, FileKind::Unusual}),
                         NetCaseName);

} // namespace
