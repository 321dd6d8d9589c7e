// CreateDatabaseFromTemplate: a safe copy of the template that becomes SystemDb, or a clear message
// and nothing changed.
#include "shell/common/Globals.h"
#include "shell/common/TemplateDatabase.h"

#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Runs CreateDatabaseFromTemplate in a program folder and checks both what lands on disk and what
// SystemDb points at afterwards. Each test starts with SystemDb open on before.zvk, which holds a
// marker table. A successful call must move SystemDb to the new copy, recognised by the template's
// file_info table. A refused call must return false, ask exactly one question through scripted(),
// leave no new file and keep SystemDb on the marker database.
class TemplateDatabaseTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ASSERT_TRUE(QFileInfo::exists(TemplateDatabasePath()));
        langDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")));
        LangTexts = langDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        // The database open before: a file of the user's.
        before = folder.File(QStringLiteral("\\DB_USER\\before.zvk"));
        SystemDb = dao::Database::Create(before);
        dao::FieldDef f;
        f.name = QStringLiteral("x");
        f.type = dao::Integer;
        SystemDb.CreateTable(QStringLiteral("marker"), {f});
    }
    void TearDown() override { ResetGlobals(); }

    // Files in the folder other than the ones named.
    static QStringList Entries(const QString &dir)
    {
        // Hidden files count, so a dot-named temporary copy left behind would show up; subfolders
        // do not. QDir sorts by name by default, which lets callers compare with a literal list in
        // alphabetical order.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void ExpectSystemDbUnchanged()
    {
        // On a closed database ASSERT leaves this helper before Path() is used, but the calling
        // test carries on.
        ASSERT_TRUE(SystemDb.IsOpen());
        EXPECT_EQ(QFileInfo(SystemDb.Path()).fileName(), QStringLiteral("before.zvk"));
        EXPECT_TRUE(SystemDb.TableExists(QStringLiteral("marker")));
    }

    QString before;
    dao::Database langDb;
};

TEST_F(TemplateDatabaseTest, CopyBecomesTheSystemDatabase)
{
    const QString target = folder.File(QStringLiteral("\\DB_USER\\new.zvk"));
    ASSERT_TRUE(CreateDatabaseFromTemplate(target));

    EXPECT_EQ(scripted().Questions().size(), 0);
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    EXPECT_TRUE(SystemDb.TableExists(QStringLiteral("file_info")));
    QFile copy(target), original(TemplateDatabasePath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.size(), original.size());
    EXPECT_EQ(Entries(folder.DbUser()), (QStringList{QStringLiteral("before.zvk"), QStringLiteral("new.zvk")}));
}

TEST_F(TemplateDatabaseTest, ReplacesTheOpenScratchDatabase)
{
    // Going on line makes workdb.mdb afresh while the previous one may still be open.
    const QString work = folder.File(QStringLiteral("\\DB_100\\workdb.mdb"));
    ASSERT_TRUE(CreateDatabaseFromTemplate(work));
    dao::FieldDef f;
    f.name = QStringLiteral("y");
    f.type = dao::Integer;
    SystemDb.CreateTable(QStringLiteral("stale"), {f});

    // SystemDb is still open on workdb.mdb here, so the call must replace the very file it holds
    // open. The stale table would survive if that file were reused.
    ASSERT_TRUE(CreateDatabaseFromTemplate(work));
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_FALSE(SystemDb.TableExists(QStringLiteral("stale")));
    EXPECT_TRUE(SystemDb.TableExists(QStringLiteral("file_info")));
}

TEST_F(TemplateDatabaseTest, MissingTemplateIsReportedAndNothingIsMade)
{
    ASSERT_TRUE(QFile::remove(TemplateDatabasePath()));
    const QString target = folder.File(QStringLiteral("\\DB_USER\\new.zvk"));

    EXPECT_FALSE(CreateDatabaseFromTemplate(target));

    ASSERT_EQ(scripted().Questions().size(), 1);
    EXPECT_TRUE(scripted().Questions()[0].text.contains(QStringLiteral("daruzez.mdb")));
    // The mask keeps only the icon bits of the message box style, so the choice of buttons does
    // not matter: 16 + 1 masks to 16, which is vbCritical.
    EXPECT_EQ(scripted().Questions()[0].style & 0x70, ui::vbCritical);
    EXPECT_EQ(Entries(folder.DbUser()), QStringList{QStringLiteral("before.zvk")});
    ExpectSystemDbUnchanged();
}

TEST_F(TemplateDatabaseTest, UnwritableDestinationLeavesNoFile)
{
    const QString missingFolder = folder.File(QStringLiteral("\\no such folder\\new.zvk"));
    // before.zvk is a regular file, so no path can lead through it. Like the missing folder, this
    // case does not depend on permissions and holds for the superuser too.
    const QString fileAsFolder = before + QStringLiteral("/new.zvk");
    QStringList targets{missingFolder, fileAsFolder};
    const QString locked = folder.File(QStringLiteral("\\locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    if (::geteuid() != 0) { // the superuser writes into a read-only folder all the same
        // Without write permission no entry can be made in the folder; the execute bit stays so
        // that the existence check below can look inside.
        ASSERT_TRUE(QFile(locked).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        targets << locked + QStringLiteral("/new.zvk");
    }

    for (const QString &target : targets) {
        scripted().Clear();
        EXPECT_FALSE(CreateDatabaseFromTemplate(target)) << target.toStdString();
        ASSERT_EQ(scripted().Questions().size(), 1) << target.toStdString();
        EXPECT_TRUE(scripted().Questions()[0].text.contains(QStringLiteral("new.zvk")));
        EXPECT_FALSE(QFileInfo::exists(target));
        ExpectSystemDbUnchanged();
    }
    QFile(locked).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(Entries(locked).isEmpty());
    EXPECT_EQ(Entries(folder.DbUser()), QStringList{QStringLiteral("before.zvk")});
}

TEST_F(TemplateDatabaseTest, DamagedTemplateDoesNotReplaceAnExistingFile)
{
    const QString target = folder.File(QStringLiteral("\\DB_USER\\keep.zvk"));
    {
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the user's own bytes");
    }
    {
        QFile damaged(TemplateDatabasePath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The template can still be read and copied byte for byte; only using it as a database
        // reveals the damage. The existing target must therefore survive until the copy has proved
        // usable.
        damaged.write(QByteArray(4096, 'x'));
    }

    EXPECT_FALSE(CreateDatabaseFromTemplate(target));

    EXPECT_EQ(scripted().Questions().size(), 1);
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the user's own bytes"));
    EXPECT_EQ(Entries(folder.DbUser()), (QStringList{QStringLiteral("before.zvk"), QStringLiteral("keep.zvk")}));
    ExpectSystemDbUnchanged();
}

} // namespace
