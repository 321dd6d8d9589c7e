#pragma once
// A file as an installer gets it from a new system: a new file of the model (its file_info row in use),
// into which a factory-fresh simulated system of the model (sim::MakeFactoryFresh) is downloaded whole
// by the program's own download run, every transfer code the program may ask that system for. For
// test executables that link the simulator library.
#include "link/codec/Transfer.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"
#include "support/QtApp.h"
#include "support/SimLoopback.h"
#include "support/TestProgramFolder.h"
#include "transfer/TransferRun.h"
#include "transfer/frmLoad.h"

#include "simulator/SimFactory.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>

class FactoryDownload : protected SimLoopback {
public:
    // Downloads the system of `model` and `country` (version 3.03) into a new file at `target`. A
    // step that fails is a fatal test failure (the caller checks HasFatalFailure()); the globals are
    // reset afterwards.
    void Run(quint8 model, const QString &target, int country = 1)
    {
        TestProgramFolder folder;
        Download(folder, model, target, country);
        UnloadLoadForm();
        CloseOnlineSide();
    }

private:
    // The file describes itself as File New leaves it: the file_info row of the model and country in
    // use, with the system's passcode.
    static void MarkOwnRow(const QString &path, quint8 model, int country)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray sql =
            QStringLiteral("UPDATE file_info SET use = -1, country_id = %2, passcode = '1234' WHERE rowid = "
                           "(SELECT rowid FROM file_info WHERE System_id = %1 AND substr(country_mask, %3, 1) = '1' "
                           "ORDER BY rowid LIMIT 1)")
                .arg(model)
                .arg(country)
                .arg(country + 1)
                .toUtf8();
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_changes(db), 1) << "no file_info row of model " << int(model);
        sqlite3_close(db);
    }

    void Download(TestProgramFolder &folder, quint8 model, const QString &target, int country)
    {
        EnsureQApplication();
        const QString db100 = folder.Db100();
        OpenOnlineSide(db100, model);
        if (::testing::Test::HasFatalFailure())
            return;
        CountryCode = qint16(country);
        FillDialogForms();
        UserMode = 0;
        // The download goes into a new file of the model, as Link > Download from System makes it.
        DbPath = folder.DbUser() + QStringLiteral("/download.zvk");
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), DbPath));
        QFile(DbPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        MarkOwnRow(DbPath, model, country);
        SystemDb.Close();
        SystemDb = dao::Database::Open(DbPath);
        sim::Identity identity;
        identity.model = model;
        identity.country = country;
        StartLoopback(db100, false, 100, identity);
        if (::testing::Test::HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
        QString error;
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();

        TransferList = EveryTransferEntry();
        TransferKind = 2;
        folder.scripted().Clear();
        RunTransfer();
        const QStringList boxes = folder.scripted().MsgBoxTexts();
        ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const QString &box) { return box.startsWith(GetLangText(2262)); }))
            << "the download did not complete: " << boxes.join(QLatin1Char('|')).toStdString();
        SystemDb.Close();
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(DbPath, target));
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
};

// The download of a factory-fresh system of `model` and `country`, made once per process; empty after
// a fatal failure. Call it before the test sets up its own program folder: the download runs in one of
// its own.
inline QString DownloadedFile(quint8 model, int country = 1)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    const QString name = country == 1 ? QStringLiteral("download-%1.zvk").arg(model)
                                      : QStringLiteral("download-%1-%2.zvk").arg(model).arg(country);
    if (made.contains(name))
        return made.value(name);
    const QString path = dir.filePath(name);
    FactoryDownload().Run(model, path, country);
    if (::testing::Test::HasFatalFailure())
        return QString();
    made.insert(name, path);
    return path;
}
