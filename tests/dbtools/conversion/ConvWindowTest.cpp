// The conversion window: the source and its passcode, the targets each family may go to, the card
// relocation grid and Start.
#include "dbtools/conversion/frmConvDb.h"

#include "dbtools/conversion/ConvRun.h"

#include "ConvSources.h"
#include "dbtools/versionup/VersionUp.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "shell/common/LangText.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/main/MainHooks.h"
#include "support/QtApp.h"
#include "support/StoredNull.h"

#include <QComboBox>
#include <QDir>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using convsources::HashOf;

namespace {

class ConvWindowTest : public convsources::ConvFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ConvFolderTest::SetUp();
        window = std::make_unique<frmConvDb>();
    }
    void TearDown() override
    {
        window.reset();
        ConvFolderTest::TearDown();
    }
    // A source of `model`, chosen and its passcode typed.
    void Accept(int model, const QString &typed = QStringLiteral("1234"), const QVariant &passcode = QStringLiteral("1234"),
                int country = 1)
    {
        path = UserFile(QStringLiteral("source.zvk"));
        convsources::MakeSource(templatePath, path, model, country, passcode);
        if (prepare)
            prepare(path);
        Choose(path);
        window->txtPassword->setText(typed);
        window->cmdButtons_Click(0);
    }
    void Choose(const QString &file)
    {
        scripted().AnswerOpenFile(file);
        window->cmdSource_Click();
    }
    QList<int> EnabledOptions() const
    {
        QList<int> on;
        for (int i = 0; i < 6; ++i)
            if (window->optSystem[i]->isEnabled())
                on << i;
        return on;
    }
    QString Caption(const QString &from, const QString &to) const
    {
        return GetLangText(220) + QStringLiteral(" From [") + from + QStringLiteral("] To [") + to + QStringLiteral("]");
    }

    std::unique_ptr<frmConvDb> window;
    QString path;
    std::function<void(const QString &)> prepare;
};

TEST_F(ConvWindowTest, LoadsEmpty)
{
    // No source chosen yet: the title names none.
    EXPECT_EQ(window->windowTitle(), GetLangText(220));
    EXPECT_FALSE(window->fraSystem->isEnabled());
    EXPECT_FALSE(window->Tall());
    EXPECT_TRUE(window->SourcePath.isEmpty());
}

// Every text the window shows, in each of its steps, says "passcode" as the other windows do, and
// holds no doubled blank.
TEST_F(ConvWindowTest, ItsTextsSayPasscodeWithoutDoubledBlanks)
{
    const auto texts = [this] {
        QStringList all{window->windowTitle()};
        for (const QLabel *label : window->findChildren<QLabel *>())
            all << label->text();
        for (const QGroupBox *box : window->findChildren<QGroupBox *>())
            all << box->title();
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            all << button->text();
        return all;
    };
    const auto check = [](const QStringList &shown) {
        for (const QString &text : shown) {
            EXPECT_FALSE(text.contains(QStringLiteral("  "))) << '"' << text.toStdString() << '"';
            EXPECT_FALSE(text.contains(QStringLiteral("password"), Qt::CaseInsensitive)) << text.toStdString();
        }
    };
    check(texts());
    path = UserFile(QStringLiteral("source.zvk"));
    convsources::MakeSource(templatePath, path, 1, 1, QStringLiteral("1234"));
    Choose(path);
    ASSERT_FALSE(window->fraPassword->isHidden());
    EXPECT_EQ(window->fraPassword->title(), GetLangText(2637));
    QStringList asked;
    for (const QLabel *label : window->fraPassword->findChildren<QLabel *>())
        asked << label->text();
    EXPECT_EQ(asked, QStringList{GetLangText(353)});
    check(texts());
    window->txtPassword->setText(QStringLiteral("1234"));
    window->cmdButtons_Click(0);
    check(texts());
}

TEST_F(ConvWindowTest, CaptionsComeFromTheLanguageTexts)
{
    // Text 9326 and 2137 differ from the captions the window is built with, so a caption left as
    // built shows here.
    ASSERT_NE(GetLangText(9326), QStringLiteral("Select  database  file"));
    ASSERT_NE(GetLangText(2137), QStringLiteral("System Kind"));
    EXPECT_EQ(window->fraSelect->title(), GetLangText(9326));
    EXPECT_EQ(window->cmdStart->text(), GetLangText(224));
    EXPECT_EQ(window->cmdClose->text(), GetLangText(102));
    EXPECT_EQ(window->cmdButtons[0]->text(), GetLangText(205));
    EXPECT_EQ(window->cmdButtons[1]->text(), GetLangText(225));
    QStringList labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    for (const qint16 number : {222, 223, 2137}) {
        ASSERT_FALSE(GetLangText(number).isEmpty()) << number;
        EXPECT_TRUE(labels.contains(GetLangText(number))) << number;
    }
}

TEST_F(ConvWindowTest, ChoosingAFile)
{
    // An upgrade killed midway left its working copy beside the file, on the record of working copies:
    // the dialog tidies its folder and lists no such copy. The user's copy of a file under a working
    // copy's name, not on the record, stays and is listed.
    ASSERT_TRUE(QFile::copy(templatePath, UserFile(QStringLiteral("old.zvk"))));
    ASSERT_TRUE(QFile::copy(templatePath, UserFile(QStringLiteral("old.zvk.upgrade"))));
    runtime::NoteWorkingCopy(UserFile(QStringLiteral("old.zvk.upgrade")));
    ASSERT_TRUE(QFile::copy(templatePath, UserFile(QStringLiteral("old.zvk.part"))));
    // A name without a point gets ".zvk"; a missing file says so and asks no passcode.
    Choose(UserFile(QStringLiteral("missing")));
    const auto &hides = scripted().Questions().first().file.hides;
    ASSERT_TRUE(hides);
    EXPECT_FALSE(hides(UserFile(QStringLiteral("old.zvk"))));
    EXPECT_FALSE(QFileInfo::exists(UserFile(QStringLiteral("old.zvk.upgrade"))));
    EXPECT_TRUE(QFileInfo::exists(UserFile(QStringLiteral("old.zvk.part"))));
    EXPECT_FALSE(hides(UserFile(QStringLiteral("old.zvk.part"))));
    EXPECT_TRUE(QFileInfo::exists(UserFile(QStringLiteral("old.zvk"))));
    EXPECT_EQ(window->SourcePath, UserFile(QStringLiteral("missing.zvk")));
    EXPECT_EQ(DbPath, window->SourcePath);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9151)});
    EXPECT_TRUE(window->fraPassword->isHidden());
    // A point in a folder's name counts as an extension.
    Choose(folder.Path() + QStringLiteral("/dir.v2/file"));
    EXPECT_EQ(window->SourcePath, folder.Path() + QStringLiteral("/dir.v2/file"));
}

TEST_F(ConvWindowTest, PasscodeTriesAndRefusals)
{
    const QByteArray before = [&] {
        path = UserFile(QStringLiteral("source.zvk"));
        convsources::MakeSource(templatePath, path, 2, 1, QStringLiteral("Ab12"));
        return HashOf(path);
    }();
    Choose(path);
    // Blank: back to the selection, nothing read, nothing said.
    window->txtPassword->setText(QStringLiteral("   "));
    window->cmdButtons_Click(0);
    EXPECT_TRUE(window->fraPassword->isHidden());
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
    // Letters must match in case; the third wrong passcode ends the tries.
    Choose(path);
    for (int i = 0; i < 2; ++i) {
        window->txtPassword->setText(QStringLiteral("ab12"));
        window->cmdButtons_Click(0);
        EXPECT_FALSE(window->fraPassword->isHidden());
        EXPECT_TRUE(window->txtPassword->text().isEmpty());
    }
    window->txtPassword->setText(QStringLiteral("AB12"));
    window->cmdButtons_Click(0);
    EXPECT_EQ(scripted().MsgBoxTexts(), (QStringList{GetLangText(2226), GetLangText(2226), GetLangText(12450)}));
    EXPECT_TRUE(window->fraPassword->isHidden());
    EXPECT_TRUE(window->lblSource->text().isEmpty());
    EXPECT_EQ(HashOf(path), before);

    struct Case {
        int model;
        QVariant passcode;
        int country;
        int text;
    };
    const Case cases[] = {{2, Null, 1, 9150},
                          {255, QStringLiteral("1234"), 1, 9148},
                          {2, QStringLiteral("1234"), 255, 9148},
                          {17, QStringLiteral("1234"), 1, 9149},
                          {35, QStringLiteral("1234"), 1, 9149}};
    for (const Case &c : cases) {
        scripted().Clear();
        path = UserFile(QStringLiteral("refused.zvk"));
        convsources::MakeSource(templatePath, path, c.model == 255 ? 2 : c.model, c.country, c.passcode);
        if (c.model == 255) {
            dao::Database db = dao::Database::Open(path);
            db.Execute(QStringLiteral("UPDATE file_info SET System_id = 255 WHERE use = true"));
            db.Close();
        }
        Choose(path);
        window->txtPassword->setText(QStringLiteral("1234"));
        window->cmdButtons_Click(0);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(qint16(c.text))}) << c.model;
        EXPECT_TRUE(window->lblSource->text().isEmpty()) << c.model;
    }
}

TEST_F(ConvWindowTest, OlderSourcesAreUpgradedFirst)
{
    const auto saved = Services().UpgradeCopy;
    QList<int> asked;
    QStringList copies;
    bool succeed = true;
    Services().UpgradeCopy = [&](qint16 version, const QString &copy, const QString &source) {
        asked << version;
        copies << copy;
        // A copy of the source is upgraded; the upgrade decides by the source's own country and
        // hotel switch.
        EXPECT_EQ(source, path);
        EXPECT_NE(copy, path);
        EXPECT_EQ(HashOf(copy), HashOf(path));
        EXPECT_EQ(CountryCode, 1);
        EXPECT_EQ(Mmc860Flag5, -1);
        return succeed;
    };
    struct Case {
        const char *major, *minor;
        int upgradedFrom; // 0: no upgrade
    };
    for (const Case &c : {Case{"1", "50", 150}, Case{"2", "50", 250}, Case{"3", "03", 0}, Case{"3", "10", 0}}) {
        asked.clear();
        prepare = [&c](const QString &file) {
            dao::Database db = dao::Database::Open(file);
            db.Execute(QStringLiteral("UPDATE file_info SET ver_major = '%1', ver_minor = '%2' WHERE use = true")
                           .arg(QString::fromLatin1(c.major), QString::fromLatin1(c.minor)));
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 860"));
            rs.AddNew();
            rs.SetValue(5, 1);
            rs.Update();
            rs.Close();
            db.Close();
        };
        Accept(13);
        EXPECT_EQ(asked, c.upgradedFrom ? QList<int>{c.upgradedFrom} : QList<int>{}) << c.major << c.minor;
        EXPECT_EQ(window->lblSource->text(), path);
        EXPECT_EQ(DbPath, path);
    }
    // A failed upgrade (the service told the user) accepts nothing.
    window = std::make_unique<frmConvDb>();
    succeed = false;
    prepare = [](const QString &file) {
        dao::Database db = dao::Database::Open(file);
        db.Execute(QStringLiteral("UPDATE file_info SET ver_major = '2' WHERE use = true"));
        convsources::AddRow(db, QStringLiteral("860"), {0, 0, 0, 0, 0, 2});
        db.Close();
    };
    Accept(13);
    EXPECT_TRUE(window->lblSource->text().isEmpty());
    // No copy is left behind, of the failed upgrade or of those the earlier window read.
    for (const QString &copy : copies)
        EXPECT_FALSE(QFile::exists(copy)) << copy.toStdString();
    Services().UpgradeCopy = saved;
}

// An older source is converted as upgraded while it stays as the user left it, byte for byte: the
// upgrade works on a copy in the scratch folder, which the conversion reads and which goes with the
// window.
TEST_F(ConvWindowTest, AnOlderSourceStaysAsItWasAndItsUpgradedCopyIsConverted)
{
    const auto saved = Services().UpgradeCopy;
    RegisterVersionUpServices();
    prepare = [](const QString &file) {
        dao::Database db = dao::Database::Open(file);
        db.Execute(QStringLiteral("UPDATE file_info SET ver_major = '2', ver_minor = '06' WHERE use = true"));
        for (int tenant : {0, 1})
            convsources::AddRow(db, QStringLiteral("501"), {tenant, 1, 10, 255});
        db.Close();
    };
    Accept(13);
    ASSERT_EQ(window->lblSource->text(), path);
    const QByteArray sourceHash = HashOf(path);
    window->txtName->setText(QStringLiteral("new"));
    window->cmdStart_Click();
    ASSERT_EQ(window->MadeFile(), UserFile(QStringLiteral("new.zvk")));
    window.reset();
    Services().UpgradeCopy = saved;

    EXPECT_EQ(HashOf(path), sourceHash);
    dao::Database source = dao::Database::Open(path, dao::ReadOnly);
    const QStringList own = convsources::Rows(source, QStringLiteral("file_info"), QStringLiteral("use = true")).value(0);
    EXPECT_EQ(own.mid(1, 2), (QStringList{QStringLiteral("2"), QStringLiteral("06")}));
    source.Close();
    // The new file holds the source's timer and those its upgrade added (V2.12: 75 and 76).
    dao::Database made = dao::Database::Open(UserFile(QStringLiteral("new.zvk")), dao::ReadOnly);
    QList<QStringList> timers;
    for (const QStringList &row :
         convsources::Rows(made, QStringLiteral("501"), QString(), QStringLiteral("tenant_no, timer_no")))
        timers << row.mid(0, 3);
    made.Close();
    const QList<QStringList> expected = {{"0", "1", "10"}, {"0", "75", "60"}, {"0", "76", "30"},
                                         {"1", "1", "10"}, {"1", "75", "60"}, {"1", "76", "30"}};
    EXPECT_EQ(timers, expected);
    // Nothing of the upgrade is left in the scratch folder.
    EXPECT_EQ(QDir(QFileInfo(runtime::ScratchFile(QStringLiteral("x"))).absolutePath())
                  .entryList({QStringLiteral("convsource*")}, QDir::Files),
              QStringList{});
}

// A second source accepted by its passcode and refused after leaves the window with the first: what
// it shows and what Start converts.
TEST_F(ConvWindowTest, ASecondSourceRefusedLeavesTheFirst)
{
    const auto saved = Services().UpgradeCopy;
    Services().UpgradeCopy = [](qint16, const QString &, const QString &) { return false; };
    struct Case {
        int first, second;
        const char *major; // the second's version
        QStringList texts;
    };
    const Case cases[] = {{9, 17, "3", {GetLangText(9149)}},
                          {9, 35, "3", {GetLangText(9149)}},
                          {9, 2, "2", {}} /* its upgrade fails: the upgrade told the user */,
                          {31, 17, "3", {GetLangText(9149)}}};
    for (const Case &c : cases) {
        window = std::make_unique<frmConvDb>();
        Accept(c.first);
        const QString first = path;
        const QString title = window->windowTitle();
        const bool tall = window->Tall();
        const QString cardHeading = window->grdCard->TextMatrix(0, 3);
        const QString second = UserFile(QStringLiteral("second.zvk"));
        convsources::MakeSource(templatePath, second, c.second, 2, QStringLiteral("5678"), QStringLiteral("Chile"));
        dao::Database db = dao::Database::Open(second);
        db.Execute(QStringLiteral("UPDATE file_info SET ver_major = '%1' WHERE use = true").arg(QString::fromLatin1(c.major)));
        db.Close();
        scripted().Clear();
        Choose(second);
        window->txtPassword->setText(QStringLiteral("5678"));
        window->cmdButtons_Click(0);
        EXPECT_EQ(scripted().MsgBoxTexts(), c.texts) << c.second;
        EXPECT_EQ(window->lblSource->text(), first) << c.second;
        EXPECT_EQ(window->SourceModel, c.first) << c.second;
        EXPECT_EQ(window->SourceCountry, 1) << c.second;
        EXPECT_EQ(window->SourceCountryText, QStringLiteral("United States")) << c.second;
        EXPECT_EQ(SystemModel, c.first) << c.second;
        EXPECT_EQ(window->windowTitle(), title) << c.second;
        EXPECT_EQ(window->Tall(), tall) << c.second;
        EXPECT_EQ(window->grdCard->TextMatrix(0, 3), cardHeading) << c.second;
        EXPECT_TRUE(window->cboSystem->isEnabled() || c.first == 31) << c.second;
        if (c.first == 31)
            continue;
        // Start converts the first file with its own country and passcode.
        scripted().Clear();
        window->txtName->setText(QStringLiteral("new"));
        window->cmdStart_Click();
        ASSERT_EQ(window->MadeFile(), UserFile(QStringLiteral("new.zvk"))) << c.second;
        dao::Database made = dao::Database::Open(window->MadeFile(), dao::ReadOnly);
        dao::Recordset rs = made.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"), dao::Snapshot);
        ASSERT_FALSE(rs.EOF());
        EXPECT_EQ(rs.Value(QStringLiteral("System_id")).toInt(), c.first) << c.second;
        EXPECT_EQ(rs.Value(QStringLiteral("country_id")).toInt(), 1) << c.second;
        EXPECT_EQ(rs.Value(QStringLiteral("passcode")).toString().trimmed(), QStringLiteral("1234")) << c.second;
        rs.Close();
        made.Close();
        QFile::remove(window->MadeFile());
    }
    Services().UpgradeCopy = saved;
}

TEST_F(ConvWindowTest, APasscodeGivenUpLeavesTheWindowAsItWas)
{
    // Backing out of the passcode of another file: Cancel, Escape in the passcode box (the window
    // stays), OK on an empty box, three wrong tries.
    const std::function<void()> backOuts[] = {
        [&] { window->cmdButtons_Click(1); },
        [&] {
            window->show();
            QTest::keyClick(window->txtPassword, Qt::Key_Escape);
            EXPECT_TRUE(window->isVisible());
            window->hide();
        },
        [&] {
            window->txtPassword->clear();
            window->cmdButtons_Click(0);
        },
        [&] {
            for (int i = 0; i < 3; ++i) {
                window->txtPassword->setText(QStringLiteral("9999"));
                window->cmdButtons_Click(0);
            }
        },
    };
    const QString second = UserFile(QStringLiteral("second.zvk"));
    for (const int model : {0, 9, 31}) {
        for (const auto &backOut : backOuts) {
            window = std::make_unique<frmConvDb>();
            if (model != 0)
                Accept(model);
            const bool tall = window->Tall();
            convsources::MakeSource(templatePath, second, 31, 1, QStringLiteral("1234"));
            Choose(second);
            EXPECT_FALSE(window->Tall()) << model;
            backOut();
            EXPECT_TRUE(window->fraPassword->isHidden()) << model;
            EXPECT_EQ(window->Tall(), tall) << model;
            EXPECT_EQ(window->Tall(), model == 31) << model;
            // No target is offered before a source is accepted.
            EXPECT_EQ(window->fraSystem->isEnabled(), model != 0) << model;
            QFile::remove(second);
        }
    }
}

TEST_F(ConvWindowTest, AnOlderFileInfoIsReadByItsOwnLayout)
{
    // Ten fields, the model first.
    prepare = [](const QString &file) {
        dao::Database db = dao::Database::Open(file);
        db.DropTable(QStringLiteral("file_info"));
        db.CreateTable(QStringLiteral("file_info"), {{QStringLiteral("System_id"), dao::Byte},
                                                     {QStringLiteral("ver_major"), dao::Text},
                                                     {QStringLiteral("ver_minor"), dao::Text},
                                                     {QStringLiteral("ver_suffix"), dao::Text},
                                                     {QStringLiteral("country_id"), dao::Byte},
                                                     {QStringLiteral("country_name"), dao::Text},
                                                     {QStringLiteral("country_mask"), dao::Text},
                                                     {QStringLiteral("System"), dao::Text},
                                                     {QStringLiteral("passcode"), dao::Text},
                                                     {QStringLiteral("use"), dao::YesNo}});
        convsources::AddRow(db, QStringLiteral("file_info"),
                            {14, "3", "03", "", 3, "Chile", "1111", "Vemo100 MEM4 E", "2468", true});
        db.Close();
    };
    Accept(9, QStringLiteral("2468"));
    EXPECT_EQ(window->SourceModel, 14);
    EXPECT_EQ(window->SourceCountry, 3);
    EXPECT_EQ(window->SourceCountryText, QStringLiteral("Chile"));
    EXPECT_EQ(window->TargetModel, 14);
    EXPECT_EQ(window->lblSource->text(), path);
}

// A source with a table that a conversion needs and cannot read is refused, the table named (and the
// field, where one is the cause), before any target is offered: it is never converted as a table
// without rows or without a field, and no file is made.
TEST_F(ConvWindowTest, ASourceWithATableThatCannotBeReadIsRefusedNamingIt)
{
    struct Case {
        int model;
        const char *sql;
        const char *table;
        const char *field; // the field named, where one is the cause
    };
    const Case cases[] = {
        {12, R"(ALTER TABLE "9991" RENAME TO "9991_old")", "9991", nullptr},
        {2, R"(DROP TABLE "999"; CREATE TABLE "999" (slot_no BYTE, cabinet_no BYTE, card_id BYTE, action_flag SHORT))", "999",
         "cabinet_no"},
        {31, R"(ALTER TABLE "999" RENAME TO "999_old")", "999", nullptr},
        {6, R"(DROP TABLE "807")", "807", nullptr}, // the 500LP's 8071 is filled from it
        // 999 cut to its first field: the slots, their cards and flags would be lost.
        {13,
         R"(CREATE TABLE cut (cabinet_no BYTE); INSERT INTO cut SELECT cabinet_no FROM "999"; DROP TABLE "999";
            ALTER TABLE cut RENAME TO "999")",
         "999", "slot_no"},
        // Its cards as texts: not the numbers the conversion reads there.
        {13,
         R"(CREATE TABLE kinds (cabinet_no BYTE, slot_no BYTE, card_id TEXT(10), action_flag SHORT);
            INSERT INTO kinds SELECT * FROM "999"; DROP TABLE "999"; ALTER TABLE kinds RENAME TO "999")",
         "999", "card_id"},
    };
    for (const Case &c : cases) {
        window = std::make_unique<frmConvDb>();
        scripted().Clear();
        prepare = [&c](const QString &file) { convsources::RunSql(file, QString::fromUtf8(c.sql)); };
        Accept(c.model);
        const QString table = QString::fromUtf8(c.table);
        const QString refusal =
            c.field ? GetLangText(2571).arg(table, QString::fromUtf8(c.field)) : GetLangText(12454).arg(table);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{refusal + QStringLiteral("\r\n") + QDir::toNativeSeparators(path)})
            << c.model;
        EXPECT_TRUE(window->lblSource->text().isEmpty()) << c.model;
        EXPECT_FALSE(window->fraSystem->isEnabled()) << c.model;
        EXPECT_EQ(QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("source.zvk")})
            << c.model;
    }
}

TEST_F(ConvWindowTest, TargetsOfEachFamily)
{
    struct Case {
        int model;
        QList<int> options;
        int selected;
        int target;
        bool kind;
        bool tall;
        QString from, to;
    };
    const Case cases[] = {
        {10, {0, 1}, 0, 10, true, false, "Vemo100 MEM3_Enhanced", "Vemo100 MEM3_Enhanced"},
        {16, {1}, 1, 16, true, false, "Vemo100 MEM4_All", "Vemo100 MEM4_All"},
        {2, {2, 3, 4, 5}, 2, 2, true, false, "Vemo500M_Enhanced", "Vemo500M_Enhanced"},
        {7, {3, 5}, 3, 7, true, false, "Vemo500L_Hotel", "Vemo500L_Hotel"},
        {31, {5}, 5, 35, false, true, "Vemo500MP", "Vemo500LP"},
    };
    for (const Case &c : cases) {
        window = std::make_unique<frmConvDb>();
        Accept(c.model);
        EXPECT_EQ(EnabledOptions(), c.options) << c.model;
        EXPECT_TRUE(window->optSystem[c.selected]->isChecked()) << c.model;
        EXPECT_EQ(window->TargetModel, c.target) << c.model;
        EXPECT_EQ(window->cboSystem->isEnabled(), c.kind) << c.model;
        EXPECT_EQ(window->Tall(), c.tall) << c.model;
        EXPECT_EQ(window->windowTitle(), Caption(c.from, c.to)) << c.model;
        EXPECT_EQ(window->lblSource->text(), path) << c.model;
        EXPECT_TRUE(window->fraSystem->isEnabled());
    }
}

TEST_F(ConvWindowTest, OptionsOfA500MSource)
{
    Accept(3);
    window->optSystem[4]->setChecked(true);
    window->optSystem_Click(4);
    EXPECT_EQ(window->TargetModel, 33);
    EXPECT_FALSE(window->cboSystem->isEnabled());
    EXPECT_EQ(window->windowTitle(), Caption("Vemo500M_Hotel", "Corvane 500M"));
    window->optSystem[5]->setChecked(true);
    window->optSystem_Click(5);
    EXPECT_EQ(window->TargetModel, 37);
    EXPECT_TRUE(window->Tall());
    window->optSystem[3]->setChecked(true);
    window->optSystem_Click(3);
    EXPECT_TRUE(window->cboSystem->isEnabled());
    EXPECT_TRUE(window->Tall());
    EXPECT_EQ(window->TargetModel, 7);
    window->cboSystem->setCurrentIndex(0);
    window->cboSystem_Click();
    EXPECT_EQ(window->TargetModel, 5);
    EXPECT_EQ(window->windowTitle(), Caption("Vemo500M_Hotel", "Vemo500L_Standard"));
    window->optSystem[2]->setChecked(true);
    window->optSystem_Click(2);
    EXPECT_FALSE(window->Tall());
    EXPECT_EQ(window->TargetModel, 1);
}

class ConvCardGridTest : public ConvWindowTest {
protected:
    // Cards of slots 8 to 11 of cabinet 0 (255: none); slot 2 holds a card too.
    void Cards(std::array<int, 4> cards)
    {
        prepare = [cards](const QString &file) {
            convsources::Fill500M(file);
            dao::Database db = dao::Database::Open(file);
            for (int r = 0; r < 4; ++r)
                db.Execute(
                    QStringLiteral("UPDATE 999 SET card_id = %1 WHERE cabinet_no = 0 and slot_no = %2").arg(cards[r]).arg(r + 8));
            db.Execute(QStringLiteral("UPDATE 999 SET card_id = 3 WHERE cabinet_no = 0 and slot_no = 2"));
            db.Close();
        };
    }
    QString Cell(int row, int col) const { return window->grdCard->TextMatrix(row, col); }
    // Picks entry `index` of the row's list; the list's texts.
    QStringList Pick(int row, int index)
    {
        window->grdCard->Select(row, 3);
        window->grdCard_Click();
        window->grdCard->EditCell();
        const QStringList entries = window->grdCard->ComboEntries();
        if (window->grdCard->IsEditing()) {
            window->grdCard->SetComboIndex(index);
            window->grdCard->CommitEdit();
        }
        return entries;
    }
};

TEST_F(ConvCardGridTest, FilledFromTheSource)
{
    Cards({40, 37, 99, 41});
    Accept(1);
    const QString none = GetLangText(10000);
    EXPECT_EQ(Cell(2, 2), QStringLiteral("MISC"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("Cabinet2-Slot9"));
    EXPECT_EQ(Cell(3, 2), QStringLiteral("R2"));
    EXPECT_EQ(Cell(3, 3), QStringLiteral("1st slot of JZW Card"));
    EXPECT_EQ(Cell(4, 2), none); // a card without a name
    EXPECT_EQ(Cell(4, 3), none);
    EXPECT_EQ(Cell(5, 2), QStringLiteral("YUX"));
    EXPECT_EQ(Cell(5, 3), QStringLiteral("3rd slot of QVX Card"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("1st slot of JZW Card"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("Vemo500L System"));
    const conversion::CardMoves &m = window->CardMoves;
    EXPECT_EQ((std::array<int, 3>{m[0].cardId, m[0].cabinet, m[0].slot}), (std::array<int, 3>{40, 1, 8}));
    EXPECT_EQ((std::array<int, 3>{m[1].cardId, m[1].cabinet, m[1].slot}), (std::array<int, 3>{37, 0, 9}));
    EXPECT_EQ((std::array<int, 3>{m[2].cardId, m[2].cabinet, m[2].slot}), (std::array<int, 3>{99, 0, 255}));
    EXPECT_EQ((std::array<int, 3>{m[3].cardId, m[3].cabinet, m[3].slot}), (std::array<int, 3>{41, 0, 8}));
    EXPECT_EQ(window->fraMove->title(), GetLangText(9328));
    // A row without a named card takes no edit.
    window->grdCard->Select(4, 3);
    window->grdCard_Click();
    EXPECT_EQ(window->grdCard->Editable(), 0);
}

TEST_F(ConvCardGridTest, ChoicesByPosition)
{
    Cards({40, 1, 255, 37});
    Accept(2);
    // The line card of slot 9 is offered the free slots of cabinet 1 and every slot of cabinets 2 and 3.
    QStringList list = Pick(3, 0);
    ASSERT_GE(list.size(), 2);
    EXPECT_EQ(list.at(0), GetLangText(10000));
    EXPECT_EQ(list.at(1), QStringLiteral("Cabinet1-Slot4"));
    EXPECT_FALSE(list.contains(QStringLiteral("Cabinet1-Slot3"))); // holds a card
    EXPECT_EQ(list.last(), QStringLiteral("Cabinet3-Slot9"));
    // Row 2's default place (cabinet 2, slot 9) is taken: refused, the cell and the moves kept.
    const int taken = int(list.indexOf(QStringLiteral("Cabinet2-Slot9")));
    ASSERT_GT(taken, 0);
    scripted().Clear();
    Pick(3, taken);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9158)});
    EXPECT_EQ(Cell(3, 3), GetLangText(10000));
    EXPECT_EQ(window->CardMoves[1].slot, 255);
    // Another place is taken with its position.
    Pick(3, int(list.indexOf(QStringLiteral("Cabinet2-Slot5"))));
    EXPECT_EQ(Cell(3, 3), QStringLiteral("Cabinet2-Slot5"));
    EXPECT_EQ(window->CardMoves[1].cabinet, 1);
    EXPECT_EQ(window->CardMoves[1].slot, 4);
    // The R2 module of slot 11 to the JZW's second slot; then the MISC module may not follow it there.
    list = Pick(5, 2);
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(window->CardMoves[3].slot, 10);
    scripted().Clear();
    Pick(2, 2);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9158)});
    // A module place leaves the new cabinet: the MISC card goes to cabinet 0, slot 8.
    Pick(2, 1);
    EXPECT_EQ(window->CardMoves[0].cabinet, 0);
    EXPECT_EQ(window->CardMoves[0].slot, 8);
    // "None" twice is allowed.
    Pick(2, 0);
    Pick(5, 0);
    EXPECT_EQ(window->CardMoves[0].slot, 255);
    EXPECT_EQ(window->CardMoves[3].slot, 255);
}

// A conversion with a check list shows it, then asks the user to check it before the upload.
TEST_F(ConvCardGridTest, AfterAConversionWithACheckListTheClosingMessageAsksToCheckIt)
{
    Cards({255, 255, 255, 255});
    Accept(1);
    window->optSystem[4]->setChecked(true); // Vemo500MP
    window->optSystem_Click(4);
    ASSERT_EQ(window->TargetModel, 33);
    window->txtName->setText(QStringLiteral("new"));
    int listsShown = 0;
    conversion::CheckListViewer() = [&](QWidget *) { ++listsShown; };
    scripted().Clear();
    window->cmdStart_Click();
    conversion::CheckListViewer() = {};
    EXPECT_EQ(listsShown, 1);
    ASSERT_FALSE(scripted().MsgBoxTexts().isEmpty());
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(9157));
}

TEST_F(ConvCardGridTest, A500MPSourceNamesItsModules)
{
    Cards({40, 37, 255, 255});
    Accept(30);
    EXPECT_EQ(Cell(3, 1), QStringLiteral("1st slot of JZW2 Card"));
    EXPECT_EQ(Cell(3, 3), QStringLiteral("1st slot of JZW2 Card"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("Vemo500MP System"));
    EXPECT_EQ(window->fraMove->title(), GetLangText(9327));
    EXPECT_EQ(Pick(2, 0).mid(1), (QStringList{QStringLiteral("3rd slot of QVX2 Card"), QStringLiteral("2nd slot of JZW2 Card")}));
}

TEST_F(ConvWindowTest, StartChecksThenConverts)
{
    window->txtName->setText(QStringLiteral("new"));
    window->cmdStart_Click();
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9152)});

    Accept(9);
    const QByteArray sourceHash = HashOf(path);
    struct Case {
        const char *name;
        int text;
    };
    for (const Case &c : {Case{"", 9154}, Case{"../new", 12451}, Case{"source", 12452}}) {
        scripted().Clear();
        window->txtName->setText(QString::fromUtf8(c.name));
        window->cmdStart_Click();
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(qint16(c.text))}) << c.name;
        EXPECT_TRUE(window->isEnabled());
    }
    // An existing target asks first; No changes nothing.
    const QString target = UserFile(QStringLiteral("new.zvk"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
    old.close();
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbNo);
    window->txtName->setText(QStringLiteral("new"));
    window->cmdStart_Click();
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9155) + QStringLiteral("\r\n") + GetLangText(9156)});
    EXPECT_EQ(HashOf(target), QCryptographicHash::hash("older", QCryptographicHash::Sha256));
    EXPECT_EQ(window->txtName->text(), QStringLiteral("new"));
    // A read-only one is left as it is, without the question.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
    scripted().Clear();
    window->cmdStart_Click();
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(TextReadOnlyKept, target)});
    EXPECT_EQ(HashOf(target), QCryptographicHash::hash("older", QCryptographicHash::Sha256));
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));

    // A failed run says what failed, shows no closing message, and keeps the older file.
    QFile::rename(templatePath, templatePath + QStringLiteral(".away"));
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    window->cmdStart_Click();
    QFile::rename(templatePath + QStringLiteral(".away"), templatePath);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 2);
    EXPECT_TRUE(scripted().MsgBoxTexts().at(1).startsWith(GetLangText(12453)));
    EXPECT_FALSE(scripted().MsgBoxTexts().contains(GetLangText(9157)));
    EXPECT_EQ(HashOf(target), QCryptographicHash::hash("older", QCryptographicHash::Sha256));
    EXPECT_TRUE(window->isEnabled());

    // Yes: the file is made, the closing message follows, the window goes. Within one family the
    // conversion writes no check list and shows none, and says there is nothing to check.
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    int listsShown = 0;
    conversion::CheckListViewer() = [&](QWidget *) { ++listsShown; };
    window->cmdStart_Click();
    conversion::CheckListViewer() = {};
    EXPECT_EQ(listsShown, 0);
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(12761));
    EXPECT_EQ(window->result(), int(QDialog::Accepted));
    EXPECT_EQ(window->MadeFile(), target);
    EXPECT_EQ(HashOf(path), sourceHash);
    dao::Database made = dao::Database::Open(target, dao::ReadOnly);
    EXPECT_EQ(convsources::Rows(made, QStringLiteral("file_info"), QStringLiteral("use = true")).value(0).value(8),
              QStringLiteral("9"));
    made.Close();
}

} // namespace
