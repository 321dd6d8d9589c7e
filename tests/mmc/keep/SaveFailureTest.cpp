// A Save that fails says what failed and that the user's changes are still in the sheet. (A Save of a
// sheet the user had not changed writes nothing, so the file's refusal never reaches it.)
#include "KeepFixture.h"

#include "support/FullDisk.h"

#include <QLocale>

namespace {

struct FailureCase {
    const char *name;
    const char *sql;  // what makes the save fail
    const char *port; // the port whose row the user changed first
    qint16 heading;   // the first line of the message
    qint16 reason;    // the line that says what failed
};

const FailureCase FailureCases[] = {
    // Port 6 has no record: the save adds the one its changed row shows, which the file refuses.
    {"NewRecordTheFileRefuses",
     R"(INSERT INTO "724" VALUES (6, 0, '203', NULL);
        CREATE TRIGGER refuse BEFORE INSERT ON "223" BEGIN SELECT RAISE(ABORT, 'refused'); END)",
     "6", 2460, 2486},
    {"ChangedSheetTheFileRefuses", R"(CREATE TRIGGER refuse BEFORE UPDATE ON "223" BEGIN SELECT RAISE(ABORT, 'refused'); END)",
     "4", 2460, 2486},
};

class SaveFailureTest : public KeepFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, TheMessageSaysWhatFailedAndWhetherChangesWait)
{
    const FailureCase &c = GetParam();
    MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', NULL);
                                   INSERT INTO "223" VALUES (4, 255), (5, 1);)") +
                     QString::fromUtf8(c.sql));
    frmChild *sheet = OpenSheet(223);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FindRow(QString::fromLatin1(c.port), -1, 0);
    ASSERT_GE(row, g.FixedRows());
    const QString other = g.TextMatrix(g.FindRow(QStringLiteral("5"), -1, 0), 2);
    ASSERT_NE(g.TextMatrix(row, 2), other);
    g.SetTextMatrix(row, 2, other);
    sheet->Modified = vbTrue;
    scripted().Clear();
    PressSave(sheet);
    const QString message = scripted().MsgBoxTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(message.startsWith(GetLangText(c.heading))) << "[" << message.toStdString() << "]";
    EXPECT_TRUE(message.contains(GetLangText(c.reason))) << message.toStdString();
    EXPECT_EQ(sheet->Modified, vbTrue);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

class FullDiskSaveTest : public KeepFixture {};

// A Save on a full disk says so, with the room a save may need beside the file and what is free there.
// The file stays as it was, the sheet keeps its edit, and once there is room the same Save goes through.
TEST_F(FullDiskSaveTest, TheMessageNamesTheFullDiskAndTheFileStaysAsItWas)
{
    FullDisk disk; // before the file is opened
    MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', NULL);
                                   INSERT INTO "223" VALUES (4, 255), (5, 1);)"));
    frmChild *sheet = OpenSheet(223);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FindRow(QStringLiteral("4"), -1, 0);
    ASSERT_GE(row, g.FixedRows());
    const QString other = g.TextMatrix(g.FindRow(QStringLiteral("5"), -1, 0), 2);
    ASSERT_NE(g.TextMatrix(row, 2), other);
    g.SetTextMatrix(row, 2, other);
    sheet->Modified = vbTrue;
    const QStringList before = Dump();

    disk.Fill(3000);
    scripted().Clear();
    PressSave(sheet);
    const auto size = [](qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); };
    EXPECT_EQ(scripted().MsgBoxTexts().join(u'|').toStdString(),
              (GetLangText(2460) + QStringLiteral("\r\n") +
               GetLangText(2479).arg(size(QFileInfo(file_).size()), QDir::toNativeSeparators(QFileInfo(file_).absolutePath()),
                                     size(3000)))
                  .toStdString());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(sheet->Modified, vbTrue);
    EXPECT_EQ(g.TextMatrix(row, 2), other);

    disk.MakeRoom();
    scripted().Clear();
    PressSave(sheet);
    EXPECT_EQ(scripted().MsgBoxTexts().join(u'|').toStdString(), "");
    EXPECT_EQ(Query(QStringLiteral("SELECT * FROM 223 WHERE port_no = 4")), QStringList{QStringLiteral("4|1")});
}

} // namespace
