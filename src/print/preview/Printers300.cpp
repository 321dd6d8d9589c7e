// Preview lines of MMC 300-399, 433, 3041 and 3141. The port bit-mask sheets (304, 314, 433, 3041,
// 3141) print a first line naming the group chosen in the sheet; MMC 300 captions its entries from
// mmc_text, MMC 301 from the sheet's second header row and MMC 321 from its one header row.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// Entry shared by the layouts that print a single value, column 2, after the row label; they
// differ in width and in entries per line.
QString PortEntry(const PreviewRows &p, int r, int width)
{
    return p.RowLabel(r) + Pad(p.Cell(r, 2), width);
}

// Finds the layout of an MMC whose rows become equal entries set side by side. The result points
// to a static, so it stays valid after the call; nullptr sends PrintDataOfMmc_300 on to its
// switch. The lambdas capture nothing and receive the rows as an argument, because the statics
// outlive any one preview.
const EntryLayout *EntryLayoutOf300(qint16 mmc)
{
    static const EntryLayout e302{7, [](const PreviewRows &p, int r) { return PortEntry(p, r, 5); }};
    static const EntryLayout e305{3, [](const PreviewRows &p, int r) { return PortEntry(p, r, 22); }};
    // Columns 2 and 3 are the two ends of one range and print as a single value.
    static const EntryLayout e306{
        2, [](const PreviewRows &p, int r) { return p.RowLabel(r) + Pad(Range(p.Cell(r, 2), p.Cell(r, 3)), 35); }};
    static const EntryLayout e308{6, [](const PreviewRows &p, int r) { return PortEntry(p, r, 8); }};
    static const EntryLayout e318{4, [](const PreviewRows &p, int r) { return PortEntry(p, r, 15); }};
    static const EntryLayout e310{8, [](const PreviewRows &p, int r) { return PortEntry(p, r, 4); }};
    static const EntryLayout e314{6, [](const PreviewRows &p, int r) { return PortEntry(p, r, 7); }};
    // Two captioned values make one entry, so a full line of two entries shows four values.
    static const EntryLayout e304{2, [](const PreviewRows &p, int r) {
                                      return p.RowLabel(r) + p.Header(2) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 8) +
                                             p.Header(3) + QStringLiteral(": ") + Pad(p.Cell(r, 3), 13);
                                  }};
    // 3141: one row a port, numbered in column 0, the port's bit beside it.
    static const EntryLayout e3141{6, [](const PreviewRows &p, int r) {
                                       return QStringLiteral("(") + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") ") +
                                              Pad(p.Cell(r, 1), 7);
                                   }};
    // The same pair of values as in e304, but one column further left: column 0 holds the number
    // and columns 1 and 2 the values, so captions and cells shift together.
    static const EntryLayout e3041{2, [](const PreviewRows &p, int r) {
                                       return QStringLiteral("(") + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") ") +
                                              p.Header(1) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 7) + p.Header(2) +
                                              QStringLiteral(": ") + Pad(p.Cell(r, 2), 12);
                                   }};
    switch (mmc) {
    case 302: return &e302;
    case 305: return &e305;
    case 306: return &e306;
    case 308:
    case 309:
    case 317: return &e308;
    case 318:
    case 319: return &e318;
    case 310:
    case 320: return &e310;
    case 314:
    case 433: return &e314;
    case 304: return &e304;
    case 3041: return &e3041;
    case 3141: return &e3141;
    default: return nullptr;
    }
}

} // namespace

void PrintDataOfMmc_300(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    // Has to come before the layout look-up: these five MMCs all have an entry layout, and that
    // branch returns without reaching the switch.
    if (in.mmc == 304 || in.mmc == 314 || in.mmc == 433 || in.mmc == 3041 || in.mmc == 3141)
        out.append(GroupHeading(in));
    if (const EntryLayout *layout = EntryLayoutOf300(in.mmc)) {
        PrintEntryRows(p, out, layout->k, [&](int r) { return layout->entry(p, r); });
        return;
    }
    switch (in.mmc) {
    case 312: {
        // Country code 1 gives four entries to a line whatever the model. Otherwise models 17 and
        // 18 give one and the rest two.
        const int k = in.countryCode == 1 ? 4 : (in.systemModel == 17 || in.systemModel == 18 ? 1 : 2);
        EntryLine line(out, k, QString());
        for (int r : p.VisibleRows()) {
            // A row's shown columns are joined into one entry first, so a line break falls between
            // rows and not inside one.
            QString entry = p.RowLabel(r);
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    entry += Pad(p.Header(c) + QStringLiteral(": ") + p.Cell(r, c), 18);
            line.Add(entry);
        }
        // Rows need not fill the last line: five rows at four to a line leave one entry for this
        // call to write out.
        line.FinishNotEmpty();
        break;
    }
    case 301:
        PrintColumnLines(p, out, [&](int r, int c) { return p.SubHeader(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 6); });
        break;
    // Caption and value are padded together to 25, so captions of different length still leave the
    // entries aligned. MMC 301 above pads the value alone.
    case 316:
        PrintColumnLines(p, out, [&](int r, int c) { return Pad(p.Header(c) + QStringLiteral(": ") + p.Cell(r, c), 25); });
        break;
    case 321:
        // A blank after the colon, so that a text is not read as a part of its caption.
        PrintColumnLines(p, out,
                         [&](int r, int c) { return Pad(p.SubHeader(c).trimmed() + QStringLiteral(": ") + p.Cell(r, c), 21); });
        break;
    case 300: PrintCaptionedColumns(p, out, 17, 26); break;
    case 303:
        // Walks the grid itself instead of VisibleRows(), which is how hidden rows get in.
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r) { // hidden rows too, when column 0 holds a key
            // An empty key cell drops the whole row, even if its other columns hold values.
            if (p.Cell(r, 0).isEmpty())
                continue;
            // Column 0 prints without a ColShown test, unlike columns 1 to 4 below.
            QString line = MarkEntry(p.Header(0) + QStringLiteral(": ") + Pad(p.Cell(r, 0), 6));
            for (int c = 1; c <= 4; ++c)
                if (p.ColShown(c))
                    line += MarkEntry(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 6));
            out.append(line);
        }
        break;
    default: // 307, 311, 313, 315, 322-399: header and footer only
        break;
    }
}

} // namespace preview
