// The drop-down list a sheet cell offers when its editor opens (grdForm BeforeEdit).
#include "sheet/events/CellEvents.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/events/EditRules.h"
#include "sheet/events/RowRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>

#include <algorithm>
#include <optional>

namespace {

// The item texts of one MMC and the cell being edited.
struct Cell {
    frmChild &sheet;
    dao::Recordset &items;
    int row;
    int col;

    QString T(qint16 k) const { return GetItemText(items, k); }
    QString Text(int r, int c) const { return runtime::Trim(sheet.grdForm->TextMatrix(r, c)); }
    double Number(int r, int c) const { return runtime::Val(sheet.grdForm->TextMatrix(r, c)); }
};

QString Join(const QStringList &entries)
{
    return entries.join(QLatin1Char('|'));
}

QString Items(const Cell &c, std::initializer_list<qint16> ids)
{
    QStringList e;
    for (qint16 k : ids)
        e.append(c.T(k));
    return Join(e);
}

QString ItemSpan(const Cell &c, qint16 first, qint16 last)
{
    QStringList e;
    for (qint16 k = first; k <= last; ++k)
        e.append(c.T(k));
    return Join(e);
}

bool Applicable(const dao::Recordset &rs)
{
    auto field = [&rs](const char *name) {
        const QVariant v = rs.Value(QString::fromLatin1(name));
        return StoredText(v);
    };
    return IsItemApplicable(field("country"), field("System"), field("Version")) == vbTrue;
}

} // namespace

QStringList KeyFeatureOptions(const QString &feature)
{
    QStringList options;
    SqlText = QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223");
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    const QString nameCriteria = QStringLiteral("name = ") + dao::SqlString(runtime::Trim(feature));
    rs.FindFirst(nameCriteria);
    while (!rs.NoMatch()) {
        const QVariant nameRow = rs.Bookmark();
        if (Applicable(rs)) {
            const qint16 id = runtime::CInt(rs.Value(1));
            if (id == 11) {
                options.clear();
                for (qint16 k = 400; k <= 410; ++k) {
                    const QString idCriteria = QStringLiteral("id = ") + QString::number(k);
                    rs.FindFirst(idCriteria);
                    while (!rs.NoMatch() && !Applicable(rs))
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

namespace {

// The options of the feature named in column 1 of the grid's current row (MMC 722, 723), as an
// editable drop-down: a text typed instead of picked stays for the after-edit check, which offers the
// options when it is none of them.
QString FeatureOptions(const Cell &c)
{
    const QStringList options = KeyFeatureOptions(c.Text(c.sheet.grdForm->Row(), 1));
    return options.isEmpty() ? QString() : QStringLiteral("|") + Join(options);
}

// The list of the fixed cases; nullopt when the cell goes on to the BeforeEdit rule table.
std::optional<QString> FixedList(qint16 mmc, const Cell &c)
{
    const int row = c.row;
    const int col = c.col;
    switch (mmc) {
    case 411:
        if (col == 2)
            return ItemSpan(c, 0, 4);
        if (col == 3) {
            const QString shown = c.Text(row, 2);
            if (CountryCode != 0 && CountryCode != 1) {
                if (shown == c.T(0))
                    return ItemSpan(c, 10, 12);
                if (shown != c.T(4))
                    return ItemSpan(c, 20, 37);
                return QString();
            }
            return shown != c.T(4) ? ItemSpan(c, 10, 12) : QString();
        }
        return QString();
    case 430:
        if (col == 25)
            return ItemSpan(c, 30, 36);
        if (col == 26)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 425:
        if (col == 24)
            return ItemSpan(c, 30, 36);
        if (col == 25)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 4251:
        if (col == 22)
            return ItemSpan(c, 20, 26);
        if (col == 23)
            return ItemSpan(c, 30, 36);
        return std::nullopt;
    case 6011:
        if (row == 3)
            return c.Number(0, col) == 3 ? Items(c, {0, 1, 4}) : Items(c, {0, 1});
        if (row == 4)
            return c.Text(3, col) == c.T(0) ? Items(c, {10, 11, 12}) : Items(c, {10, 11});
        return QString();
    case 701:
        if (col == 2) {
            const double marker = (SystemModel >= 30 && SystemModel <= 37) ? 248 : 240;
            return c.Number(row, 0) == marker ? ItemSpan(c, 10, 17) : Items(c, {0, 1});
        }
        return std::nullopt;
    case 716:
        switch (c.sheet.cboGroup->currentIndex()) {
        case -1:
        case 0: return Items(c, {10, 11});
        case 1: return col == 2 ? ItemSpan(c, 20, 23) : QString();
        case 3: return QStringLiteral("1|2|3|4");
        default: return QString();
        }
    case 722:
    case 723: return col == 2 ? FeatureOptions(c) : QString();
    case 725:
        if (row == 25)
            return Items(c, {0, 1});
        return std::nullopt;
    case 7531:
        // The cabinet and the slot are numbers the user types; the summary and the flags offer No and
        // Yes, and where a record without flags shows "None" that too.
        if (col < 2)
            return QString();
        return c.Text(row, col) == QStringLiteral("None") ? QStringLiteral("None|No|Yes") : QStringLiteral("No|Yes");
    case 805:
        if (row < 65 || row == 74 || row == 75) {
            QStringList e{c.T(0)};
            for (qint16 k = 1; k <= 7; ++k) {
                const QString t = c.T(k);
                if (!t.isEmpty())
                    e.append(t);
            }
            return Join(e);
        }
        return QString();
    case 810: {
        const int group = c.sheet.cboGroup->currentIndex();
        const int listCol = group == 2 ? 3 : 1;
        return col == listCol ? Items(c, {0, 1}) : QString();
    }
    case 823:
        if (col == 2) {
            const double n = c.Number(row, 0);
            if (n == 50)
                return ItemSpan(c, 0, 3);
            if (n >= 48)
                return QStringLiteral("0|1|2|3");
            return Items(c, {10, 11});
        }
        return std::nullopt;
    case 826:
        if (col == 1) {
            // 1, 2 and 3, and further groups as far as the default pairs of the sheet's rows reach
            // (entry e without a record shows group e / 3 + 1), so a shown group is a choice of its own.
            const int lastEntry = c.sheet.grdForm->Rows() - 2;
            QStringList groups;
            for (int group = 1; group <= std::max(3, lastEntry / 3 + 1); ++group)
                groups.append(QString::number(group));
            groups.append(QStringLiteral("SELF"));
            return Join(groups);
        }
        if (col == 2)
            return QStringLiteral("1|2|3|4|5|6|7|8|9|SELF");
        return QString();
    case 8351:
    case 841:
        if (UsesRowRules(mmc))
            return RowRuleComboList(c.sheet, c.items, row);
        return std::nullopt;
    case 837:
        if (row == 25)
            return Items(c, {45, 46});
        if (row == 26)
            return Items(c, {50, 51});
        if (row == 28)
            return Items(c, {55, 56});
        if (row == 27 || row > 28)
            return QString();
        return std::nullopt;
    case 847:
        // The state of an entry: on (item 1) or off, which the sheet shows as language text 10000
        // and the save stores as 0.
        if (row == 1)
            return Items(c, {1}) + QLatin1Char('|') + GetLangText(10000);
        return std::nullopt;
    case 860:
        if (row >= 10 && row <= 24)
            return Items(c, {0, 1});
        if (row >= 25)
            return Items(c, {15, 16});
        return std::nullopt;
    default: return std::nullopt;
    }
}

// The list from the BeforeEdit rule table: the first applicable row of the MMC whose kind digit at
// the cell's position is above 0 is handed to SetCellComboList.
void RuleTableList(frmChild &sheet, qint16 mmc, int row, int col)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    SqlText = QStringLiteral("SELECT * FROM BeforeEdit WHERE ") + criteria;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    rs.FindFirst(criteria);
    while (!rs.NoMatch()) {
        if (Applicable(rs)) {
            const int axis = dao::IsNull(rs.Value(1)) ? 0 : runtime::CInt(rs.Value(1));
            const int p = axis == 0 ? col + 1 : row + 1;
            const QString kinds = dao::IsNull(rs.Value(2)) ? QString() : rs.Value(2).toString();
            if (p >= 1 && p <= 255 && p <= kinds.size() && runtime::Val(kinds.mid(p - 1, 1)) > 0) {
                EditRules().SetCellComboList(sheet, mmc, rs, row, col, quint8(p));
                break;
            }
        }
        rs.FindNext(criteria);
    }
    rs.Close();
}

} // namespace

void grdForm_BeforeEdit(frmChild &sheet, int row, int col, bool &)
{
    grid::FlexGrid *g = sheet.grdForm;
    g->SetComboList(QString());
    const qint16 mmc = sheet.RuleMmc();
    dao::Recordset items = OpenItemRows(mmc);
    if (row >= g->FixedRows() && col >= g->FixedCols()) {
        const Cell cell{sheet, items, row, col};
        if (const std::optional<QString> list = FixedList(mmc, cell))
            g->SetComboList(*list);
        else
            RuleTableList(sheet, mmc, row, col);
    }
    items.Close();
}
