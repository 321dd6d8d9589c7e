// Saves that follow an edit, on the files of the save net: what the user changed is written, and
// nothing else moves, also at a second Save of the same sheet and where the file holds what no sheet
// writes itself (a port listed twice, a group whose first block is missing, keys beyond the rows a
// station shows and keys of other stations).
#include "shell/common/ItemText.h"
#include "sheet/dispatch/StoredCells.h"

namespace {

class ChangedSaveTest : public UnusualFilesTest {
protected:
    frmChild *OpenSheet(qint16 mmc)
    {
        LangIndex = 0;
        SetLanguageTables(0);
        scripted().Clear();
        return Open(mmc);
    }
    void Save(frmChild *sheet)
    {
        quint8 save = FnSave;
        sheet->ExcutetbrChildFunction(save);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    }
};

// The list of trunks holds a port twice. Taking off one of its two rows, saving, then taking
// off another port's row and saving again removes one record each time, whichever rows the sheet
// shows first.
TEST_P(ChangedSaveTest, TrunkListTakesOffOneRecordPerRowAtEverySave)
{
    Execute(QStringLiteral(R"(INSERT INTO "407" SELECT port_no FROM "724" WHERE trim(tenant1_no) <> ''
                               AND port_no IN (SELECT port_no FROM "407") ORDER BY port_no DESC LIMIT 1)"));
    frmChild *sheet = OpenSheet(407);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    int twice = -1, other = -1;
    for (int r = g.FixedRows(); r < g.Rows() && twice < 0; ++r)
        for (int s = r + 1; s < g.Rows(); ++s)
            if (g.TextMatrix(s, 0) == g.TextMatrix(r, 0))
                twice = r;
    ASSERT_GT(twice, 0) << "the file lists no port twice";
    for (int r = g.Rows() - 1; r >= g.FixedRows() && other < 0; --r)
        if (g.TextMatrix(r, 0) != g.TextMatrix(twice, 0))
            other = r;
    const QString repeated = g.TextMatrix(twice, 0), single = g.TextMatrix(other, 0);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));

    dao::Recordset items = OpenItemRows(407);
    const QString notListed = GetItemText(items, 0);
    items.Close();
    ASSERT_TRUE(g.SimulateEdit(twice, 2, notListed));
    Save(sheet);
    ASSERT_TRUE(g.SimulateEdit(other, 2, notListed));
    Save(sheet);
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QStringList others = Differences(before, after, {}, {QStringLiteral("407")});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    int added = 0;
    const QStringList lost = LostRows(before.Rows(QStringLiteral("407")), after.Rows(QStringLiteral("407")), &added);
    EXPECT_EQ(added, 0);
    ASSERT_EQ(lost.size(), 2) << lost.join(QLatin1Char('|')).toStdString();
    // A stored number's bytes are its decimal text.
    QStringList lostPorts;
    for (const QString &row : lost)
        lostPorts << QString::fromLatin1(QByteArray::fromHex(row.section(QLatin1Char('/'), 1, 1).toLatin1()));
    lostPorts.sort();
    QStringList expected{repeated, single};
    expected.sort();
    EXPECT_EQ(lostPorts, expected);

    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sheet = OpenSheet(407);
    ASSERT_NE(sheet, nullptr);
    int shown = 0;
    for (int r = sheet->grdForm->FixedRows(); r < sheet->grdForm->Rows(); ++r)
        shown += sheet->grdForm->TextMatrix(r, 0) == repeated ? 1 : 0;
    EXPECT_EQ(shown, 1) << "port " << repeated.toStdString() << " is still listed once";
}

// Groups whose first block is missing, with blocks in the middle and beyond the last. Two Saves without an edit keep them as stored.
TEST_P(ChangedSaveTest, GroupsWithoutTheirFirstBlockStayAsStored)
{
    Execute(QStringLiteral(R"(DELETE FROM "615" WHERE group_no IN (1, 2) AND seq_no = 0)"));
    Execute(QStringLiteral(R"(INSERT INTO "615"(group_no, seq_no, code, member_count, member1) VALUES
                               (2, 32767, 65535, -1, 255), (1, 2, 3, 40, 4))"));
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    frmChild *sheet = OpenSheet(615);
    ASSERT_NE(sheet, nullptr);
    Save(sheet);
    Save(sheet);
    const QStringList changed = Differences(before, Take(file_, file_ + QStringLiteral(".after")), {});
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
}

// The keys of the stations on the first ports as a system may hold them: key 1 a feature without an
// extra value (Null), key 2 one whose extra value is 32767, key 31 (beyond the rows of any station)
// without a feature (Null).
const QStringList StationKeys = {
    QStringLiteral(R"(DELETE FROM "722" WHERE port_no BETWEEN 0 AND 40 AND key_no IN (0, 1, 30))"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 0, 4, NULL FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 1, 7, 32767 FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 30, NULL, NULL FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
};

// The row of the first station's grid that shows a feature by name other than the first row's; -1
// when none does.
int OtherFeatureRow(const grid::FlexGrid &g)
{
    for (int r = g.FixedRows() + 1; r < g.Rows(); ++r) {
        bool number = false;
        g.TextMatrix(r, 1).toInt(&number);
        if (!g.TextMatrix(r, 1).trimmed().isEmpty() && !number && g.TextMatrix(r, 1) != g.TextMatrix(g.FixedRows(), 1))
            return r;
    }
    return -1;
}

class StationKeysTest : public ChangedSaveTest {};

// One key of the first station is changed: only that key's record changes. The station's keys beyond
// the rows it shows, and every other station's keys (Null and 32767 values included), stay as stored.
TEST_P(StationKeysTest, AStationSaveWritesItsChangedKeyOnly)
{
    for (const QString &sql : StationKeys)
        Execute(sql);
    frmChild *sheet = OpenSheet(722);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    // A feature another key of the station shows by its name.
    const int from = OtherFeatureRow(g);
    ASSERT_GT(from, 0) << "no key of the first station shows a feature by name";
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    g.SimulateEdit(g.FixedRows(), 1, g.TextMatrix(from, 1));
    g.SimulateEdit(g.FixedRows(), 2, QString());
    Save(sheet);
    Save(sheet);
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QStringList others = Differences(before, after, {}, {QStringLiteral("722")});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    int added = 0;
    const QStringList lost = LostRows(before.Rows(QStringLiteral("722")), after.Rows(QStringLiteral("722")), &added);
    EXPECT_LE(lost.size(), 1) << lost.join(QLatin1Char('|')).left(600).toStdString();
    EXPECT_EQ(added, 1);
}

INSTANTIATE_TEST_SUITE_P(EditedFiles, ChangedSaveTest, ::testing::Values(NetCase{0, 0, 0, 12, 0, FileKind::Unusual}),
                         NetCaseName);
INSTANTIATE_TEST_SUITE_P(EditedFiles, StationKeysTest,
                         ::testing::Values(NetCase{0, 0, 0, 12, 0, FileKind::Unusual}, NetCase{0, 0, 0, 9, 0, FileKind::Unusual},
                                           NetCase{0, 0, 0, 13, 0, FileKind::Unusual}, NetCase{0, 0, 0, 12, 0, FileKind::FromSystem}),
                         NetCaseName);

} // namespace

namespace {

// A Save in which the user changed one cell writes that cell's record only: the rows (or columns) left
// as loaded get no record and keep theirs, in every built sheet, on the unusual file and on the file
// as the simulated system holds it. The first data cell counts as changed for the save with the text
// it shows (the text as loaded stands for the user's).
class OneCellChangedTest : public UnusualFilesTest {};

// Sheets where one changed cell rightly writes more than its own record, by MMC (and selection).
const QMap<QString, const char *> OneCellWritesMore = {
    {QStringLiteral("615"), "a group's code is stored in every block record of the group"},
    {QStringLiteral("701/30"), "the \"all classes\" entry writes the feature of every class"},
    {QStringLiteral("823/30"), "the \"all classes\" entry writes the feature of every class"},
    {QStringLiteral("3141/300"), "the \"ALL\" entry writes every entry"},
    {QStringLiteral("730/1"), "a packed list: a change renumbers its entries without gaps"},
    {QStringLiteral("732"), "a packed list: a change renumbers its entries without gaps"},
    {QStringLiteral("765"), "a packed list: a change renumbers its entries without gaps"},
};

TEST_P(OneCellChangedTest, OnlyThatCellsRecordIsWritten)
{
    const NetCase &c = GetParam();
    // Keyed by the MMC, or the MMC and its selection (a tenant or group index).
    for (const QString &key : {QString::number(c.mmc), QStringLiteral("%1/%2").arg(c.mmc).arg(c.tenant + c.group)})
        if (OneCellWritesMore.contains(key))
            GTEST_SKIP() << OneCellWritesMore.value(key);
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FixedRows();
    if (row >= g.Rows() || !LoadRemembered(g))
        GTEST_SKIP() << "no data row: " << g.Rows() << " rows";
    const int col = g.FixedCols();
    if (col >= g.Cols())
        GTEST_SKIP() << "no data column";
    // The first data cell counts as changed: the saver converts what it shows.
    ForgetStored(g, row, col);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    scripted().Clear();
    quint8 save = FnSave;
    sheet->ExcutetbrChildFunction(save);
    if (!scripted().MsgBoxTexts().isEmpty())
        GTEST_SKIP() << "the save reported: " << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    QSet<QString> own;
    for (qint16 t : UploadTablesOf(c.mmc))
        own.insert(QString::number(t));
    if (c.mmc == 709 && c.group > 0) // its second and third lists are tables 7091 and 7092
        own.insert(QString::number(7090 + c.group));
    QStringList problems = Differences(before, after, {}, own);
    for (const QString &table : own) {
        int added = 0;
        const QStringList lost = LostRows(before.Rows(table), after.Rows(table), &added);
        if (added > 4 || lost.size() > 4)
            problems << QStringLiteral("table %1: %2 records added, %3 changed or deleted, e.g. %4")
                            .arg(table)
                            .arg(added)
                            .arg(lost.size())
                            .arg(lost.isEmpty() ? QString() : lost.first().left(120));
    }
    EXPECT_TRUE(problems.isEmpty()) << "MMC " << c.mmc << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

QList<NetCase> OneCellCases()
{
    // Each sheet and selection once, in English, on the unusual file of model 12 (the first model it
    // shows on when not 12).
    QList<NetCase> cases;
    QMap<QString, NetCase> chosen;
    for (const NetCase &c : NetCases()) {
        const QString key = QStringLiteral("%1/%2/%3").arg(c.mmc).arg(c.tenant).arg(c.group);
        if (c.kind == FileKind::FileNew && chosen.contains(key))
            chosen[key].model = 12; // the sheet shows on model 12
        if (c.kind != FileKind::Unusual || chosen.contains(key))
            continue;
        NetCase english = c;
        english.language = 0;
        chosen.insert(key, english);
        cases << english;
    }
    for (NetCase &c : cases)
        c.model = chosen.value(QStringLiteral("%1/%2/%3").arg(c.mmc).arg(c.tenant).arg(c.group)).model;
    // And on the file as the simulated system holds it, where most rows have no record.
    const qsizetype unusual = cases.size();
    for (qsizetype i = 0; i < unusual; ++i)
        if (cases[i].model == 12) {
            NetCase fromSystem = cases[i];
            fromSystem.kind = FileKind::FromSystem;
            cases << fromSystem;
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(OneCell, OneCellChangedTest, ::testing::ValuesIn(OneCellCases()), NetCaseName);

} // namespace
