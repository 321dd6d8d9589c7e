// A sheet whose table the file lacks (renamed, as a damaged file or one of another program may hold
// it) shows what it could read, which is defaults where the file holds values: it says at once which
// table it could not read, and its Save is refused with the same words and writes nothing, whatever
// the user changed. One sheet of each group, off line on a file of the factory numbering and on line
// on the scratch copy.
#include "sheet/dispatch/SetSheet.h"

namespace {

// The table each sheet reads its values from, which the test takes away.
const QHash<qint16, QString> &LackedTables()
{
    static const QHash<qint16, QString> tables = {
        {100, "100"}, {110, "110"}, {201, "201"}, {210, "210"}, {301, "301"},  {310, "310"}, {400, "400"},
        {410, "410"}, {420, "420"}, {434, "434"}, {501, "501"}, {510, "510"},  {600, "600"}, {611, "611"},
        {701, "701"}, {710, "710"}, {722, "722"}, {730, "730"}, {741, "741"},  {750, "750"}, {801, "801"},
        {816, "816"}, {832, "832"}, {845, "845"}, {860, "860"}, {999, "9991"},
    };
    return tables;
}

QList<NetCase> LackedTableCases()
{
    QList<NetCase> cases;
    for (auto it = LackedTables().cbegin(); it != LackedTables().cend(); ++it)
        cases.append({it.key(), 0, 0, 13, 0, FileKind::FromSystem});
    std::sort(cases.begin(), cases.end(), [](const NetCase &a, const NetCase &b) { return a.mmc < b.mmc; });
    return cases;
}

// Renames the table in `file` beside the database layer, as another program would.
void TakeAway(const QString &file, const QString &table)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    RunSql(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1_old\"").arg(table));
    sqlite3_close(db);
}

// The Save of the sheet after the user changed every cell: refused with `told`, the edits kept.
void ExpectRefused(frmChild &sheet, ui::ScriptedService &boxes, const QString &told)
{
    ForgetLoad(*sheet.grdForm);
    SheetModified = vbTrue;
    boxes.Clear();
    quint8 save = FnSave;
    sheet.ExcutetbrChildFunction(save);
    ASSERT_EQ(boxes.MsgBoxTexts().size(), 1) << boxes.MsgBoxTexts().join('|').toStdString();
    EXPECT_TRUE(boxes.MsgBoxTexts().first().endsWith(told)) << boxes.MsgBoxTexts().first().toStdString();
    EXPECT_EQ(SheetModified, vbTrue);
}

class TableTheFileLacksTest : public UnusualFilesTest {};

TEST_P(TableTheFileLacksTest, TheSheetNamesItAndItsSaveWritesNothing)
{
    const NetCase &c = GetParam();
    const QString table = LackedTables().value(c.mmc);
    TakeAway(file_, table);
    scripted().Clear();
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    const QString told = FailedLoadText({table});
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(told)) << scripted().MsgBoxTexts().join('|').toStdString();
    ASSERT_TRUE(sheet->ButtonEnabled(FnSave)) << "the sheet shows rows the user could change";

    const Snapshot opened = Take(file_, file_ + QStringLiteral(".opened"));
    ExpectRefused(*sheet, scripted(), told);
    const QStringList written = Differences(opened, Take(file_, file_ + QStringLiteral(".saved")), {});
    EXPECT_TRUE(written.isEmpty()) << written.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySheetFrame, TableTheFileLacksTest, ::testing::ValuesIn(LackedTableCases()), NetCaseName);

// On line a sheet's tables come from the system into the scratch copy before the sheet opens (a copy
// without one keeps the sheet closed and says so). A table whose port field goes by another name
// (damaged) takes the system's records by position, and the sheet cannot read them in its order.
class TableTheScratchCopyLacksTest : public OnlineNetTest {};

TEST_P(TableTheScratchCopyLacksTest, TheSheetNamesItAndItsSaveSendsNothing)
{
    SystemDb.Close();
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(work_.toUtf8().constData(), &db), SQLITE_OK);
    RunSql(db, QStringLiteral("ALTER TABLE \"9991\" RENAME COLUMN port_no TO port_nr"));
    sqlite3_close(db);
    SystemDb = dao::Database::Open(work_);
    const QString told = FailedLoadText({QStringLiteral("9991")});
    scripted().Clear();
    frmChild *sheet = Open(999);
    ASSERT_NE(sheet, nullptr) << scripted().MsgBoxTexts().join('|').toStdString();
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(told)) << scripted().MsgBoxTexts().join('|').toStdString();
    ASSERT_TRUE(sheet->ButtonEnabled(FnSave));

    const Snapshot system = SystemNow();
    const Snapshot opened = Take(work_, work_ + QStringLiteral(".opened"));
    ExpectRefused(*sheet, scripted(), told);
    EXPECT_TRUE(pbx->Stored().isEmpty()) << "nothing is sent";
    const QStringList written = Differences(opened, Take(work_, work_ + QStringLiteral(".saved")), {});
    EXPECT_TRUE(written.isEmpty()) << written.join('\n').toStdString();
    EXPECT_TRUE(Differences(system, SystemNow(), {}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnLine, TableTheScratchCopyLacksTest, ::testing::Values(NetCase{0, 0, 0, 13, 0, FileKind::FromSystem}),
                         NetCaseName);

} // namespace
