// The file dialog of File New, Open and Save As, the supported-system test, and the files that are
// refused before any passcode: damaged, foreign or of an unsupported model, each left as it was.
#include "FileFixture.h"

#include "shell/file/FileCheck.h"
#include "shell/file/FileInfo.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/file/frmNewPW.h"
#include "shell/file/frmPW.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/WorkingCopies.h"
#include "platform/ui/QtService.h"
#include "support/FileMode.h"
#include "support/StoredNull.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include <unistd.h>

namespace {

class FileDialogTest : public FileRoadTest {
protected:
    // SelectDatabaseFile of a kind, the user choosing `chosen` in the file dialog.
    void Select(qint16 kind, const QString &chosen)
    {
        if (kind == FileKindSaveAs)
            scripted().AnswerSaveFile(chosen);
        else
            scripted().AnswerOpenFile(chosen);
        main->setEnabled(false);
        SelectDatabaseFile(kind);
        EXPECT_TRUE(main->isEnabled());
    }

    // A sound SQLite database that is not a system database file.
    static void MakeForeignFile(const QString &path)
    {
        dao::Database db = dao::Database::Create(path);
        db.CreateTable(QStringLiteral("customers"), {{QStringLiteral("name"), dao::Text, 50}});
        db.Close();
    }

    // A system database file whose schema page or whose last page (a page of table 724) is
    // overwritten: the engine finds the damage when it reads the schema or when it checks the file.
    enum class Damage { Schema, DataPage };
    void MakeDamagedFile(const QString &path, Damage damage)
    {
        MakeFile(path, 9, 1, QStringLiteral("abcd"));
        {
            dao::Database db = dao::Database::Open(path);
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
            db.BeginTrans();
            for (int port = 0; port < 3000; ++port) {
                rs.AddNew();
                rs.SetValue(0, port);
                rs.SetValue(2, QString::number(port));
                rs.Update();
            }
            db.CommitTrans();
            rs.Close();
            db.Close();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray header = file.read(18);
        const qint64 pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
        file.seek(damage == Damage::Schema ? 100 : file.size() - pageSize);
        file.write(QByteArray(damage == Damage::Schema ? 8000 : 64, '\x5A'));
        file.close();
    }
};

TEST(DbPathForTest, TheFileNameDecidesTheExtension)
{
    const struct {
        const char *chosen, *expected;
    } cases[] = {
        {"/x/site", "/x/site.zvk"},
        {"/x/site.old", "/x/site.old"},
        {"/x/site.ZVK", "/x/site.ZVK"},
        {"/home/first.last/site", "/home/first.last/site.zvk"},
        {"/home/u/.local/share/DB_USER/site", "/home/u/.local/share/DB_USER/site.zvk"},
        {"C:\\a.b\\site", "C:\\a.b\\site.zvk"},
        {"C:\\a.b\\site.zvk", "C:\\a.b\\site.zvk"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DbPathFor(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.expected)) << c.chosen;
}

// A file made in a folder whose path holds a dot is listed by File Open's preselected filter, and so
// is one whose extension another program wrote in small letters.
TEST_F(FileDialogTest, FileOpenListsAFileMadeInAFolderWithADot)
{
    const QString dotted = folder.Path() + QStringLiteral("/first.last");
    ASSERT_TRUE(QDir().mkpath(dotted));
    const QString made = DbPathFor(dotted + QStringLiteral("/site"));
    MakeFile(made, 9, 1, QStringLiteral("abcd"));
    MakeFile(dotted + QStringLiteral("/other.ZVK"), 9, 1, QStringLiteral("abcd"));

    Select(FileKindOpen, QString());
    ASSERT_EQ(scripted().Questions().size(), 1);
    const ui::FileDialogOptions &options = scripted().Questions().first().file;
    const QStringList filters = ui::QtNameFilters(options.filter);
    ASSERT_GE(filters.size(), options.filterIndex);
    const QString chosenFilter = filters.at(options.filterIndex - 1);
    const QString patterns = chosenFilter.mid(chosenFilter.lastIndexOf(u'(') + 1).chopped(1);
    const QStringList listed =
        QDir(dotted).entryList(patterns.split(u' ', Qt::SkipEmptyParts), QDir::Files | QDir::CaseSensitive, QDir::Name);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("other.ZVK"), QStringLiteral("site.zvk")}));
}

TEST_F(FileDialogTest, ShowsTheDialogOnDbUserAndCancelClearsAPendingTransfer)
{
    TransferKind = 2;
    Select(FileKindOpen, QString());
    ASSERT_EQ(scripted().Questions().size(), 1);
    const ui::FileDialogOptions &options = scripted().Questions().first().file;
    EXPECT_EQ(options.title, GetLangText(2140));
    EXPECT_EQ(options.filter, GetLangText(2141) + " (*.*)|*.*|" + GetLangText(2143) + "(*.zvk *.ZVK)|*.zvk;*.ZVK|");
    EXPECT_EQ(options.filterIndex, 2);
    EXPECT_EQ(QFileInfo(options.initDir).canonicalFilePath(), QFileInfo(folder.DbUser()).canonicalFilePath());
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(dialogsShown, 0);

    scripted().Clear();
    Select(FileKindSaveAs, QString());
    EXPECT_EQ(scripted().Count(ui::QuestionKind::SaveFile), 1);
    EXPECT_EQ(scripted().Questions().first().file.title, GetLangText(2142));
}

// The real dialog of File > New is titled New and its button creates; Open's keeps its Open.
TEST_F(FileDialogTest, TheNewDialogIsTitledNewAndItsButtonCreates)
{
    std::unique_ptr<ui::Service> scriptedService = ui::Install(std::make_unique<ui::QtService>());
    const struct {
        qint16 kind;
        int title;
        bool create;
    } cases[] = {{FileKindNew, 2139, true}, {FileKindOpen, 2140, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        QString title, button;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            title = dialog->windowTitle();
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                for (QAbstractButton *b : box->buttons())
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                        button = b->text();
            dialog->reject();
        });
        poll.start();
        Select(c.kind, QString());
        EXPECT_EQ(title, GetLangText(qint16(c.title)));
        if (c.create)
            EXPECT_EQ(button, GetLangText(12763));
        else
            EXPECT_EQ(button, QFileDialog().labelText(QFileDialog::Accept));
    }
    ui::Install(std::move(scriptedService));
    scripted().Clear();
}

// A download, an upgrade or a conversion killed midway left its working copy and journal beside the
// user's file, among the user's own files and folders of the same look, copies of system files among
// them. The file dialog tidies the folder it opens on and the folder of the file chosen: the copies the
// record proves the program's go, the user's things stay.
TEST_F(FileDialogTest, LeftoversOfAKilledProgramAreTidiedWhereTheDialogLooks)
{
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray journal = QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, '\0');
    // The program's leftovers: each on the record of working copies, as the program puts its copies.
    MakeFile(UserFile("a.zvk"), 9, 1, QStringLiteral("abcd"));
    const QByteArray a = Bytes(UserFile("a.zvk"));
    write(UserFile("a.zvk.part"), a); // a download killed midway
    MakeFile(UserFile("b.zvk"), 9, 1, QStringLiteral("abcd"));
    const QByteArray b = Bytes(UserFile("b.zvk"));
    ASSERT_TRUE(QFile::copy(UserFile("b.zvk"), UserFile("b.zvk.upgrade"))); // an upgrade killed midway
    write(UserFile("b.zvk.upgrade-journal"), QByteArray(512, '\0'));
    MakeFile(UserFile("c.zvk.upgrade"), 9, 1, QStringLiteral("abcd")); // a replace cut between its steps
    // A conversion killed midway: its copy is sound but may be half converted, and goes even without its file.
    MakeFile(UserFile(".g.zvk.Ab12Cd.convert"), 9, 1, QStringLiteral("abcd"));
    write(UserFile(".g.zvk.Ab12Cd.convert-journal"), journal);
    for (const char *copy : {"a.zvk.part", "b.zvk.upgrade", "c.zvk.upgrade", ".g.zvk.Ab12Cd.convert"})
        runtime::NoteWorkingCopy(UserFile(copy));
    // The user's copies of system files under the same names, not on the record.
    MakeFile(UserFile("k.zvk"), 9, 1, QStringLiteral("abcd"));
    ASSERT_TRUE(QFile::copy(UserFile("k.zvk"), UserFile("k.zvk.part")));
    ASSERT_TRUE(QFile::copy(UserFile("k.zvk"), UserFile("k.zvk.upgrade")));
    MakeFile(UserFile("m.zvk.upgrade"), 9, 1, QStringLiteral("abcd")); // its file missing
    write(UserFile("m.zvk.upgrade-journal"), journal);
    MakeFile(UserFile(".k.zvk.Ab12Cd.convert"), 9, 1, QStringLiteral("abcd"));

    // The user's own files and folders of the same names.
    const struct {
        const char *name;
        QByteArray bytes;
    } users[] = {
        {"movie.mkv.part", "a browser's unfinished download"},
        {"thesis.upgrade", "chapter one"},
        {"empty.part", ""},
        {"d.zvk.part", "SQLite format 3"},
        {"notes.part-journal", journal},
        {"e.zvk.upgrade-journal", QByteArray(512, '\0')},
        {".notes.convert", "kept"},
        {".h.zvk.Zz99Yy.convert", "not a database"},
        {".h.zvk.Zz99Yy.convert-journal", journal},
        {".settings.convert.txt", "kept"},
        {"old.part", "from long ago"},
    };
    for (const auto &u : users)
        write(UserFile(QString::fromLatin1(u.name)), u.bytes);
    std::filesystem::last_write_time(QFile::encodeName(UserFile("old.part")).constData(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    MakeForeignFile(UserFile("cache.sqlite.part")); // another program's database
    write(UserFile("cache.sqlite.part-journal"), journal);
    // Other programs' databases whose tables share names with a system file's.
    MakeForeignFile(UserFile("media.db"));
    {
        dao::Database media = dao::Database::Create(UserFile("media.db.part"));
        media.CreateTable(QStringLiteral("file_info"),
                          {{QStringLiteral("name"), dao::Text, 50}, {QStringLiteral("value"), dao::Text, 50}});
        media.CreateTable(QStringLiteral("media"), {{QStringLiteral("path"), dao::Text, 250}});
        media.Close();
        dao::Database index = dao::Database::Create(UserFile("photos-index.upgrade"));
        index.CreateTable(QStringLiteral("file_info"),
                          {{QStringLiteral("System_id"), dao::Byte}, {QStringLiteral("ver_major"), dao::Text, 5}});
        index.CreateTable(QStringLiteral("100"), {{QStringLiteral("photo"), dao::Text, 250}});
        index.CreateTable(QStringLiteral("version"), {{QStringLiteral("number"), dao::Text, 10}});
        index.Close();
    }
    ASSERT_TRUE(QDir().mkpath(UserFile("photos.part")));
    write(UserFile("photos.part/beach.jpg"), "jpeg");
    ASSERT_TRUE(QDir().mkpath(UserFile("empty.upgrade")));
    const QString elsewhere = folder.Path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    MakeFile(elsewhere + QStringLiteral("/x.zvk"), 9, 1, QStringLiteral("abcd"));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/x.zvk"), UserFile("link.zvk.part")));
    QStringList expected{"a.zvk",         "b.zvk",         "c.zvk",         "cache.sqlite.part",     "cache.sqlite.part-journal",
                         "link.zvk.part", "media.db",      "media.db.part", "photos-index.upgrade",  "k.zvk",
                         "k.zvk.part",    "k.zvk.upgrade", "m.zvk.upgrade", "m.zvk.upgrade-journal", ".k.zvk.Ab12Cd.convert"};
    for (const auto &u : users)
        expected << QString::fromLatin1(u.name);
    if (::geteuid() == 0) { // another user's copy of a system file (only root can make one)
        MakeFile(UserFile("f.zvk.part"), 9, 1, QStringLiteral("abcd"));
        ASSERT_EQ(::chown(QFile::encodeName(UserFile("f.zvk.part")).constData(), 65534, 65534), 0);
        expected << "f.zvk.part";
    }
    QMap<QString, QByteArray> before;
    for (const QString &name : expected)
        before.insert(name, Bytes(UserFile(name)));

    Select(FileKindOpen, QString());
    QStringList left = UserFiles();
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
    for (const QString &name : expected) {
        if (name == QLatin1String("c.zvk"))
            continue;
        EXPECT_EQ(Bytes(UserFile(name)), before.value(name)) << name.toStdString();
    }
    EXPECT_EQ(Bytes(UserFile("a.zvk")), a);
    EXPECT_EQ(Bytes(UserFile("b.zvk")), b);
    EXPECT_EQ(CheckSystemFile(UserFile("c.zvk")), FileCheck::Sound);
    EXPECT_TRUE(QFileInfo(UserFile("link.zvk.part")).isSymLink());
    EXPECT_EQ(QDir(UserFile("photos.part")).entryList(QDir::Files), QStringList{"beach.jpg"});
    EXPECT_TRUE(QFileInfo(UserFile("empty.upgrade")).isDir());

    // The dialog, whatever its filter, leaves out only what the tidy would remove: a leftover of the
    // program's that a later kill left, not the user's files or other programs' databases.
    const auto &hides = scripted().Questions().first().file.hides;
    ASSERT_TRUE(hides);
    write(UserFile("a.zvk.part"), a);
    EXPECT_FALSE(hides(UserFile("a.zvk.part")));
    runtime::NoteWorkingCopy(UserFile("a.zvk.part"));
    EXPECT_TRUE(hides(UserFile("a.zvk.part")));
    for (const QString &name : expected)
        EXPECT_FALSE(hides(UserFile(name))) << name.toStdString();

    // The folder of a file chosen elsewhere.
    ASSERT_TRUE(QFile::copy(elsewhere + QStringLiteral("/x.zvk"), elsewhere + QStringLiteral("/x.zvk.part")));
    runtime::NoteWorkingCopy(elsewhere + QStringLiteral("/x.zvk.part"));
    write(elsewhere + QStringLiteral("/y.zvk.part"), "cut");
    user = [](QDialog *dialog) { dialog->reject(); }; // the passcode dialog
    Select(FileKindOpen, elsewhere + QStringLiteral("/x.zvk"));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files).join(u' '), QStringLiteral("x.zvk y.zvk.part"));
}

TEST_F(FileDialogTest, SupportedModels)
{
    const struct {
        QVariant id;
        bool supported;
    } cases[] = {{8, false}, {9, true}, {12, true}, {16, true}, {17, false}, {255, false}, {Null, false}};
    const QString path = UserFile(QStringLiteral("model.zvk"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.toString().toStdString());
        EXPECT_EQ(IsSupportedModel(c.id), c.supported);
        MakeFile(path, 9, 1, QStringLiteral("abcd"));
        {
            dao::Database db = dao::Database::Open(path);
            db.Execute(QStringLiteral("UPDATE file_info SET System_id = ") + dao::SqlNumber(c.id) +
                       QStringLiteral(" WHERE use = True"));
            db.Close();
        }
        DbPath = path;
        EXPECT_EQ(IsSupportedSystem(), c.supported ? vbTrue : vbFalse);
        EXPECT_FALSE(SystemDb.IsOpen());
    }
}

TEST_F(FileDialogTest, OnLineTheConnectedSystemIsTested)
{
    const QString scratch = UserFile(QStringLiteral("scratch.mdb"));
    SystemDb = dao::Database::Create(scratch);
    SystemDb.CreateTable(QStringLiteral("20000"), {{QStringLiteral("model"), dao::Byte}, {QStringLiteral("major"), dao::Byte}});
    OnlineFlag = vbTrue;
    EXPECT_EQ(IsSupportedSystem(), vbFalse); // no row
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 20000"));
    rs.AddNew();
    rs.SetValue(0, 12);
    rs.Update();
    rs.Close();
    DbPath = UserFile(QStringLiteral("missing.zvk")); // the chosen file does not count on line
    EXPECT_EQ(IsSupportedSystem(), vbTrue);
    SystemDb.Execute(QStringLiteral("UPDATE 20000 SET model = 17"));
    EXPECT_EQ(IsSupportedSystem(), vbFalse);
    OnlineFlag = vbFalse;
}

TEST_F(FileDialogTest, RefusedFilesAreNamedAndLeftAsTheyWere)
{
    const QString garbage = UserFile(QStringLiteral("garbage.zvk"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database at all\r\n");
    }
    const QString damaged = UserFile(QStringLiteral("damaged.zvk"));
    MakeDamagedFile(damaged, Damage::Schema);
    const QString damagedData = UserFile(QStringLiteral("damaged-data.zvk"));
    MakeDamagedFile(damagedData, Damage::DataPage);
    const QString foreign = UserFile(QStringLiteral("foreign.zvk"));
    MakeForeignFile(foreign);
    const QString unsupported = UserFile(QStringLiteral("model17.zvk"));
    MakeFile(unsupported, 17, 1, QStringLiteral("abcd"));

    const struct {
        QString path;
        FileCheck check;
        QString message;
    } cases[] = {
        {garbage, FileCheck::Damaged, FileMessage(TextDamagedFile, garbage)},
        {damaged, FileCheck::Damaged, FileMessage(TextDamagedFile, damaged)},
        {damagedData, FileCheck::Damaged, FileMessage(TextDamagedFile, damagedData)},
        {foreign, FileCheck::Foreign, FileMessage(TextForeignFile, foreign)},
        {unsupported, FileCheck::Sound, GetLangText(9334)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QStringList filesBefore = UserFiles();
        const QByteArray before = Bytes(c.path);
        EXPECT_EQ(CheckSystemFile(c.path), c.check);
        scripted().Clear();
        Select(FileKindOpen, c.path);
        ASSERT_EQ(scripted().Count(ui::QuestionKind::MsgBox), 1);
        const ui::Question &refusal = scripted().Questions().last();
        EXPECT_EQ(refusal.text, c.message);
        EXPECT_EQ(refusal.style, ui::vbCritical);
        if (c.check != FileCheck::Sound) {
            EXPECT_TRUE(refusal.text.contains(QDir::toNativeSeparators(c.path)));
        }
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_FALSE(SystemDb.IsOpen());
        EXPECT_EQ(Bytes(c.path), before);
        EXPECT_EQ(UserFiles(), filesBefore); // no journal or repaired copy beside it
    }
    EXPECT_EQ(CheckSystemFile(UserFile(QStringLiteral("none.zvk"))), FileCheck::Missing);
}

TEST_F(FileDialogTest, NewThenCloseThenOpenWithThePasscode)
{
    // File New: a name without extension, a country and model, a passcode twice.
    user = [](QDialog *dialog) {
        auto *form = qobject_cast<frmNewPW *>(dialog);
        ASSERT_NE(form, nullptr);
        form->cboCountry->setCurrentIndex(form->cboCountry->findText(QStringLiteral("Korea")));
        form->cboSystem->setCurrentIndex(form->cboSystem->findText(QStringLiteral("Vemo100 MEM3 H")));
        form->txtPassword->setText(QStringLiteral("k3y9"));
        form->txtConfirm->setText(QStringLiteral("k3y9"));
        form->txtConfirm_KeyDown(13);
    };
    Select(FileKindNew, UserFile(QStringLiteral("office")));
    EXPECT_EQ(DbPath, UserFile(QStringLiteral("office.zvk")));
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(SystemModel, 11);
    EXPECT_EQ(CountryCode, 0);
    EXPECT_TRUE(main->picForm->isEnabled());

    main->File_Menu_Click(2); // Close: mode 3
    EXPECT_FALSE(SystemDb.IsOpen());
    SystemModel = 1;
    CountryCode = 1;

    // File Open: the passcode dialog, wrong once, then right.
    user = [](QDialog *dialog) {
        auto *form = qobject_cast<frmPW *>(dialog);
        ASSERT_NE(form, nullptr);
        form->txtPassword->setText(QStringLiteral("K3Y9"));
        form->txtPassword_KeyDown(13);
        form->txtPassword->setText(QStringLiteral("k3y9"));
        form->txtPassword_KeyDown(13);
    };
    scripted().Clear();
    dialogsShown = 0;
    Select(FileKindOpen, UserFile(QStringLiteral("office.zvk")));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2226)});
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(SystemModel, 11);
    EXPECT_EQ(CountryCode, 0);
    EXPECT_EQ(ActiveVersion, 303);
    EXPECT_TRUE(main->picForm->isEnabled());
    EXPECT_GT(main->tvTreeView->topLevelItemCount(), 0);
}

TEST_F(FileDialogTest, OpenOfAMissingNameOffersANewFileAndNewAsksBeforeReplacing)
{
    // Open of a name that does not exist: No ends, Yes leads into the new-file dialog.
    const QString missing = UserFile(QStringLiteral("missing.zvk"));
    scripted().AnswerMsgBox(ui::vbNo);
    Select(FileKindOpen, missing);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2130) + "\r\n" + GetLangText(2131)});
    EXPECT_EQ(dialogsShown, 0);
    Select(FileKindOpen, missing);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(QFileInfo::exists(missing)); // the user did nothing in it

    // New on an existing file asks with No preselected; No keeps the file.
    const QString existing = UserFile(QStringLiteral("existing.zvk"));
    MakeFile(existing, 9, 1, QStringLiteral("abcd"));
    const QByteArray before = Bytes(existing);
    scripted().Clear();
    dialogsShown = 0;
    TransferKind = 2;
    Select(FileKindNew, existing);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(2110, existing)});
    EXPECT_EQ(scripted().Questions().last().style, ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(TransferKind, 2); // only cancelling the dialog clears a pending transfer
    EXPECT_EQ(Bytes(existing), before);
    scripted().AnswerMsgBox(ui::vbYes);
    Select(FileKindNew, existing);
    EXPECT_EQ(dialogsShown, 1);
    TransferKind = 0;

    // A read-only file is kept without a question, for New and Save As alike.
    ASSERT_TRUE(SetFileMode(existing, 0444));
    for (const qint16 kind : {FileKindNew, FileKindSaveAs}) {
        scripted().Clear();
        dialogsShown = 0;
        Select(kind, existing);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(TextReadOnlyKept, existing)});
        EXPECT_EQ(dialogsShown, 0);
    }
}

// Link > Upload to System sends a file that exists: a missing name is named as missing, and no new
// file is offered (a user who would answer Yes to any question gets none), made or sent; the main
// window takes input again. An existing file goes on to its passcode.
TEST_F(FileDialogTest, AnUploadOfAMissingNameOffersNoNewFile)
{
    const QString missing = UserFile(QStringLiteral("missing.zvk"));
    QStringList shown;
    user = [&shown](QDialog *dialog) { shown << dialog->objectName(); };
    scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
    scripted().AnswerOpenFile(missing);
    main->Link_Menu_Click(3);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(2130, missing) + "\r\n" + FileText(TextUploadNeedsFile)});
    EXPECT_EQ(ui::ButtonsOf(scripted().Questions().last().style).count, 1);
    EXPECT_EQ(shown, QStringList());
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(TransferKind, 0);
    EXPECT_TRUE(main->isEnabled());

    const QString existing = UserFile(QStringLiteral("existing.zvk"));
    MakeFile(existing, 9, 1, QStringLiteral("abcd"));
    scripted().Clear();
    scripted().AnswerOpenFile(existing);
    main->Link_Menu_Click(3);
    EXPECT_EQ(shown, QStringList{QStringLiteral("frmPW")});
    EXPECT_TRUE(main->isEnabled());
    TransferKind = 0;
}

// A file another user owns, or one in a folder the user may not write, is refused with that reason
// before anything is asked: for New, and for a Download before its passcode. A file of the user's
// team that would lose its group is replaced only when the user agrees, told what would change.
TEST_F(FileDialogTest, AFileTheUserMayNotReplaceIsRefusedWithItsReasonBeforeAnythingIsAsked)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the files of other users are made as root";
    runtime::ActAsFileUser(runtime::FileUser{54321, 54322, {54322}, false});
    const auto restore = qScopeGuard([] { runtime::ActAsFileUser(std::nullopt); });
    ASSERT_TRUE(SetFileMode(folder.DbUser(), 0777));
    const QString locked = UserFile(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(SetFileMode(locked, 0755));
    const QString anothers = UserFile(QStringLiteral("anothers.zvk")), inLocked = locked + QStringLiteral("/site.zvk");
    const QString teams = UserFile(QStringLiteral("teams.zvk"));
    for (const QString &path : {anothers, inLocked, teams})
        MakeFile(path, 9, 1, QStringLiteral("abcd"));
    ASSERT_TRUE(SetFileMode(anothers, 0644));
    ASSERT_TRUE(SetFileMode(inLocked, 0666));
    ASSERT_EQ(chown(QFile::encodeName(teams).constData(), 54321, 4322), 0);
    const QString anothersRefusal = FileText(12770).arg(QStringLiteral("root")) + "\r\n" + QDir::toNativeSeparators(anothers);
    const QString folderRefusal = FileText(12771).arg(QDir::toNativeSeparators(locked));

    struct Case {
        const char *name;
        qint16 kind;
        int transfer;
        QString chosen;
        QStringList told;
    };
    const Case cases[] = {
        {"New on another user's file", FileKindNew, 0, anothers, {anothersRefusal}},
        {"New in a folder the user may not write", FileKindNew, 0, inLocked, {folderRefusal}},
        {"New in that folder, a file still to be made", FileKindNew, 0, locked + QStringLiteral("/new.zvk"), {folderRefusal}},
        {"a Download into another user's file", FileKindOpen, 2, anothers, {anothersRefusal}},
        {"a Download into a folder the user may not write", FileKindOpen, 2, inLocked, {folderRefusal}},
        {"a Download into a team's file, not agreed",
         FileKindOpen,
         2,
         teams,
         {FileText(12775) + "\r\n" + FileText(12777).arg(QStringLiteral("54322"), QStringLiteral("4322")) + "\r\n" +
          QDir::toNativeSeparators(teams) + "\r\n\r\n" + FileText(12779)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = Bytes(QFileInfo::exists(c.chosen) ? c.chosen : anothers);
        scripted().Clear();
        dialogsShown = 0;
        TransferKind = c.transfer;
        Select(c.kind, c.chosen);
        EXPECT_EQ(scripted().MsgBoxTexts(), c.told);
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_EQ(TransferKind, 0);
        EXPECT_EQ(Bytes(QFileInfo::exists(c.chosen) ? c.chosen : anothers), before);
    }
    TransferKind = 0;
}

// A disk without room for what a road makes beside the file is told before anything else is asked:
// a Download into a file (its copy) before the passcode and the items, File > New and a Download into
// a new file (the new file) before "Create a New File". Nothing is made and the file stays.
TEST_F(FileDialogTest, AFullDiskIsToldBeforeThePasscodeIsAsked)
{
    const QString existing = UserFile(QStringLiteral("site.zvk")), fresh = UserFile(QStringLiteral("new.zvk"));
    MakeFile(existing, 9, 1, QStringLiteral("abcd"));
    const QByteArray before = Bytes(existing);
    const qint64 size = QFileInfo(existing).size();
    const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });
    struct Case {
        const char *name;
        qint16 kind;
        int transfer;
        QString chosen;
        qint64 needed;
    };
    const Case cases[] = {
        {"a Download into a file", FileKindOpen, 2, existing, size},
        {"a Download into a new file", FileKindNew, 2, fresh, NewFileRoom()},
        {"a Download into a new file in the place of a file", FileKindNew, 2, existing, NewFileRoom()},
        {"File > New", FileKindNew, 0, fresh, NewFileRoom()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted().Clear();
        dialogsShown = 0;
        TransferKind = quint8(c.transfer);
        const bool replaced = c.kind == FileKindNew && c.chosen == existing;
        if (replaced)
            scripted().AnswerMsgBox(ui::vbYes);
        runtime::SetFreeDiskSpace(c.needed - 1);
        Select(c.kind, c.chosen);
        QStringList told{NoRoomMessage({c.needed, c.needed - 1, QDir::toNativeSeparators(QFileInfo(existing).absolutePath())})};
        if (replaced)
            told.prepend(FileMessage(2110, existing));
        EXPECT_EQ(scripted().MsgBoxTexts(), told);
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_EQ(TransferKind, 0);
        EXPECT_EQ(Bytes(existing), before);
        EXPECT_EQ(UserFiles(), QStringList{QStringLiteral("site.zvk")});
    }
    // With room the road goes on to the passcode.
    runtime::SetFreeDiskSpace(size);
    TransferKind = 2;
    Select(FileKindOpen, existing);
    EXPECT_EQ(dialogsShown, 1);
    TransferKind = 0;
}

} // namespace
