// The conversion run: the target's path, the MMC list, the template copy, the same-family copy, and
// the safe run (a failed run changes no file the user has).
#include "dbtools/conversion/ConvRun.h"

#include "ConvSources.h"

#include "shell/file/FileTexts.h"
#include "shell/file/ReplaceCheck.h"
#include "support/FileMode.h"
#include "support/FullDisk.h"
#include "support/KilledRun.h"
#include "support/StoredNull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace conversion;
using convsources::AddRow;
using convsources::HashOf;
using convsources::Rows;

namespace {

// A name without a dot gets the source's kind of suffix, .zvk; one that has a dot keeps what was
// typed, so "v1.2 copy" stays without .zvk. Blanks around the name are dropped before it is
// judged, which is why a name of blanks only counts as Empty. Each refusal gives an empty path
// along with its reason.
TEST(ConvTargetPath, NamesInTheSourceFolder)
{
    struct Case {
        const char *typed;
        const char *path; // "" when refused
        TargetRefusal refusal;
    };
    // "source" is refused because it is completed to source.zvk first and only then compared with
    // the source. "Source.ZVK" is refused too, so that comparison takes no account of case. Both
    // kinds of slash, ".." and a colon are refused: the target must lie in the source's own
    // folder.
    const Case cases[] = {
        {"new", "/data/DB_USER/new.zvk", TargetRefusal::None},
        {"  new  ", "/data/DB_USER/new.zvk", TargetRefusal::None},
        {"new.db", "/data/DB_USER/new.db", TargetRefusal::None},
        {"v1.2 copy", "/data/DB_USER/v1.2 copy", TargetRefusal::None},
        {"   ", "", TargetRefusal::Empty},
        {"sub/new", "", TargetRefusal::NotPlain},
        {"..\\new", "", TargetRefusal::NotPlain},
        {"..", "", TargetRefusal::NotPlain},
        {"a:b", "", TargetRefusal::NotPlain},
        {"source", "", TargetRefusal::IsSource},
        {"Source.ZVK", "", TargetRefusal::IsSource},
    };
    for (const Case &c : cases) {
        TargetRefusal refusal = TargetRefusal::None;
        const QString path = TargetPathFor(QStringLiteral("/data/DB_USER/source.zvk"), QString::fromUtf8(c.typed), &refusal);
        // The path may come back with the platform's separators, while the table is written with
        // forward slashes, so it is converted before the comparison.
        EXPECT_EQ(QDir::fromNativeSeparators(path), QString::fromUtf8(c.path)) << c.typed;
        EXPECT_EQ(refusal, c.refusal) << c.typed;
    }
}

TEST(ConvFamilies, ModelsAndBases)
{
    // Each family is checked at the first and last model of its range, and the models just outside
    // the ranges must give None. The numbers are not continuous: 16 ends Mem4, 30 begins MP500,
    // and 17 and 29 on the edges of the gap belong to no family.
    const QList<QPair<int, Family>> cases{{0, Family::None},   {1, Family::M500},   {4, Family::M500},   {5, Family::L500},
                                          {8, Family::L500},   {9, Family::Mem3},   {12, Family::Mem3},  {13, Family::Mem4},
                                          {16, Family::Mem4},  {17, Family::None},  {29, Family::None},  {30, Family::MP500},
                                          {33, Family::MP500}, {34, Family::LP500}, {37, Family::LP500}, {38, Family::None}};
    for (const auto &c : cases)
        EXPECT_EQ(FamilyOf(c.first), c.second) << c.first;
    // The base is the first model number of the family's range, so 30 for the range 30 to 33 and
    // 13 for 13 to 16.
    EXPECT_EQ(FamilyBase(Family::MP500), 30);
    EXPECT_EQ(FamilyBase(Family::Mem4), 13);
}

TEST(ConvHeadings, OnlyThePairsWithACheckList)
{
    // The heading depends on the families and not on the models themselves: 2 and 31 give M and MP
    // although neither is the first model of its range.
    EXPECT_EQ(CheckListHeading(2, 31), QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 MP) ]"));
    EXPECT_EQ(CheckListHeading(1, 37), QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 LP) ]"));
    EXPECT_EQ(CheckListHeading(6, 35), QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 L) To (Vemo500 LP) ]"));
    // An empty heading means that the pair has no check list. That covers pairs inside one family
    // (1 to 3, 5 to 8) as well as some that cross families (1 to 5, 9 to 13, 30 to 34).
    for (const auto &pair : {QPair<int, int>{1, 5}, {1, 3}, {5, 8}, {9, 13}, {30, 34}})
        EXPECT_TRUE(CheckListHeading(pair.first, pair.second).isEmpty()) << pair.first << " " << pair.second;
}

class ConvRunTest : public convsources::ConvFolderTest {
protected:
    // Fills a request with the values the tests share. The check list goes to ResultConv.log in
    // the user's folder, where the tests look for it, and the passcode is 1234, so a converted
    // file can be told from an older target made with 9999.
    ConvRequest Request(const QString &source, const QString &target, int sourceModel, int targetModel)
    {
        ConvRequest r;
        r.sourcePath = source;
        r.targetPath = target;
        r.templatePath = templatePath;
        r.checkListPath = UserFile(QStringLiteral("ResultConv.log"));
        r.sheetInfo = SheetInfoDb;
        r.sourceModel = sourceModel;
        r.sourceCountry = 1;
        r.sourceCountryText = QStringLiteral("United States");
        r.sourcePasscode = QStringLiteral("1234");
        r.targetModel = targetModel;
        return r;
    }
};

TEST_F(ConvRunTest, MmcListFollowsTheMasks)
{
    const QString path = UserFile(QStringLiteral("tree.mdb"));
    dao::Database db = dao::Database::Create(path);
    // AddRow gets its values by position, so the rows below must keep to this order of columns.
    db.CreateTable(QStringLiteral("TREE_TEXT"), {{QStringLiteral("msg_id"), dao::Byte},
                                                 {QStringLiteral("mmc_no"), dao::Integer},
                                                 {QStringLiteral("mmc_name"), dao::Text},
                                                 {QStringLiteral("mmc_group"), dao::Byte},
                                                 {QStringLiteral("country"), dao::Text},
                                                 {QStringLiteral("System"), dao::Text},
                                                 {QStringLiteral("Version"), dao::Text},
                                                 {QStringLiteral("flag"), dao::Byte},
                                                 {QStringLiteral("string_id"), dao::Integer},
                                                 {QStringLiteral("send_string_id"), dao::Integer}});
    // With no row in the table the list is still not empty: it holds one entry whose mmc_no is 0.
    // A caller can't take an empty list as the sign that nothing was found.
    EXPECT_EQ(ConvMmcListFor(db, 2, 13).size(), 1);
    EXPECT_EQ(ConvMmcListFor(db, 2, 13).at(0).mmc_no, 0);
    // One character for each model up to 37. A row is listed when both its country mask and its
    // model mask hold '1' for what is asked, here country 2 and model 13. Country 2 is read at
    // index 2 counted from zero, so "110" excludes it and "11" ends before it.
    const QString all = QString(37, QLatin1Char('1'));
    // Number 300 is added before 100, so the checks below also show that the list comes in order
    // of mmc_no and not in the order the rows were added.
    AddRow(db, QStringLiteral("TREE_TEXT"), {1, 300, "300", 1, "111", all, "0000099999", 1, 20300, 20300});
    AddRow(db, QStringLiteral("TREE_TEXT"), {1, 100, "100", 1, "111", all, "0000099999", 1, 20100, 20100});
    AddRow(db, QStringLiteral("TREE_TEXT"),
           {1, 200, "200", 1, "11", all, "0000099999", 1, 20200, 20200}); // country mask too short
    AddRow(db, QStringLiteral("TREE_TEXT"), {1, 250, "250", 1, Null, all, "0000099999", 1, 20250, 20250}); // no mask
    AddRow(db, QStringLiteral("TREE_TEXT"),
           {1, 400, "400", 1, "111", QString(12, QLatin1Char('1')), "0000099999", 1, 20400, 20400});        // model 13 beyond
    AddRow(db, QStringLiteral("TREE_TEXT"), {1, 500, "500", 1, "110", all, "0000099999", 1, 20500, 20500}); // not this country
    const QList<ConvMmcEntry> list = ConvMmcListFor(db, 2, 13);
    // Only 100 and 300 pass. A mask that is Null or too short counts as a no and does not make the
    // call fail.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).mmc_no, 100);
    EXPECT_EQ(list.at(0).string_id, 20100);
    EXPECT_EQ(list.at(1).mmc_no, 300);
    db.Close();
}

TEST_F(ConvRunTest, TemplateCopiedWholeInBlocks)
{
    // Exactly 1 MiB, one byte more, and 3 bytes: the sizes at which a copy made in blocks could
    // lose a short last block or stumble on an empty one.
    for (const qint64 size : {qint64(1048576), qint64(1048577), qint64(3)}) {
        const QString from = UserFile(QStringLiteral("template.bin"));
        QByteArray bytes(size, '\0');
        // The pattern repeats every 251 bytes, a prime that divides no power of two. A block of
        // such a size that was dropped, repeated or put in the wrong place would therefore change
        // the hash.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char(i * 7 % 251);
        QFile f(from);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const QString to = UserFile(QStringLiteral("copy.bin"));
        // The copy refuses a target that exists, so the file of the previous size has to go first.
        // The one from the last size stays and serves the refusal check after the loop.
        QFile::remove(to);
        QString error;
        ASSERT_TRUE(CopyTemplateFile(from, to, &error)) << error.toStdString();
        EXPECT_EQ(HashOf(to), HashOf(from)) << size;
    }
    // An existing file is never written into.
    QString error;
    EXPECT_FALSE(CopyTemplateFile(UserFile(QStringLiteral("template.bin")), UserFile(QStringLiteral("copy.bin")), &error));
    // The refusal must not delete the file it found in the way.
    EXPECT_TRUE(QFile::exists(UserFile(QStringLiteral("copy.bin"))));
    // When the source can't be opened, no empty target may be left behind.
    EXPECT_FALSE(CopyTemplateFile(UserFile(QStringLiteral("missing.bin")), UserFile(QStringLiteral("other.bin")), &error));
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("other.bin"))));
}

// Converts model 9 to model 14, that is Mem3 to Mem4, which copies the tables without a check
// list. Shown are the rows carried over, the target's own file_info row, the progress calls and
// the removal of an outdated list.
TEST_F(ConvRunTest, SameFamilyCopiesEveryTable)
{
    const QString source = UserFile(QStringLiteral("mem3.zvk"));
    convsources::MakeSource(templatePath, source, 9, 1);
    {
        dao::Database db = dao::Database::Open(source);
        // Rows 100 and 120 hold the same empty texts, and only 100 is expected in the target. Row
        // 130 has Null in their place and must arrive as Null, not as an empty text. Rows 140 and
        // 150 have one side filled and arrive unchanged.
        AddRow(db, QStringLiteral("724"), {100, 0, "", ""});
        AddRow(db, QStringLiteral("724"), {120, 0, "", ""});
        AddRow(db, QStringLiteral("724"), {130, 0, Null, Null});
        AddRow(db, QStringLiteral("724"), {140, 0, "205", ""});
        AddRow(db, QStringLiteral("724"), {150, 0, "", "206"});
        // Gives the source's row for 104 known values, which the target must show below in its
        // single row for that MMC.
        db.Execute(QStringLiteral("UPDATE 802 SET tenant1 = 0, tenant2 = 0 WHERE mmc_no = '104'"));
        db.Close();
    }
    // Taken after the database is closed, so the hash covers the changes made above and differs
    // later only if the run itself touches the source.
    const QByteArray sourceHash = HashOf(source);
    QFile old(UserFile(QStringLiteral("ResultConv.log")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier list\r\n");
    old.close();
    const QString target = UserFile(QStringLiteral("mem4.zvk"));
    QList<int> progress;
    ConvRequest r = Request(source, target, 9, 14);
    // A country text of blanks only is to be stored as Null, which the check of the own row
    // confirms.
    r.sourceCountryText = QStringLiteral("   ");
    // The first entry of the list is the total, followed by one entry for each call. With a total
    // of 5 that makes 6 entries, the last of them 5, so the checks below hold only if the callback
    // runs once per step and ends at the total.
    r.progress = [&progress](int done, int total) {
        if (progress.isEmpty())
            progress << total;
        progress << done;
    };
    const ConvOutcome outcome = RunConversion(r);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.checkList);
    EXPECT_EQ(HashOf(source), sourceHash);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.size(), progress.first() + 1);
    EXPECT_EQ(progress.last(), progress.first());

    // A run that lists nothing leaves no check list, and the earlier run's list goes with its file.
    EXPECT_FALSE(QFileInfo::exists(UserFile(QStringLiteral("ResultConv.log"))));

    dao::Database db = dao::Database::Open(target, dao::ReadOnly);
    EXPECT_EQ(Rows(db, QStringLiteral("724"), QString(), QStringLiteral("port_no")),
              (QList<QStringList>{
                  {"100", "0", "", ""}, {"130", "0", "<null>", "<null>"}, {"140", "0", "205", ""}, {"150", "0", "", "206"}}));
    // The copied row took the place of the template's row of the same MMC.
    EXPECT_EQ(Rows(db, QStringLiteral("802"), QStringLiteral("mmc_no = '104'")), (QList<QStringList>{{"104", "0", "0"}}));
    // The row with use set is the one that describes this file. Fields are read by position: 4 is
    // the country, 5 its text, 8 the target's model and 9 the passcode.
    const QList<QStringList> own = Rows(db, QStringLiteral("file_info"), QStringLiteral("use = true"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.at(0).at(8), QStringLiteral("14"));
    EXPECT_EQ(own.at(0).at(4), QStringLiteral("1"));
    EXPECT_EQ(own.at(0).at(5), QStringLiteral("<null>"));
    EXPECT_EQ(own.at(0).at(9), QStringLiteral("1234"));
    dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
    // The run marks and fills one of the template's file_info rows; it neither adds rows nor drops
    // the others.
    EXPECT_EQ(Rows(db, QStringLiteral("file_info")).size(), Rows(templ, QStringLiteral("file_info")).size());
    templ.Close();
    db.Close();
    // The run's working copy has a hidden name that starts with a dot and the target's name. The
    // filter ".mem4" finds such a leftover but not mem4.zvk itself, and QDir::Hidden is needed for
    // the name to be listed at all.
    EXPECT_EQ(QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".mem4")).size(), 0);
}

// Stamps a fresh copy of the template directly, without a run, once for each of two countries.
TEST_F(ConvRunTest, TheOwnRowServesTheCountry)
{
    for (const int country : {1, 5}) {
        const QString path = UserFile(QStringLiteral("stamp%1.zvk").arg(country));
        QString error;
        ASSERT_TRUE(CopyTemplateFile(templatePath, path, &error));
        dao::Database db = dao::Database::Open(path);
        // The country text is trimmed to "Chile", and a passcode of blanks only becomes Null.
        StampTargetFileInfo(db, 13, country, QStringLiteral(" Chile "), QStringLiteral("  "));
        const QList<QStringList> own = Rows(db, QStringLiteral("file_info"), QStringLiteral("use = true"));
        ASSERT_EQ(own.size(), 1);
        // Field 6 is a mask with one character per country, indexed by the country number from
        // zero. The row in use must have '1' there: index 5 for country 5.
        EXPECT_EQ(own.at(0).at(6).at(country), QLatin1Char('1')) << country;
        EXPECT_EQ(own.at(0).mid(4, 2), (QStringList{QString::number(country), "Chile"}));
        EXPECT_EQ(own.at(0).at(9), QStringLiteral("<null>"));
        db.Close();
    }
}

// The converted file holds the source's passcode: a new one is the user's alone. One that replaces a
// file keeps that file's mode, and where the name is a link, the file the link names is replaced and
// the link stays. A read-only file is left as it is.
TEST_F(ConvRunTest, TheNewFileReplacesTheFileALinkNamesWithItsModeAndLeavesAReadOnlyFile)
{
    const QString source = UserFile(QStringLiteral("mem3.zvk"));
    convsources::MakeSource(templatePath, source, 10, 1);
    const QString backup = folder.Path() + QStringLiteral("/backup");
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString linked = UserFile(QStringLiteral("linked.zvk")), behindLink = backup + QStringLiteral("/linked.zvk");
    convsources::MakeSource(templatePath, behindLink, 13, 1, QStringLiteral("9999"));
    ASSERT_TRUE(QFile::link(behindLink, linked));
    const QString readOnly = UserFile(QStringLiteral("readonly.zvk"));
    convsources::MakeSource(templatePath, readOnly, 13, 1, QStringLiteral("9999"));
    // "chosen" is the name given to the run and "behind" the file that holds the data; they differ
    // only for the link. A modeBefore of 0 means that no file is there yet. The linked file has
    // 0640 so that a kept mode can be told from the 0600 of a new file.
    const struct {
        QString chosen, behind;
        int modeBefore, modeAfter;
    } cases[] = {
        {UserFile(QStringLiteral("new.zvk")), UserFile(QStringLiteral("new.zvk")), 0, 0600},
        {linked, behindLink, 0640, 0640},
        {readOnly, readOnly, 0444, 0444},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        if (c.modeBefore) {
            ASSERT_TRUE(SetFileMode(c.behind, c.modeBefore));
        }
        const QByteArray before = HashOf(c.behind);
        const ConvOutcome outcome = RunConversion(Request(source, c.chosen, 10, 13));
        // Checked before the outcome, so it also holds for the refused run: the read-only file
        // must still be 0444.
        EXPECT_EQ(FileModeOf(c.behind), c.modeAfter);
        EXPECT_EQ(QFileInfo(c.chosen).isSymLink(), c.chosen != c.behind);
        if (c.modeBefore == 0444) {
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.error, FileMessage(TextReadOnlyKept, c.chosen));
            EXPECT_EQ(HashOf(c.behind), before);
            continue;
        }
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        // Opened by the name behind the link, and the passcode must be 1234: the new content
        // reached the named file, which held 9999 before.
        dao::Database db = dao::Database::Open(c.behind, dao::ReadOnly);
        dao::Recordset own = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"));
        EXPECT_EQ(own.Value(QStringLiteral("passcode")).toString(), QStringLiteral("1234"));
        own.Close();
        db.Close();
    }
    // A working copy left by one of the three runs would show up as a further name, here or in the
    // backup folder. The link is listed as well, since it leads to a file.
    QStringList left = QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left.join(u' '), QStringLiteral("linked.zvk mem3.zvk new.zvk readonly.zvk"));
    EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"linked.zvk"});
}

// Conversions to a linked file killed midway leave their copies beside the file the link
// names; the next conversion to it removes them, and leaves the user's files and another program's
// database of the same look.
TEST_F(ConvRunTest, TheNextConversionToAFileRemovesTheCopiesOfKilledOnes)
{
    const QString source = UserFile(QStringLiteral("mem3.zvk"));
    convsources::MakeSource(templatePath, source, 10, 1);
    const QString backup = folder.Path() + QStringLiteral("/backup");
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString linked = UserFile(QStringLiteral("convK.zvk")), behindLink = backup + QStringLiteral("/convK.zvk");
    convsources::MakeSource(templatePath, behindLink, 13, 1, QStringLiteral("9999"));
    ASSERT_TRUE(QFile::link(behindLink, linked));
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile f(backup + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // These names have the form of a run's own working copy and its journal, but the contents are
    // no database. Removing leftovers by name alone would delete them.
    write(".convK.zvk.Ab12Cd.convert", "the user's");
    write(".convK.zvk.Ab12Cd.convert-journal", "the user's too");
    {
        // This one is a real database with such a name and with tables named as in a converted
        // file. It must stay too, so name and table names together are not enough to take a file
        // for a leftover.
        dao::Database other = dao::Database::Create(backup + QStringLiteral("/.convK.zvk.Zz99Yy.convert"));
        other.CreateTable(QStringLiteral("file_info"), {{QStringLiteral("name"), dao::Text, 50}});
        other.CreateTable(QStringLiteral("100"), {{QStringLiteral("x"), dao::Text, 50}});
        other.Close();
    }
    // Holds the name and hash of each file that must survive. The target is left out because the
    // last run replaces its content.
    QMap<QString, QByteArray> look; // beside the file
    for (const QString &name : QDir(backup).entryList(QDir::Files | QDir::Hidden))
        if (name != QLatin1String("convK.zvk"))
            look.insert(name, HashOf(backup + QLatin1Char('/') + name));

    // Each killed run finds the copy of the one before and removes it: one copy is left (the run keeps
    // its journal in memory).
    for (int kill = 0; kill < 2; ++kill) {
        ConvRequest r = Request(source, linked, 10, 13);
        // The callback runs when the working copy already lies beside the target, so a kill at
        // this point leaves that copy behind.
        r.beforeConverter = [](ConvRun &) { KillHere(); };
        ASSERT_TRUE(RunKilled([&] { RunConversion(r); }));
        const QStringList killed = QDir(backup).entryList(QDir::Files | QDir::Hidden);
        // The two on top are the target and the copy left by this kill. If the second run did not
        // remove the copy of the first, there would be three.
        ASSERT_EQ(killed.size(), look.size() + 2) << killed.join(u' ').toStdString();
    }

    // This run is not killed. It has to clear away the copy of the second kill and then leave none
    // of its own.
    const ConvOutcome outcome = RunConversion(Request(source, linked, 10, 13));
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QStringList expected = look.keys();
    expected << QStringLiteral("convK.zvk");
    expected.sort();
    QStringList left = QDir(backup).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
    // The names alone would not show a file that was overwritten, so the contents are compared as
    // well.
    for (auto it = look.cbegin(); it != look.cend(); ++it)
        EXPECT_EQ(HashOf(backup + QLatin1Char('/') + it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
}

TEST_F(ConvRunTest, AFailedRunChangesNoFile)
{
    const QString source = UserFile(QStringLiteral("mem3.zvk"));
    convsources::MakeSource(templatePath, source, 10, 1);
    {
        dao::Database db = dao::Database::Open(source);
        // Gives table 724 a row to carry, for the step that is made to fail below.
        AddRow(db, QStringLiteral("724"), {100, 0, "201", ""});
        db.Close();
    }
    const QString target = UserFile(QStringLiteral("existing.zvk"));
    convsources::MakeSource(templatePath, target, 13, 1, QStringLiteral("9999"));
    QFile old(UserFile(QStringLiteral("ResultConv.log")));
    // The list of an earlier run must survive a failed one. Only a run that succeeds may replace
    // or remove it.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier list\r\n");
    old.close();
    const QByteArray sourceHash = HashOf(source), targetHash = HashOf(target),
                     listHash = HashOf(UserFile(QStringLiteral("ResultConv.log")));

    ConvRequest r = Request(source, target, 10, 13);
    // Drops the table from the run's working copy, not from the user's target. The run thus fails
    // midway, after the template was copied and before the target is replaced.
    r.beforeConverter = [](ConvRun &run) { run.target.DropTable(QStringLiteral("724")); };
    const ConvOutcome outcome = RunConversion(r);
    EXPECT_FALSE(outcome.ok);
    // The message has to name both the table and the step, so that the user can tell where the run
    // stopped.
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("MMC 724"))) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("copying the table"))) << outcome.error.toStdString();
    EXPECT_EQ(HashOf(source), sourceHash);
    EXPECT_EQ(HashOf(target), targetHash);
    EXPECT_EQ(HashOf(UserFile(QStringLiteral("ResultConv.log"))), listHash);
    QStringList left = QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("ResultConv.log"), QStringLiteral("existing.zvk"), QStringLiteral("mem3.zvk")}));

    // A template without the target model's row: nothing made either.
    r.beforeConverter = nullptr;
    // With the callback cleared, table 724 is there again, and the model number alone makes this
    // run fail.
    r.targetModel = 25;
    const ConvOutcome noRow = RunConversion(r);
    EXPECT_FALSE(noRow.ok);
    EXPECT_TRUE(noRow.error.contains(QStringLiteral("file_info"))) << noRow.error.toStdString();
    EXPECT_EQ(HashOf(target), targetHash);
}

// The cards (999) and card ports (9991) of a system: `cards` slots of cabinet 0 holding a card, and
// `ports` ports on them.
void PutCardsAndPorts(const QString &path, int cards, int ports)
{
    dao::Database db = dao::Database::Open(path);
    db.BeginTrans();
    // The values are cabinet, slot, card and action flag. The card number is 20 plus the slot, so
    // it differs from slot to slot.
    for (int slot = 0; slot < cards; ++slot)
        AddRow(db, QStringLiteral("999"), {0, slot, 20 + slot, 0});
    // Each card takes 16 ports: port 133 lands on slot 8 as its port 5. The 134 ports used below
    // fill slots 0 to 7 and six places of slot 8. Ports must not exceed 16 times the cards, or
    // some would lie on a slot without a card.
    for (int port = 0; port < ports; ++port)
        AddRow(db, QStringLiteral("9991"), {port, 1, 0, port / 16, port % 16});
    db.CommitTrans();
    db.Close();
}

// A table the conversion carries that cannot be read (renamed, made anew with other columns, or gone
// from a source whose newer table is filled from it) is never taken for one without rows: the run
// fails naming the table, and no file is made.
TEST_F(ConvRunTest, ATableThatCannotBeReadFailsTheRunNamingIt)
{
    struct Case {
        const char *what;
        int sourceModel, targetModel;
        const char *sql;
        const char *table; // "": the run goes through
    };
    // In the swapped case the column names and their types are those expected and only the order
    // differs, so the order has to be checked too. In the last case the message must name 807, the
    // source's table, and not 8071, the one filled from it.
    const Case cases[] = {
        {"every table readable", 12, 16, "", ""},
        {"cards renamed", 12, 16, R"(ALTER TABLE "999" RENAME TO "999_old")", "999"},
        {"card ports renamed", 12, 16, R"(ALTER TABLE "9991" RENAME TO "9991_old")", "9991"},
        {"cards made anew with their first two columns swapped", 12, 16,
         R"(DROP TABLE "999"; CREATE TABLE "999" (slot_no BYTE, cabinet_no BYTE, card_id BYTE, action_flag SHORT);
            INSERT INTO "999" VALUES (0, 0, 20, 0))",
         "999"},
        {"500M to 500L, the numbering renamed", 1, 5, R"(ALTER TABLE "724" RENAME TO "724_old")", "724"},
        {"500M to 500LP, the older table that 8071 is filled from gone", 1, 37, R"(DROP TABLE "807")", "807"},
    };
    const QString source = UserFile(QStringLiteral("source.zvk")), target = UserFile(QStringLiteral("new.zvk"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The source is made anew for each case, because the SQL of the case before has damaged
        // it.
        convsources::MakeSource(templatePath, source, c.sourceModel, 1);
        if (c.sourceModel == 1)
            convsources::Fill500M(source);
        else
            PutCardsAndPorts(source, 12, 134);
        if (*c.sql)
            convsources::RunSql(source, QString::fromUtf8(c.sql));
        const ConvOutcome outcome = RunConversion(Request(source, target, c.sourceModel, c.targetModel));
        // The undamaged source must go through with all its 12 cards and 134 ports. This shows
        // that the failures of the other Mem3 cases come from their SQL and not from the rows put
        // in.
        if (!*c.table) {
            ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
            dao::Database made = dao::Database::Open(target, dao::ReadOnly);
            EXPECT_EQ(Rows(made, QStringLiteral("999")).size(), 12);
            EXPECT_EQ(Rows(made, QStringLiteral("9991")).size(), 134);
            made.Close();
            // The target and the list are removed because the later cases expect source.zvk to be
            // the only file in the folder.
            QFile::remove(target);
            QFile::remove(UserFile(QStringLiteral("ResultConv.log")));
            continue;
        }
        EXPECT_FALSE(outcome.ok);
        // The space after the number matters: without it, a message about table 9991 would also
        // pass for table 999.
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("table %1 ").arg(QString::fromUtf8(c.table))))
            << outcome.error.toStdString();
        EXPECT_EQ(QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("source.zvk")});
    }
}

// A conversion on a disk without room says the disk is full, how much the new file needs and what is
// free: whether the template's copy found no room, the run found none for what it adds, or the disk
// filled as the new file was written. Nothing is made, and the file of the target's name stays.
TEST_F(ConvRunTest, AFullDiskIsNamedWithTheRoomTheNewFileNeeds)
{
    FullDisk disk; // before any file of the runs is opened
    const QString source = UserFile(QStringLiteral("m500.zvk"));
    convsources::MakeSource(templatePath, source, 1, 1);
    convsources::Fill500M(source);
    // What the new file takes, from a run with room.
    const QString made = UserFile(QStringLiteral("made.zvk"));
    const ConvOutcome roomy = RunConversion(Request(source, made, 1, 5));
    ASSERT_TRUE(roomy.ok) << roomy.error.toStdString();
    // The sizes are measured and not written down as numbers, so the cases below follow the
    // template if it changes.
    const qint64 newSize = QFileInfo(made).size(), templateSize = QFileInfo(templatePath).size();
    // The second case leaves newSize - templateSize - 1 bytes free, which would be negative if the
    // run added nothing to the template.
    ASSERT_GT(newSize, templateSize);
    const QString target = UserFile(QStringLiteral("existing.zvk"));
    convsources::MakeSource(templatePath, target, 5, 1, QStringLiteral("9999"));
    const QByteArray targetHash = HashOf(target);
    // The list includes made.zvk and whatever else the run with room left, so each failed run is
    // compared with the folder as it was just before.
    QStringList files = QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden);

    struct Case {
        const char *what;
        qint64 free;
        bool afterTheCopy; // the room goes once the template is copied
        qint64 needed;
    };
    // Each case is one byte short. With a template of 100 and a new file of 130, the first has 99
    // free for a copy of 100; the second has 29 left after the copy where 30 more are needed; the
    // third has 129, enough for the copy but not for the whole file.
    const Case cases[] = {
        {"no room for the template's copy", templateSize - 1, false, templateSize},
        {"no room for what the run adds", newSize - templateSize - 1, true, newSize},
        {"the disk fills as the new file is written", newSize - 1, false, newSize},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ConvRequest r = Request(source, target, 1, 5);
        // For the second case the disk is filled from inside the run, once the copy has taken its
        // room. Filling it earlier would make the copy itself fail, as in the first case.
        if (c.afterTheCopy)
            r.beforeConverter = [&](ConvRun &) { disk.Fill(c.free); };
        else
            disk.Fill(c.free);
        const ConvOutcome outcome = RunConversion(r);
        // The room is given back before the checks, so the next case starts again from a disk with
        // space.
        disk.MakeRoom();
        EXPECT_FALSE(outcome.ok);
        // The figure named is the size of the whole file and not what was still lacking: in the
        // example above, the second case says 130 and not 30. The free space is the amount left by
        // Fill, and the folder is the target's.
        EXPECT_EQ(outcome.error, NoRoomMessage(runtime::NoRoom{c.needed, c.free, QDir::toNativeSeparators(folder.DbUser())}));
        EXPECT_EQ(HashOf(target), targetHash);
        EXPECT_EQ(QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden), files);
    }
}

} // namespace
