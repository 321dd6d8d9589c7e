// The passcode dialog off line: the file's identity read without writing to it, three tries, Cancel,
// and the opening in mode 2 only after the passcode was given.
#include "FileFixture.h"

#include "shell/file/FileInfo.h"
#include "shell/file/FileTexts.h"
#include "shell/file/PasscodeBox.h"
#include "shell/file/frmPW.h"
#include "support/FileMode.h"

#include "platform/runtime/UserPath.h"
#include "support/StoredNull.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class PasscodeTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        MakeFile(DbPath, 12, 5, QStringLiteral("Ab1z"));
        before = Bytes(DbPath);
    }

    std::unique_ptr<frmPW> Dialog()
    {
        auto dialog = std::make_unique<frmPW>();
        dialog->Form_Load();
        return dialog;
    }

    static void Enter(frmPW &dialog, const QString &typed)
    {
        dialog.txtPassword->setText(typed);
        dialog.cmdOk_Click();
    }

    bool FileIsOpen() const
    {
        return SystemDb.IsOpen() && QFileInfo(SystemDb.Path()).canonicalFilePath() == QFileInfo(DbPath).canonicalFilePath();
    }

    QByteArray before;
};

TEST_F(PasscodeTest, ThreeTries)
{
    const QString wrong = QStringLiteral("ab1z");
    const QString right = QStringLiteral("Ab1z");
    const struct {
        QStringList entries;
        QList<qint16> texts;
        bool opened;
        bool ended;
    } cases[] = {
        {{right}, {}, true, false},
        {{wrong, wrong, right}, {2226, 2226}, true, false},
        {{wrong, wrong, wrong}, {2226, 2226, 2203}, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entries.join(QLatin1Char(' ')).toStdString());
        SetProgramMode(ModeClosed);
        if (!SheetInfoDb.IsOpen())
            SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        programEnded = false;
        scripted().Clear();

        auto dialog = Dialog();
        ASSERT_FALSE(dialog->IsUnloaded());
        for (const QString &entry : c.entries) {
            ASSERT_FALSE(dialog->IsUnloaded());
            EXPECT_FALSE(FileIsOpen()); // nothing is opened before the passcode is right
            Enter(*dialog, entry);
            EXPECT_TRUE(dialog->txtPassword->text().isEmpty());
        }
        QStringList texts;
        for (qint16 t : c.texts)
            texts << GetLangText(t);
        EXPECT_EQ(scripted().MsgBoxTexts(), texts);
        EXPECT_TRUE(dialog->IsUnloaded());
        EXPECT_EQ(programEnded, c.ended);
        EXPECT_EQ(FileIsOpen(), c.opened);
        if (c.opened) {
            EXPECT_EQ(CountryCode, 5);
            EXPECT_EQ(SystemModel, 12);
            EXPECT_EQ(ActiveVersion, 303);
            EXPECT_TRUE(main->picForm->isEnabled());
            EXPECT_GT(main->tvTreeView->topLevelItemCount(), 0); // the tree of the file
        } else {
            EXPECT_FALSE(SheetInfoDb.IsOpen());
            EXPECT_EQ(Bytes(DbPath), before);
        }
        EXPECT_EQ(DialogOpenFlags[13], 0);
    }
}

TEST_F(PasscodeTest, EmptyEntryAndStoredBlanks)
{
    MakeFile(DbPath, 12, 5, QStringLiteral(" ab "));
    auto dialog = Dialog();
    Enter(*dialog, QString());
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2220)});
    EXPECT_EQ(dialog->TryCount(), 0);
    Enter(*dialog, QStringLiteral("AB")); // case counts
    EXPECT_EQ(dialog->TryCount(), 1);
    Enter(*dialog, QStringLiteral("ab"));
    EXPECT_TRUE(FileIsOpen());
}

TEST_F(PasscodeTest, CancelLeavesTheFileClosedAndUnchanged)
{
    auto dialog = Dialog();
    Enter(*dialog, QStringLiteral("xxxx"));
    scripted().AnswerMsgBox(ui::vbNo);
    dialog->cmdCancel_Click();
    EXPECT_FALSE(dialog->IsUnloaded());
    dialog->cmdCancel_Click(); // Yes
    EXPECT_TRUE(dialog->IsUnloaded());
    EXPECT_FALSE(SystemDb.IsOpen());
    EXPECT_FALSE(programEnded);
    EXPECT_FALSE(main->picForm->isEnabled()); // the mode did not change
    EXPECT_EQ(Bytes(DbPath), before);
    EXPECT_EQ(DialogOpenFlags[13], 0);
}

TEST_F(PasscodeTest, TheModalDialogEndsWhenThePasscodeIsAccepted)
{
    // The real modal show: the user types into the window and clicks OK.
    SetModalHandler({});
    bool typed = false;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<frmPW *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->txtPassword->setText(QStringLiteral("Ab1z"));
        form->cmdOk->click();
        typed = true;
    });
    ShowPasscodeDialog();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(FileIsOpen());
    EXPECT_EQ(DialogOpenFlags[13], 0);
}

// A log-in whose requests do not all go through ends the link and the program stays out of mode 4: a
// failed request (the link has said why) with text 2227; a Cancel with the log-off, saying so; a table
// the program cannot use with nothing more (the link has logged off in order and said why).
TEST_F(PasscodeTest, OnLineAFailedLogInRequestEndsTheLinkWithoutLoggingIn)
{
    // The scratch database of a connection as the link leaves it: table 20000 with the system's
    // model, version, country and passcode.
    SystemDb = dao::Database::Create(UserFile(QStringLiteral("workdb.mdb")));
    QList<dao::FieldDef> fields;
    for (int i = 0; i < 8; ++i)
        fields.append({QStringLiteral("f%1").arg(i), i == 4 ? dao::Text : dao::Byte, 4});
    SystemDb.CreateTable(QStringLiteral("20000"), fields);
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 20000"));
    rs.AddNew();
    const QVariant values[8] = {12, 3, 1, 7, QStringLiteral("pw12"), 9, 255, 255};
    for (int i = 0; i < 8; ++i)
        rs.SetValue(i, values[i]);
    rs.Update();
    rs.Close();
    Services().MapSystemVersion = [] { return qint16(301); };
    OldProtocol = vbFalse;
    const struct {
        LogInEnd end;
        QStringList told;
        int disconnects;       // by the dialog
        qint16 onlineAtTheEnd; // OnlineFlag as the dialog ends the link: -1 sends the log-off message
    } cases[] = {
        {LogInEnd::Failed, {GetLangText(2227)}, 1, vbFalse},
        {LogInEnd::Cancelled, {GetLangText(2552)}, 1, vbTrue},
        {LogInEnd::Refused, {}, 0, vbTrue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.end));
        scripted().Clear();
        int disconnects = 0;
        qint16 online = 0;
        Services().DisconnectFromSystem = [&] {
            ++disconnects;
            online = OnlineFlag;
        };
        FileHooks().RequestLogInTables = [&] { return c.end; };
        OnlineFlag = vbTrue;

        auto dialog = Dialog();
        EXPECT_EQ(dialog->windowTitle(), GetLangText(380)); // the system's passcode
        EXPECT_EQ(SystemModel, 12);
        EXPECT_EQ(CountryCode, 7);
        EXPECT_EQ(SystemVersion, 301);
        EXPECT_EQ(SourceVersion, 301); // fields 6 and 7 not given
        EXPECT_EQ(LockOutMinutes, 9);
        Enter(*dialog, QStringLiteral("pw12"));
        EXPECT_EQ(scripted().MsgBoxTexts(), c.told);
        EXPECT_TRUE(dialog->IsUnloaded());
        EXPECT_EQ(disconnects, c.disconnects);
        if (disconnects > 0) {
            EXPECT_EQ(online, c.onlineAtTheEnd);
        }
        EXPECT_FALSE(main->picForm->isEnabled()); // not mode 4
    }
}

// A download replaces the file: a read-only one is refused at its passcode, before any MMC is chosen.
TEST_F(PasscodeTest, ADownloadIntoAReadOnlyFileIsRefusedAtItsPasscode)
{
    ASSERT_TRUE(CreateDatabaseFromTemplate(runtime::ScratchFile(QStringLiteral("workdb.mdb"))));
    int chosen = 0;
    FileHooks().ShowSelectItem = [&] { ++chosen; };
    OnlineFlag = vbTrue;
    TransferKind = 2;
    SystemModel = 12;
    CountryCode = 5;
    ASSERT_TRUE(SetFileMode(DbPath, 0444));
    auto dialog = Dialog();
    // On line, a transfer's box asks for the file's passcode and says so.
    EXPECT_EQ(dialog->windowTitle(), GetLangText(381));
    Enter(*dialog, QStringLiteral("Ab1z"));
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(TextReadOnlyKept, DbPath)});
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(Bytes(DbPath), before);
    EXPECT_EQ(SystemDb.Path(), runtime::ScratchFile(QStringLiteral("workdb.mdb")));

    // A file that may be written goes on to the choice of MMCs.
    ASSERT_TRUE(SetFileMode(DbPath, 0600));
    scripted().Clear();
    TransferKind = 2;
    dialog = Dialog();
    Enter(*dialog, QStringLiteral("Ab1z"));
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(" | ").toStdString();
    EXPECT_EQ(chosen, 1);
}

TEST_F(PasscodeTest, FileIdentityOfBothLayouts)
{
    // Files of older versions have a file_info of 10 fields whose first field is the model.
    const QString old = UserFile(QStringLiteral("old.zvk"));
    dao::Database db = dao::Database::Create(old);
    db.CreateTable(QStringLiteral("file_info"), {{QStringLiteral("System_id"), dao::Byte},
                                                 {QStringLiteral("ver_major"), dao::Text, 5},
                                                 {QStringLiteral("ver_minor"), dao::Text, 5},
                                                 {QStringLiteral("ver_suffix"), dao::Text, 20},
                                                 {QStringLiteral("country_id"), dao::Byte},
                                                 {QStringLiteral("country_name"), dao::Text, 50},
                                                 {QStringLiteral("country_mask"), dao::Text, 64},
                                                 {QStringLiteral("System"), dao::Text, 16},
                                                 {QStringLiteral("passcode"), dao::Text, 4},
                                                 {QStringLiteral("use"), dao::YesNo}});
    const struct {
        QVariant model, country;
        bool use;
    } rows[] = {{7, 2, false}, {9, 3, true}, {Null, Null, false}};
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info"));
    for (const auto &row : rows) {
        rs.AddNew();
        rs.SetValue(0, row.model);
        rs.SetValue(1, QStringLiteral("3"));
        rs.SetValue(2, QStringLiteral("04"));
        rs.SetValue(4, row.country);
        rs.SetValue(8, QStringLiteral("pq"));
        rs.SetValue(9, row.use);
        rs.Update();
    }
    rs.Close();
    FileIdentity id = ReadFileIdentity(db);
    EXPECT_EQ(id.FileModel, 9);
    EXPECT_EQ(id.FileCountry, 3);
    EXPECT_EQ(id.FileVersion, 304);
    EXPECT_EQ(id.StoredPasscode, QStringLiteral("pq"));

    // The row of the file with Null model and country: model 1, country 1, and not supported.
    db.Execute(QStringLiteral("UPDATE file_info SET use = False"));
    db.Execute(QStringLiteral("UPDATE file_info SET use = True WHERE System_id Is Null"));
    id = ReadFileIdentity(db);
    EXPECT_EQ(id.FileModel, 1);
    EXPECT_EQ(id.FileCountry, 1);
    EXPECT_FALSE(IsSupportedModel(id.SystemId));

    // No row describes the file: it cannot be read.
    db.Execute(QStringLiteral("UPDATE file_info SET use = False"));
    EXPECT_THROW(ReadFileIdentity(db), runtime::RuntimeError);
    db.Close();
}

TEST(PasscodesMatchTest, ExactAndNeverEmpty)
{
    const struct {
        const char *typed;
        const char *stored;
        bool match;
    } cases[] = {{"abcd", "abcd", true}, {"abcd", "abcD", false}, {"abc", "abcd", false}, {"abcde", "abcd", false},
                 {"ab ", "ab", false},   {"", "", false},         {"abcd", "", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PasscodesMatch(QString::fromLatin1(c.typed), QString::fromLatin1(c.stored)), c.match)
            << c.typed << " / " << c.stored;
}

TEST_F(PasscodeTest, PasscodeBoxesMaskTheirText)
{
    auto dialog = Dialog();
    EXPECT_EQ(dialog->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->txtPassword->maxLength(), 4);
    EXPECT_TRUE(dialog->txtPassword->styleSheet().contains(QStringLiteral("lineedit-password-character: 42")));
}

} // namespace
