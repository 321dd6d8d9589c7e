// The difference viewer: the same table of the user's file and of workdb.mdb side by side, rows
// paired by key columns (or by position), cells classified, and the arrow search over the classes.
#include "TransferRig.h"

#include "platform/grid/FlexGrid.h"
#include "shell/common/Passcodes.h"
#include "transfer/diff/DiffViewer.h"
#include "support/StoredNull.h"

#include <QCheckBox>
#include <QTest>

namespace {

class DiffViewerTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        userFile = dao::Database::Open(DbPath);
        SystemDb = dao::Database::Open(WorkDbPath());
    }
    void TearDown() override
    {
        delete DifferenceViewer();
        userFile.Close();
        TransferRig::TearDown();
    }
    // The states of one data row of a side.
    static QList<int> States(frmData *v, int side, int row)
    {
        const int w = v->gridData[side]->Cols() - 1;
        QList<int> out;
        for (int c = 0; c < w; ++c)
            out.append(quint8(v->CellStates[side].at((row - 1) * w + c)));
        return out;
    }
    dao::Database userFile;
};

TEST_F(DiffViewerTest, RowsPairByKeyColumns)
{
    // Table 100 (port_no a key column), sorted by its fields. Port 1 differs in one field; port 5
    // is only in the file, port 7 only in the system; port 2 twice in the file: the system's row
    // pairs with the first, and both file rows mark it, the later one deciding.
    AddRows(userFile, 100, {{0, 1, 0}, {1, 0, 1}, {5, 1, 1}, {2, 0, 0}, {2, 1, 0}});
    AddRows(SystemDb, 100, {{0, 1, 0}, {1, 1, 1}, {7, 0, 0}, {2, 0, 0}});
    const QByteArray before = UserFileHash();
    CompareTableNo = 100;
    frmData *v = ShowDifferenceViewer();
    ASSERT_EQ(v->gridData[0]->Rows(), 6);
    ASSERT_EQ(v->gridData[0]->Cols(), 4);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Table : 100"));
    // The two files by the system's own path separators.
    EXPECT_EQ(v->txtFileName->text(), QDir::toNativeSeparators(DbPath));
    EXPECT_EQ(v->txtFileName2->text(), QDir::toNativeSeparators(WorkDbPath()));
    EXPECT_EQ(v->gridData[0]->TextMatrix(0, 1), QStringLiteral("port_no"));
    const QList<QList<int>> left{{1, 1, 1}, {1, 2, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    const QList<QList<int>> right{{1, 1, 1}, {1, 2, 1}, {1, 2, 1}, {0, 0, 0}};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(States(v, 0, r), left[r - 1]) << "left row " << r;
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(States(v, 1, r), right[r - 1]) << "right row " << r;
    EXPECT_EQ(v->gridData[0]->CellBackColorAt(2, 2), 0x00FFBBBBu);
    EXPECT_EQ(v->gridData[0]->CellBackColorAt(4, 1), 0x00AAAAFFu);
    EXPECT_EQ(v->gridData[0]->CellBackColorAt(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(UserFileHash(), before);

    // The arrows of the left side, from cell (1, 1).
    grid::FlexGrid *grid0 = v->gridData[0];
    v->Search(0, frmData::Arrow::Right);
    EXPECT_EQ(std::pair(grid0->Row(), grid0->Col()), std::pair(2, 2));
    v->Search(0, frmData::Arrow::Down);
    EXPECT_EQ(std::pair(grid0->Row(), grid0->Col()), std::pair(4, 1));
    v->Search(0, frmData::Arrow::Up);
    EXPECT_EQ(std::pair(grid0->Row(), grid0->Col()), std::pair(2, 2));
    v->chkModify[0]->setChecked(false);
    v->Search(0, frmData::Arrow::Left);
    EXPECT_EQ(MsgBoxes().last(), QStringLiteral("Can't Find the Result"));
    v->chkAdd[0]->setChecked(false);
    v->Search(0, frmData::Arrow::Down);
    EXPECT_EQ(MsgBoxes().last(), QStringLiteral("Select Search Option"));
}

TEST_F(DiffViewerTest, WithoutKeysRowsPairByPosition)
{
    AddRows(userFile, 860, {{1}, {2}, {3}, {4}, {5}});
    AddRows(SystemDb, 860, {{1}, {9}, {3}});
    CompareTableNo = 860;
    frmData *v = ShowDifferenceViewer();
    ASSERT_EQ(v->gridData[0]->Rows(), 6);
    EXPECT_EQ(States(v, 0, 1).first(), 1);
    EXPECT_EQ(States(v, 0, 2).first(), 2);
    EXPECT_EQ(States(v, 0, 2).last(), 1); // Null beside Null
    EXPECT_EQ(States(v, 0, 4), QList<int>(27, 0));
    EXPECT_EQ(States(v, 1, 2).first(), 2);
}

TEST_F(DiffViewerTest, TableMissingOnOneSideShowsAnEmptyGrid)
{
    userFile.Execute(QStringLiteral("DROP TABLE 860"));
    AddRows(SystemDb, 860, {{1}});
    CompareTableNo = 860;
    frmData *v = ShowDifferenceViewer();
    EXPECT_EQ(v->gridData[0]->Rows(), 0);
    EXPECT_EQ(v->gridData[0]->Cols(), 0);
    EXPECT_EQ(v->gridData[1]->Rows(), 2);
    EXPECT_TRUE(v->CellStates[0].isEmpty());
    EXPECT_TRUE(v->CellStates[1].isEmpty());
}

TEST_F(DiffViewerTest, EscapeClosesTheViewer)
{
    AddRows(userFile, 100, {{0, 1, 0}});
    CompareTableNo = 100;
    frmData *v = ShowDifferenceViewer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    QTest::keyClick(v->gridData[0], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DifferenceViewer(), nullptr) << "Escape left the viewer open";
}

// Passcodes show as the sheets show them ("****" where one is stored), on both sides, while the
// cells are still told apart by what is stored behind them.
TEST_F(DiffViewerTest, PasscodesAreMaskedAndStillCompared)
{
    const struct {
        int table;
        QList<QList<QVariant>> file, system;
        int passcodeCol; // grid column of the passcode
        QStringList fileShown, systemShown;
        QList<int> fileStates; // the passcode cell's state per file row
    } cases[] = {
        {801, {{QStringLiteral("6927")}}, {{QStringLiteral("1111")}}, 1, {QStringLiteral("****")}, {QStringLiteral("****")}, {2}},
        {201,
         {{0, QStringLiteral("1234")}, {1, QStringLiteral("5555")}, {2, Null}, {3, QStringLiteral("    ")}},
         {{0, QStringLiteral("9876")}, {1, QStringLiteral("5555")}, {2, Null}, {3, QStringLiteral("8888")}},
         2,
         {QStringLiteral("****"), QStringLiteral("****"), QString(), QString()},
         {QStringLiteral("****"), QStringLiteral("****"), QString(), QStringLiteral("****")},
         {2, 1, 1, 2}},
        {101,
         {{1, QStringLiteral("0000")}, {2, QStringLiteral("4321")}},
         {{1, QStringLiteral("0000")}, {2, Null}},
         2,
         {QStringLiteral("****"), QStringLiteral("****")},
         {QStringLiteral("****"), QString()},
         {1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        userFile.Execute(QStringLiteral("DELETE FROM ") + QString::number(c.table));
        SystemDb.Execute(QStringLiteral("DELETE FROM ") + QString::number(c.table));
        AddRows(userFile, c.table, c.file);
        AddRows(SystemDb, c.table, c.system);
        CompareTableNo = qint16(c.table);
        frmData *v = ShowDifferenceViewer();
        for (int side = 0; side < 2; ++side) {
            const QStringList &shown = side == 0 ? c.fileShown : c.systemShown;
            const grid::FlexGrid *g = v->gridData[side];
            ASSERT_EQ(g->Rows(), shown.size() + 1);
            for (int r = 1; r < g->Rows(); ++r) {
                EXPECT_EQ(g->TextMatrix(r, c.passcodeCol), shown[r - 1]) << "side " << side << " row " << r;
                for (int col = 0; col < g->Cols(); ++col)
                    for (const char *secret : {"6927", "1111", "1234", "9876", "5555", "8888", "4321"})
                        EXPECT_NE(g->TextMatrix(r, col), QLatin1String(secret));
            }
        }
        for (int r = 1; r <= c.fileStates.size(); ++r)
            EXPECT_EQ(States(v, 0, r).at(c.passcodeCol - 1), c.fileStates[r - 1]) << "file row " << r;
    }
}

// Every field of the passcode list, on a row where the rest is zero: its cell shows the mark on both
// sides and no cell of the grid its digits; a differing passcode still marks the cell changed.
TEST_F(DiffViewerTest, EveryPasscodeFieldOfTheListIsMasked)
{
    for (const PasscodeField &p : PasscodeFields()) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.table).arg(p.field).toStdString());
        const auto row = [&](const QString &secret) {
            QList<QVariant> values;
            dao::Recordset rs = userFile.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(p.table));
            for (int f = 0; f < rs.FieldCount(); ++f)
                values << (f == p.field ? QVariant(secret) : rs.Fields(f).Type() == dao::Text ? Null : QVariant(0));
            rs.Close();
            return values;
        };
        userFile.Execute(QStringLiteral("DELETE FROM %1").arg(p.table));
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(p.table));
        AddRows(userFile, p.table, {row(QStringLiteral("7913"))});
        AddRows(SystemDb, p.table, {row(QStringLiteral("8024"))});
        CompareTableNo = qint16(p.table);
        frmData *v = ShowDifferenceViewer();
        for (int side = 0; side < 2; ++side) {
            const grid::FlexGrid *g = v->gridData[side];
            ASSERT_EQ(g->Rows(), 2);
            EXPECT_EQ(g->TextMatrix(1, p.field + 1), PasscodeMark);
            for (int col = 0; col < g->Cols(); ++col)
                EXPECT_FALSE(g->TextMatrix(1, col).contains(QStringLiteral("7913")) ||
                             g->TextMatrix(1, col).contains(QStringLiteral("8024")));
        }
        EXPECT_EQ(States(v, 0, 1).at(p.field), 2) << "the two passcodes differ";
    }
}

} // namespace
