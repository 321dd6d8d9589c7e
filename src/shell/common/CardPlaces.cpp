#include "shell/common/CardPlaces.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <initializer_list>

namespace {

constexpr qint16 CabinetText = 227; // "Cabinet"
constexpr qint16 SlotText = 228;    // "Slot"
constexpr qint16 PortText = 8382;   // "Port", the caption of the sheet's port list

// The names of the slots that a model's slot grid names, texts of the language tables. A name with a
// number after it ("Uni-Slot" 1 to 7) is one text, the number added.
constexpr qint16 TextBase = 2700;      // "BASE"
constexpr qint16 TextOptionNek = 2701; // "O.NEK"
constexpr qint16 TextMisc = 2702;      // "MISC"
constexpr qint16 TextUniSlot = 2703;   // "Uni-Slot"
constexpr qint16 TextQvxOp = 2704;     // "QVX-OP"
constexpr qint16 TextQvx2Op = 2705;    // "QVX2-OP"
constexpr qint16 TextXqwOp = 2706;     // "XQW-OP"
constexpr qint16 TextXqw2Op = 2707;    // "XQW2-OP"
constexpr qint16 TextJzwOp = 2708;     // "JZW-OP"
constexpr qint16 TextJzw2Op = 2709;    // "JZW2-OP"
constexpr qint16 TextBase0 = 2710;     // "BASE 0"
constexpr qint16 TextBase1 = 2711;     // "BASE 1"
constexpr qint16 TextBase2 = 2712;     // "BASE 2"
constexpr qint16 TextExpSlot = 2713;   // "Exp. Slot"
constexpr qint16 TextOptSlot = 2714;   // "Opt. Slot"

// The fixed caption of slot grid row `row` on the model and cabinet; "" for a row the model leaves
// numbered.
QString FixedRowCaption(int model, int cabinet, int row)
{
    const auto numbered = [row](int firstRow, int count, qint16 prefix) {
        return row >= firstRow && row < firstRow + count ? GetLangText(prefix) + QString::number(row - firstRow + 1) : QString();
    };
    const auto named = [row](std::initializer_list<qint16> texts) {
        return row >= 1 && row <= int(texts.size()) ? GetLangText(texts.begin()[row - 1]) : QString();
    };
    if (Between(model, 1, 4))
        return numbered(10, 3, TextQvxOp);
    if (Between(model, 30, 33))
        return numbered(10, 3, TextQvx2Op);
    if (ThreeCabinets(model)) {
        const bool large = model >= 34;
        if (cabinet != 0)
            return numbered(10, 3, large ? TextXqw2Op : TextXqwOp);
        if (row == 12)
            return GetLangText(large ? TextQvx2Op : TextQvxOp) + QLatin1Char('3');
        return numbered(9, 3, large ? TextJzw2Op : TextJzwOp);
    }
    if (Between(model, 9, 16)) {
        const QString fixed = named({TextBase, TextOptionNek, TextMisc});
        return fixed.isEmpty() ? numbered(4, 7, TextUniSlot) : fixed;
    }
    if (model == 21)
        return named({TextBase0, TextBase1, TextBase2, TextMisc, TextExpSlot, TextOptSlot});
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
