#include "sheet/dispatch/SheetGroups.h"

#include "sheet/dispatch/SheetRouting.h"
#include "sheet/dispatch/StoredCells.h"

#include "platform/runtime/Convert.h"
#include "shell/common/LangText.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

QHash<qint16, SheetGroupProcs> &Registry()
{
    static QHash<qint16, SheetGroupProcs> registry;
    return registry;
}

// Language texts of the save report.
constexpr qint16 TextTooLarge = 2480;
constexpr qint16 TextWrongKind = 2481;
constexpr qint16 TextDuplicateKey = 2482;
constexpr qint16 TextReadOnly = 2483;
constexpr qint16 TextInUse = 2484;
constexpr qint16 TextTableMissing = 2485;
constexpr qint16 TextWriteFailed = 2486;
constexpr qint16 TextRows = 2487;
constexpr qint16 TextMoreRows = 2488;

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

SheetGroupProcs SheetTableProcs(QList<GroupSheet> sheets)
{
    const auto table = std::make_shared<const QList<GroupSheet>>(std::move(sheets));
    const auto run = [table](SheetArgsProc GroupSheet::*proc) -> SheetProc {
        return [table, proc](qint16 &mmc, qint16 &index1, qint16 &index2) {
            for (const GroupSheet &sheet : *table) {
                if (!sheet.numbers.contains(mmc))
                    continue;
                if (sheet.*proc)
                    (sheet.*proc)(SheetArgs{mmc, index1, index2});
                return;
            }
        };
    };
    return SheetGroupProcs{run(&GroupSheet::load), run(&GroupSheet::save)};
}

SheetGroupProcs RegisterSheetTable(qint16 group, QList<GroupSheet> sheets)
{
    SheetGroupProcs procs = SheetTableProcs(std::move(sheets));
    return RegisterSheetGroup(group, std::move(procs.Load), std::move(procs.Save));
}

SheetProc SheetLoaderFor(qint16 mmc) { return SheetGroupOf(LoadGroupOf(mmc)).Load; }
// The station overviews 108, 1081 and 1082, the trunk overview 409, the trunk record list 432, the
// version list 727, the views 754 and 755, the memory dump 990 and the views of the 850 group are never saved: no saver serves
// them, whatever their group has, so their Save stays off and a save writes nothing. So are the
// numbers of the 850 group that have no saving branch.
SheetProc SheetSaverFor(qint16 mmc)
{
    const auto in = [mmc](std::initializer_list<qint16> list) { return std::find(list.begin(), list.end(), mmc) != list.end(); };
    if (in({108, 409, 432, 1081, 1082, 727, 754, 755, 990}))
        return {};
    const qint16 group = SaveGroupOf(mmc);
    if (group == 850 && !in({852, 853, 854, 860, 8511}))
        return {};
    return SheetGroupOf(group).Save;
}
bool HasSheetLoader(qint16 mmc) { return bool(SheetLoaderFor(mmc)); }
bool HasSheetSaver(qint16 mmc) { return bool(SheetSaverFor(mmc)); }

LoadContext::LoadContext() : outer_(currentLoad)
{
    static quint64 loads = 0;
    serial_ = ++loads;
    currentLoad = this;
}
LoadContext::~LoadContext() { currentLoad = outer_; }
LoadContext *LoadContext::Current() { return currentLoad; }

SaveContext::SaveContext() : outer_(currentSave) { currentSave = this; }
SaveContext::~SaveContext() { currentSave = outer_; }
SaveContext *SaveContext::Current() { return currentSave; }

bool SaveContext::SheetChanged() const
{
    return !mainGrid_ || edited_ || GridChanged(*mainGrid_) || (secondGrid_ && GridChanged(*secondGrid_));
}

bool SaveContext::RowChanged(int row) const
{
    return !mainGrid_ || ::RowChanged(*mainGrid_, row);
}

bool SaveContext::ColumnChanged(int col) const
{
    return !mainGrid_ || ::ColumnChanged(*mainGrid_, col);
}

bool SheetChangedSinceLoad()
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->SheetChanged();
}

bool RowChangedSinceLoad(int row)
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->RowChanged(row);
}

bool ColumnChangedSinceLoad(int col)
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->ColumnChanged(col);
}

void SaveContext::Fail(const QString &problem)
{
    const QString row = rowLabel_ ? rowLabel_() : QString();
    for (Problem &known : problems_) {
        if (known.text == problem) {
            if (!row.isEmpty() && !known.rows.contains(row))
                known.rows.append(row);
            return;
        }
    }
    problems_.append(Problem{problem, row.isEmpty() ? QStringList{} : QStringList{row}});
}

void SaveContext::Fail(const runtime::RuntimeError &error)
{
    const QString text = SaveErrorText(error.Number());
    Fail(text.isEmpty() ? error.Description() : text); // without the language table: the engine's words
}

QStringList SaveContext::Problems() const
{
    QStringList list;
    for (const Problem &p : problems_) {
        if (p.rows.isEmpty()) {
            list.append(p.text);
            continue;
        }
        QString rows = p.rows.mid(0, MaxRowsNamed).join(QStringLiteral(", "));
        if (p.rows.size() > MaxRowsNamed)
            rows += QLatin1Char(' ') + GetLangTextOrEmpty(TextMoreRows)
                                           .arg(p.rows.size() - MaxRowsNamed);
        list.append(p.text + QLatin1Char(' ') + GetLangTextOrEmpty(TextRows).arg(rows));
    }
    return list;
}

QString SaveErrorText(int errorNumber)
{
    using namespace runtime;
    qint16 text = TextWriteFailed;
    switch (errorNumber) {
    case ErrOverflow:
    case ErrFieldTooSmall: text = TextTooLarge; break;
    case ErrTypeMismatch:
    case ErrInvalidUseOfNull:
    case ErrDataTypeConversion:
    case ErrFieldRequired:
    case ErrInvalidProperty: text = TextWrongKind; break;
    case ErrDuplicateKey: text = TextDuplicateKey; break;
    case ErrReadOnlyDatabase: text = TextReadOnly; break;
    case ErrFileInUse: text = TextInUse; break;
    case ErrTableNotFound:
    case ErrItemNotFound:
    case ErrUnknownName:
    case ErrTooFewParameters: text = TextTableMissing; break;
    default: break;
    }
    return GetLangTextOrEmpty(text);
}

void SaveFailure(const QString &problem)
{
    if (currentSave)
        currentSave->Fail(problem);
}
