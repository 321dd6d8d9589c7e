// The sheets on a file downloaded from a factory-fresh system, where what the system leaves unset is
// stored as 255 in a byte field and 32767 in a 16-bit one: such a value shows as the sheet's default,
// never as a number computed from it.
#include "Mmc700Fixture.h"

#include "support/FactoryDownload.h"

namespace {

class DownloadedFileTest : public Mmc700Test {
protected:
    void SetUp() override
    {
        const QString downloaded = DownloadedFile(12);
        ASSERT_FALSE(downloaded.isEmpty());
        Mmc700Test::SetUp();
        ActiveVersion = 303;
        SystemDb.Close();
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(downloaded, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
    }
};

TEST_F(DownloadedFileTest, ListSizesAndClassesNotSetShowAsTheDefaults)
{
    // The speed-dial list takes its length from the system's blocks while it has no entry, and then
    // from its first entry: 32767 in either is a list of 200 entries, not of 3276 blocks or 32767.
    Exec({"DELETE FROM \"606\" WHERE port_no = 999", "INSERT INTO \"606\" VALUES (999, 32767)", "DELETE FROM \"705\""});
    ASSERT_NE(OpenSheet(705), nullptr);
    EXPECT_EQ(Grid().Rows(), 201);
    Exec({"INSERT INTO \"705\" VALUES (32767, 500, 32767, NULL, NULL)"});
    ASSERT_NE(OpenSheet(705), nullptr);
    EXPECT_EQ(Grid().Rows(), 201);

    // An authorisation code whose class is not set is of class 1, as one whose class is Null or 255.
    Exec({"DELETE FROM \"707\"", "INSERT INTO \"707\" VALUES (0, 0, '1234', 32767)",
          "INSERT INTO \"707\" VALUES (1, 0, '5678', 255)", "INSERT INTO \"707\" VALUES (2, 0, '9012', 4)"});
    ASSERT_NE(OpenSheet(707), nullptr);
    EXPECT_EQ(Column(2, 1, 3), (QStringList{"1", "1", "5"}));
    // Left as shown, the class stays as stored when the code beside it changes.
    Type(1, 1, QStringLiteral("4321"));
    EXPECT_TRUE(Save(707).Problems.isEmpty());
    EXPECT_EQ(Rows("SELECT auth_code, auth_class FROM \"707\" ORDER BY entry_no"),
              (QStringList{"4321/32767", "5678/255", "9012/4"}));
}

} // namespace
