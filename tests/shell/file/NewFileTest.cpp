// The new-file dialog: the country and model lists, the passcode checks, and the new file made from
// the template with its dial-number plan and its own file_info row, opened in mode 2.
#include "FileFixture.h"

#include "shell/file/FileInfo.h"
#include "shell/file/FileTexts.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/file/frmNewPW.h"
#include "support/FileMode.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

class NewFileTest : public FileRoadTest {
protected:
    // Loads the dialog for DbPath = DB_USER/name.
    std::unique_ptr<frmNewPW> Dialog(const QString &name = QStringLiteral("new.zvk"))
    {
        DbPath = UserFile(name);
        auto dialog = std::make_unique<frmNewPW>();
        dialog->Form_Load();
        return dialog;
    }

    static void Choose(frmNewPW &dialog, const QString &country, const QString &model)
    {
        const int c = dialog.cboCountry->findText(country);
        ASSERT_GE(c, 0) << country.toStdString();
        dialog.cboCountry->setCurrentIndex(c);
        const int m = dialog.cboSystem->findText(model);
        ASSERT_GE(m, 0) << model.toStdString();
        dialog.cboSystem->setCurrentIndex(m);
    }

    static void Type(frmNewPW &dialog, const QString &passcode, const QString &confirm)
    {
        dialog.txtPassword->setText(passcode);
        dialog.txtConfirm->setText(confirm);
    }

    static QStringList Entries(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
};

TEST(ModelsForCountryTest, ByCountryCode)
{
    using L = QList<quint8>;
    EXPECT_EQ(ModelsForCountry(0), (L{9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(ModelsForCountry(1), (L{9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(ModelsForCountry(23), (L{16}));
    EXPECT_EQ(ModelsForCountry(2), (L{9, 16}));
    EXPECT_EQ(ModelsForCountry(46), (L{9, 16}));
}

TEST_F(NewFileTest, ListsCountriesAlphabeticallyAndTheModelsOfTheChosenCountry)
{
    auto dialog = Dialog();
    const QStringList countries = Entries(dialog->cboCountry);
    EXPECT_EQ(countries.size(), 47);
    QStringList sorted = countries;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(countries, sorted);
    EXPECT_EQ(dialog->cboCountry->currentText(), QStringLiteral("United States")); // code 1
    const QStringList sixModels = {"Vemo100 MEM3 B", "Vemo100 MEM3 E", "Vemo100 MEM3 H",
                                   "Vemo100 MEM4 S", "Vemo100 MEM4 E", "Vemo100 MEM4 H"};
    EXPECT_EQ(Entries(dialog->cboSystem), sixModels);
    EXPECT_EQ(dialog->cboSystem->currentIndex(), 0);

    // The models of each country are those of its code, found by the name the list shows.
    CountryCode = 7;
    const struct {
        const char *country;
        int code;
        QStringList models;
    } chosen[] = {
        {"United Kingdom", 3, {"Vemo100 MEM3 B", "Vemo100 MEM4 F"}},
        {"Korea", 0, sixModels},
        {"France", 23, {"Vemo100 MEM4 F"}},
        {"Germany", 2, {"Vemo100 MEM3 B", "Vemo100 MEM4 F"}},
    };
    for (const auto &c : chosen) {
        dialog->cboCountry->setCurrentIndex(dialog->cboCountry->findText(QString::fromLatin1(c.country)));
        EXPECT_EQ(dialog->ChosenCountry(), c.code) << c.country;
        EXPECT_EQ(Entries(dialog->cboSystem), c.models) << c.country;
        EXPECT_EQ(dialog->cboSystem->currentIndex(), 0) << c.country;
    }
    EXPECT_EQ(CountryCode, 7); // the choice is taken over only by OK
}

TEST_F(NewFileTest, MakesTheFileWithItsOwnRowAndPlanAndOpensItInMode2)
{
    const struct {
        const char *country;
        int code;
        const char *model;
        int modelId;
        const char *typed;
        const char *stored;
    } cases[] = {
        {"United States", 1, "Vemo100 MEM4 S", 13, "ab12", "ab12"},
        {"United Kingdom", 3, "Vemo100 MEM4 F", 16, " xy ", "xy"},
        {"Germany", 2, "Vemo100 MEM3 B", 9, "Zz9!", "Zz9!"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.country);
        SetProgramMode(ModeClosed);
        auto dialog = Dialog(QStringLiteral("file%1.zvk").arg(++n));
        Choose(*dialog, QString::fromLatin1(c.country), QString::fromLatin1(c.model));
        Type(*dialog, QString::fromLatin1(c.typed), QString::fromLatin1(c.typed));
        dialog->cmdOk_Click();
        ASSERT_TRUE(dialog->IsUnloaded());
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(" | ").toStdString();

        ASSERT_TRUE(SystemDb.IsOpen());
        EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(DbPath).canonicalFilePath());
        EXPECT_EQ(CountryCode, c.code);
        EXPECT_EQ(SystemModel, c.modelId);
        EXPECT_EQ(SourceVersion, 303);
        EXPECT_EQ(ActiveVersion, 303);
        EXPECT_EQ(OnlineFlag, 0);
        EXPECT_TRUE(main->picForm->isEnabled()); // mode 2

        dao::Recordset own = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"));
        ASSERT_EQ(own.RecordCount(), 1);
        EXPECT_EQ(own.Value(QStringLiteral("System_id")).toInt(), c.modelId);
        EXPECT_EQ(own.Value(QStringLiteral("country_id")).toInt(), c.code);
        EXPECT_EQ(own.Value(QStringLiteral("country_name")).toString(), QString::fromLatin1(c.country));
        EXPECT_EQ(own.Value(QStringLiteral("passcode")).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(own.Value(QStringLiteral("country_mask")).toString().mid(c.code, 1), QStringLiteral("1"));
        own.Close();
        EXPECT_EQ(Count(SystemDb, QStringLiteral("SELECT * FROM file_info")), 58); // every template row kept
        EXPECT_EQ(Count(SystemDb, QStringLiteral("SELECT * FROM 724")), 183);      // 64 + 48 + 8 + 20 + 19 + 24
        EXPECT_EQ(Count(SystemDb, QStringLiteral("SELECT * FROM 724 WHERE port_no = 119 and device = 108")), 1);
        // The file as it is on disk, read by the opening road, opens with the typed passcode.
        const FileTest test = TestSystemFile(DbPath);
        EXPECT_TRUE(test.supported);
        EXPECT_EQ(test.identity.StoredPasscode, QString::fromLatin1(c.stored));
        scripted().Clear();
    }
    // No temporary file is left beside the new files.
    EXPECT_EQ(UserFiles(), (QStringList{"file1.zvk", "file2.zvk", "file3.zvk"}));
}

// A new file holds its passcode: it is the user's alone. One that takes the place of a file keeps
// that file's mode, and where the name is a link, the file the link names is replaced and the link
// stays. A read-only file is kept as it is.
TEST_F(NewFileTest, ANewFileIsTheUsersAloneAndReplacesTheFileALinkNamesKeepingItsMode)
{
    const auto makeNew = [this](const QString &name) {
        SetProgramMode(ModeClosed);
        scripted().Clear();
        auto dialog = Dialog(name);
        Choose(*dialog, QStringLiteral("United States"), QStringLiteral("Vemo100 MEM4 S"));
        Type(*dialog, QStringLiteral("ab12"), QStringLiteral("ab12"));
        dialog->cmdOk_Click();
    };
    makeNew(QStringLiteral("new.zvk"));
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
    EXPECT_EQ(FileModeOf(DbPath), 0600);

    const QString backup = folder.Path() + QStringLiteral("/backup");
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString kept = backup + QStringLiteral("/site.zvk");
    MakeFile(kept, 9, 1, QStringLiteral("old1"));
    ASSERT_TRUE(SetFileMode(kept, 0640));
    ASSERT_TRUE(QFile::link(kept, UserFile(QStringLiteral("site.zvk"))));
    makeNew(QStringLiteral("site.zvk"));
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(DbPath).isSymLink());
    EXPECT_EQ(TestSystemFile(kept).identity.StoredPasscode, QStringLiteral("ab12"));
    EXPECT_EQ(FileModeOf(kept), 0640);
    EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"site.zvk"});

    const QString readOnly = UserFile(QStringLiteral("kept.zvk"));
    MakeFile(readOnly, 9, 1, QStringLiteral("old1"));
    ASSERT_TRUE(SetFileMode(readOnly, 0444));
    const QByteArray before = Bytes(readOnly);
    makeNew(QStringLiteral("kept.zvk"));
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(TextReadOnlyKept, readOnly)});
    EXPECT_EQ(Bytes(readOnly), before);
    EXPECT_EQ(FileModeOf(readOnly), 0444);
    EXPECT_FALSE(main->picForm->isEnabled()); // no file open
    EXPECT_EQ(UserFiles(), (QStringList{"kept.zvk", "new.zvk", "site.zvk"}));
}

TEST_F(NewFileTest, RefusesABadPasscodeAndKeepsTheDialogOpen)
{
    const struct {
        const char *passcode;
        const char *confirm;
        qint16 text;
        bool passcodeEmptied;
    } cases[] = {
        {"", "", 2202, true},          {"abc", "abc", 2202, true},
        {"    ", "    ", 2202, true}, // only blanks: the stored passcode would be empty
        {"abcd", "abce", 2204, false}, {"abcd", "ABCD", 2204, false},
    };
    auto dialog = Dialog();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.passcode);
        scripted().Clear();
        Type(*dialog, QString::fromLatin1(c.passcode), QString::fromLatin1(c.confirm));
        dialog->cmdOk_Click();
        ASSERT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(c.text)});
        EXPECT_EQ(dialog->txtPassword->text().isEmpty(), c.passcodeEmptied);
        EXPECT_TRUE(dialog->txtConfirm->text().isEmpty());
        EXPECT_FALSE(dialog->IsUnloaded());
    }
    EXPECT_TRUE(UserFiles().isEmpty());
    EXPECT_FALSE(SystemDb.IsOpen());
}

TEST_F(NewFileTest, WithoutAFileInfoRowForModelAndCountryNothingIsMadeOrOpened)
{
    // A template without the rows of model 9.
    {
        dao::Database templ = dao::Database::Open(TemplateDatabasePath());
        templ.Execute(QStringLiteral("DELETE * FROM file_info WHERE System_id = 9"));
        templ.Close();
    }
    const QString existing = UserFile(QStringLiteral("keep.zvk"));
    MakeFile(existing, 13, 1, QStringLiteral("abcd"));
    const QByteArray before = Bytes(existing);

    for (const QString &name : {QStringLiteral("none.zvk"), QStringLiteral("keep.zvk")}) {
        SCOPED_TRACE(name.toStdString());
        scripted().Clear();
        CountryCode = 7;
        SystemModel = 3;
        auto dialog = Dialog(name);
        Choose(*dialog, QStringLiteral("Germany"), QStringLiteral("Vemo100 MEM3 B"));
        Type(*dialog, QStringLiteral("abcd"), QStringLiteral("abcd"));
        dialog->cmdOk_Click();
        EXPECT_TRUE(dialog->IsUnloaded());
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        EXPECT_EQ(scripted().MsgBoxTexts().first(), FileMessage(TextNoFileInfoRow, DbPath));
        EXPECT_FALSE(SystemDb.IsOpen());
        EXPECT_EQ(CountryCode, 7);
        EXPECT_EQ(SystemModel, 3);
        EXPECT_FALSE(main->picForm->isEnabled()); // still mode 1
    }
    EXPECT_EQ(UserFiles(), QStringList{QStringLiteral("keep.zvk")});
    EXPECT_EQ(Bytes(existing), before);
}

TEST_F(NewFileTest, CancelAsksAndCreatesNothing)
{
    auto dialog = Dialog();
    Type(*dialog, QStringLiteral("abcd"), QStringLiteral("abcd"));
    scripted().AnswerMsgBox(ui::vbNo);
    dialog->cmdCancel_Click();
    EXPECT_FALSE(dialog->IsUnloaded());
    dialog->cmdCancel_Click(); // the default answer: Yes
    EXPECT_TRUE(dialog->IsUnloaded());
    EXPECT_EQ(scripted().MsgBoxTexts(), (QStringList{GetLangText(2200), GetLangText(2200)}));
    EXPECT_TRUE(UserFiles().isEmpty());
    EXPECT_EQ(DialogOpenFlags[10], 0);
}

// A disk without room for the new file says so, with the room the file needs and the room there is,
// whether the file is new or takes the place of one; nothing is made and a file there stays.
TEST_F(NewFileTest, OnAFullDiskTheNewFileNamesTheFullDisk)
{
    const QString existing = UserFile(QStringLiteral("keep.zvk"));
    MakeFile(existing, 13, 1, QStringLiteral("abcd"));
    const QByteArray before = Bytes(existing);
    const qint64 free = QFileInfo(TemplateDatabasePath()).size() - 1; // not even the template's copy fits
    runtime::SetFreeDiskSpace(free);
    const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });
    for (const QString &name : {QStringLiteral("none.zvk"), QStringLiteral("keep.zvk")}) {
        SCOPED_TRACE(name.toStdString());
        scripted().Clear();
        auto dialog = Dialog(name);
        Choose(*dialog, QStringLiteral("United States"), QStringLiteral("Vemo100 MEM4 S"));
        Type(*dialog, QStringLiteral("ab12"), QStringLiteral("ab12"));
        dialog->cmdOk_Click();
        EXPECT_TRUE(dialog->IsUnloaded());
        EXPECT_EQ(
            scripted().MsgBoxTexts(),
            QStringList{NoRoomMessage({NewFileRoom(), free, QDir::toNativeSeparators(QFileInfo(existing).absolutePath())})});
        EXPECT_FALSE(SystemDb.IsOpen());
        EXPECT_FALSE(main->picForm->isEnabled()); // still mode 1
    }
    EXPECT_EQ(UserFiles(), QStringList{QStringLiteral("keep.zvk")});
    EXPECT_EQ(Bytes(existing), before);
}

// A disk of a few megabytes whose room falls short of the new file by little: the message shows the
// room the file needs and the room there is in digits that differ, however close they are (2004 kB
// free read "2.0 MB" as the 2.0 MB the file needs).
TEST_F(NewFileTest, OnANearlyLargeEnoughDiskTheTwoSizesReadApart)
{
    const qint64 room = NewFileRoom();
    QList<qint64> frees{room - 1, room - 40 * 1024, room - 100 * 1024};
    if (2004 * 1024 < room)
        frees << 2004 * 1024;
    const QString folderText = QDir::toNativeSeparators(QFileInfo(UserFile(QStringLiteral("none.zvk"))).absolutePath());
    // The message as the language text has it, the two sizes (%1, %3) captured.
    const QString text = FileText(12780);
    QString pattern;
    qsizetype at = 0;
    for (auto it = QRegularExpression(QStringLiteral("%([123])")).globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch marker = it.next();
        pattern += QRegularExpression::escape(text.mid(at, marker.capturedStart() - at)) +
                   (marker.captured(1) == QLatin1String("2") ? QRegularExpression::escape(folderText) : QStringLiteral("(.+)"));
        at = marker.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at));
    const QRegularExpression message(QRegularExpression::anchoredPattern(pattern));
    for (const qint64 free : frees) {
        SCOPED_TRACE(free);
        runtime::SetFreeDiskSpace(free);
        const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });
        scripted().Clear();
        auto dialog = Dialog(QStringLiteral("none.zvk"));
        Choose(*dialog, QStringLiteral("United States"), QStringLiteral("Vemo100 MEM4 S"));
        Type(*dialog, QStringLiteral("ab12"), QStringLiteral("ab12"));
        dialog->cmdOk_Click();
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        const QRegularExpressionMatch sizes = message.match(scripted().MsgBoxTexts().first());
        ASSERT_TRUE(sizes.hasMatch()) << scripted().MsgBoxTexts().first().toStdString();
        EXPECT_NE(sizes.captured(1), sizes.captured(2));
        EXPECT_TRUE(UserFiles().isEmpty());
    }
}

} // namespace
