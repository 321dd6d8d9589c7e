#include "sheet/dispatch/SheetGroups.h"

#include "sheet/dispatch/SheetRouting.h"

#include <QHash>

namespace {

QHash<qint16, SheetGroupProcs> &Registry()
{
    static QHash<qint16, SheetGroupProcs> registry;
    return registry;
}

LoadContext *currentLoad = nullptr;
SaveContext *currentSave = nullptr;

} // namespace

SheetGroupProcs RegisterSheetGroup(qint16 group, SheetProc load, SheetProc save)
{
    SheetGroupProcs previous = Registry().value(group);
    if (!load && !save)
        Registry().remove(group);
    else
        Registry().insert(group, SheetGroupProcs{std::move(load), std::move(save)});
    return previous;
}

SheetGroupProcs SheetGroupOf(qint16 group) { return Registry().value(group); }

SheetProc SheetLoaderFor(qint16 mmc) { return SheetGroupOf(LoadGroupOf(mmc)).Load; }
// The station overviews 108, 1081 and 1082 and the version list 727 are views: no saver serves them,
// whatever their group has, so their Save stays off and a save writes nothing.
SheetProc SheetSaverFor(qint16 mmc)
{
    if (mmc == 108 || mmc == 1081 || mmc == 1082 || mmc == 727)
        return {};
    return SheetGroupOf(SaveGroupOf(mmc)).Save;
}
bool HasSheetLoader(qint16 mmc) { return bool(SheetLoaderFor(mmc)); }
bool HasSheetSaver(qint16 mmc) { return bool(SheetSaverFor(mmc)); }

LoadContext::LoadContext() : outer_(currentLoad) { currentLoad = this; }
LoadContext::~LoadContext() { currentLoad = outer_; }
LoadContext *LoadContext::Current() { return currentLoad; }

SaveContext::SaveContext() : outer_(currentSave) { currentSave = this; }
SaveContext::~SaveContext() { currentSave = outer_; }
SaveContext *SaveContext::Current() { return currentSave; }

void SaveContext::Fail(const runtime::RuntimeError &error)
{
    problems_.append(QStringLiteral("%1 (%2)").arg(error.Description()).arg(error.Number()));
}

void SaveFailure(const QString &problem)
{
    if (currentSave)
        currentSave->Fail(problem);
}
