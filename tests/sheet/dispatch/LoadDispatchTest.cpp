// The load dispatcher: the loader of the group runs with the MMC's recordsets open, and the
// after-load rules hold for every sheet.
#include "DispatchFixture.h"

#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"

#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class LoadDispatchTest : public DispatchTest {
protected:
    // A loader for `group` that adds `dataRows` rows (key column texts from `keys`) and `dataCols`
    // columns to the laid-out grid; a saver too unless `withSaver` is false.
    void RegisterFiller(qint16 group, int dataRows, int dataCols = 0, QStringList keys = {}, bool withSaver = true)
    {
        Register(
            group,
            [=, this](const SheetArgs &) {
                grid::FlexGrid &g = Grid();
                g.SetCols(g.Cols() + dataCols);
                for (int i = 0; i < dataRows; ++i) {
                    g.SetRows(g.Rows() + 1);
                    const QString key = i < keys.size() ? keys[i] : QString::number(i);
                    g.SetTextMatrix(g.Rows() - 1, 0, key);
                    g.SetTextMatrix(g.Rows() - 1, 1, key);
                }
            },
            withSaver ? SheetProc([](const SheetArgs &) {}) : SheetProc());
    }

    int Load(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { return LoadSheet(*sheet, mmc, tenant, group); }

    bool EmptyMessageShown()
    {
        for (const ui::Question &q : scripted().Questions())
            if (q.text == GetLangText(2247) && q.title == GetLangText(2250) && (q.style & ui::vbInformation))
                return true;
        return false;
    }
};

TEST_F(LoadDispatchTest, TheLoaderSeesTheMmcsRecordsetsAndItsArgumentsUnchanged)
{
    QString itemSql, defaultSql;
    dao::Recordset items, defaults;
    qint16 seenMmc = 0, seenTenant = 0, seenGroup = 0;
    Register(100,
             [&](const SheetArgs &args) {
                 items = args.items;
                 defaults = args.defaults;
                 itemSql = items.Sql();
                 defaultSql = defaults.Sql();
                 seenMmc = args.mmc;
                 seenTenant = args.index1;
                 seenGroup = args.index2;
             },
             {});
    LayOut(1, 3);
    LoadSheet(*sheet, 1081, 1, 2);
    EXPECT_EQ(itemSql, QStringLiteral("SELECT * FROM item_english WHERE mmc_no =1081"));
    EXPECT_EQ(defaultSql, QStringLiteral("SELECT * FROM default_english WHERE mmc_no =1081"));
    EXPECT_EQ(seenMmc, 1081);
    EXPECT_EQ(seenTenant, 1);
    EXPECT_EQ(seenGroup, 2);
    EXPECT_FALSE(items.IsOpen());
    EXPECT_FALSE(defaults.IsOpen());
}

TEST_F(LoadDispatchTest, EmptyAndFilledSheetsByRows)
{
    RegisterFiller(100, 0);
    LayOut(1, 3);
    ShowWaitMessage(QStringLiteral("Opening the sheet"), QString()); // as the sheet's opening shows it
    Load(100);
    EXPECT_TRUE(EmptyMessageShown());
    EXPECT_FALSE(IsDispMsgLoaded()) << "the message is not shown over the wait window";
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    EXPECT_FALSE(sheet->ButtonEnabled(FnPrint));

    // A later load of the same window that finds data enables both again.
    scripted().Clear();
    RegisterFiller(100, 2);
    Load(100);
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_TRUE(sheet->ButtonEnabled(FnSave));
    EXPECT_TRUE(sheet->ButtonEnabled(FnPrint));
}

// A sheet that keeps Print or Save off has it off after every load that finds data: a view loaded again
// (another tenant) does not turn on the preview of a sheet that has none.
TEST_F(LoadDispatchTest, AButtonASheetKeepsOffStaysOffAfterALoad)
{
    const auto fill = [this](const SheetArgs &) {
        Grid().SetRows(Grid().Rows() + 1);
        Grid().SetTextMatrix(Grid().Rows() - 1, 0, QStringLiteral("Off"));
    };
    const SheetGroupProcs previous = RegisterSheetTable(740, {{{746}, fill, [](const SheetArgs &) {}, {.buttonsOff = PrintOff}},
                                                              {{747}, fill, [](const SheetArgs &) {}, {.buttonsOff = SaveOff}},
                                                              {{748}, fill, [](const SheetArgs &) {}}});
    savedGroups.try_emplace(qint16(740), previous);
    struct Case {
        qint16 mmc;
        bool save, print;
    };
    for (const Case &c : {Case{746, true, false}, Case{747, false, true}, Case{748, true, true}})
        for (qint16 tenant : {qint16(0), qint16(1)}) {
            LayOut(1, 1);
            Load(c.mmc, tenant);
            EXPECT_EQ(sheet->ButtonEnabled(FnSave), c.save) << "MMC " << c.mmc << " tenant " << tenant;
            EXPECT_EQ(sheet->ButtonEnabled(FnPrint), c.print) << "MMC " << c.mmc << " tenant " << tenant;
        }
}

TEST_F(LoadDispatchTest, ColumnSheetsCountColumnsAndOnlyThey)
{
    RegisterFiller(600, 3, 0);
    LayOut(1, 2, 1, 2);
    Load(601); // rows, but no data column
    EXPECT_TRUE(EmptyMessageShown());
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));

    scripted().Clear();
    RegisterFiller(600, 0, 1);
    LayOut(1, 2, 1, 2);
    Load(603); // one data column and no data rows
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_TRUE(sheet->ButtonEnabled(FnSave));

    scripted().Clear();
    LayOut(1, 2, 1, 2);
    Load(6011); // tested by rows like every other sheet
    EXPECT_TRUE(EmptyMessageShown());
}

TEST_F(LoadDispatchTest, Mmc117CountsAnEmptyGroupListAsEmptyAndShowsItsHint)
{
    RegisterFiller(110, 2);
    LayOut(1, 3);
    sheet->cboGroup->clear();
    Load(117);
    EXPECT_TRUE(EmptyMessageShown());
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    EXPECT_FALSE(sheet->lblInfo->isHidden());
    EXPECT_EQ(sheet->lblInfo->text(), QStringLiteral("To set a text message, first assign the station in MMC 611"));

    scripted().Clear();
    sheet->lblInfo->setText(QString());
    sheet->lblInfo->hide();
    sheet->cboGroup->addItem(QStringLiteral("1"));
    LayOut(1, 3);
    Load(117);
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_TRUE(sheet->ButtonEnabled(FnSave));
    EXPECT_TRUE(sheet->lblInfo->text().isEmpty());
}

TEST_F(LoadDispatchTest, Mmc705And8351AreNotTested)
{
    RegisterFiller(700, 0);
    RegisterFiller(830, 0);
    LayOut(1, 3);
    sheet->SetButtonEnabled(FnPrint, true);
    Load(705);
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_TRUE(sheet->ButtonEnabled(FnPrint));

    struct Case {
        int version;
        qint16 index;
        QString hint;
    };
    const Case cases[] = {
        {212, 0, QStringLiteral(" in [Multiframe Counter] field, G723.1: X 30ms, others: X 20ms  ")},
        {212, 1, QStringLiteral(" in [Multiframe Counter] field, X 10ms  ")},
        {213, 1, QString()},
    };
    for (const Case &c : cases) {
        ActiveVersion = qint16(c.version);
        sheet->ShownGroupIndex = c.index;
        sheet->lblInfo->setText(QString());
        sheet->lblInfo->hide();
        LayOut(1, 3);
        Load(8351);
        EXPECT_EQ(sheet->lblInfo->text(), c.hint) << c.version << " " << c.index;
        EXPECT_EQ(sheet->lblInfo->isHidden(), c.hint.isEmpty());
    }
    EXPECT_FALSE(EmptyMessageShown());
}

TEST_F(LoadDispatchTest, ReloadingInPlaceLoadsTheSubSheetTheSheetIsDrawnAs)
{
    qint16 loaded = 0;
    Register(
        840, [&](const SheetArgs &args) { loaded = args.mmc; }, [](const SheetArgs &) {});
    sheet->txtMmc->setText(QStringLiteral("845"));
    sheet->cboGroup->addItems({QStringLiteral("0"), QStringLiteral("1")});
    for (const auto &[entry, expected] : {std::pair<int, int>{0, 8450}, {1, 8451}}) {
        sheet->cboGroup->setCurrentIndex(entry);
        sheet->ShownGroupIndex = qint16(entry);
        loaded = 0;
        LayOut(1, 3);
        ReloadSheetInPlace(*sheet);
        EXPECT_EQ(loaded, expected) << entry;
    }
}

TEST_F(LoadDispatchTest, Mmc807ShowsThePortGridUnlessAllIsChosen)
{
    RegisterFiller(800, 2);
    sheet->cboGroup->addItems({QStringLiteral("ALL "), QStringLiteral("FX")});
    LayOut(1, 3);
    Load(807, 0, 0);
    EXPECT_TRUE(Grid().Visible());
    EXPECT_FALSE(sheet->grdToll->Visible());
    LayOut(1, 3);
    Load(8071, 0, 1);
    EXPECT_FALSE(Grid().Visible());
    EXPECT_TRUE(sheet->grdToll->Visible());
    LayOut(1, 3);
    Load(806, 0, 1); // every other MMC shows grdForm
    EXPECT_TRUE(Grid().Visible());
}

TEST_F(LoadDispatchTest, TheSystemPasscodeRowOf801IsMasked)
{
    RegisterFiller(800, 3);
    LayOut(1, 3);
    Load(801, 0, 0);
    Grid().SetTextMatrix(1, 1, QStringLiteral("4321"));
    EXPECT_EQ(Grid().DisplayText(1, 1), QString(4, QChar(0x2022)));
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("4321"));
    EXPECT_FALSE(Grid().RowMasked(2));
    LayOut(1, 3);
    Load(802, 0, 0);
    EXPECT_FALSE(Grid().RowMasked(1)) << "other sheets show their cells";
}

TEST_F(LoadDispatchTest, InitialSortByTheMmcsKeyColumn)
{
    const QStringList keys{QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("210"), QStringLiteral("17")};
    auto column = [&](int col) {
        QStringList texts;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            texts << Grid().TextMatrix(r, col);
        return texts;
    };
    RegisterFiller(100, 4, 0, keys);
    Grid().SetTextMatrix(0, 0, QStringLiteral("Header"));
    for (qint16 mmc : {104, 108, 105}) {
        LayOut(1, 3);
        Load(mmc);
        const QStringList expected =
            mmc == 105 ? keys
                       : QStringList{QStringLiteral("4"), QStringLiteral("17"), QStringLiteral("30"), QStringLiteral("210")};
        EXPECT_EQ(column(mmc == 108 ? 0 : 1), expected) << mmc;
        EXPECT_EQ(Grid().TextMatrix(0, 0), QStringLiteral("Header"));
        EXPECT_EQ(Grid().Row(), 0);
        EXPECT_EQ(Grid().Col(), 0);
        EXPECT_EQ(Grid().RowSel(), 0);
        EXPECT_EQ(Grid().ColSel(), 0);
    }
}

TEST_F(LoadDispatchTest, AGroupThatIsNotBuiltOpensEmptyAndCannotBeSaved)
{
    Register(510, {}, {});
    LayOut(4, 3); // the layout left rows that no loader filled
    EXPECT_EQ(Load(512), 0);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
    EXPECT_TRUE(EmptyMessageShown());
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    EXPECT_FALSE(sheet->ButtonEnabled(FnPrint));

    // A loader without a saver: the sheet shows its data and prints, but Save stays off.
    scripted().Clear();
    RegisterFiller(510, 2, 0, {}, false);
    LayOut(1, 3);
    Load(512);
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_TRUE(sheet->ButtonEnabled(FnPrint));
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
}

TEST_F(LoadDispatchTest, AFailingLoaderAndAMissingItemTableAreSkipped)
{
    // A loader that traps nothing is ended by its first failing step; the after-load rules still run.
    dao::Recordset defaults;
    Register(
        900,
        [this, &defaults](const SheetArgs &args) {
            defaults = args.defaults;
            Grid().SetRows(Grid().Rows() + 1);
            Grid().SetTextMatrix(99, 0, QStringLiteral("x"));
            Grid().SetRows(Grid().Rows() + 1);
        },
        [](const SheetArgs &) {});
    ItemTableName = QStringLiteral("item_missing");
    LayOut(2, 3);
    Grid().Select(1, 1);
    EXPECT_EQ(Load(990), 2); // the item table and the loader's step
    EXPECT_EQ(Grid().Rows(), 3);
    EXPECT_FALSE(EmptyMessageShown());
    EXPECT_EQ(Grid().Row(), 0);
    EXPECT_FALSE(defaults.IsOpen());
}

// A load that failed part-way is told at once, naming the table of the file it could not read, and
// every Save of what it shows is refused with the same words, whatever the group's saver; a later
// load that goes through lets the Save run again.
TEST_F(LoadDispatchTest, ALoadThatFailedPartWayRefusesTheSaveWithWhatItTold)
{
    SystemDb.CreateTable(QStringLiteral("105"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer)});
    std::function<void()> failingStep;
    int rows = 1;
    int saves = 0;
    Register(
        100,
        [&](const SheetArgs &) {
            Grid().SetRows(Grid().FixedRows() + rows);
            if (failingStep)
                LoadStep(failingStep);
        },
        [&](const SheetArgs &) { ++saves; });
    LayOut(1, 3);
    sheet->txtMmc->setText(QStringLiteral("105"));
    ActivateSheet(sheet.get());
    const auto open = [](const QString &sql, dao::Database &db) { return [sql, &db] { db.OpenRecordset(sql); }; };
    const struct {
        const char *what;
        std::function<void()> step;
        QStringList tables; // named in what the user is told
    } cases[] = {
        {"a table the file lacks", open(QStringLiteral("SELECT * FROM 106"), SystemDb), {QStringLiteral("106")}},
        {"a field the table lacks",
         open(QStringLiteral("SELECT * FROM 105 WHERE nosuch = 1"), SystemDb),
         {QStringLiteral("105")}},
        {"a reference table, not the file's", open(QStringLiteral("SELECT * FROM item_missing"), SheetInfoDb), {}},
        {"a value", [] { throw runtime::RuntimeError(13, QStringLiteral("Type mismatch")); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        failingStep = c.step;
        scripted().Clear();
        EXPECT_EQ(Load(105), 1);
        const QString told = FailedLoadText(c.tables);
        ASSERT_FALSE(told.isEmpty());
        for (const QString &table : c.tables)
            EXPECT_TRUE(told.contains(table));
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{told}) << "told at once, once";

        SheetModified = vbTrue;
        scripted().Clear();
        qint16 mmc = 105, tenant = 0, group = 0;
        const SaveOutcome outcome = SaveForEachMMC(mmc, tenant, group);
        EXPECT_FALSE(outcome.Done);
        EXPECT_EQ(outcome.Problems, QStringList{told});
        EXPECT_EQ(saves, 0) << "the saver never runs";
        EXPECT_EQ(SheetModified, vbTrue) << "the edits stay";
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        EXPECT_TRUE(scripted().MsgBoxTexts().first().endsWith(told));
    }
    EXPECT_NE(FailedLoadText({QStringLiteral("106")}), FailedLoadText({}));

    // A sheet that shows nothing because of it says why, not "No data".
    rows = 0;
    failingStep = open(QStringLiteral("SELECT * FROM 105 WHERE nosuch = 1"), SystemDb);
    scripted().Clear();
    Load(105);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FailedLoadText({QStringLiteral("105")})});
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    rows = 1;

    failingStep = nullptr;
    scripted().Clear();
    EXPECT_EQ(Load(105), 0);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
    qint16 mmc = 105, tenant = 0, group = 0;
    EXPECT_TRUE(SaveForEachMMC(mmc, tenant, group).Done);
    EXPECT_EQ(saves, 1);
}

// A table a loader or saver opens that cannot be read is counted where it is read: in the load or
// the save that runs, the innermost when one runs inside the other, and nowhere outside both.
TEST_F(LoadDispatchTest, ATableThatCannotBeOpenedCountsInTheLoadOrSaveThatRuns)
{
    SystemDb.CreateTable(QStringLiteral("105"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer)});
    // A save names the table it could not open, as a load does.
    const auto named = [](const char *table) { return TablesNotReadText({QString::fromLatin1(table)}); };

    dao::Recordset rows = OpenSheetRows(105, QStringLiteral("port_no = 3"));
    EXPECT_TRUE(rows.IsOpen());
    EXPECT_EQ(rows.Sql(), QStringLiteral("SELECT * FROM 105 WHERE port_no = 3"));
    EXPECT_FALSE(OpenSheetRows(106).IsOpen()); // outside a load or save: nothing to count it in

    {
        LoadContext load;
        EXPECT_FALSE(OpenSheetRows(QStringLiteral("SELECT * FROM 105 WHERE nosuch = 1")).IsOpen());
        EXPECT_EQ(load.FailedSteps(), 1);
        EXPECT_EQ(load.UnreadTables(), QStringList{QStringLiteral("105")});
        {
            SaveContext save;
            EXPECT_FALSE(OpenSheetRows(106).IsOpen());
            EXPECT_EQ(save.Problems(), QStringList{named("106")});
            {
                LoadContext inner;
                EXPECT_FALSE(OpenSheetRows(107).IsOpen());
                EXPECT_EQ(inner.UnreadTables(), QStringList{QStringLiteral("107")});
            }
            EXPECT_FALSE(OpenSheetRows(108).IsOpen());
            EXPECT_EQ(save.Problems(), (QStringList{named("106"), named("108")}));
        }
        EXPECT_EQ(load.FailedSteps(), 1);
        EXPECT_FALSE(OpenSheetRows(109).IsOpen());
        EXPECT_EQ(load.UnreadTables(), (QStringList{QStringLiteral("105"), QStringLiteral("109")}));
    }
}

} // namespace
