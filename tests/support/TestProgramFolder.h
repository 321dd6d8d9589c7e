#pragma once
// A temporary program folder for one test: its own DB_100 (a copy of the build's reference
// databases), an empty DB_USER and a settings INI file. While it lives, runtime::AppPath() and the
// user's folder (runtime::UserPath()) point at it, the scratch folder (runtime::ScratchFile) at its
// DB_100, the registry reads and writes its settings file, and a ui::ScriptedService answers every
// question. The destructor restores the program folder, the registry file, the ui service and the
// ANSI code page, and removes the folder.
#include "platform/ui/ScriptedService.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TestProgramFolder {
public:
    struct Options {
        bool copyDb100 = true;           // false: DB_100 is created empty
        bool separateUserFolder = false; // true: the user's folder is <folder>/user, not the folder itself
    };
    TestProgramFolder();
    explicit TestProgramFolder(const Options &options);
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    bool IsValid() const { return dir_.isValid(); }
    QString Path() const;                   // the program folder
    QString File(const QString &rel) const; // runtime::AppFile(rel) for this folder
    QString Db100() const;                  // <folder>/DB_100
    QString DbUser() const;                 // <folder>/DB_USER
    QString SettingsFile() const;           // <folder>/settings.ini, the registry store

    ui::ScriptedService &scripted() { return *scripted_; }

private:
    QTemporaryDir dir_;
    ui::ScriptedService *scripted_ = nullptr; // owned by the ui service slot while installed
    std::unique_ptr<ui::Service> previousUi_;
    QString previousAppPath_;
    QString previousUserPath_;
    QString previousScratchPath_;
    QString previousRegistryFile_;
    QString previousCodePage_;
};

// gtest fixture holding one program folder.
class ProgramFolderTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    ui::ScriptedService &scripted() { return folder.scripted(); }
};
