// Every place of the program that stores settings, listed from the code (the source files that call
// the settings store's write), with the settings file on a full disk: the user is told once which file
// could not be written, on which disk and folder, and which settings were not kept; the file stays as
// it was, and the place goes on as if the change was never asked for (a dialog stays open with its
// choice, the language stays, the program does not end).
#include "shell/file/FileFixture.h"

#include "app/Registration.h"
#include "dbtools/import/frmImport.h"
#include "link/setup/LinkSites.h"
#include "link/setup/frmLink.h"
#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "print/preview/frmKeyPrint.h"
#include "print/preview/frmPrint.h"
#include "shell/common/SettingsKeys.h"
#include "shell/display/frmDisplay.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/LinkInfo.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/StartWindow.h"
#include "support/FullDisk.h"
#include "support/TestWorkbooks.h"

#include "TestPaths.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The source files of the program that store settings: every file below src/ but the store's own
// that calls its write.
QStringList PlacesThatStoreSettings()
{
    const QDir root(QStringLiteral(ORVIK_SOURCE_DIR));
    static const QRegularExpression write(QStringLiteral("\\bSetRegistryValues?\\s*\\("));
    QStringList places;
    QDirIterator files(root.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString place = root.relativeFilePath(path);
        if (place.startsWith(QLatin1String("src/platform/registry/")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && write.match(QString::fromUtf8(file.readAll())).hasMatch())
            places.append(place);
    }
    places.sort();
    return places;
}

class SettingsNotKeptTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterEveryService();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        ASSERT_TRUE(SystemDb.IsOpen());
        OpenLinkInfoDatabase();
        // The settings in a folder of their own, on the disk the tests fill.
        configFolder = folder.File(QStringLiteral("\\config"));
        QDir().mkpath(configFolder);
        ini = QDir(configFolder).filePath(QStringLiteral("Qam_100.ini"));
        registry::SetRegistryFile(ini);
        scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
    }
    void TearDown() override
    {
        disk.MakeRoom();
        UnloadOpenSheets();
        FileRoadTest::TearDown();
    }

    // The settings of a machine that has run the program, with room on the disk.
    void StoreFirstSettings()
    {
        QFile::remove(ini);
        ASSERT_TRUE(WriteDefaultSettings());
        ASSERT_FALSE(SetRegistryValues(HKEY_LOCAL_MACHINE, {{FORMDEF, QStringLiteral("USE_LANG"), QStringLiteral("0")},
                                                            {FORMDEF, QStringLiteral("USER_MODE"), QStringLiteral("0")}}));
        LoadDisplaySettings();
        LoadCommSettings();
    }
    static QString Stored(const QString &key, const char *name)
    {
        return GetRegistryValue(HKEY_LOCAL_MACHINE, key, QString::fromLatin1(name)).value_or(QStringLiteral("<none>"));
    }

    FullDisk disk;
    QString configFolder, ini;
};

TEST_F(SettingsNotKeptTest, EveryPlaceThatStoresSettingsSaysWhatWasNotKeptAndKeepsNothingOfIt)
{
    std::unique_ptr<frmDisplay> display;
    std::unique_ptr<frmLink> link;
    std::unique_ptr<frmKeyPrint> labels;
    std::unique_ptr<frmImport> import;
    int linkClosed = 0;
    const auto openLink = [&] {
        link = std::make_unique<frmLink>();
        QObject::connect(link.get(), &QDialog::finished, [&linkClosed] { ++linkClosed; });
    };
    bool defaultsStored = true;
    QTemporaryDir printed;
    const QString workbook = UserFile(QStringLiteral("names.xlsx"));
    ASSERT_TRUE(WriteTestXlsx(workbook, {{QStringLiteral("Names"), {{1, 1, 201.0}, {1, 2, QStringLiteral("Reception")}}}}));

    const struct Road {
        QString place;               // the source file that stores the settings
        QStringList notKept;         // what the message names as not kept
        std::function<void()> ready; // with room on the disk: what the road starts from
        std::function<void()> run;   // the road, with the settings' disk full
        std::function<void()> after; // what the place has done then
    } roads[] = {
        {QStringLiteral("src/shell/startup/Settings.cpp"),
         {QStringLiteral("the mark that the program has started before"), QStringLiteral("the kind of link"),
          QStringLiteral("the grid colours"), QStringLiteral("the modem model")},
         [&] { QFile::remove(ini); },
         [&] {
             defaultsStored = WriteDefaultSettings();
             LoadDisplaySettings();
             LoadCommSettings();
         },
         [&] {
             // The first start goes on with the defaults it could not store.
             EXPECT_FALSE(defaultsStored);
             EXPECT_FALSE(QFile::exists(ini));
             EXPECT_EQ(FixedBackColor, ColorButtonFace);
             EXPECT_EQ(FieldForeColor, ColorWindowText);
             EXPECT_EQ(SerialBaud, 19200);
             EXPECT_EQ(ModemModel, DefaultModemModel);
         }},
        {QStringLiteral("src/shell/startup/StartWindow.cpp"),
         {QStringLiteral("the user level")},
         [&] {},
         [&] { ConfirmStart(1); },
         [&] {
             EXPECT_EQ(UserMode, 1); // the program goes on at the level chosen
             EXPECT_EQ(Stored(FORMDEF, "USER_MODE"), QStringLiteral("0"));
         }},
        {QStringLiteral("src/shell/main/MainMenus.cpp"),
         {QStringLiteral("the language")},
         [&] { LangIndex = 0; },
         [&] {
             scripted().AnswerMsgBox(ui::vbYes);
             main->mnuLang_Click(5);
         },
         [&] {
             // Not "the next time you start": the language stays, and the program goes on.
             EXPECT_FALSE(scripted().MsgBoxTexts().contains(GetLangText(9196)));
             EXPECT_FALSE(programEnded);
             EXPECT_EQ(LangIndex, 0);
             EXPECT_TRUE(main->mnuLang[0]->isChecked());
             EXPECT_FALSE(main->mnuLang[5]->isChecked());
             EXPECT_EQ(Stored(FORMDEF, "USE_LANG"), QStringLiteral("0"));
         }},
        {QStringLiteral("src/shell/main/MmcTree.cpp"),
         {QStringLiteral("the view of the MMC tree")},
         [&] { TreeByFunction = 0; },
         [&] {
             TreeByFunction = -1;
             ShowMmcTree();
         },
         [&] {
             EXPECT_EQ(Stored(FORMDEF, "MENUDISPLAY"), QStringLiteral("0"));
             TreeByFunction = 0;
         }},
        {QStringLiteral("src/shell/display/frmDisplay.cpp"),
         {QStringLiteral("the grid colours"), QStringLiteral("the colouring of alternate rows")},
         [&] { display = std::make_unique<frmDisplay>(); },
         [&] {
             scripted().AnswerColour(0x00FF00);
             display->cmdColor_Click(2);
             display->cmdButton_Click(0);
         },
         [&] {
             // The window stays with its colours; the program keeps the colours it had.
             EXPECT_EQ(DialogOpenFlags[5], -1);
             EXPECT_EQ(display->SwatchColour(2), 0x00FF00u);
             EXPECT_EQ(FieldBackColor, ColorWindowBackground);
             EXPECT_EQ(Stored(OPTION, "FIELDBACK"), QString::number(ColorWindowBackground));
             display.reset();
         }},
        {QStringLiteral("src/link/setup/frmLink.cpp"),
         {QStringLiteral("the kind of link"), QStringLiteral("the IP address of the current LAN site")},
         [&] { openLink(); },
         [&] {
             link->optLink[2]->click();
             link->lblTel->setText(QStringLiteral("10.0.0.9"));
             link->cmdOk->click();
         },
         [&] {
             // The dialog stays with the choice in it; the link settings in use are as they were, and
             // no LAN without its address is stored.
             EXPECT_EQ(linkClosed, 0);
             EXPECT_TRUE(link->optLink[2]->isChecked());
             EXPECT_EQ(CurrentLinkKind, 0);
             EXPECT_EQ(IpAddress, QString());
             EXPECT_EQ(Stored(COMMSETUP, "LINKKIND"), QStringLiteral("0"));
             EXPECT_EQ(Stored(COMMSETUP, "IP_ADDR"), QString());
             // With room again, OK stores the two together and closes.
             link->cmdOk->click();
             EXPECT_EQ(linkClosed, 1);
             EXPECT_EQ(Stored(COMMSETUP, "LINKKIND"), QStringLiteral("2"));
             EXPECT_EQ(Stored(COMMSETUP, "IP_ADDR"), QStringLiteral("10.0.0.9"));
             link.reset();
             CurrentLinkKind = 0;
         }},
        {QStringLiteral("src/link/setup/frmLinkSites.cpp"),
         {QStringLiteral("the IP address of the current LAN site")},
         [&] {
             AddStoredSite(LinkInfoDb, LanSiteKind, QStringLiteral("Head office"), QStringLiteral("10.0.0.7"));
             ASSERT_FALSE(SetRegistryValue(HKEY_LOCAL_MACHINE, COMMSETUP, QStringLiteral("IP_Addr"), QStringLiteral("10.0.0.7")));
             IpAddress = QStringLiteral("10.0.0.7");
             CurrentLinkKind = 2;
             openLink();
         },
         [&] {
             link->grdModem->SimulateClick(link->grdModem->FindRow(QStringLiteral("Head office"), 1, 1), 1);
             scripted().AnswerMsgBox(ui::vbYes);
             link->cmdDelete->click();
         },
         [&] {
             EXPECT_EQ(IpAddress, QString()); // the site is gone
             EXPECT_EQ(Stored(COMMSETUP, "IP_ADDR"), QStringLiteral("10.0.0.7"));
             link.reset();
             CurrentLinkKind = 0;
         }},
        {QStringLiteral("src/print/preview/frmKeyPrint.cpp"),
         {QStringLiteral("the margins of the key labels")},
         [&] {
             frmChild *keys = OpenSheetOf(723);
             ASSERT_NE(keys, nullptr);
             labels = std::make_unique<frmKeyPrint>(*keys);
             labels->txtInfo[4]->setText(QStringLiteral("5"));
             labels->txtInfo[5]->setText(QStringLiteral("7"));
             frmPrint::PrintDialogHook() = [&](QPrinter &printer, QWidget *) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(printed.filePath(QStringLiteral("labels.pdf")));
                 return true;
             };
         },
         [&] { labels->cmdButton_Click(4); },
         [&] {
             EXPECT_TRUE(QFile::exists(printed.filePath(QStringLiteral("labels.pdf"))));
             EXPECT_EQ(Stored(OPTION, "TOPMARGIN"), QStringLiteral("<none>"));
             labels.reset();
             frmPrint::PrintDialogHook() = {};
         }},
        {QStringLiteral("src/dbtools/import/frmImport.cpp"),
         {QStringLiteral("the workbook of the last import")},
         [&] {
             import = std::make_unique<frmImport>();
             import->show();
             scripted().AnswerOpenFile(workbook);
             import->cmdFile_Click();
         },
         [&] {
             import->txtCell[0]->setText(QStringLiteral("a1"));
             import->txtCell[1]->setText(QStringLiteral("b1"));
             import->cmdButton_Click(0);
         },
         [&] {
             EXPECT_EQ(import->grdFile->TextMatrix(1, 1), QStringLiteral("Reception")); // the preview shows
             EXPECT_EQ(Stored(FORMDEF, "IMPORT_FILE_PATH"), QString());
             import.reset();
         }},
    };

    QStringList places;
    for (const Road &road : roads)
        places.append(road.place);
    places.sort();
    ASSERT_EQ(places, PlacesThatStoreSettings()) << "a place that stores settings without a road here, or a road of none";

    const auto previousPrintDialog = frmPrint::PrintDialogHook();
    for (const Road &road : roads) {
        SCOPED_TRACE(road.place.toStdString());
        StoreFirstSettings();
        road.ready();
        const QByteArray before = Bytes(ini);
        scripted().Clear();

        disk.Fill(0, configFolder);
        road.run();
        // Told once: the file, the folder of the full disk, what was not kept.
        QStringList told;
        for (const QString &text : scripted().MsgBoxTexts())
            if (text.contains(QDir::toNativeSeparators(ini)))
                told.append(text);
        ASSERT_EQ(told.size(), 1) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(configFolder) + QLatin1Char(','))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("only 0 bytes free"))) << told[0].toStdString();
        for (const QString &what : road.notKept)
            EXPECT_TRUE(told[0].contains(what)) << what.toStdString() << " in " << told[0].toStdString();
        EXPECT_EQ(Bytes(ini), before);

        disk.MakeRoom();
        road.after();
    }
    frmPrint::PrintDialogHook() = previousPrintDialog;
}

} // namespace
