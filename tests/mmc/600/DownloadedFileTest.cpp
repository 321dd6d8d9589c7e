// The group sheets on a file downloaded from a factory-fresh system, where what the system leaves unset
// is stored as 255 in a byte field: such a value shows as the sheet's default, never as the number 255
// or as a text that no choice of its cell offers.
#include "GroupSheetFixture.h"

#include "sheet/window/CellRule.h"
#include "support/FactoryDownload.h"

namespace {

class DownloadedFileTest : public GroupSheetTest {
protected:
    void SetUp() override
    {
        const QString downloaded = DownloadedFile(12);
        ASSERT_FALSE(downloaded.isEmpty());
        GroupSheetTest::SetUp();
        CountryCode = 1;
        ActiveVersion = 303;
        SystemDb.Close();
        const QString file = QDir(folder.DbUser()).filePath(QStringLiteral("download.zvk"));
        ASSERT_TRUE(QFile::copy(downloaded, file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file);
    }
};

TEST_F(DownloadedFileTest, StationGroupSettingsNotSetShowWhatANewGroupShowsAndStayStored)
{
    const QString group0 = QStringLiteral("SELECT * FROM 601 WHERE tenant_no = 0 AND grp_no = 0");
    ASSERT_EQ(FieldsOf(group0, 3, 3) + "/" + FieldsOf(group0, 56, 56), QStringLiteral("255/255"));
    frmChild *sheet = OpenFor(601);
    ASSERT_NE(sheet, nullptr);
    const int c = ColumnOf(0);
    ASSERT_GE(c, 0);
    // Row 4 of group 0 shows the option of a new group 0, one of the cell's own choices; row 8 its number.
    EXPECT_EQ(Cell(4, c), QStringLiteral("Operator"));
    QString why;
    EXPECT_EQ(JudgeCellValue(*sheet, 4, c, Cell(4, c), why), CellVerdict::Stands) << why.toStdString();
    EXPECT_EQ(Cell(8, c), QStringLiteral("0"));
    // Left as shown, both stay unset when the group's name is saved.
    SetCell(2, c, QStringLiteral("Sales"));
    const SaveOutcome saved = Save(601);
    EXPECT_TRUE(saved.Problems.isEmpty()) << saved.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FieldsOf(group0, 3, 3) + "/" + FieldsOf(group0, 55, 56), QStringLiteral("255/Sales,255"));
}

} // namespace
