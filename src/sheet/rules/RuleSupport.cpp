/*
 * Reads rule rows, cell numbers and addresses for the editing rules, and undoes an edit they
 * refuse. RulePosition turns a cell into a position, and RuleKind and RuleParam read the digit and
 * the parameter stored for it. ListRulesOf copies whole rows through the same readers, so
 * ItemRangeOf can work without an open recordset.
 */
#include "sheet/rules/RuleSupport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>

namespace rules {

qint16 SelectorIndex(const QComboBox *selector)
{
    // 0 is also the index of the first entry, so callers cannot tell "none" from "first".
    if (!selector || selector->currentText().isEmpty() || selector->currentIndex() < 0)
        return 0;
    return qint16(selector->currentIndex());
}

bool RowApplies(dao::Recordset &rs)
{
    return IsItemApplicable(StoredText(rs.Value(QStringLiteral("country"))), StoredText(rs.Value(QStringLiteral("System"))),
                            StoredText(rs.Value(QStringLiteral("Version")))) == vbTrue;
}

QList<ListRule> ListRulesOf(qint16 mmc)
{
    QList<ListRule> rows;
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM BeforeEdit WHERE ") + criteria, dao::Dynaset);
    // FindNext is the loop's step, so the `continue` for a row that does not apply still moves on.
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
        if (!RowApplies(rs))
            continue;
        ListRule row;
        // Cell (0, 1) tells the axes apart: it is position 2 by column but position 1 by row.
        row.byColumn = RulePosition(rs, 0, 1) == 2;
        // Position p has its parameter in field p + 2, so a table of 10 fields gives positions 1
        // to 7.
        for (int p = 1; p + 2 < rs.FieldCount(); ++p) {
            // A position without a rule is stored as '0', which keeps character p - 1 and
            // parameter p - 1 in step.
            row.kinds += QChar(u'0' + RuleKind(rs, p));
            row.params << runtime::Trim(RuleParam(rs, p));
        }
        rows << row;
    }
    rs.Close();
    return rows;
}

std::optional<std::pair<qint16, qint16>> ItemRangeOf(const QList<ListRule> &rows,
                                                     const std::function<int(const ListRule &row)> &position)
{
    for (const ListRule &row : rows) {
        const int at = position(row);
        // A position outside the row counts as no rule, and the search goes on to the next row.
        const int kind = at >= 1 && at <= row.kinds.size() ? row.kinds.at(at - 1).digitValue() : 0;
        if (kind == 0)
            continue;
        // The first row with any rule here decides; a later item range is not looked for.
        if (kind != ItemRangeKind)
            return std::nullopt;
        const QString param = row.params.value(at - 1);
        // "005012" gives the codes 5 and 12.
        return std::pair{qint16(runtime::Val(param.left(3))), qint16(runtime::Val(param.mid(3, 3)))};
    }
    return std::nullopt;
}

int RulePosition(dao::Recordset &rs, qint32 row, qint32 col)
{
    const QVariant axis = rs.Value(1);
    // Cell (4, 2) is position 3 when the axis is Null or 0, and position 5 otherwise.
    const bool byColumn = dao::IsNull(axis) || runtime::Val(axis.toString()) == 0;
    return (byColumn ? col : row) + 1;
}

int RuleKind(dao::Recordset &rs, int position)
{
    const QString digits = StoredTextAsIs(rs.Value(2));
    if (position < 1 || position > digits.size())
        return 0;
    const QChar c = digits.at(position - 1);
    return c >= QLatin1Char('1') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

QVariant RuleParamValue(dao::Recordset &rs, int position)
{
    const int field = position + 2;
    if (position < 1 || field >= rs.FieldCount())
        return QVariant();
    return rs.Value(field);
}

QString RuleParam(dao::Recordset &rs, int position)
{
    return StoredTextAsIs(RuleParamValue(rs, position));
}

double WholeValue(const QString &text)
{
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    return runtime::RoundHalfEven(runtime::Val(text));
}

dao::Recordset OpenItemTexts(qint16 mmc)
{
    return OpenItemRows(mmc);
}

void RefuseEdit(frmChild &sheet, qint32 row, qint32 col)
{
    grid::FlexGrid *g = sheet.grdForm;
    // A cell outside the grid gets no text back, but the edit is still marked as refused below.
    if (row >= 0 && col >= 0 && row < g->Rows() && col < g->Cols())
        g->SetTextMatrix(row, col, OldCellText);
    CellEditAccepted = vbFalse;
}

AddressFault ReadAddress(const QString &trimmed, QString &dotted)
{
    // An empty part fails too, so "10..1.2" is malformed.
    const auto digitsOnly = [](const QString &text) {
        for (const QChar ch : text)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return false;
        return !text.isEmpty();
    };
    QStringList parts;
    // A single dot selects the dotted form, so "192.168.1" is judged by its three parts and not by
    // its length.
    if (trimmed.contains(QLatin1Char('.'))) {
        parts = trimmed.split(QLatin1Char('.'));
        if (parts.size() != 4)
            return AddressFault::Malformed;
        for (const QString &part : parts)
            if (part.size() > 3 || !digitsOnly(part))
                return AddressFault::Malformed;
    } else {
        // Length is tested before content, so an empty text is Short as well.
        if (trimmed.size() < 12)
            return AddressFault::Short;
        // Only twelve digits make an address: a letter or a further digit would shift the parts.
        if (trimmed.size() != 12 || !digitsOnly(trimmed))
            return AddressFault::Malformed;
        for (int i = 0; i < 4; ++i)
            parts << trimmed.mid(3 * i, 3);
    }
    QStringList numbers;
    for (const QString &part : parts) {
        // Reading each part as a decimal number drops leading zeros: "010" becomes 10. At most
        // three digits get here, so toInt cannot overflow.
        const int n = part.toInt();
        if (n > 255)
            return AddressFault::PartAbove255;
        numbers << QString::number(n);
    }
    // Written only once every part has passed; on a fault the caller's text is untouched.
    dotted = numbers.join(QLatin1Char('.'));
    return AddressFault::None;
}

// Every fault but Short gets the general message, so callers must handle PartAbove255 first, as
// AddressCell does.
QString AddressFaultText(AddressFault fault)
{
    // 12614: the two forms an address is typed in.
    if (fault == AddressFault::Short)
        return GetLangText(2033) + QStringLiteral(" (12) ") + GetLangText(2034);
    return GetLangText(12614);
}

} // namespace rules
