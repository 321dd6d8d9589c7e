#include "TestPaths.h"
#include "TestProgramFolder.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Copies the reference databases the build makes into to. What a run of the program leaves beside
// them in the build (LinkInfo.mdb, workdb.mdb, temporary copies) is not part of a fresh installation.
void CopyReferenceDatabases(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const char *name : {"SheetInfo.mdb", "LangTable.mdb", "daruzez.mdb"}) {
        const QString file = from + u'/' + QLatin1String(name);
        const QString target = to + u'/' + QLatin1String(name);
        if (!QFile::copy(file, target))
            ADD_FAILURE() << "cannot copy " << file.toStdString() << " to " << target.toStdString();
        QFile(target).setPermissions(QFile(target).permissions() | QFile::WriteOwner);
    }
}

} // namespace

TestProgramFolder::TestProgramFolder() : TestProgramFolder(Options{})
{}

TestProgramFolder::TestProgramFolder(const Options &options)
{
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot create a temporary program folder";
        return;
    }
    if (options.copyDb100)
        CopyReferenceDatabases(QStringLiteral(ORVIK_BUILD_DB100), Db100());
    else
        QDir().mkpath(Db100());
    QDir().mkpath(DbUser());
    QFile settings(SettingsFile());
    if (!settings.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot create " << SettingsFile().toStdString();
    settings.close();

    previousAppPath_ = runtime::SetAppPath(Path());
    // The user's files and the scratch database stay inside the temporary folder too, where the
    // tests look for them: the user's folder is the folder itself, the scratch folder its DB_100.
    previousUserPath_ = runtime::SetUserPath(options.separateUserFolder ? Path() + QStringLiteral("/user") : Path());
    previousScratchPath_ = runtime::SetScratchPath(Db100());
    previousRegistryFile_ = registry::SetRegistryFile(SettingsFile());
    previousCodePage_ = runtime::AnsiCodePage();
    auto service = std::make_unique<ui::ScriptedService>();
    scripted_ = service.get();
    previousUi_ = ui::Install(std::move(service));
}

TestProgramFolder::~TestProgramFolder()
{
    if (!dir_.isValid())
        return;
    ui::Install(std::move(previousUi_));
    scripted_ = nullptr;
    registry::SetRegistryFile(previousRegistryFile_);
    runtime::SetAppPath(previousAppPath_);
    runtime::SetUserPath(previousUserPath_);
    runtime::SetScratchPath(previousScratchPath_);
    runtime::SetAnsiCodePage(previousCodePage_);
}

QString TestProgramFolder::Path() const
{
    return QDir::cleanPath(dir_.path());
}

QString TestProgramFolder::File(const QString &rel) const
{
    QString r = rel;
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/'))
        r.remove(0, 1);
    return QDir::toNativeSeparators(QDir::cleanPath(Path() + u'/' + r));
}

QString TestProgramFolder::Db100() const
{
    return Path() + QStringLiteral("/DB_100");
}
QString TestProgramFolder::DbUser() const
{
    return Path() + QStringLiteral("/DB_USER");
}
QString TestProgramFolder::SettingsFile() const
{
    return Path() + QStringLiteral("/settings.ini");
}
