#pragma once
// Grid copies and inputs for the preview tests: a grid from rows of texts, rows and columns hidden by
// their numbers, captions and texts from small maps.
#include "print/preview/PreviewLines.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>

// Test failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline QString B(int n)
{
    return QString(n, QLatin1Char(' '));
}
// text[w]: the text, then blanks up to w characters.
inline QString W(const QString &text, int w)
{
    return text + B(std::max(0, w - static_cast<int>(text.size())));
}

// A grid of the given fixed rows and columns whose rows hold `texts`; as many columns as the longest row.
inline preview::GridCopy MakeGrid(int fixedRows, int fixedCols, const QList<QStringList> &texts, const QSet<int> &hiddenRows = {},
                                  const QSet<int> &hiddenCols = {}, int cols = 0)
{
    for (const QStringList &row : texts)
        cols = std::max(cols, static_cast<int>(row.size()));
    preview::GridCopy grid(static_cast<int>(texts.size()), cols, fixedRows, fixedCols);
    for (int r = 0; r < texts.size(); ++r)
        grid.SetRow(r, texts[r]);
    for (int r : hiddenRows)
        grid.SetRowHeight(r, 0);
    for (int c : hiddenCols)
        grid.SetColWidth(c, 0);
    return grid;
}

struct InputTexts {
    QMap<int, QString> captions; // mmc_text of the printed MMC
    QMap<int, QString> items;    // item texts of MMC 219
    QMap<int, QString> lang{{10000, QStringLiteral("None")}, {8490, QStringLiteral("Time")}};
};

inline preview::PreviewInput MakeInput(qint16 mmc, preview::GridCopy grid, const InputTexts &texts = {})
{
    preview::PreviewInput in;
    in.mmc = mmc;
    in.grid = std::move(grid);
    in.countryCode = 2;
    in.systemModel = 12;
    in.mmcText = [captions = texts.captions](qint16 id) { return captions.value(id); };
    in.itemText = [items = texts.items](qint16 mmc, qint16 id) { return mmc == 219 ? items.value(id) : QString(); };
    in.langText = [lang = texts.lang](qint16 n) { return lang.value(n); };
    return in;
}
