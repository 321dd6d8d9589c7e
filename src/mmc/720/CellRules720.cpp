// The cell rules of the group's sheets.
#include "mmc/720/Mmc720Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "sheet/events/CellEvents.h"

#include "sheet/rules/RuleSupport.h"
#include "shell/common/Globals.h"

namespace mmc720 {
namespace {

// Feature codes that take a value in column 2 of the key sheets.
bool FeatureTakesValue(int code)
{
    if (Between(code, 200, 203))
        return true;
    if (SystemModel == 17 || SystemModel == 18)
        return In(code, {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 70, 81, 82, 87});
    return In(code, {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 73, 74, 85, 86, 87, 92, 94, 97, 99, 121, 128});
}

std::optional<int> KeyFeatureRule(CellView &v)
{
    const QString name = v.Text(1);
    if (name.isEmpty())
        return std::nullopt;
    dao::Recordset rs =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"), dao::Dynaset);
    const QString criteria = QStringLiteral("name = ") + dao::SqlString(name);
    std::optional<int> result;
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
        if (rules::RowApplies(rs)) {
            result = !dao::IsNull(rs.Value(1)) && FeatureTakesValue(runtime::CInt(rs.Value(1))) ? 2 : 0;
            break;
        }
    }
    rs.Close();
    return result;
}

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 728: return v.OnceColumnOneFilled(v.col == 2);
    case 722:
    case 723:
        if (v.col == 2)
            return KeyFeatureRule(v);
        break;
    case 724: return (v.col == 5 || v.col == 6) ? Exactly(v.Value(1) != 31) : 0;
    case 727: return 0;
    default: break;
    }
    return std::nullopt;
}

// The options of the feature named in column 1 of the grid's current row (MMC 722, 723), as an
// editable drop-down: a text typed instead of picked stays for the after-edit check, which offers the
// options when it is none of them.
QString FeatureOptions(const PickListCell &c)
{
    const QStringList options = KeyFeatureOptions(c.Text(c.sheet.grdForm->Row(), 1));
    return options.isEmpty() ? QString() : QStringLiteral("|") + Join(options);
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 722:
    case 723: return c.col == 2 ? FeatureOptions(c) : QString();
    case 725:
        if (c.row == 25)
            return Items(c, {0, 1});
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool TakesKey(const grid::FlexGrid &g, qint16 mmc, qint32 row, qint32 col, int kind, QChar key, const QString &editText)
{
    // A page code of 722 and 723 starts with "*" where the cell on its left names a page.
    if (kind == 2 && (mmc == 722 || mmc == 723) && key == QLatin1Char('*') && editText.isEmpty() && col > 0) {
        const QString left = runtime::Trim(g.TextMatrix(row, col - 1));
        return left == QLatin1String("PAGE") || left == QLatin1String("Page") || left == QLatin1String("MMPG") ||
               left == QLatin1String("MM Page");
    }
    return false;
}

bool ShowsTenantOneNumbers(qint16 mmc)
{
    return mmc == 722 || mmc == 723;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({720}, {.editable = EditableRule,
                                   .pickList = PickList,
                                   .kindFourKeys = OthersOnSheets({726}, QStringLiteral("#*ABCabc")),
                                   .extraKeys = TakesKey,
                                   .tenantOneNumbers = ShowsTenantOneNumbers});
}

} // namespace mmc720
