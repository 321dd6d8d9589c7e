// The MMC 105 sheet (station speed dial) opened through the shell on the built reference databases
// and a copy of the template: station list, entry rows by MMC 606 and by the system's count, the
// rewrite of a station's entries and its rollback when an entry cannot be stored.
#include "sheet/window/SheetTestSupport.h"
#include "support/FileRows.h"
#include "support/StoredNull.h"

#include "link/codec/TableCodec.h"
#include "mmc/100/Mmc100Group.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/startup/StartWindow.h"
#include "support/RecordTexts.h"
#include "support/TableDump.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Entry {
    int port;
    QVariant count;
    int entry;
    QVariant name;
    QVariant line;
    QVariant digits;
};

class Mmc105Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc100Group();
        registeredGroups_.append(100);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("group.zvk")).isEmpty());

        // Stations of tenant 1 (ports 0-4), a door phone that is no station, and two trunks.
        Port(0, 0, "201", "301");
        Port(1, 26, "202", "302");
        Port(2, 5, "210", Null);
        Port(3, 12, "290", "390");
        Port(64, 7, "701", "801");
        Port(65, 7, "702", "802");
    }

    static void Port(int port, int device, const QVariant &t1, const QVariant &t2)
    {
        AddFileRow(QStringLiteral("724"), {port, device, t1, t2});
    }
    static void Blocks(int port, const QVariant &blocks) { AddFileRow(QStringLiteral("606"), {port, blocks}); }
    static void Store(const Entry &e) { AddFileRow(QStringLiteral("105"), {e.port, e.count, e.entry, e.name, e.line, e.digits}); }

    // Table 105 as "port/count/entry/name/line/digits" lines in key order.
    static QStringList Table105(dao::Database &db = SystemDb) { return Rows(db, "SELECT * FROM 105 ORDER BY port_no, spd_no"); }

    static QStringList Rows(dao::Database &db, const char *sql)
    {
        return RecordTexts(db, QString::fromLatin1(sql), {QStringLiteral("Null"), QLatin1Char('/')});
    }

    frmChild *Open()
    {
        MmcEntry e;
        e.EntryIndex = 0;
        e.mmc_no = 105;
        e.mmc_group = 1;
        e.msg_id = 6;
        e.EntryName = QStringLiteral("105 : Station Speed Dial");
        MmcList = {e};
        SelectedMmc = QStringLiteral("0");
        OpenMmcSheet();
        return ActiveSheet();
    }

    // Lays the open sheet out and loads it again for a tenant and a station of the list.
    void Reload(qint16 tenant, qint16 group)
    {
        qint16 mmc = 105;
        DrawSheet(mmc, tenant, group);
    }
    SaveOutcome Save(qint16 tenant, qint16 group)
    {
        qint16 mmc = 105;
        return SaveForEachMMC(mmc, tenant, group);
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QStringList Row(int r)
    {
        QStringList cells;
        for (int c = 0; c < Grid().Cols(); ++c)
            cells << Grid().TextMatrix(r, c);
        return cells;
    }
    QStringList Stations()
    {
        QStringList list;
        for (int i = 0; i < ActiveSheet()->cboGroup->count(); ++i)
            list << ActiveSheet()->cboGroup->itemText(i);
        return list;
    }
};

TEST_F(Mmc105Test, OpensWithTheStationsOfTheTenantAndTenEmptyEntries)
{
    frmChild *s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Stations(), (QStringList{"201", "202", "210"})) << "door phones and trunks are no stations";
    EXPECT_EQ(Row(0), (QStringList{"Entry", "Name", "Line", "Number to Dial"}));
    EXPECT_EQ(Grid().FixedCols(), 1);
    ASSERT_EQ(Grid().Rows(), 11);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(Row(r), (QStringList{QString::number(r - 1), "", "", ""})) << r;
    EXPECT_TRUE(s->ButtonEnabled(FnSave));

    // Tenant 2 lists only the stations numbered there.
    Reload(1, 0);
    EXPECT_EQ(Stations(), (QStringList{"301", "302"}));
}

// Save while the Station box holds a typed station that is not yet taken (it is taken when the box
// loses the focus, e.g. to the wait window of the save): the grid is saved under the station it was
// loaded for, and the save never loads another station into the grid under it.
TEST_F(Mmc105Test, SaveWithATypedStationNotYetTakenSavesTheShownStation)
{
    Blocks(0, 1);
    for (int k = 0; k < 10; ++k)
        Store({0, 10, k, QStringLiteral("dial%1").arg(k), Null, QString::number(500 + k)});
    const struct {
        const char *when;
        bool commitDuringSave; // the box takes the typed entry while the save runs
    } cases[] = {{"typed only", false}, {"taken while saving", true}};
    const SheetProc realSave = SheetGroupOf(100).Save;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.when);
        frmChild *s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->cboGroup->currentText(), QStringLiteral("201"));
        ASSERT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("dial0"));
        Grid().SimulateClick(1, 1);
        ASSERT_TRUE(Grid().SimulateEdit(1, 1, QStringLiteral("Mother")));
        s->cboGroup->setEditText(QStringLiteral("202"));
        RegisterSheetGroup(100, SheetGroupOf(100).Load, [&](const SheetArgs &args) {
            if (c.commitDuringSave)
                s->cboGroup->setCurrentIndex(s->cboGroup->findText(QStringLiteral("202")));
            realSave(args);
        });
        scripted().Clear();
        scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
        s->ExcutetbrChildFunction(FnSave);
        scripted().SetDefaultMsgBoxAnswer(ui::vbNo);
        RegisterSheetGroup(100, SheetGroupOf(100).Load, realSave);
        EXPECT_EQ(s->Modified, vbFalse);
        EXPECT_EQ(s->cboGroup->currentText(), QStringLiteral("201"));
        EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Mother"));
        const QStringList table = Table105();
        ASSERT_EQ(table.size(), 10);
        for (int k = 0; k < 10; ++k) {
            const QStringList f = table[k].split(QLatin1Char('/'));
            EXPECT_EQ(f[0], "0") << k; // all ten stay station 201's
            EXPECT_EQ(f[3], k == 0 ? QStringLiteral("Mother") : QStringLiteral("dial%1").arg(k)) << k;
            EXPECT_EQ(f[5], QString::number(500 + k)) << k;
        }
        s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemDb.Execute(QStringLiteral("UPDATE 105 SET spd_name = 'dial0' WHERE port_no = 0 AND spd_no = 0"));
    }
}

TEST_F(Mmc105Test, AnEmptyStationListGivesASheetWithoutRows)
{
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE device <> 7"));
    frmChild *s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
    EXPECT_FALSE(s->ButtonEnabled(FnSave));
}

TEST_F(Mmc105Test, EntryRowsFollowMmc606OffLineAndTheSystemsCountOnLine)
{
    struct Case {
        const char *what;
        bool online;
        bool has606;     // whether port 0 has a 606 row
        QVariant blocks; // its block count (invalid: Null)
        QVariant count;  // field 1 of the stored entries of port 0; invalid: no entries
        int rows;
    };
    const QVariant none;
    const Case cases[] = {
        {"off line, no 606 row, no entries", false, false, none, none, 10},
        {"off line, 3 blocks, fewer entries stored", false, true, 3, 20, 30},
        {"off line, 0 blocks", false, true, 0, 20, 0},
        {"off line, block count not set (255)", false, true, 255, none, 10},
        {"off line, block count not set (Null)", false, true, none, none, 10},
        {"on line, the stored count wins over 606", true, true, 3, 20, 20},
        {"on line, a stored count of 0", true, true, 3, 0, 0},
        {"on line, no entries: 606 decides", true, true, 2, none, 20},
    };
    Open();
    for (const Case &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE FROM 105"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 606"));
        if (c.has606)
            Blocks(0, c.blocks);
        if (c.count.isValid()) {
            Store({0, c.count, 0, "Home", 64, "5551234"});
            Store({0, c.count, 7, "Office", Null, "5559876"});
        }
        OnlineFlag = c.online ? vbTrue : vbFalse;
        Reload(0, 0);
        EXPECT_EQ(Grid().Rows() - 1, c.rows) << c.what;
        if (c.rows >= 8 && c.count.isValid()) {
            EXPECT_EQ(Row(1), (QStringList{"0", "Home", "701", "5551234"})) << c.what;
            EXPECT_EQ(Row(2), (QStringList{"1", "", "", ""})) << c.what << ": no stored row, only its number";
            EXPECT_EQ(Row(8), (QStringList{"7", "Office", "", "5559876"})) << c.what;
        }
    }
}

TEST_F(Mmc105Test, StoredValuesShowTrimmedWithTheLineInTheSelectedTenant)
{
    Blocks(0, 1);
    Blocks(1, 1);
    Store({0, 10, 0, "  Home  ", 64, " 0044 "});
    Store({0, 10, 1, Null, 32767, Null});
    Store({0, 10, 2, "Gone", 500, "9"}); // a port without a numbering row
    Store({1, 10, 0, "Other", 65, "1"});
    Open();
    EXPECT_EQ(Row(1), (QStringList{"0", "Home", "701", "0044"}));
    EXPECT_EQ(Row(2), (QStringList{"1", "", "", ""}));
    EXPECT_EQ(Row(3), (QStringList{"2", "Gone", "", "9"}));

    Reload(1, 0); // tenant 2, station 301 = port 0
    EXPECT_EQ(Row(1), (QStringList{"0", "Home", "801", "0044"}));
    Reload(0, 1); // station 202 = port 1
    EXPECT_EQ(Row(1), (QStringList{"0", "Other", "702", "1"}));
}

TEST_F(Mmc105Test, EditSaveAndReloadReplacesOnlyTheStationsEntries)
{
    Blocks(0, 2);
    for (int k = 0; k < 25; ++k) // more rows than the sheet shows: those it does not show stay
        Store({0, 30, k, QStringLiteral("old%1").arg(k), Null, "1"});
    Store({1, 10, 0, "Keep", 65, "2"});
    frmChild *s = Open();
    ASSERT_EQ(Grid().Rows(), 21);

    // Typed through the editing rules: the line is one of list 1050, the digits take P and #.
    Grid().SimulateClick(1, 1);
    ASSERT_TRUE(Grid().SimulateEdit(1, 1, QStringLiteral("Mother")));
    Grid().SimulateClick(1, 2);
    ASSERT_TRUE(Grid().SimulateEdit(1, 2, QStringLiteral("702")));
    Grid().SimulateClick(1, 3);
    ASSERT_TRUE(Grid().SimulateEdit(1, 3, QStringLiteral("9P01234#")));
    EXPECT_EQ(Row(1), (QStringList{"0", "Mother", "702", "9P01234#"}));
    EXPECT_EQ(SheetModified, vbTrue);
    // The key filter drops what a number cannot hold, and the entry number is not edited at all.
    Grid().SimulateClick(2, 3);
    ASSERT_TRUE(Grid().SimulateEdit(2, 3, QStringLiteral("5X5")));
    EXPECT_EQ(Grid().TextMatrix(2, 3), QStringLiteral("55"));
    EXPECT_FALSE(Grid().SimulateEdit(2, 0, QStringLiteral("9")));
    EXPECT_EQ(Grid().TextMatrix(2, 0), QStringLiteral("1"));
    // A name longer than its field is refused at Save, never cut, and nothing is written.
    const QStringList stored = Table105();
    Grid().SetTextMatrix(4, 1, QStringLiteral("  A very long name "));
    const SaveOutcome refused = Save(0, 0);
    EXPECT_FALSE(refused.Done);
    EXPECT_TRUE(refused.Problems.join(QLatin1Char('\n')).contains(QStringLiteral("\"A very long name\"")));
    EXPECT_EQ(Table105(), stored);
    Grid().SetTextMatrix(4, 1, QStringLiteral("  A very long "));
    // A number longer than its field is refused alike, never cut; one that fills it is stored whole.
    Grid().SetTextMatrix(4, 3, QString(25, QLatin1Char('5')));
    const SaveOutcome tooLong = Save(0, 0);
    EXPECT_FALSE(tooLong.Done);
    EXPECT_TRUE(tooLong.Problems.join(QLatin1Char('\n')).contains(QStringLiteral("Row 3, column Number to Dial")));
    EXPECT_EQ(Table105(), stored);
    Grid().SetTextMatrix(4, 3, QString(24, QLatin1Char('5')));

    const SaveOutcome outcome = Save(0, 0);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join(QLatin1Char('\n')).toStdString();
    const QStringList table = Table105();
    ASSERT_EQ(table.size(), 26);
    EXPECT_EQ(table[0], "0/20/0/Mother/65/9P01234#");
    // What nobody changed keeps its stored value (the Null lines stay Null); the list's count goes
    // with every entry the sheet shows.
    EXPECT_EQ(table[1], "0/20/1/old1/Null/55");
    EXPECT_EQ(table[3], "0/20/3/A very long/Null/" + QString(24, QLatin1Char('5')));
    EXPECT_EQ(table[19], "0/20/19/old19/Null/1");
    // Entries the sheet does not show stay as stored.
    EXPECT_EQ(table[20], "0/30/20/old20/Null/1");
    EXPECT_EQ(table[25], "1/10/0/Keep/65/2");

    s->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open();
    EXPECT_EQ(Row(1), (QStringList{"0", "Mother", "702", "9P01234#"}));
    EXPECT_EQ(Row(4), (QStringList{"3", "A very long", "", QString(24, QLatin1Char('5'))}));
}

// A station whose blocks were set to none shows no entries; a Save keeps the entries stored for it,
// since nobody saw them.
TEST_F(Mmc105Test, AStationWithoutEntryRowsKeepsItsStoredRows)
{
    Blocks(0, 0);
    Store({0, 10, 0, "Home", 64, "1"});
    Store({0, 10, 1, "Work", 64, "2"});
    Store({1, 10, 0, "Keep", 65, "3"});
    Open();
    ASSERT_EQ(Grid().Rows(), 1);
    const QStringList before = Table105();
    ASSERT_TRUE(Save(0, 0).Done);
    EXPECT_EQ(Table105(), before);
}

// The rewrite runs inside the save's transaction: when any entry cannot be stored, the delete is
// undone too, the station keeps its old entries and the user is told.
TEST_F(Mmc105Test, AnEntryThatCannotBeStoredLeavesTheOldEntries)
{
    struct Case {
        const char *what;
        std::function<void(grid::FlexGrid &)> spoil;
    };
    const Case cases[] = {
        {"a line number that is not in the numbering plan",
         [](grid::FlexGrid &g) { g.SetTextMatrix(3, 2, QStringLiteral("799")); }},
        {"the station left the numbering plan while the sheet was open",
         [](grid::FlexGrid &) { SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '299' WHERE port_no = 0")); }},
        {"an insert that the table refuses (a count beyond its field)", [](grid::FlexGrid &g) { g.SetRows(1 + 300); }},
    };
    for (const Case &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE FROM 105"));
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '201' WHERE port_no = 0"));
        Store({0, 10, 0, "Home", 64, "1"});
        Store({0, 10, 1, "Work", 65, "2"});
        const QStringList before = Table105();
        Open();
        Grid().SetTextMatrix(1, 1, QStringLiteral("Changed"));
        c.spoil(Grid());
        scripted().Clear();
        SheetModified = vbTrue;

        const SaveOutcome outcome = Save(0, 0);
        EXPECT_FALSE(outcome.Done) << c.what;
        EXPECT_FALSE(outcome.Problems.isEmpty()) << c.what;
        EXPECT_EQ(Table105(), before) << c.what;
        EXPECT_EQ(SystemDb.TransactionLevel(), 0) << c.what;
        EXPECT_EQ(SheetModified, vbTrue) << c.what;
        EXPECT_EQ(scripted().Count(ui::QuestionKind::MsgBox), 1) << c.what;
        for (frmChild *s : OpenSheets())
            s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The sheet reads its own table, the station's blocks (606) and the numbering (724: the Station box and
// the line of an entry). A table it cannot read is named when the sheet opens, or by the Save when it
// went after the sheet read it; the Save is refused in those words alone (no word of a station that is
// not numbered, which the numbering could not tell) and the file stays as it was.
TEST_F(Mmc105Test, ATableTheSheetCannotReadIsNamedAndNothingIsWritten)
{
    Blocks(0, 1);
    Store({0, 10, 0, "Home", 64, "1"});
    const struct {
        const char *table;
        bool beforeOpening;
    } cases[] = {{"724", true}, {"724", false}, {"606", true}, {"105", false}};
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        SCOPED_TRACE(std::string(c.table) + (c.beforeOpening ? " renamed before opening" : " renamed after opening"));
        if (c.beforeOpening)
            SystemDb.RenameTable(table, table + QStringLiteral("_away"));
        frmChild *s = Open();
        ASSERT_NE(s, nullptr);
        if (c.beforeOpening) {
            EXPECT_EQ(s->LoadFailure, FailedLoadText({table}));
        } else {
            ASSERT_FALSE(s->LoadFailure.has_value());
            SystemDb.RenameTable(table, table + QStringLiteral("_away"));
        }
        if (Grid().Rows() > 2) {
            Grid().SetTextMatrix(1, 1, QStringLiteral("Changed"));
            Grid().SetTextMatrix(2, 2, QStringLiteral("701"));
        }
        SheetModified = vbTrue;
        const QStringList before = DumpTables(SystemDb.Path());
        const SaveOutcome outcome = Save(0, 0);
        EXPECT_FALSE(outcome.Done);
        const QString named = c.beforeOpening ? FailedLoadText({table}) : TablesNotReadText({table});
        ASSERT_EQ(outcome.Problems.size(), 1) << outcome.Problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(outcome.Problems.first().contains(named)) << outcome.Problems.first().toStdString();
        EXPECT_EQ(TableDifferences(before, DumpTables(SystemDb.Path())), QStringList());
        for (frmChild *open : OpenSheets())
            open->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemDb.RenameTable(table + QStringLiteral("_away"), table);
    }
}

// What the sheet saves travels whole: tables 105 and 606 packed by their transfer layouts and stored
// again into a fresh copy of the template (the scratch database of an on-line session) come back
// as they were, full-length texts and unset ports included. (An empty text comes back Null, which
// the sheet shows alike.)
TEST_F(Mmc105Test, TheTransferLayoutsCarryTables105And606Whole)
{
    Blocks(0, 2);
    Blocks(1, 0);
    Store({0, 20, 0, "ABCDEFGHIJK", 64, QString(24, QLatin1Char('9'))});
    Store({0, 20, 1, "y", 32767, "#*P"});
    Store({1, 10, 9, "x", 65, "0"});
    const QString scratch = folder.File(QStringLiteral("\\DB_USER\\scratch.mdb"));
    ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), scratch));
    dao::Database work = dao::Database::Open(scratch);

    for (const quint8 msgId : {quint8(6), quint8(111)}) {
        const std::optional<linkcodec::DbInfoRow> layout = linkcodec::FindDbInfoRow(SheetInfoDb, msgId);
        ASSERT_TRUE(layout.has_value()) << int(msgId);
        dao::Recordset rows = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(layout->mmc_no));
        rows.MoveLast();
        const int count = rows.RecordCount();
        rows.MoveFirst();
        QByteArray tx(layout->record_size * count, '\0');
        linkcodec::PackTable(*layout, layout->record_size, rows, tx, ActiveVersion, quint8(SystemModel));
        const linkcodec::StoreResult stored =
            linkcodec::DecodeTable(*layout, tx, qint32(tx.size()), work, SheetInfoDb, ActiveVersion, quint8(SystemModel));
        EXPECT_TRUE(stored.ok) << int(msgId) << ' ' << stored.reason.toStdString();
        EXPECT_EQ(stored.records, count) << int(msgId);
    }
    EXPECT_EQ(Table105(work), Table105());
    EXPECT_EQ(Rows(work, "SELECT * FROM 606 ORDER BY port_no"), Rows(SystemDb, "SELECT * FROM 606 ORDER BY port_no"));
    work.Close();
}

} // namespace
