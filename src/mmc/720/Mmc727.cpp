// MMC 727: what the system reports of the software on its boards, one row per board position: the
// position's label, the card in it, the date and the version of its software. A view: table 727 is
// written only by the link when the system sends it.
//
// Table 727: 0 index (board position; Null or 255: not shown), 1 card type, 2 year (two digits),
// 3 month, 4 day, 5 major and 6 minor version, 7 prefix of the version text (Null or 255: not reported
// for fields 0 to 6).
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

#include <initializer_list>

namespace mmc720 {
namespace {

QString CardName(dao::Recordset &cards, int card)
{
    if (!cards.IsOpen())
        return QString();
    const QString criteria = QStringLiteral("card_id =") + QString::number(card);
    for (cards.FindFirst(criteria); !cards.NoMatch(); cards.FindNext(criteria)) {
        const auto text = [&cards](const char *name) {
            const QVariant v = cards.Value(QString::fromLatin1(name));
            return StoredText(v);
        };
        if (IsItemApplicable(text("country"), text("System"), text("Version")) == vbTrue)
            return dao::IsNull(cards.Value(1)) ? QString() : cards.Value(1).toString();
    }
    return QString();
}

// Cards whose minor version is shown as it is (3.3), not padded to two digits (3.03).
bool PlainMinorCard(int card)
{
    if (SystemModel == 18)
        return card == 0;
    if (ModelIn(9, 16))
        return In(card, {16, 17, 22, 23, 28, 29, 41});
    if (SystemModel <= 8 || SystemModel >= 30)
        return In(card, {13, 21, 24, 29, 52});
    return false;
}

// "2005 - 8 - 9": the year of two digits (81 and above in the 1900s), month and day; parts the system
// did not report show "-" (year) or "??" (month) and an unreported day is left out.
QString DateText(const QVariant &year, const QVariant &month, const QVariant &day)
{
    QString text;
    if (IsNotSetByte(year))
        text = QStringLiteral("- ");
    else
        text = QString::number((runtime::CInt(year) > 80 ? 1900 : 2000) + runtime::CInt(year)) + QStringLiteral(" - ");
    text += IsNotSetByte(month) ? QStringLiteral("??") : QString::number(runtime::CInt(month));
    if (!IsNotSetByte(day))
        text += QStringLiteral(" - ") + QString::number(runtime::CInt(day));
    return text;
}

QString VersionText(const QVariant &prefix, const QVariant &major, const QVariant &minor, bool plainMinor)
{
    QString text = StoredText(prefix);
    if (!IsNotSetByte(major))
        text += QStringLiteral(" ") + QString::number(runtime::CInt(major));
    if (!IsNotSetByte(minor)) {
        const int m = runtime::CInt(minor);
        text += (plainMinor || m >= 10 ? QStringLiteral(".") : QStringLiteral(".0")) + QString::number(m);
    }
    return text;
}

} // namespace

QStringList BoardRowTexts727(const dao::Recordset &rs, dao::Recordset &cards)
{
    const int position = runtime::CInt(rs.Value(0));
    const QVariant card = rs.Value(1);
    bool plainMinor = false;
    QString label, name;
    bool named = false;
    switch (position) {
    case 0: label = QStringLiteral("ROM"); break;
    case 1: label = QStringLiteral("Option NEK"); break;
    case 2: label = QStringLiteral("MISC"); break;
    case 10: label = QStringLiteral("LAN"); break;
    case 11:
    case 12:
        label = QStringLiteral("Vusk");
        name = position == 11 ? QStringLiteral("Vusk400-AP") : QStringLiteral("Vusk400-SP");
        plainMinor = named = true;
        break;
    default: label = QStringLiteral("Expansion ") + QString::number(position - 2); break;
    }
    if (!named && !IsNotSetByte(card)) {
        const int c = runtime::CInt(card);
        if (ModelIn(17, 29) && c == 38) {
            name = QStringLiteral("AA");
        } else if (ModelIn(17, 29) && c == 39) {
            name = QStringLiteral("ROM");
        } else if (ModelIn(17, 29) && (c == 100 || c == 101)) {
            name = c == 100 ? QStringLiteral("Vusk400-AP") : QStringLiteral("Vusk400-SP");
            plainMinor = true;
        } else {
            name = CardName(cards, c);
        }
        if (!plainMinor)
            plainMinor = PlainMinorCard(c);
    }
    return {label, name, DateText(rs.Value(2), rs.Value(3), rs.Value(4)),
            VersionText(rs.Value(7), rs.Value(5), rs.Value(6), plainMinor)};
}

void Load727()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset cards, rs;
    LoadStep([&] {
        cards = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKind()), dao::Dynaset);
    });
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 727 ORDER BY index"));
    g->Clear(1);
    int next = g->FixedRows();
    if (rs.IsOpen() && !rs.EOF()) {
        rs.MoveLast();
        g->SetRows(g->FixedRows() + rs.RecordCount());
        rs.MoveFirst();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant index = rs.Value(0);
            if (IsNotSetByte(index))
                continue;
            const int row = next++;
            LoadStep([&] {
                const QStringList texts = BoardRowTexts727(rs, cards);
                for (int c = 0; c < texts.size(); ++c)
                    g->SetTextMatrix(row, c, texts[c]);
            });
        }
    }
    g->SetRows(next);
    for (int c = g->FixedCols(); c < g->Cols(); ++c)
        g->SetColAlignment(c, grid::AlignLeftCenter);
    if (g->Cols() > g->FixedCols()) {
        g->Select(0, g->FixedCols(), 0, g->Cols() - 1);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignCenterCenter);
        g->Select(0, 0);
    }
    LoadStep([&] { rs.Close(); });
    LoadStep([&] { cards.Close(); });
}

} // namespace mmc720
