// Preview lines of every number no other printer holds: MMC 850-999 and the sub-sheets outside the
// other ranges. Layouts exist for 850, 851, 852, 853, 854, 856, 859, 860, 8511, 902, 990, 997 and 999;
// any other number prints header and footer only. All but 999 print from the grid copy alone (853, 997
// and 999 also print the group selector); the card configuration (999) lists under each slot that holds a
// card the ports the sheet's port list shows for it that have a device in table 9991, with the device's
// name, each port numbered as that list numbers it (CardPlaces.h).
#include "print/preview/PreviewLines.h"

#include "shell/common/CardPlaces.h"
#include "shell/common/NotSet.h"

#include <algorithm>

namespace preview {

namespace {

// "(" + cell (r, 0) [>n] + ") "
QString LabelOfRow(const PreviewRows &p, int r, int n)
{
    return QLatin1Char('(') + PadLeft(p.Cell(r, 0), n) + QStringLiteral(") ");
}

void Print850(const PreviewRows &p, QStringList &out)
{
    PrintEntryRows(p, out, 2, [&p](int r) {
        return Pad(p.Cell(r, 0) + QLatin1Char(' ') + p.Cell(r, 1), 17) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 20);
    });
}

void Print851(const PreviewRows &p, QStringList &out)
{
    for (int r : p.VisibleRows()) {
        out.append(LabelOfRow(p, r, 3) + MarkEntry(Pad(p.Header(1), 4) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 14)) +
                   MarkEntry(p.Header(4) + QStringLiteral(": ") + p.Cell(r, 4)));
        QString line = Blanks(6);
        for (int c = 2; c < p.g.Cols(); ++c) {
            if (c == 4)
                continue;
            line += MarkEntry((c <= 3 ? Pad(p.Header(c), 4) : p.Header(c)) + QStringLiteral(": ") + Pad(p.Cell(r, c), 14));
        }
        out.append(line);
    }
}

// Two columns a line; the pairing runs on from one row into the next.
void Print852(const PreviewRows &p, QStringList &out)
{
    int count = 1;
    for (int r : p.VisibleRows()) {
        QString line = LabelOfRow(p, r, 3);
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            line +=
                MarkEntry(Pad(p.Header(c), 12) + QStringLiteral(": ") + (count % 2 != 0 ? Pad(p.Cell(r, c), 15) : p.Cell(r, c)));
            if (count % 2 == 0) {
                out.append(line);
                line = Blanks(6);
            }
            ++count;
        }
        if (VisibleLength(line) > 6)
            out.append(line);
    }
}

void Print853(const PreviewRows &p, QStringList &out)
{
    out.append(GroupHeading(p.in));
    PrintEntryRows(p, out, 6, [&p](int r) {
        return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 2), 8);
    });
}

// The time of a row as its hour and minute cells show it, each part in two digits ("??" for an empty
// cell); nothing when both are empty.
void Print854(const PreviewRows &p, QStringList &out)
{
    const auto part = [&](int r, int c) { return p.Cell(r, c).isEmpty() ? QStringLiteral("??") : TwoDigitValue(p.Cell(r, c)); };
    for (int r : p.VisibleRows()) {
        QString line = QStringLiteral("( ") + p.Cell(r, 0) + QStringLiteral(" ) ");
        if (!p.Cell(r, 1).isEmpty() || !p.Cell(r, 2).isEmpty())
            line += part(r, 1) + QLatin1Char(':') + part(r, 2);
        out.append(line);
    }
}

// A line for the entry and its station, then one for each of the two dates (columns 2 to 5 and 6 to
// 9), each part beside its caption as the sheet shows it.
void Print856(const PreviewRows &p, QStringList &out)
{
    for (int r : p.VisibleRows()) {
        out.append(LabelOfRow(p, r, 3) + Pad(p.Header(1), 11) + QStringLiteral(": ") + p.Cell(r, 1));
        for (int c : {2, 6}) {
            QString line = Blanks(6);
            for (int col = c; col < c + 4; ++col)
                line += MarkEntry(Pad(p.Header(col) + QStringLiteral(": ") + p.Cell(r, col), 22));
            out.append(line);
        }
    }
}

// The rows are told by their number in the grid: 1, 11 and 16 are headings without a caption part, and
// these with 2, 6, 7, 12 and 17 print no column 2.
void Print859(const PreviewRows &p, QStringList &out)
{
    const auto among = [](int r, std::initializer_list<int> rows) {
        return std::find(rows.begin(), rows.end(), r) != rows.end();
    };
    for (int r : p.VisibleRows()) {
        QString line = among(r, {1, 11, 16}) ? QLatin1Char('(') + p.Cell(r, 1)
                                             : QLatin1Char('(') + p.Cell(0, 0) + p.Cell(r, 0) + QLatin1Char(' ') + p.Cell(r, 1);
        line = Pad(line, 22) + QStringLiteral(") ");
        // The card, then the version beside its caption (not "card : version", which reads as a
        // value labelled by the card).
        line += among(r, {1, 2, 6, 7, 11, 12, 16, 17})
                    ? p.Cell(r, 3)
                    : Pad(p.Cell(r, 2), 5) + Blanks(2) + p.Header(3) + QStringLiteral(": ") + p.Cell(r, 3);
        out.append(line);
    }
}

void Print990(const PreviewRows &p, QStringList &out)
{
    for (int r : p.VisibleRows()) {
        // Each cell an entry: a row too long for the page breaks between cells, not in one.
        QString line = LabelOfRow(p, r, 8);
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            line += MarkEntry(p.Cell(r, c));
        out.append(line);
    }
}

void Print997(const PreviewRows &p, QStringList &out)
{
    out.append(GroupHeading(p.in));
    for (int r : p.VisibleRows()) {
        out.append(LabelOfRow(p, r, 3) +
                   MarkEntry(p.Header(2) + QStringLiteral(": ") + p.Cell(r, 2) + Blanks(2) + p.Cell(r, 3) + Blanks(5)) +
                   MarkEntry(p.Header(4) + QStringLiteral(": ") + Pad(p.Cell(r, 4), 30)) +
                   MarkEntry(p.Header(5) + QStringLiteral(": ") + p.Cell(r, 5)));
        QString line = Blanks(4) + p.Header(6) + QStringLiteral(": ");
        for (int c = 6; c < p.g.Cols(); c += 2) {
            out.append(line + p.Cell(r, c) + QLatin1Char(' ') + p.Cell(r, c + 1));
            line = Blanks(24);
        }
    }
}

bool HasDevice(const QVariant &device)
{
    return !IsNotSetByte(device);
}

// One line a slot; under a slot that holds a card, its ports with a device, three a line.
void Print999(const PreviewRows &p, QStringList &out)
{
    const int cabinet = p.in.groupIndex > 0 ? p.in.groupIndex : 0;
    const bool fourPortSlots = p.in.systemModel == 17 || p.in.systemModel == 18;
    out.append(GroupHeading(p.in));
    quint8 slot = 0;
    for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r, ++slot) {
        if (!p.RowShown(r))
            continue;
        out.append(p.Header(0) + QStringLiteral(" : ") + Pad(p.Cell(r, 0), 14) + p.Header(1) + QStringLiteral(" : ") +
                   p.Cell(r, 1));
        if (p.Cell(r, 1).isEmpty() || !p.in.slotPorts)
            continue;
        const QList<SlotPort> ports =
            fourPortSlots ? p.in.slotPorts(cabinet, r - 1, 4 * slot) : p.in.slotPorts(cabinet, r - 1, -1);
        EntryLine line(out, 3, QStringLiteral(" "), QStringLiteral(" "));
        for (const SlotPort &port : ports) {
            if (!HasDevice(port.deviceId))
                continue;
            // The port numbered as the sheet's port list numbers it, from 1 on its card.
            const QVariant &number = fourPortSlots ? port.portNo : port.port;
            const QString name = p.in.deviceName ? p.in.deviceName(port.deviceId.toInt()) : QString();
            const QString portName = number.isNull() ? QString() : CardPortName(number.toInt() - (fourPortSlots ? 4 * slot : 0));
            line.Add(QLatin1Char('(') + Pad(portName, 2) + QStringLiteral(") ") + Pad(name, 18));
        }
        line.FinishLongerThan(1);
    }
}

} // namespace

void PrintDataOfMmc_850(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    switch (in.mmc) {
    case 850: Print850(p, out); break;
    case 851: Print851(p, out); break;
    case 852: Print852(p, out); break;
    case 853: Print853(p, out); break;
    case 854: Print854(p, out); break;
    case 856: Print856(p, out); break;
    case 859: Print859(p, out); break;
    case 860:
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 50) + QStringLiteral(": ") + p.Cell(r, 1));
        break;
    case 8511:
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 20) + QStringLiteral(": ") + p.Cell(r, 1));
        break;
    case 902:
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 21) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 4) + QStringLiteral(" (sec)"));
        break;
    case 990: Print990(p, out); break;
    case 997: Print997(p, out); break;
    case 999: Print999(p, out); break;
    default: break;
    }
}

} // namespace preview
