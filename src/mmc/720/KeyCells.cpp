// What is typed into the key sheets MMC 722 and 723: the feature name (column 1) and the extra value
// the feature takes (column 2).
#include "mmc/720/Mmc720Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/CellLabels.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <algorithm>

namespace mmc720 {
namespace {
namespace keys {

using namespace afterrules;

QString FieldText(dao::Recordset &rs, const QString &name)
{
    const QVariant v = rs.Value(name);
    return StoredText(v);
}

// The code of the first applicable row of `rs` whose name equals `name` without regard to case; 255.
int FeatureCodeIn(dao::Recordset &rs, const QString &name)
{
    if (name.isEmpty())
        return 255;
    const QString criterion = QStringLiteral("name = ") + dao::SqlString(name);
    for (rs.FindFirst(criterion); !rs.NoMatch(); rs.FindNext(criterion)) {
        if (grouplist::Applicable(rs))
            return quint8(rs.Value(QStringLiteral("id")).toInt());
    }
    return 255;
}

// The features that take an extra value and so may sit on several keys.
bool FeatureTakesExtraValue(int code)
{
    static const int common[] = {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 87, 200, 201, 202, 203};
    static const int small[] = {70, 81, 82};
    static const int others[] = {73, 74, 85, 86, 92, 94, 97, 99, 121, 128};
    auto in = [code](const auto &set) { return std::find(std::begin(set), std::end(set), code) != std::end(set); };
    if (in(common))
        return true;
    return ModelIn(17, 18) ? in(small) : in(others);
}

constexpr const char *kFeatures = "SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320";

// Column 1 of a key: what was typed becomes the name of one feature the system allows.
void FeatureName(AfterEditContext &c)
{
    QString text = c.editedText;
    for (const QChar ch : text) {
        if (!((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')))) {
            text = QStringLiteral("?");
            break;
        }
    }
    const QString base = QLatin1String(kFeatures);
    dao::Recordset chosen;
    QString result;
    bool exact = false;
    QStringList names;
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList queries = {
            base + QStringLiteral(" and name = ") + dao::SqlString(text) + QStringLiteral(")"),
            base + QStringLiteral(" and name like ") + dao::SqlString(text + QStringLiteral("*")) +
                QStringLiteral(") ORDER BY name"),
            base + QStringLiteral(") ORDER BY name"),
        };
        for (const QString &query : queries) {
            chosen.Close();
            chosen = SheetInfoDb.OpenRecordset(query, dao::Dynaset);
            if (!chosen.EOF())
                break;
        }
        names.clear();
        const QString upper = text.toUpper();
        for (; !chosen.EOF(); chosen.MoveNext()) {
            if (!grouplist::Applicable(chosen))
                continue;
            const QString name = FieldText(chosen, QStringLiteral("name"));
            if (name == upper) {
                result = upper;
                exact = true;
            } else {
                names << name;
            }
        }
        // A text that names no applicable feature offers every feature once; the whole list is the end.
        if (exact || !names.isEmpty() || text == QLatin1String("?"))
            break;
        text = QStringLiteral("?");
    }
    if (!exact) {
        if (names.isEmpty()) {
            chosen.Close();
            Refuse(c, GetLangText(2023)); // the system allows no feature at all
            return;
        }
        names.sort();
        result = ChooseCellEntry(c.sheet, names);
    }
    if (result.isEmpty()) {
        chosen.Close();
        rules::RefuseEdit(c.sheet, c.row, 1);
        return;
    }
    const int code = FeatureCodeIn(chosen, result);
    chosen.Close();
    if (!FeatureTakesExtraValue(code)) {
        grid::FlexGrid &g = *c.sheet.grdForm;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (r != c.row && Cell(c, r, 1).toUpper() == result) {
                ui::MsgBox(GetLangText(2038), ui::vbCritical, GetLangText(2024));
                rules::RefuseEdit(c.sheet, c.row, 1);
                return;
            }
        }
    }
    if (result != OldCellText)
        SetCell(c, c.row, 2, QString());
    SetCell(c, c.row, 1, result);
    CellEditAccepted = vbTrue;
}

void PickList(AfterEditContext &c, qint16 kind)
{
    ShowCellSelection(c.sheet, kind, c.editedText, c.row, c.col);
}

// The extra value of FWD and DIR is one of the feature's choices: a choice typed in any letters stands
// as the list writes it, an empty text clears the value, and any other text is offered the choices
// (it would otherwise be stored as no value at all).
void FeatureChoice(AfterEditContext &c, const QString &feature)
{
    const QString typed = runtime::Trim(c.editedText);
    if (typed.isEmpty())
        return;
    const QStringList choices = KeyFeatureOptions(feature);
    for (const QString &choice : choices) {
        if (choice.compare(typed, Qt::CaseInsensitive) == 0) {
            SetCell(c, c.row, c.col, choice);
            return;
        }
    }
    ShowCellChoices(c.sheet, choices, c.row, c.col);
}
void Empty(AfterEditContext &c)
{
    SetCell(c, c.row, c.col, QString());
}

void Code39(AfterEditContext &c)
{
    if ((ModelIn(5, 8) && ActiveVersion >= 206 && CountryCode != 1) ||
        (ModelIn(30, 37) && ActiveVersion >= 206 && Mmc860Flag25 == vbTrue)) {
        Range(c, 0, 999, WholeOf(c.editedText));
        return;
    }
    const double v = runtime::Val(c.editedText);
    if ((v >= 0 && v <= 49) || (v >= 500 && v <= 999))
        return;
    Refuse(c,
           GetLangText(2025) + QStringLiteral(" 0 ") + GetLangText(2026) + QStringLiteral(" 49 ,") + QStringLiteral(" 500 ") +
               GetLangText(2026) + QStringLiteral(" 999") + GetLangText(2027),
           GetLangText(2028));
}

// What the extra value of a key takes, by its feature on the open model.
struct ExtraValueRule {
    enum Kind {
        NoValue,    // the feature takes none: a typed value is emptied
        AnyText,    // whatever is typed stands
        Choice,     // one of the feature's choices (FWD, DIR)
        Number,     // a number from low to high
        Code39Kind, // the number of the feature of code 39
        List,       // an entry of the pick list of kind `list` (a station, a group, a line ...)
    } kind = NoValue;
    qint32 low = 0;
    qint32 high = 0;
    qint16 list = 0;
};

ExtraValueRule ExtraValueRuleOf(const grid::FlexGrid &g, int code)
{
    using R = ExtraValueRule;
    const bool small = ModelIn(17, 18);
    const auto number = [](qint32 low, qint32 high) { return R{R::Number, low, high}; };
    const auto list = [](qint16 kind) { return R{R::List, 0, 0, kind}; };
    switch (code) {
    case 0: return number(0, 999);
    case 8: return number(1, 4);
    case 10: return number(1, qint32(std::clamp(WholeOf(g.TextMatrix(g.Rows() - 1, 0)), -2147483648.0, 2147483647.0)));
    case 11:
    case 16: return R{R::Choice};
    case 17: return list(17);
    // A station group, stored as its port (list kind 600 is the station list of MMC 600).
    case 22: return list(GroupPortsKind);
    case 23: return number(1, ModelIn(5, 8) || ModelIn(34, 37) ? 99 : 20);
    case 27:
    case 36:
    case 52: return number(0, 9);
    case 39: return R{R::Code39Kind};
    case 43:
        if (ModelIn(5, 8) || ModelIn(34, 37))
            return number(0, 30);
        if (ModelIn(1, 4) || ModelIn(9, 21) || ModelIn(30, 33))
            return number(0, 20);
        return R{R::AnyText};
    case 55: return list(55);
    case 70: return small ? list(200) : R{R::AnyText};
    case 73:
    case 74: return small ? R{R::NoValue} : list(74);
    case 81: return small ? list(GroupPortsKind) : R{R::AnyText};
    case 82: return small ? list(87) : R{R::AnyText};
    case 85: return small ? R{R::NoValue} : list(200);
    case 86: return small ? R{R::NoValue} : list(GroupPortsKind);
    case 87:
    case 92: return list(87);
    case 94: return number(1, 6);
    case 97: return list(207);
    case 99: return list(110);
    case 121: return list(35);
    case 128: return number(0, 49);
    case 200: return list(200);
    case 201: return list(400);
    case 202: return list(GroupPortsKind);
    case 203: return list(BlockBPortsKind);
    default: return R{R::NoValue};
    }
}

// Whether a key of the feature needs its extra value, a station or a number: without it the key does
// nothing the feature is for (a DSS key of no station).
bool NeedsExtraValue(const grid::FlexGrid &g, int code)
{
    const ExtraValueRule::Kind kind = ExtraValueRuleOf(g, code).kind;
    return kind == ExtraValueRule::Number || kind == ExtraValueRule::Code39Kind || kind == ExtraValueRule::List;
}

// The code of the feature a key's name cell names; 255 for none.
int FeatureCodeOfName(const QString &name)
{
    dao::Recordset features = SheetInfoDb.OpenRecordset(QLatin1String(kFeatures) + QStringLiteral(")"), dao::Dynaset);
    const int code = FeatureCodeIn(features, runtime::Trim(name));
    features.Close();
    return code;
}

// Column 2 of a key: the extra value checked by the key's feature, then kept unique per feature.
void ExtraValue(AfterEditContext &c)
{
    const int code = FeatureCodeOfName(Cell(c, c.row, 1));
    grid::FlexGrid &g = *c.sheet.grdForm;
    const double value = WholeOf(c.editedText);
    // A stored code without a feature name (it shows its number) keeps working: its extra value is
    // a plain number (32767 means none).
    const std::optional<QVariant> stored = code == 255 ? StoredValue(g, c.row, 1) : std::nullopt;
    if (stored && !IsNotSetByte(*stored)) {
        if (Range(c, -32768, 32766, value))
            SetCell(c, c.row, 2, QString::number(qint64(value)));
    } else {
        const ExtraValueRule rule = ExtraValueRuleOf(g, code);
        switch (rule.kind) {
        case ExtraValueRule::NoValue: Empty(c); break;
        case ExtraValueRule::AnyText: break;
        case ExtraValueRule::Choice: FeatureChoice(c, Cell(c, c.row, 1)); break;
        case ExtraValueRule::Number: Range(c, rule.low, rule.high, value); break;
        case ExtraValueRule::Code39Kind: Code39(c); break;
        case ExtraValueRule::List: PickList(c, rule.list); break;
        }
    }
    // A refused value is back to its old text and is not compared again.
    if (!Accepted())
        return;
    const QString feature = Cell(c, c.row, 1);
    const QString extra = Cell(c, c.row, 2);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r == c.row || Cell(c, r, 2).isEmpty())
            continue;
        if (Cell(c, r, 1) == feature && Cell(c, r, 2) == extra) {
            ui::MsgBox(GetLangText(2038), ui::vbCritical, GetLangText(2024));
            if (code == 11 || code == 16) {
                SetCell(c, c.row, 1, QString());
                SetCell(c, c.row, 2, QString());
                CellEditAccepted = vbFalse;
            } else {
                rules::RefuseEdit(c.sheet, c.row, 2);
            }
            return;
        }
    }
}

} // namespace keys
} // namespace

QStringList KeyFeatureOptions(const QString &feature)
{
    QStringList options;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223"), dao::Dynaset);
    const QString nameCriteria = QStringLiteral("name = ") + dao::SqlString(runtime::Trim(feature));
    rs.FindFirst(nameCriteria);
    while (!rs.NoMatch()) {
        const QVariant nameRow = rs.Bookmark();
        if (grouplist::Applicable(rs)) {
            const qint16 id = runtime::CInt(rs.Value(1));
            if (id == 11) {
                options.clear();
                for (qint16 k = 400; k <= 410; ++k) {
                    const QString idCriteria = QStringLiteral("id = ") + QString::number(k);
                    rs.FindFirst(idCriteria);
                    while (!rs.NoMatch() && !grouplist::Applicable(rs))
                        rs.FindNext(idCriteria);
                    if (!rs.NoMatch())
                        options << runtime::Trim(rs.Value(2).toString());
                }
            } else if (id == 16) {
                options = {QStringLiteral("PERS"), QStringLiteral("STN"), QStringLiteral("SYS")};
            }
        }
        // Go on after the row of that name (the option searches may have left the recordset on an
        // earlier row, from which the same name row would be found again).
        rs.SetBookmark(nameRow);
        rs.FindNext(nameCriteria);
    }
    rs.Close();
    return options;
}

bool KeyWantsItsExtraValue(const grid::FlexGrid &g, int row)
{
    const QString feature = runtime::Trim(g.TextMatrix(row, 1));
    return !feature.isEmpty() && keys::NeedsExtraValue(g, keys::FeatureCodeOfName(feature));
}

bool JudgeKeyValue(frmChild &sheet, qint32 row, qint32 col, const QString &value, QString &why)
{
    const grid::FlexGrid &g = *sheet.grdForm;
    if (col != 1 || !runtime::Trim(g.TextMatrix(row, 2)).isEmpty())
        return true;
    const QString feature = runtime::Trim(value);
    if (!keys::NeedsExtraValue(g, keys::FeatureCodeOfName(feature)))
        return true;
    why = GetLangTextOr(ExtraValueMissingText,
                        QStringLiteral("The feature %1 takes a station or a number in column %2, and that cell is empty."))
              .arg(feature, CellColumnLabel(g, 2));
    return false;
}

void KeyCells(AfterEditContext &c)
{
    if (c.col == 1)
        keys::FeatureName(c);
    else if (c.col == 2)
        keys::ExtraValue(c);
}

} // namespace mmc720
