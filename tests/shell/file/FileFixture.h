#pragma once
// A program folder with the reference databases open and the main window loaded, as after the start
// window: the ground on which the file road (new file, open file, passcode) runs in these tests.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/WindowHooks.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileHooks.h"
#include "shell/file/frmNewPW.h"
#include "shell/main/MainHooks.h"
#include "shell/main/ProgramMode.h"
#include "shell/main/mdiOrvik.h"
#include "sheet/window/SheetWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <functional>
#include <memory>

class FileRoadTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        LangTableDb = dao::Database::Open(folder.File("\\DB_100\\LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        DefaultTableName = QStringLiteral("default_english");
        FillDialogForms();
        SetEndProgramHandler([this] { programEnded = true; });
        SetModalHandler([this](QDialog *dialog) {
            ++dialogsShown;
            if (user)
                user(dialog);
        });
        QuietWindowHooks();
        main = std::make_unique<mdiOrvik>();
        main->MDIForm_Load();
        scripted().Clear();
    }

    // File > New in the United States: a new file of the first model, or of the model named.
    void NewFile(const QString &passcode = QStringLiteral("4321"), const QString &system = QString())
    {
        auto dialog = std::make_unique<frmNewPW>();
        dialog->Form_Load();
        dialog->cboCountry->setCurrentIndex(dialog->cboCountry->findText(QStringLiteral("United States")));
        dialog->cboSystem->setCurrentIndex(system.isEmpty() ? 0 : dialog->cboSystem->findText(system));
        dialog->txtPassword->setText(passcode);
        dialog->txtConfirm->setText(passcode);
        dialog->cmdOk_Click();
    }

    void TearDown() override
    {
        SetModalHandler({});
        SetEndProgramHandler({});
        FileHooks() = FileServices{};
        Services() = MainServices{};
        main.reset();
        ResetGlobals();
    }

    // Opens the sheet of an MMC as choosing its entry of the tree's list does; the sheet in front, or
    // nullptr when the list has no entry for the MMC.
    static frmChild *OpenSheetOf(qint16 mmc)
    {
        for (const MmcEntry &entry : MmcList)
            if (entry.mmc_no == mmc) {
                SelectedMmc = QString::number(entry.EntryIndex);
                OpenMmcSheet();
                return ActiveSheet();
            }
        return nullptr;
    }
    // Unloads every open sheet and deletes their windows.
    static void UnloadOpenSheets()
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OpenSheetCount = 0;
    }

    QString UserFile(const QString &name) const { return QDir(folder.DbUser()).filePath(name); }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A system database file made from the template, its file_info row of the model marked as its own.
    // A model the template has no row for gets a row of its own.
    void MakeFile(const QString &path, int model, int country, const QVariant &passcode,
                  const QString &major = QStringLiteral("3"), const QString &minor = QStringLiteral("03"))
    {
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(TemplateDatabasePath(), path));
        QFile(path).setPermissions(QFile(path).permissions() | QFile::WriteOwner);
        dao::Database db = dao::Database::Open(path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE System_id = %1").arg(model));
        if (rs.EOF())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(QStringLiteral("System_id"), model);
        rs.SetValue(QStringLiteral("country_id"), country);
        rs.SetValue(QStringLiteral("passcode"), passcode);
        rs.SetValue(QStringLiteral("ver_major"), major);
        rs.SetValue(QStringLiteral("ver_minor"), minor);
        rs.SetValue(QStringLiteral("use"), true);
        rs.Update();
        rs.Close();
        db.Close();
    }

    // The number of rows of a query on a database file.
    static int Count(dao::Database &db, const QString &sql)
    {
        dao::Recordset rs = db.OpenRecordset(sql, dao::Snapshot);
        const int n = rs.RecordCount();
        rs.Close();
        return n;
    }

    // The files of DB_USER.
    QStringList UserFiles() const { return QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<mdiOrvik> main;
    bool programEnded = false;
    int dialogsShown = 0;
    // What the user does in a modal dialog of the file road (nothing when empty).
    std::function<void(QDialog *)> user;
};
