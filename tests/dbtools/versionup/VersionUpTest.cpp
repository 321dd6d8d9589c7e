#include "dbtools/versionup/VersionUp.h"

#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/FileTexts.h"
#include "shell/main/MainHooks.h"
#include "support/FileMode.h"
#include "support/OldFiles.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/StoredNull.h"
#include "support/RecordTexts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using versionup::Conditions;
using versionup::StepInfo;

namespace {

QByteArray FileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// An old file of a model and country, and what its upgrade gives it (VersionUpTest::ExpectFactoryItems).
struct FactoryCase {
    int model, country; // countries: 0 Korea, 1 USA, 3 United Kingdom, 4 Italy, 18 Greece
    int version;
    bool hotel;
    QList<QVariantList> items;  // tenant 0's items from 45 on, but 46
    QList<QVariantList> timers; // tenant 0's timers 11 and from 69 on
    QStringList logged;         // the items and timers of the log lines on MMC210 and MMC501
};

class VersionUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        templatePath = folder.File(QStringLiteral("\\DB_100\\daruzez.mdb"));
        lang = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")), dao::ReadOnly);
        LangIndex = 0;
        LangTexts = lang.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        sheetInfo = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")), dao::ReadOnly);
    }
    void TearDown() override
    {
        LangTexts.Close();
        lang.Close();
        sheetInfo.Close();
        SheetInfoDb.Close();
    }

    // A file of `version` (major, minor text) for model and country, made from the template.
    QString MakeFile(const QString &name, const QString &major, const QString &minor, int model, int country)
    {
        const QString path = folder.File(QStringLiteral("DB_USER\\") + name);
        EXPECT_TRUE(oldfiles::MakeFile(templatePath, path, major, minor, model, country));
        return path;
    }

    // An old file of version 1.04 or 2.05 (`version` 104 or 205) for model and country.
    QString MakeOldFile(const QString &name, int version, int model, int country)
    {
        const QString path = folder.File(QStringLiteral("DB_USER\\") + name);
        EXPECT_TRUE(version == 104
                        ? oldfiles::Make104File(templatePath, path, model, country)
                        : oldfiles::MakeFile(templatePath, path, QStringLiteral("2"), QStringLiteral("05"), model, country));
        return path;
    }

    static void AddRow(dao::Database &db, const QString &table, const QVariantList &values) { InsertRecord(db, table, values); }

    // The rows of a SELECT *, all fields or the first `fields`.
    static QList<QVariantList> Rows(dao::Database &db, const QString &sql, int fields = 255)
    {
        QList<QVariantList> rows;
        dao::Recordset rs = db.OpenRecordset(sql, dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext()) {
            QVariantList row;
            for (int f = 0; f < rs.FieldCount() && f < fields; ++f)
                row << rs.Value(f);
            rows << row;
        }
        rs.Close();
        return rows;
    }

    // The log of `steps` run on a fresh 3.03 file under `c`.
    QByteArray LogOf(const QList<StepInfo> &steps, const Conditions &c)
    {
        const QString path = MakeFile(QStringLiteral("log.zvk"), QStringLiteral("3"), QStringLiteral("03"), c.model, c.country);
        dao::Database db = dao::Database::Open(path);
        QByteArray log;
        versionup::RunSteps(db, templatePath, sheetInfo, c, steps, log);
        db.Close();
        return log;
    }

    static StepInfo Step(int version, bool second = false) { return {version, second, QString()}; }

    // Upgrades an old file and checks its items, timers and log lines (below).
    void ExpectFactoryItems(const FactoryCase &c);

    TestProgramFolder folder;
    QString templatePath;
    dao::Database lang;
    dao::Database sheetInfo; // the reference rows the steps read
};

TEST_F(VersionUpTest, TheStepsRunFollowTheFilesVersion)
{
    const struct {
        int version;
        int count;
        QString first;
    } cases[] = {
        {104, 24, QStringLiteral("V1.04")}, {199, 24, QStringLiteral("V1.04")}, {200, 13, QStringLiteral("V2.01")},
        {201, 12, QStringLiteral("V2.02")}, {202, 11, QStringLiteral("V2.04")}, {203, 11, QStringLiteral("V2.04")},
        {205, 10, QStringLiteral("V2.06")}, {213, 4, QStringLiteral("V3.00")},  {299, 4, QStringLiteral("V3.00")},
        {301, 2, QStringLiteral("V3.02")},  {302, 1, QStringLiteral("V3.03")},  {303, 0, QString()},
    };
    for (const auto &c : cases) {
        const QList<StepInfo> steps = versionup::StepsFor(c.version);
        ASSERT_EQ(steps.size(), c.count) << c.version;
        if (c.count > 0) {
            EXPECT_EQ(steps.first().name, c.first) << c.version;
            EXPECT_EQ(steps.last().name, QStringLiteral("V3.03")) << c.version;
        }
    }
    // Below 2.00 both parts of V2.01 run, the first part last of the first chain.
    const QList<StepInfo> all = versionup::StepsFor(150);
    EXPECT_EQ(all.at(10).name, QStringLiteral("V2.01"));
    EXPECT_FALSE(all.at(10).secondPart);
    EXPECT_TRUE(all.at(11).secondPart);
}

TEST_F(VersionUpTest, EachBlockIsWrittenAsItsStepSays)
{
    const QString n = QStringLiteral("\r\n");
    const QString hotel = QStringLiteral("       ==> This item is only hotel version and except USA");
    const QString korea = QStringLiteral("       ==> This item is only KOREA");
    const QString v105 = n + QStringLiteral("[ Database conversion to V1.05 ]") + n +
                         QStringLiteral("  01 : Create a new table [MMC108]") + n +
                         QStringLiteral("  02 : Create a new table [MMC409]") + n + n +
                         QStringLiteral("  03 : Add a new item [PERI UCD SIO] on MMC210") + n + n;
    const struct {
        QList<StepInfo> steps;
        Conditions c;
        QString expected;
    } cases[] = {
        // The first block has no empty line before its heading; a note with its own end, lines
        // collected until the step writes them.
        {{Step(104)},
         {1, 9, false},
         QStringLiteral("[ Database conversion to V1.04 ]") + n + QStringLiteral("  01 : Create a new table [MMC224]") + n +
             QStringLiteral("  02 : Add new fields on MMC513") + n +
             QStringLiteral("       ==> [Check In Hour] and [Check In Min] fields") + n +
             QStringLiteral("  03 : Create a new table [MMC515]") + n + n + QStringLiteral("  04 : Add new fields on MMC725") +
             n + QStringLiteral("       ==> [Hotel Page Feed] and [Hotel Start Line] fields") + n +
             QStringLiteral("  05 : Create a new table [MMC751]") + n + QStringLiteral("  06 : Create a new table [MMC753]") + n +
             n + QStringLiteral("  07 : Create a new table [MMC825]") + n + QStringLiteral("  08 : Add new fields on MMC860") +
             n + QStringLiteral("       ==> [SM Hour] and [SM Min] fields") + n + n},
        // Korea with the hotel flag: No Staff Code 04, the booking timers 05 and 06.
        {{Step(105)},
         {0, 9, true},
         v105 + QStringLiteral("  04 : Add a new item [No Staff Code] on MMC210") + n + hotel + n +
             QStringLiteral("  05 : Add a new item [BOOKING INT TIME] on MMC501") + n + korea + n +
             QStringLiteral("  06 : Add a new item [BOOKING DET TIME] on MMC501") + n + korea + n},
        // Korea without the flag: the timers are 04 and 05.
        {{Step(105)},
         {0, 9, false},
         v105 + QStringLiteral("  04 : Add a new item [BOOKING INT TIME] on MMC501") + n + korea + n +
             QStringLiteral("  05 : Add a new item [BOOKING DET TIME] on MMC501") + n + korea + n},
        // USA: three lines of V1.07, numbered by what the file gets.
        {{Step(107)},
         {1, 9, false},
         n + QStringLiteral("[ Database conversion to V1.07 ]") + n +
             QStringLiteral("  01 : Add a new item [REDIAL REVIEW] on MMC210") + n + n +
             QStringLiteral("  02 : Add a new field [UCD AGENT] on MMC607") + n +
             QStringLiteral("       ==> This item is only 500 system") + n +
             QStringLiteral("  03 : Create a new table [MMC718]") + n + n},
        // Outside models 30-37 V1.32 is its heading alone.
        {{Step(132)}, {0, 9, false}, n + QStringLiteral("[ Database conversion to V1.32 ]") + n},
        // V2.12 on a model outside 9-16 keeps the number 03 of its only entry; on model 10 all three.
        {{Step(212)},
         {0, 33, false},
         n + QStringLiteral("[ Database conversion to V2.12 ]") + n +
             QStringLiteral("  03 : Create a new field [PRIO INC] on MMC607") + n +
             QStringLiteral("       ==> This field is only Vemo 100") + n},
        {{Step(212)},
         {0, 10, false},
         n + QStringLiteral("[ Database conversion to V2.12 ]") + n +
             QStringLiteral("  01 : Create a new field [LONG KEY DETECT] on MMC501") + n +
             QStringLiteral("       ==> This field is only Vemo 100") + n +
             QStringLiteral("  02 : Create a new field [LONG KEY REPEAT] on MMC501") + n +
             QStringLiteral("       ==> This field is only Vemo 100") + n +
             QStringLiteral("  03 : Create a new field [PRIO INC] on MMC607") + n +
             QStringLiteral("       ==> This field is only Vemo 100") + n},
        // V2.13 on model 10: the heading alone. V3.02 (Italy): an empty line after each note.
        {{Step(213)}, {0, 10, false}, n + QStringLiteral("[ Database conversion to V2.13 ]") + n},
        {{Step(302)},
         {4, 10, false},
         n + QStringLiteral("[ Database conversion to V3.02 ]") + n +
             QStringLiteral("  01 : Create a new field [DND Status] on MMC100") + n + n +
             QStringLiteral("  02 : Create a new item [SMDR LOG ALL] on MMC210") + n +
             QStringLiteral("       ==> This item is only ITALY and GREECE") + n + n +
             QStringLiteral("  03 : Create a new item [NO ITEM COST] on MMC210") + n +
             QStringLiteral("       ==> This item is only ITALY and GREECE") + n + n +
             QStringLiteral("  04 : Create a new field [Nocost Print] on MMC300") + n + n},
    };
    for (const auto &c : cases) {
        const QByteArray log = LogOf(c.steps, c.c);
        EXPECT_EQ(QString::fromLatin1(log), c.expected)
            << c.steps.first().version << " country " << c.c.country << " model " << c.c.model;
    }
}

TEST_F(VersionUpTest, ItemsAndTimersAreAddedOnlyToTenantsWithRowsAndOnlyOnce)
{
    const QString path = MakeFile(QStringLiteral("items.zvk"), QStringLiteral("2"), QStringLiteral("05"), 10, 0);
    dao::Database db = dao::Database::Open(path);
    AddRow(db, QStringLiteral("210"), {0, 10, 3, 255});
    AddRow(db, QStringLiteral("501"), {0, 76, 7, 0}); // tenant 0 has timer 76 already
    QByteArray log;
    versionup::RunSteps(db, templatePath, sheetInfo, {0, 10, false}, {Step(206), Step(212), Step(300)}, log);
    // Model 10 gets item 56 from V3.00 alone (V2.06's items are those of models 30-37).
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 210 ORDER BY tenant_no, item_no")),
              (QList<QVariantList>{{0, 10, 3, 255}, {0, 56, 1, 255}}));
    // Timer 76 keeps its value; V2.12 adds 75 only (tenant 1 has no timers, so gets none).
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 501 ORDER BY tenant_no, timer_no")),
              (QList<QVariantList>{{0, 75, 60, 255}, {0, 76, 7, 0}}));
    db.Close();
}

// An old file from before V2.06 gets timer 76 as its model has it: on models 9-16 the long key press
// repeat time at 30 (and the detection time 75 at 60), as a new system holds them, whatever the
// country; on models 30-37 the VoIP re-route time at 5.
TEST_F(VersionUpTest, AnOldFileGetsTimer76AsItsModelHasIt)
{
    const struct {
        int model, country; // countries: 0 Korea, 3 United Kingdom, 18 Greece
        int version;
        QList<QVariantList> timers; // timers 75 and 76 of tenants 0 and 1
    } cases[] = {
        {9, 3, 104, {{0, 75, 60}, {0, 76, 30}, {1, 75, 60}, {1, 76, 30}}},
        {13, 18, 205, {{0, 75, 60}, {0, 76, 30}, {1, 75, 60}, {1, 76, 30}}},
        {16, 0, 205, {{0, 75, 60}, {0, 76, 30}, {1, 75, 60}, {1, 76, 30}}},
        {31, 3, 205, {{0, 76, 5}, {1, 76, 5}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 country %2 version %3").arg(c.model).arg(c.country).arg(c.version).toStdString());
        const QString path = MakeOldFile(QStringLiteral("timers.zvk"), c.version, c.model, c.country);
        {
            dao::Database db = dao::Database::Open(path);
            for (int tenant : {0, 1})
                AddRow(db, QStringLiteral("501"), {tenant, 1, 10, 255});
            db.Close();
        }
        const versionup::RunResult r =
            versionup::UpgradeFile(path, templatePath, sheetInfo, folder.File(QStringLiteral("user\\c.log")),
                                   {c.country, c.model, false}, c.version, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        dao::Database db = dao::Database::Open(path);
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 501 WHERE timer_no >= 75 ORDER BY tenant_no, timer_no"), 3), c.timers);
        db.Close();
    }
}

// An old file upgraded under `c`, its tenants holding item 1, item 46 off (where a new system has it
// on) and timer 1: the option items and timers the upgrade added are those a factory system of the
// model and country holds, at its values (what 210 and 501 show for a new file), whatever number
// another model reuses; item 46 keeps its value. Each log line of an item or timer names one the
// step added.
void VersionUpTest::ExpectFactoryItems(const FactoryCase &c)
{
    SCOPED_TRACE(QStringLiteral("model %1 country %2 version %3").arg(c.model).arg(c.country).arg(c.version).toStdString());
    const QString path = MakeOldFile(QStringLiteral("factory.zvk"), c.version, c.model, c.country);
    const QString logPath = folder.File(QStringLiteral("user\\factory.log"));
    {
        dao::Database db = dao::Database::Open(path);
        for (int tenant : {0, 1}) {
            AddRow(db, QStringLiteral("210"), {tenant, 1, 1, 255});
            AddRow(db, QStringLiteral("210"), {tenant, 46, 0, 255});
            AddRow(db, QStringLiteral("501"), {tenant, 1, 10, 255});
        }
        db.Close();
    }
    const versionup::RunResult r = versionup::UpgradeFile(path, templatePath, sheetInfo, logPath, {c.country, c.model, c.hotel},
                                                          c.version, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    dao::Database db = dao::Database::Open(path);
    // Fields 1 and 2 (number and value) of the rows of a SELECT *.
    const auto numbersAndValues = [&db](const QString &sql) {
        QList<QVariantList> rows = Rows(db, sql, 3);
        for (QVariantList &row : rows)
            row.removeFirst();
        return rows;
    };
    EXPECT_EQ(numbersAndValues(
                  QStringLiteral("SELECT * FROM 210 WHERE tenant_no = 0 AND item_no >= 45 AND item_no <> 46 ORDER BY item_no")),
              c.items);
    EXPECT_EQ(numbersAndValues(QStringLiteral("SELECT * FROM 210 WHERE item_no = 46")), (QList<QVariantList>{{46, 0}, {46, 0}}));
    EXPECT_EQ(numbersAndValues(QStringLiteral(
                  "SELECT * FROM 501 WHERE tenant_no = 0 AND (timer_no = 11 OR timer_no >= 69) ORDER BY timer_no")),
              c.timers);
    db.Close();
    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList logged;
    for (const QString &line : QString::fromLatin1(f.readAll()).split(versionup::CrLf)) {
        const qsizetype from = line.indexOf(QLatin1Char('['));
        if (line.endsWith(QStringLiteral(" on MMC210")) || line.endsWith(QStringLiteral(" on MMC501")))
            logged << line.mid(from, line.lastIndexOf(QLatin1Char(']')) + 1 - from);
    }
    EXPECT_EQ(logged, c.logged);
}

// Files below 2.00 of models 9-16: item 56 is the trunk-to-trunk time limit V3.00 brings, on (the
// issue's United Kingdom 1.04 file held 0, from V2.06); none of the Corvane 500 items of V2.06, V2.08
// and V2.10, nor Italy's and Greece's of V3.02, is added or logged.
TEST_F(VersionUpTest, AnOldFileGetsTheItemsAndTimersAFactorySystemOfItsModelAndCountryHolds)
{
    const FactoryCase cases[] = {
        {9,
         3,
         104,
         true,
         {{45, 0}, {47, 0}, {48, 0}, {51, 1}, {52, 0}, {54, 1}, {56, 1}},
         {{11, 5}, {75, 60}, {76, 30}},
         {"[PERI UCD SIO]", "[No Staff Code]", "[AUTO CLEANED]", "[REDIAL REVIEW]", "[BOOTH TIME OUT]", "[ISDN KEY FAC]",
          "[PROG.2 ALERT]", "[PRESET BUSY]", "[AUTO SYS RET]", "[LONG KEY DETECT]", "[LONG KEY REPEAT]", "[CO-CO TM ALL]"}},
        {12,
         1,
         104,
         true,
         {{48, 0}, {52, 0}, {54, 0}, {56, 1}},
         {{75, 60}, {76, 30}},
         {"[PERI UCD SIO]", "[REDIAL REVIEW]", "[PROG.2 ALERT]", "[PRESET BUSY]", "[AUTO SYS RET]", "[LONG KEY DETECT]",
          "[LONG KEY REPEAT]", "[CO-CO TM ALL]"}},
        {14,
         0,
         104,
         false,
         {{48, 0}, {50, 0}, {52, 0}, {54, 0}, {56, 1}},
         {{69, 2}, {70, 3}, {71, 2}, {72, 10}, {73, 0}, {75, 60}, {76, 30}},
         {"[PERI UCD SIO]", "[BOOKING INT TIME]", "[BOOKING DET TIME]", "[REDIAL REVIEW]", "[BUSY FWD GROUP]",
          "[BOOKING DELAY TIME]", "[TEMP RBACK TONE]", "[TSW CONN. DELAY TIME]", "[PROG.2 ALERT]", "[PRESET BUSY]",
          "[AUTO SYS RET]", "[LONG KEY DETECT]", "[LONG KEY REPEAT]", "[CO-CO TM ALL]"}},
    };
    for (const FactoryCase &c : cases)
        ExpectFactoryItems(c);
}

// Files of 2.05: Italy and Greece get V3.02's items; on models 30-37 item 56 is V2.06's VoIP real
// ring-back, which V3.00 leaves alone and does not log.
TEST_F(VersionUpTest, AFileOf205GetsTheItemsAndTimersAFactorySystemOfItsModelAndCountryHolds)
{
    const FactoryCase cases[] = {
        {16,
         4,
         205,
         false,
         {{56, 1}, {57, 0}, {58, 0}},
         {{75, 60}, {76, 30}},
         {"[AUTO SYS RET]", "[LONG KEY DETECT]", "[LONG KEY REPEAT]", "[CO-CO TM ALL]", "[SMDR LOG ALL]", "[NO ITEM COST]"}},
        {10,
         18,
         205,
         false,
         {{56, 1}, {57, 0}, {58, 0}},
         {{75, 60}, {76, 30}},
         {"[AUTO SYS RET]", "[LONG KEY DETECT]", "[LONG KEY REPEAT]", "[CO-CO TM ALL]", "[SMDR LOG ALL]", "[NO ITEM COST]"}},
        {31,
         3,
         205,
         false,
         {{55, 1}, {56, 0}},
         {{76, 5}},
         {"[ORIGINAL DIALING LOG],[TIE TRANSFER RECALL],[VOIP REAL RINGBACK]", "[VOIP RE-ROUTE TIME]", "[AUTO SYS RET]"}},
    };
    for (const FactoryCase &c : cases)
        ExpectFactoryItems(c);
}

TEST_F(VersionUpTest, RebuildGivesTheTemplatesLayoutAndKeepsTheOldValuesUpToItsField)
{
    const QString path = MakeFile(QStringLiteral("rebuild.zvk"), QStringLiteral("2"), QStringLiteral("05"), 10, 0);
    dao::Database db = dao::Database::Open(path);
    const int fields860 = db.TableFields(QStringLiteral("860")).size();
    oldfiles::CutTable(db, QStringLiteral("860"), 5);
    AddRow(db, QStringLiteral("860"), {1, 2, 3, 4, 5, 6});
    db.DropTable(QStringLiteral("417"));
    db.BeginTrans();
    versionup::RebuildTable(db, templatePath, QStringLiteral("860"), 3);
    versionup::RebuildTable(db, templatePath, QStringLiteral("417"), 2);
    db.CommitTrans();
    EXPECT_EQ(db.TableFields(QStringLiteral("860")).size(), fields860);
    const QList<QVariantList> rows = Rows(db, QStringLiteral("SELECT * FROM 860"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(0, 4), (QVariantList{1, 2, 3, 4}));
    for (int f = 4; f < fields860; ++f)
        EXPECT_FALSE(rows[0][f].isValid() && rows[0][f].toInt() == 5 + f - 4)
            << "field " << f << " copied beyond the step's range";
    EXPECT_TRUE(db.TableExists(QStringLiteral("417"))); // a table the file lacked is made from the template
    EXPECT_TRUE(Rows(db, QStringLiteral("SELECT * FROM 417")).isEmpty());
    for (const QString &t : db.TableNames())
        EXPECT_FALSE(t.endsWith(QStringLiteral("_old"))) << t.toStdString();
    db.Close();
}

TEST_F(VersionUpTest, V301ClearsTheSixthPortOnlyForCards13And15InTheFirstCabinet)
{
    const QString path = MakeFile(QStringLiteral("v301.zvk"), QStringLiteral("3"), QStringLiteral("00"), 10, 0);
    dao::Database db = dao::Database::Open(path);
    db.Execute(QStringLiteral("DELETE FROM 999"));
    AddRow(db, QStringLiteral("999"), {1, 7, 13, 0}); // another cabinet's slot 7: not looked at
    AddRow(db, QStringLiteral("999"), {0, 6, 13, 0});
    AddRow(db, QStringLiteral("999"), {0, 7, 14, 0});
    db.Execute(QStringLiteral("DELETE FROM 9991"));
    db.Execute(QStringLiteral("DELETE FROM 724"));
    for (int port : {61, 69}) {
        AddRow(db, QStringLiteral("9991"), {port, 24, 0, 6, 5});
        AddRow(db, QStringLiteral("724"), {port, 24, QStringLiteral("201"), Null});
    }
    QByteArray log;
    versionup::RunSteps(db, templatePath, sheetInfo, {0, 10, false}, {Step(301)}, log);
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"), 2), (QList<QVariantList>{{61, 255}, {69, 24}}));
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), 2), (QList<QVariantList>{{61, 255}, {69, 24}}));
    db.Close();
}

TEST_F(VersionUpTest, AnOldFileIsUpgradedWholeWithOneLogAndItsValues)
{
    const QString path = folder.File(QStringLiteral("DB_USER\\old104.zvk"));
    ASSERT_TRUE(oldfiles::Make104File(templatePath, path, 9, 0));
    {
        dao::Database db = dao::Database::Open(path);
        AddRow(db, QStringLiteral("860"), {11, 12, 13, 14, 15, 16});
        AddRow(db, QStringLiteral("601"), {0, 7});
        AddRow(db, QStringLiteral("210"), {0, 1, 9, 255});
        db.Close();
    }
    const QString logPath = folder.File(QStringLiteral("user\\conversion.log"));
    const versionup::RunResult r = versionup::UpgradeFile(path, templatePath, sheetInfo, logPath, {0, 9, false}, 104,
                                                          QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.newVersion, 303);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".upgrade")));

    dao::Database db = dao::Database::Open(path);
    dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
    for (const auto &t : oldfiles::Layout104) {
        const QString name = QString::number(t.table);
        if (std::find(std::begin(oldfiles::OnlyLargeModels), std::end(oldfiles::OnlyLargeModels), t.table) !=
            std::end(oldfiles::OnlyLargeModels))
            continue; // only models 30-37 get these rebuilt
        EXPECT_EQ(db.TableFields(name).size(), templ.TableFields(name).size()) << t.table;
    }
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 860")).value(0).mid(0, 6), (QVariantList{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 601")).value(0).mid(0, 2), (QVariantList{0, 7}));
    EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM file_info WHERE use = true"), 3),
              (QList<QVariantList>{{QStringLiteral("V"), QStringLiteral("3"), QStringLiteral("03")}}));
    templ.Close();
    db.Close();

    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    EXPECT_EQ(log.count("[ Database conversion to "), 24);
    EXPECT_EQ(log.count("1, System          [Old name]\r\n"), 1);
    EXPECT_TRUE(log.contains("3, DB version      [V1.04   ]\r\n")) << log.left(600).toStdString();
    EXPECT_TRUE(log.contains("4, Conversion Date [2026-03-04    05-06-07]\r\n"));
    EXPECT_TRUE(log.startsWith(QByteArray(89, '-') + "\r\n1, "));
}

// An old file whose text field is wider than the current one holds a text the upgrade cannot carry
// over: the failure names the MMC, the caption its sheet shows the field under (or the field's place
// where the reference data names none) and the value (a passcode only as its mark), never the field's
// name in the file, and the file stays as it was.
TEST_F(VersionUpTest, AValueThatNoLongerFitsIsNamedByMmcFieldAndValue)
{
    CountryCode = 0;
    SystemModel = 9;
    ActiveVersion = 303;
    const struct {
        int table, field;
        bool captions; // the reference data open
        QString value, named;
    } cases[] = {
        {832, 2, true, QStringLiteral("Codec of the branch"),
         QStringLiteral("MMC 832, \"Name\" (field 3): the text \"Codec of the branch\" has 19")},
        {841, 16, true, QStringLiteral("9081726354"),
         QStringLiteral("MMC 841, \"Administrator Passcode\" (field 17): the text \"****\" has 10")},
        {832, 2, false, QStringLiteral("Codec of the branch"),
         QStringLiteral("MMC 832, field 3: the text \"Codec of the branch\" has 19")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        if (c.captions)
            SheetInfoDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")), dao::ReadOnly);
        else
            SheetInfoDb.Close();
        const QString path = folder.File(QStringLiteral("DB_USER\\wide%1.zvk").arg(c.table));
        ASSERT_TRUE(oldfiles::Make104File(templatePath, path, 9, 0));
        {
            dao::Database db = dao::Database::Open(path);
            const QString table = QString::number(c.table);
            QList<dao::FieldDef> fields = db.TableFields(table);
            fields[c.field].size = 20;
            db.DropTable(table);
            db.CreateTable(table, fields);
            QVariantList row;
            for (int f = 0; f < fields.size(); ++f)
                row << (f == c.field ? QVariant(c.value) : fields[f].type == dao::Text ? Null : QVariant(1));
            AddRow(db, table, row);
            db.Close();
        }
        const QByteArray before = FileHash(path);
        const versionup::RunResult r =
            versionup::UpgradeFile(path, templatePath, sheetInfo, folder.File(QStringLiteral("user\\c.log")), {0, 9, false}, 104,
                                   QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        EXPECT_TRUE(r.error.contains(c.named)) << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(QStringLiteral("'"))) << "no field named by its name in the file";
        if (c.table == 841) {
            EXPECT_FALSE(r.error.contains(c.value)) << r.error.toStdString();
        }
        EXPECT_EQ(FileHash(path), before);
    }
}

// A hotel system's 1.04 file of the country the list names "United Kingdom" (or "United States")
// upgrades as the steps give for that country: the hotel items outside the USA, PRESET BUSY on in the
// UK only, ISDN KEY FAC outside Korea and the USA. Its log names the country by the file's code, not
// by the name stored beside it ("Testland").
TEST_F(VersionUpTest, AnOldFileUpgradesAsItsCountryByNameGets)
{
    EnsureQApplication();
    RegisterVersionUpServices();
    SheetInfoDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")), dao::ReadOnly);
    ItemTableName = QStringLiteral("item_english");
    dao::Database &info = SheetInfoDb;
    const auto codeOf = [&](const QString &name) {
        dao::Recordset countries = info.OpenRecordset(QStringLiteral("SELECT * FROM item_english WHERE mmc_no = 812"));
        countries.FindFirst(QStringLiteral("text = ") + dao::SqlString(name));
        const int code = countries.NoMatch() ? -1 : countries.Value(1).toInt();
        countries.Close();
        return code;
    };
    const struct {
        const char *country;
        QList<QVariantList> items;  // tenant 0's items 45, 47, 51 and 54 of table 210
        QList<QVariantList> timers; // tenant 0's timer 11 of table 501
    } cases[] = {
        {"United Kingdom", {{0, 45, 0}, {0, 47, 0}, {0, 51, 1}, {0, 54, 1}}, {{0, 11, 5}}},
        {"United States", {{0, 54, 0}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.country);
        const int code = codeOf(QString::fromLatin1(c.country));
        ASSERT_GE(code, 0);
        DbPath = folder.File(QStringLiteral("DB_USER\\hotel.zvk"));
        ASSERT_TRUE(oldfiles::Make104File(templatePath, DbPath, 9, code));
        {
            dao::Database db = dao::Database::Open(DbPath);
            for (int tenant : {0, 1}) {
                AddRow(db, QStringLiteral("210"), {tenant, 1, 1, 255});
                AddRow(db, QStringLiteral("501"), {tenant, 1, 10, 255});
            }
            db.Close();
        }
        CountryCode = quint8(code);
        SystemModel = 9;
        Mmc860Flag5 = -1; // the hotel version
        OnlineFlag = 0;
        TransferKind = 0;
        SourceVersion = 104;
        ASSERT_TRUE(Services().UpgradeDatabase(104));
        dao::Database db = dao::Database::Open(DbPath);
        EXPECT_EQ(Rows(db,
                       QStringLiteral("SELECT * FROM 210 WHERE tenant_no = 0 and (item_no = 45 or item_no = 47 or item_no = 51 "
                                      "or item_no = 54) ORDER BY item_no"),
                       3),
                  c.items);
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM 501 WHERE tenant_no = 0 and timer_no = 11"), 3), c.timers);
        db.Close();
        QFile log(versionup::ConversionLogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        EXPECT_TRUE(text.contains(QByteArray("[") + c.country + "]")) << text.left(400).toStdString();
        EXPECT_FALSE(text.contains("Testland"));
    }
    QFile::remove(versionup::ConversionLogPath());
}

TEST_F(VersionUpTest, AFailedStepLeavesTheFileAndTheLogAsTheyWere)
{
    const QString path = MakeFile(QStringLiteral("fail.zvk"), QStringLiteral("2"), QStringLiteral("05"), 10, 0);
    const QString logPath = folder.File(QStringLiteral("user\\conversion.log"));
    {
        QFile old(logPath);
        QDir().mkpath(QFileInfo(logPath).absolutePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier log");
    }
    // A template without table 824 fails the V2.09 step.
    const QString brokenTemplate = folder.File(QStringLiteral("broken.mdb"));
    ASSERT_TRUE(QFile::copy(templatePath, brokenTemplate));
    QFile::setPermissions(brokenTemplate, QFile::ReadOwner | QFile::WriteOwner);
    {
        dao::Database t = dao::Database::Open(brokenTemplate);
        t.DropTable(QStringLiteral("824"));
        t.Close();
    }
    const QByteArray before = FileHash(path);
    const versionup::RunResult r = versionup::UpgradeFile(path, brokenTemplate, sheetInfo, logPath, {0, 10, false}, 205,
                                                          QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(r.error.contains(QStringLiteral("V2.09"))) << r.error.toStdString();
    EXPECT_EQ(FileHash(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".upgrade")));
    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier log"));
}

// The upgrade replaces the file the user chose as he left it: the file a link names (the link stays),
// with the mode it had. A read-only file is not upgraded and stays as it was.
TEST_F(VersionUpTest, TheUpgradeReplacesTheFileALinkNamesWithItsModeAndLeavesAReadOnlyFile)
{
    const QString logPath = folder.File(QStringLiteral("user\\conversion.log"));
    const QString backup = folder.File(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString kept = MakeFile(QStringLiteral("linked.zvk"), QStringLiteral("3"), QStringLiteral("01"), 9, 0);
    ASSERT_TRUE(QFile::rename(kept, backup + QStringLiteral("/linked.zvk")));
    ASSERT_TRUE(QFile::link(backup + QStringLiteral("/linked.zvk"), kept));
    const QString plain = MakeFile(QStringLiteral("plain.zvk"), QStringLiteral("3"), QStringLiteral("01"), 9, 0);
    const QString readOnly = MakeFile(QStringLiteral("readonly.zvk"), QStringLiteral("3"), QStringLiteral("01"), 9, 0);
    const struct {
        QString chosen, behind;
        int mode;
        bool upgraded;
    } cases[] = {
        {kept, backup + QStringLiteral("/linked.zvk"), 0640, true},
        {plain, plain, 0600, true},
        {readOnly, readOnly, 0444, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        ASSERT_TRUE(SetFileMode(c.behind, c.mode));
        const QByteArray before = FileHash(c.behind);
        const versionup::RunResult r = versionup::UpgradeFile(c.chosen, templatePath, sheetInfo, logPath, {0, 9, false}, 301,
                                                              QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        EXPECT_EQ(r.error.isEmpty(), c.upgraded) << r.error.toStdString();
        EXPECT_EQ(FileModeOf(c.behind), c.mode);
        EXPECT_EQ(QFileInfo(c.chosen).isSymLink(), c.chosen != c.behind);
        EXPECT_FALSE(QFileInfo::exists(c.behind + QStringLiteral(".upgrade")));
        EXPECT_FALSE(QFileInfo::exists(c.chosen + QStringLiteral(".upgrade")));
        if (!c.upgraded) {
            EXPECT_EQ(r.error, FileText(TextReadOnlyKept));
            EXPECT_EQ(FileHash(c.behind), before);
            continue;
        }
        dao::Database db = dao::Database::Open(c.behind, dao::ReadOnly);
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM file_info WHERE use = true"), 3),
                  (QList<QVariantList>{{QStringLiteral("V"), QStringLiteral("3"), QStringLiteral("03")}}));
        db.Close();
    }
}

TEST_F(VersionUpTest, AnOldTenFieldFileInfoIsStampedInTheCurrentLayout)
{
    const struct {
        int model;
        int stampedAs;
        QString system;
    } cases[] = {
        {9, 9, QStringLiteral("Vemo100 MEM3 B")},
        {2, 5, QStringLiteral("Vemo500L S")}, // an old file naming model 2 is stamped as model 5
    };
    for (const auto &c : cases) {
        const QString path = MakeFile(QStringLiteral("ten.zvk"), QStringLiteral("3"), QStringLiteral("02"), c.model, 0);
        {
            dao::Database db = dao::Database::Open(path);
            QList<dao::FieldDef> fields = db.TableFields(QStringLiteral("file_info"));
            fields.removeAt(8); // System_id
            fields[0] = dao::FieldDef(QStringLiteral("model"), dao::Byte);
            db.DropTable(QStringLiteral("file_info"));
            db.CreateTable(QStringLiteral("file_info"), fields);
            AddRow(db, QStringLiteral("file_info"),
                   {c.model, QStringLiteral("3"), QStringLiteral("02"), QString(), 0, QStringLiteral("Testland"), QString(),
                    QStringLiteral("Old name"), QStringLiteral("1234"), true});
            db.Close();
        }
        const versionup::RunResult r =
            versionup::UpgradeFile(path, templatePath, sheetInfo, folder.File(QStringLiteral("user\\c.log")), {0, c.model, false},
                                   302, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.model, c.stampedAs);
        dao::Database db = dao::Database::Open(path);
        EXPECT_EQ(db.TableFields(QStringLiteral("file_info")).size(), 11);
        const QList<QVariantList> rows = Rows(db, QStringLiteral("SELECT * FROM file_info"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][1].toString(), QStringLiteral("3"));
        EXPECT_EQ(rows[0][2].toString(), QStringLiteral("03"));
        EXPECT_EQ(rows[0][4].toInt(), 0);
        EXPECT_EQ(rows[0][5].toString(), QStringLiteral("Testland"));
        EXPECT_EQ(rows[0][7].toString(), c.system); // the template's name of the model
        EXPECT_EQ(rows[0][8].toInt(), c.model);     // the model the file named, moved into System_id
        EXPECT_EQ(rows[0][9].toString(), QStringLiteral("1234"));
        db.Close();
    }
}

TEST_F(VersionUpTest, TheShellsUpgradeStampsEveryRunAndSetsActiveVersionOnlyOffLine)
{
    EnsureQApplication();
    RegisterVersionUpServices();
    const struct {
        qint16 online;
        quint8 transfer;
        qint16 activeAfter;
    } cases[] = {
        {0, 0, 303},  // off line: the file's rows are chosen for 3.03 at once
        {-1, 1, 250}, // on line, a transfer pending: the system's version stays in charge
        {-1, 0, 250}, // on line without a transfer: stamped all the same, so never upgraded twice
    };
    SheetInfoDb = sheetInfo; // open from the program's start to its end
    for (const auto &c : cases) {
        DbPath = MakeFile(QStringLiteral("shell.zvk"), QStringLiteral("2"), QStringLiteral("05"), 10, 0);
        OnlineFlag = c.online;
        TransferKind = c.transfer;
        CountryCode = 0;
        SystemModel = 10;
        Mmc860Flag5 = 0;
        ActiveVersion = 250;
        SourceVersion = 205;
        ASSERT_TRUE(Services().UpgradeDatabase(205));
        EXPECT_EQ(ActiveVersion, c.activeAfter) << c.online << " " << int(c.transfer);
        EXPECT_EQ(SourceVersion, 303);
        dao::Database db = dao::Database::Open(DbPath);
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT * FROM file_info WHERE use = true"), 3).value(0).value(2).toString(),
                  QStringLiteral("03"));
        db.Close();
    }
    OnlineFlag = 0;
    TransferKind = 0;
    QFile::remove(versionup::ConversionLogPath());
}

} // namespace
