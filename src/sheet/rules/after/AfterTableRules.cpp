// The rules that follow the AfterEdit rule table, by MMC: cells checked against other cells of the
// sheet, message numbers turned into their texts, number and address formats, and copies between
// cells. Every rule here sees a value that still stands (AfterEditCell runs none after a refusal).
#include "sheet/rules/after/AfterTableRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/PortRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <cmath>

using namespace afterrules;

namespace {

grid::FlexGrid &Grid(AfterEditContext &c)
{
    return *c.sheet.grdForm;
}

// ---- cells that depend on another cell ----

void Mmc112(AfterEditContext &c)
{
    if ((c.col == 4 || c.col == 8 || c.col == 12) && Cell(c, c.row, c.col - 1).isEmpty())
        Refuse(c, GetLangText(2037));
}

// Column 3 of a message-number row shows the text of the message numbered in column 2.
void MessageText(AfterEditContext &c)
{
    const double n = WholeOf(Cell(c, c.row, 2));
    // The message number is a byte on MMC 1151; a number too large for its field is refused.
    if (!Range(c, c.mmc == 1151 ? 0 : -32768, c.mmc == 1151 ? 255 : 32767, n))
        return;
    const qint16 number = qint16(n);
    // A file without table 715 (the message texts) has no row of it: the default text shows.
    dao::Recordset stored;
    if (SystemDb.TableExists(QStringLiteral("715")))
        stored = OpenSheetRows(715, QStringLiteral("msg_no =") + QString::number(number - 1));
    const bool hasRow = stored.IsOpen() && !stored.EOF();
    if (number == 0) {
        SetCell(c, c.row, 3, QStringLiteral("Cancel PGM MSG"));
    } else if (hasRow) {
        const QVariant text = stored.Value(2);
        SetCell(c, c.row, 3, StoredText(text));
    } else {
        SetCell(c, c.row, 3, QString());
        dao::Recordset defaults = OpenDefaultRows(715);
        const QString criteria = QStringLiteral("mmc_field_index =") + QString::number(number);
        for (defaults.FindFirst(criteria); !defaults.NoMatch(); defaults.FindNext(criteria)) {
            auto text = [&](int f) {
                const QVariant v = defaults.Value(f);
                return StoredTextAsIs(v);
            };
            if (IsItemApplicable(runtime::Trim(text(5)), runtime::Trim(text(6)), runtime::Trim(text(7))) == vbTrue) {
                SetCell(c, c.row, 3, text(3));
                break;
            }
        }
        defaults.Close();
        // Some message numbers of the larger models name a text kept per port in table 1151.
        int field = -1;
        if (c.mmc == 1151 && SystemModel >= 30 && SystemModel <= 33 && number >= 16 && number <= 20)
            field = number - 8;
        else if (c.mmc == 1151 && SystemModel >= 34 && SystemModel <= 37 && number >= 26 && number <= 30)
            field = number - 18;
        const double port = runtime::Val(Grid(c).TextMatrix(c.row, 0));
        if (field >= 0 && std::isfinite(port)) {
            dao::Recordset perPort = OpenSheetRows(1151, QStringLiteral("port_no = ") + dao::SqlNumber(port));
            QString text;
            if (perPort.IsOpen() && !perPort.EOF() && field < perPort.FieldCount() && !dao::IsNull(perPort.Value(field)))
                text = runtime::Trim(perPort.Value(field).toString());
            SetCell(c, c.row, 3, text);
            if (perPort.IsOpen())
                perPort.Close();
        }
    }
    if (stored.IsOpen())
        stored.Close();
}

void Mmc115(AfterEditContext &c)
{
    if (c.col == 2) {
        MessageText(c);
        return;
    }
    const double value = WholeOf(c.editedText);
    switch (c.col % 3) {
    case 1:
        SetCell(c, c.row, c.col + 1, QString());
        SetCell(c, c.row, c.col + 2, QString());
        break;
    case 2:
        if (c.col >= 2 && Cell(c, c.row, c.col - 1) != QLatin1String("/"))
            Range(c, 1, 12, value);
        break;
    default:
        if (c.col >= 6 && Cell(c, c.row, c.col - 2) == QLatin1String("/"))
            Range(c, 1, 31, value);
        break;
    }
}

// ---- values that may occur once or a limited number of times ----

void Mmc303(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const QString refused = GetLangText(2036);
    // True when `text` stands in column `col` of a row other than the edited one, searching from `from`.
    auto elsewhere = [&](const QString &text, int from, int col) {
        for (int r = g.FindRow(text, from, col); r >= 0; r = g.FindRow(text, r + 1, col)) {
            if (r != c.row)
                return true;
            if (r + 1 >= g.Rows())
                break;
        }
        return false;
    };
    if (c.col == 0) {
        const QString key = Cell(c, c.row, 0);
        for (int col = 0; col <= 4; ++col) {
            if (elsewhere(key, -1, col)) {
                Refuse(c, refused);
                return;
            }
        }
        return;
    }
    if (c.col > 4)
        return;
    const QString t = Cell(c, c.row, c.col);
    if (g.FindRow(t, -1, 0) >= 0) { // a key number cannot be a member
        Refuse(c, refused);
        return;
    }
    for (int col = 1; col <= 4; ++col) {
        if (col != c.col && g.FindRow(t, c.row, col) >= 0) {
            Refuse(c, refused);
            return;
        }
    }
    int count = 0;
    for (int r = g.FixedRows(); r < g.Rows() && !t.isEmpty(); ++r) {
        if (r == c.row)
            continue;
        for (int col = 1; col <= 4; ++col) {
            if (Cell(c, r, col) == t && ++count >= 4) {
                Refuse(c, refused);
                return;
            }
        }
    }
}

// Columns 1 and 2 of a row must differ. The refusal restores the cell that was edited.
void Columns1And2Differ(AfterEditContext &c)
{
    if (Cell(c, c.row, 1) == Cell(c, c.row, 2))
        Refuse(c, GetLangText(2036));
}

void Mmc306(AfterEditContext &c)
{
    if (c.col == 2)
        Columns1And2Differ(c);
}

void UniqueInColumn(AfterEditContext &c)
{
    const QString mine = Cell(c, c.row, c.col);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && !Cell(c, r, c.col).isEmpty() && Cell(c, r, c.col) == mine) {
            Refuse(c, GetLangText(2038));
            return;
        }
    }
}

void Mmc512(AfterEditContext &c)
{
    const QString one = Cell(c, c.row, 1);
    const QString two = Cell(c, c.row, 2);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r == c.row || Cell(c, r, 1).isEmpty() || Cell(c, r, 2).isEmpty())
            continue;
        if (Cell(c, r, 1) == one && Cell(c, r, 2) == two) {
            Refuse(c, ClashMessage(c, r));
            return;
        }
    }
}

void Mmc707(AfterEditContext &c)
{
    if (c.col != 1)
        return;
    if (const int r = OtherRowWithSame(c, 1); r >= 0)
        Refuse(c, ClashMessage(c, r));
    else
        SetCell(c, c.row, 2, QStringLiteral("1"));
}

void Mmc710(AfterEditContext &c)
{
    if (c.col == 1) {
        if (const int r = OtherRowWithSame(c, 1); r >= 0) {
            Refuse(c, ClashMessage(c, r));
        } else {
            SetCell(c, c.row, 2, QString::number(Cell(c, c.row, 1).size()));
            SetCell(c, c.row, 3, QStringLiteral("1"));
        }
    } else if (c.col == 2 && c.hasRange) {
        // The digit count runs from the length of the number in column 1 to the cell's range maximum.
        Range(c, Cell(c, c.row, 1).size(), c.rangeMax, WholeOf(c.editedText));
    }
}

// ---- numbers, addresses and formats ----

void Mmc420(AfterEditContext &c)
{
    if (c.col == 2 || c.col == 5) {
        SetCell(c, c.row, c.col + 1, QString());
    } else if (c.col == 3 || c.col == 6) {
        if (const auto range = Mmc420DigitCountRange(Cell(c, c.row, c.col - 1)))
            Range(c, range->first, range->second, WholeOf(c.editedText));
    }
}

void Mmc601(AfterEditContext &c)
{
    if (c.row == 6 && Cell(c, 3, c.col) == GetItemText(c.items, 2))
        Range(c, 11, 250, WholeOf(c.editedText));
}

void Mmc711(AfterEditContext &c)
{
    if (c.col % 3 == 1 && c.col + 1 < Grid(c).Cols())
        SetCell(c, c.row, c.col + 1, QStringLiteral("0"));
}

// A rate is stored in hundredths and shown with two decimals. It is typed as digits in hundredths
// (5 -> 0.05, 75 -> 0.75, 1250 -> 12.50) or as the cell shows it, with a point and at most two
// decimals (12.5 -> 12.50); at most 327.66. Anything else is refused, never cut or rounded.
void Mmc761(AfterEditContext &c)
{
    if (c.col != 2 || CountryCode == 13)
        return;
    const QString t = c.editedText;
    const int point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? QString() : t.left(point);
    const QString cents = point < 0 ? t : t.mid(point + 1);
    bool rate = !(whole + cents).isEmpty() && cents.size() <= (point < 0 ? 5 : 2);
    for (const QChar ch : whole + cents)
        rate = rate && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const qint64 hundredths = !rate       ? 0
                              : point < 0 ? cents.toLongLong()
                                          : whole.toLongLong() * 100 + (cents + QStringLiteral("00")).left(2).toLongLong();
    if (!rate || whole.size() > 5 || hundredths > 32766) {
        Refuse(c, GetLangText(2398));
        return;
    }
    const QString shown = QString::number(hundredths / 100) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    SetCell(c, c.row, c.col, shown);
    c.editedText = shown;
}

void NetworkPort(AfterEditContext &c)
{
    Range(c, 1024, 65535, WholeOf(c.editedText));
}

void Mmc837(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row >= 12 && c.row <= 15) // the SIP timers, 16 bits each (a range of the table stops at 9999)
        Range(c, 0, 65535, WholeOf(c.editedText));
    else if (c.row == 23 || c.row == 24)
        AddressCell(c);
}

void Mmc8341(AfterEditContext &c)
{
    if (c.row == 15 || c.row == 16)
        NetworkPort(c);
}

void Mmc8361(AfterEditContext &c)
{
    if ((c.row == 5 || c.row == 7) && Grid(c).TextMatrix(c.row, c.col).size() >= 12)
        AddressCell(c);
}

void Mmc8370(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row == 13 || c.row == 14) // the timers T1 and T2 of 837, 16 bits each
        Range(c, 0, 65535, WholeOf(c.editedText));
}

void Mmc840(AfterEditContext &c)
{
    if (c.col == 2)
        AddressCell(c);
}

void Mmc846(AfterEditContext &c)
{
    if (c.col == 8)
        AddressCell(c);
}

// ---- copies between cells ----

bool In88To117(double v)
{
    return v >= 88 && v <= 117;
}

void Mmc430(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.col < 4 || c.col > g.Cols() - 1 || !In88To117(runtime::Val(g.TextMatrix(c.row, 0))))
        return;
    const QString text = g.TextMatrix(c.row, c.col);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && In88To117(runtime::Val(g.TextMatrix(r, 0))))
            g.SetTextMatrix(r, c.col, text);
    }
}

void CopyInRow(AfterEditContext &c, std::initializer_list<int> cols)
{
    for (int col : cols)
        SetCell(c, c.row, col, c.editedText);
}

void Mmc807(AfterEditContext &c)
{
    if (c.row == 2) {
        if (c.col == 1 || c.col == 2 || c.col == 3 || c.col == 11)
            CopyInRow(c, {4, 5});
        else if (c.col == 4)
            CopyInRow(c, {5});
        else if (c.col == 5)
            CopyInRow(c, {4});
        else if (c.col >= 6 && c.col <= 10)
            CopyInRow(c, {6, 7, 8, 9, 10});
    } else if (c.row == 11) {
        if (c.mmc == 8071)
            CopyInRow(c, {11, 12, 13, 14});
        else if (ActiveVersion >= 300 && c.col == 4)
            CopyInRow(c, {11});
        else if (ActiveVersion >= 300 && c.col == 11)
            CopyInRow(c, {4});
    }
}

void Mmc854(AfterEditContext &c)
{
    if (c.col == 1)
        SetCell(c, c.row, 2, QStringLiteral("0"));
}

} // namespace

std::optional<std::pair<int, int>> Mmc420DigitCountRange(const QString &kind)
{
    if (kind == QLatin1String("DNIS"))
        return std::pair{1, 7};
    if (kind == QLatin1String("ANI"))
        return std::pair{1, 10};
    return std::nullopt;
}

void RegisterAfterTableRules()
{
    AfterEditRuleTables &tables = AfterEditRuleProcedures();
    QHash<qint16, ValueRule> &after = tables.afterTableRules;
    after.insert(112, Mmc112);
    after.insert(115, Mmc115);
    after.insert(1151, Mmc115);
    after.insert(217, PortPairRule);
    after.insert(301, PartnerCopyRule);
    after.insert(310, PartnerCopyRule);
    after.insert(303, Mmc303);
    after.insert(306, Mmc306);
    after.insert(316, Columns1And2Differ);
    after.insert(420, Mmc420);
    after.insert(430, Mmc430);
    after.insert(512, Mmc512);
    after.insert(601, Mmc601);
    after.insert(604, UniqueInColumn);
    after.insert(605, UniqueInColumn);
    after.insert(707, Mmc707);
    after.insert(710, Mmc710);
    after.insert(711, Mmc711);
    after.insert(761, Mmc761);
    after.insert(807, Mmc807);
    after.insert(8071, Mmc807);
    after.insert(837, Mmc837);
    after.insert(8341, Mmc8341);
    after.insert(8361, Mmc8361);
    after.insert(8370, Mmc8370);
    after.insert(840, Mmc840);
    after.insert(846, Mmc846);
    after.insert(854, Mmc854);
    for (qint16 mmc : {7141, 841, 8372, 8450, 8451})
        after.insert(mmc, FeatureListLookup);
    tables.portChecks = AfterEditPortChecks;
    for (qint16 mmc : {501, 607, 722, 723, 732, 733, 6011})
        tables.valueRules.insert(mmc, FeatureListLookup);
}
