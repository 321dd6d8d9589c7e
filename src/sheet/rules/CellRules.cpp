// Cell editability, combo lists and the key filter.
#include "sheet/rules/CellRules.h"

#include "sheet/dispatch/PortGrid.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>

#include <algorithm>
#include <optional>

namespace {

// ---------------------------------------------------------------- editability

// The first applicable KeyPressEdit row of the MMC; false when none applies. Runs on every cell the
// cursor enters: it reads the MMC's own rows only, not the whole table.
bool FindKeyPressRow(dao::Recordset &rs, qint16 mmc)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM KeyPressEdit WHERE ") + criteria, dao::Dynaset);
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
        if (rules::RowApplies(rs))
            return true;
    return false;
}

// ---------------------------------------------------------------- combo lists

QString StationList(const QString &param, qint16 tenant)
{
    QString list;
    const QString criteria = QStringLiteral("mmc_no =") + QString::number(qint64(rules::WholeValue(param)));
    dao::Recordset types = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE ") + criteria, dao::Dynaset);
    bool found = false;
    for (types.FindFirst(criteria); !types.NoMatch() && !found; types.FindNext(criteria))
        found = rules::RowApplies(types);
    if (found) {
        const int count = dao::IsNull(types.Value(1)) ? 0 : runtime::CInt(types.Value(1));
        const QString field = tenant == 0 ? QStringLiteral("tenant1_no") : QStringLiteral("tenant2_no");
        for (ChildCol = 1; ChildCol <= count && ChildCol + 1 < types.FieldCount(); ++ChildCol) {
            if (dao::IsNull(types.Value(ChildCol + 1)))
                continue;
            dao::Recordset ports =
                OpenSheetRows(724, QStringLiteral("device = ") + QString::number(runtime::CInt(types.Value(ChildCol + 1))));
            if (!ports.IsOpen())
                break; // the numbering cannot be read: nothing more to offer
            for (; !ports.EOF(); ports.MoveNext()) {
                const QVariant number = ports.Value(field);
                const QString text = StoredText(number);
                if (!text.isEmpty())
                    list += QLatin1Char('|') + text;
            }
            ports.Close();
        }
    }
    types.Close();
    return list;
}

QString RangeList(CellView &v, int kind, const QString &param)
{
    const int low = int(runtime::Val(param.left(3)));
    const int high = int(runtime::Val(param.mid(3, 3)));
    QString list;
    for (int n = low; n <= high; ++n) {
        if (kind == rules::ItemRangeKind) {
            const QString text = v.Item(n);
            if (!text.isEmpty())
                list += QLatin1Char('|') + text;
        } else {
            list += QLatin1Char('|') + QString::number(n);
        }
    }
    return list;
}

// ---------------------------------------------------------------- key filter

// What kind 4 takes on the sheet of the MMC, as its group says; every character when it says nothing.
KindFourKeys KindFourKeysOf(qint16 mmc)
{
    if (const KindFourKeysProc keys = KindFourKeyRules().For(mmc))
        return keys(mmc);
    return {};
}

bool IsDigit(qint16 key)
{
    return key >= '0' && key <= '9';
}

// Whether a cell of key rule `kind` of the MMC takes the key, whatever the cell's neighbours hold.
bool KindTakesKey(int kind, qint16 mmc, QChar key)
{
    const bool digit = IsDigit(qint16(key.unicode()));
    switch (kind) {
    case rules::DigitKeys: return digit;
    case rules::DialKeys: return digit || key == QLatin1Char('#') || key == QLatin1Char('*');
    case rules::AddressKeys: return digit || key == QLatin1Char('.');
    case rules::GroupKeys: {
        const KindFourKeys keys = KindFourKeysOf(mmc);
        if (digit)
            return !keys.binaryDigits || key == QLatin1Char('0') || key == QLatin1Char('1');
        return !keys.others || keys.others->contains(key);
    }
    default: return true;
    }
}

// What a cell of key rule `kind` of the MMC takes, as a message says it.
QString KindTakes(int kind, qint16 mmc)
{
    switch (kind) {
    case rules::DigitKeys: return QStringLiteral("digits");
    case rules::DialKeys: return QStringLiteral("digits, # and *");
    case rules::AddressKeys: return QStringLiteral("digits and dots");
    case rules::GroupKeys: {
        const KindFourKeys keys = KindFourKeysOf(mmc);
        const QString digits = keys.binaryDigits ? QStringLiteral("the digits 0 and 1") : QStringLiteral("digits");
        if (!keys.others)
            return QStringLiteral("any character");
        if (keys.others->isEmpty())
            return digits;
        QStringList others;
        for (const QChar c : *keys.others)
            others << QString(c);
        return QStringLiteral("%1 and %2").arg(digits, others.join(QLatin1Char(' ')));
    }
    default: return QStringLiteral("any character");
    }
}

} // namespace

void DecideCellEditable(frmChild &sheet, qint16 mmc, qint32 row, qint32 col)
{
    grid::FlexGrid &g = *sheet.grdForm;
    if (const EveryCellEditableProc &every = EveryCellEditable().For(mmc); every && every(mmc)) {
        g.SetEditable(2);
        return;
    }
    const qint16 group = rules::SelectorIndex(sheet.cboGroup);
    const qint16 tenant = rules::SelectorIndex(sheet.cboTenant);
    // Entering a row may show what belongs to it in the second grid (the ports of a card's slot).
    if (const auto &rowEntered = SecondGridRulesOf(mmc).rowEntered; rowEntered && row >= g.FixedRows() && row < g.Rows())
        rowEntered(sheet, std::max<int>(group, 0), row);
    if ((g.FixedRows() == 0 && g.FixedCols() > 0 && row == 0 && col < g.FixedCols()) ||
        (g.FixedCols() == 0 && g.FixedRows() > 0 && row < g.FixedRows() && col == 0)) {
        g.SetEditable(0);
        return;
    }
    CellView v{sheet, mmc, row, col, rules::OpenItemTexts(mmc)};
    dao::Recordset keys;
    if (FindKeyPressRow(keys, mmc))
        g.SetEditable(rules::RuleKind(keys, rules::RulePosition(keys, row, col)) > 0 ? 2 : 0);
    keys.Close();
    if (const EditableRuleProc &editable = EditableRules().For(mmc))
        if (const std::optional<int> rule = editable(v, group, tenant))
            g.SetEditable(*rule);
    v.items.Close();
}

namespace {

// The cell whose list was last built from item texts (BeforeEdit kind 2): its editor offers those
// texts and takes typing as well, and a typed text must still be one of them.
struct ItemListCell {
    const frmChild *sheet = nullptr;
    qint16 mmc = 0;
    qint32 row = -1;
    qint32 col = -1;
} itemListCell;

bool IsItemListCell(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col)
{
    const ItemListCell &c = itemListCell;
    return c.sheet == &sheet && c.mmc == mmc && c.row == row && c.col == col;
}

} // namespace

bool IsUnlistedItemText(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text)
{
    if (!IsItemListCell(sheet, mmc, row, col))
        return false;
    // A number typed beside the texts is the number rules' matter.
    bool number = !text.isEmpty();
    for (const QChar ch : text)
        number = number && ch.isDigit();
    return !number && !sheet.grdForm->ComboEntries().contains(text);
}

bool IsItemListNumber(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text)
{
    const QStringList entries = sheet.grdForm->ComboEntries();
    if (!IsItemListCell(sheet, mmc, row, col) || text.isEmpty() || entries.isEmpty() || entries.contains(text))
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
}

bool IsListedItemText(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text)
{
    return !text.isEmpty() && IsItemListCell(sheet, mmc, row, col) && sheet.grdForm->ComboEntries().contains(text);
}

void SetCellComboList(frmChild &sheet, qint16 mmc, dao::Recordset &rule, qint32 row, qint32 col, quint8 position)
{
    grid::FlexGrid &g = *sheet.grdForm;
    itemListCell = ItemListCell();
    const qint16 group = rules::SelectorIndex(sheet.cboGroup);
    const qint16 tenant = rules::SelectorIndex(sheet.cboTenant);
    CellView v{sheet, mmc, row, col, rules::OpenItemTexts(mmc)};
    QString list;
    const OwnComboListProc own = OwnComboLists().For(mmc);
    if (std::optional<QString> ownList = own ? own(v, group) : std::nullopt) {
        list = *ownList;
    } else {
        const QString param = runtime::Trim(rules::RuleParam(rule, position));
        const int kind = rules::RuleKind(rule, position);
        switch (kind) {
        case rules::StationListKind: list = StationList(param, tenant); break;
        case rules::ItemRangeKind:
        case rules::NumberRangeKind: list = RangeList(v, kind, param); break;
        default: break;
        }
        if (kind == rules::ItemRangeKind)
            itemListCell = {&sheet, mmc, row, col};
        if (const ComboListChangeProc change = ComboListChanges().For(mmc))
            change(v, kind, list);
    }
    g.SetComboList(list);
    v.items.Close();
}

int KeyRuleKind(qint16 mmc, qint32 row, qint32 col)
{
    dao::Recordset rs;
    const int kind = FindKeyPressRow(rs, mmc) ? rules::RuleKind(rs, rules::RulePosition(rs, row, col)) : 0;
    rs.Close();
    return kind;
}

int LongestTypedText(qint16 mmc)
{
    dao::Recordset rs;
    int longest = 0;
    if (FindKeyPressRow(rs, mmc))
        for (int position = 1; position <= 255; ++position)
            if (const QVariant length = rules::RuleParamValue(rs, position); !dao::IsNull(length))
                longest = qMax(longest, int(runtime::Val(length.toString())));
    rs.Close();
    return longest;
}

void FilterKeyPress(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, qint16 &keyAscii)
{
    dao::Recordset rs;
    if (!FindKeyPressRow(rs, mmc)) {
        rs.Close();
        keyAscii = 0; // no applicable row: nothing may be typed
        return;
    }
    const int position = rules::RulePosition(rs, row, col);
    const int kind = rules::RuleKind(rs, position);
    const QVariant maximum = rules::RuleParamValue(rs, position);
    rs.Close();
    if (kind == 0)
        return;
    grid::FlexGrid &g = *sheet.grdForm;
    // The first key typed into a freshly opened editor replaces the old text: the limit counts what
    // will stand in the cell, so a cell already at its maximum can still be typed over. The key's own
    // bytes count too: a double-byte character typed one byte below the limit would make a text
    // longer than the field.
    const QString editText = g.EditReplacesText() ? QString() : g.EditText();
    const int length = EditorBytesWithKey(g, keyAscii);
    double limit = dao::IsNull(maximum) ? 0 : runtime::Val(maximum.toString());
    // An entry of a list that takes typing can be typed whole, however short the field's limit: the
    // choices of a FWD key (BUSYNA, FOLLOW) are longer than the four digits other extra values take.
    // A limit of 0 still lets nothing be typed.
    if (limit > 0 && g.IsEditing() && g.ComboEditable())
        for (const QString &entry : g.ComboEntries())
            limit = std::max(limit, double(StoredBytes(entry)));
    if (!dao::IsNull(maximum) && length >= limit) {
        keyAscii = 0;
        return;
    }
    const QChar key = QChar(ushort(keyAscii));
    bool accepted = KindTakesKey(kind, mmc, key);
    if (!accepted)
        if (const ExtraKeyProc extra = ExtraKeyRules().For(mmc))
            accepted = extra(g, mmc, row, col, kind, key, editText);
    if (!accepted)
        keyAscii = 0;
}

qsizetype FirstKeyRefused(qint16 mmc, qint32 row, qint32 col, const QString &text, QString *takes)
{
    dao::Recordset rs;
    const bool found = FindKeyPressRow(rs, mmc);
    const int kind = found ? rules::RuleKind(rs, rules::RulePosition(rs, row, col)) : 0;
    rs.Close();
    if (takes)
        *takes = found ? KindTakes(kind, mmc) : QStringLiteral("nothing");
    if (!found)
        return text.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (kind != 0 && !KindTakesKey(kind, mmc, text[i]))
            return i;
    return -1;
}
