#include "shell/common/CardPlaces.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace {

constexpr qint16 CabinetText = 227; // "Cabinet"
constexpr qint16 SlotText = 228;    // "Slot"
constexpr qint16 PortText = 8382;   // "Port", the caption of the sheet's port list

// The fixed caption of slot grid row `row` on the model and cabinet; "" for a row the model leaves
// numbered.
QString FixedRowCaption(int model, int cabinet, int row)
{
    const auto numbered = [row](int firstRow, int count, const char *prefix) {
        return row >= firstRow && row < firstRow + count ? QLatin1String(prefix) + QString::number(row - firstRow + 1)
                                                         : QString();
    };
    if (Between(model, 1, 4))
        return numbered(10, 3, "QVX-OP");
    if (Between(model, 30, 33))
        return numbered(10, 3, "QVX2-OP");
    if (ThreeCabinets(model)) {
        const bool large = model >= 34;
        if (cabinet != 0)
            return numbered(10, 3, large ? "XQW2-OP" : "XQW-OP");
        if (row == 12)
            return large ? QStringLiteral("QVX2-OP3") : QStringLiteral("QVX-OP3");
        return numbered(9, 3, large ? "JZW2-OP" : "JZW-OP");
    }
    if (Between(model, 9, 16)) {
        const char *const names[] = {"BASE", "O.NEK", "MISC"};
        return row >= 1 && row <= 3 ? QLatin1String(names[row - 1]) : numbered(4, 7, "Uni-Slot");
    }
    if (model == 21) {
        const char *const names[] = {"BASE 0", "BASE 1", "BASE 2", "MISC", "Exp. Slot", "Opt. Slot"};
        return row >= 1 && row <= 6 ? QLatin1String(names[row - 1]) : QString();
    }
    return QString();
}

} // namespace

int HeldSlotOf(int model, int cabinet, int tableSlot)
{
    if (!ThreeCabinets(model) || cabinet != 0 || tableSlot < 8)
        return tableSlot;
    return tableSlot == 8 ? 11 : tableSlot - 1;
}

int TableSlotOf(int model, int cabinet, int heldSlot)
{
    if (!ThreeCabinets(model) || cabinet != 0 || heldSlot < 8)
        return heldSlot;
    return heldSlot == 11 ? 8 : heldSlot + 1;
}

QString SlotRowCaption(int model, int cabinet, int heldSlot)
{
    const QString caption = FixedRowCaption(model, cabinet, heldSlot + 1);
    return caption.isEmpty() ? QString::number(heldSlot + 1) : caption;
}

QString CardSlotName(int model, int cabinet, int tableSlot)
{
    const int held = HeldSlotOf(model, cabinet, tableSlot);
    QString name = FixedRowCaption(model, cabinet, held + 1);
    if (name.isEmpty())
        name = GetLangText(SlotText) + QLatin1Char(' ') + QString::number(held + 1);
    if (ThreeCabinets(model) || cabinet != 0)
        name = GetLangText(CabinetText) + QLatin1Char(' ') + QString::number(cabinet + 1) + QLatin1Char(' ') + name;
    return name;
}

QString CardSlotCaption(int model, int cabinet, int tableSlot)
{
    return SlotRowCaption(model, cabinet, HeldSlotOf(model, cabinet, tableSlot));
}

QString CardPortName(int position)
{
    return QString::number(position + 1);
}

QString CardPortPlace(int model, int cabinet, int tableSlot, int position)
{
    return CardSlotName(model, cabinet, tableSlot) + QLatin1Char(' ') + GetLangText(PortText) + QLatin1Char(' ') +
           CardPortName(position);
}
