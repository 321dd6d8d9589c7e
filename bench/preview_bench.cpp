// The print preview of the largest sheet: the station numbering of a file of 672 ports (MMC 724) is
// copied, rendered by its group printer and paginated on A4; the same lines written as a plain text
// file are the yardstick. While no printer of the 720 group is registered, the preview of the largest
// sheet of the groups that have one (MMC 110, 672 ports of 18 settings) is measured. Prints both times
// and their ratio.
#include "platform/printer/PrintDoc.h"
#include "print/preview/PreviewDispatch.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int Ports = 672;

preview::PreviewInput LargestSheet()
{
    const bool numbering = static_cast<bool>(preview::GroupPrinterOf(preview::PrinterGroupOf(724)));
    const int cols = numbering ? 4 : 20;
    preview::PreviewInput in;
    in.mmc = numbering ? 724 : 110;
    in.grid = preview::GridCopy(Ports + 1, cols, 1, 2);
    for (int c = 0; c < cols; ++c)
        in.grid.SetTextMatrix(0, c, QStringLiteral("Field %1").arg(c));
    for (int r = 1; r <= Ports; ++r) {
        in.grid.SetTextMatrix(r, 0, QString::number(r - 1));
        in.grid.SetTextMatrix(r, 1, QString::number(2000 + r));
        for (int c = 2; c < cols; ++c)
            in.grid.SetTextMatrix(r, c, QStringLiteral("Val%1").arg((r * c) % 97));
    }
    in.caption = QStringLiteral("Numbering");
    in.mmcText = [](qint16 id) { return QStringLiteral("Caption%1").arg(id); };
    in.itemText = [](qint16, qint16) { return QString(); };
    in.langText = [](qint16 n) { return QString::number(n); };
    return in;
}

double SecondsPerRun(int runs, const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const preview::PreviewInput in = LargestSheet();
    const QStringList lines = preview::PreviewBody(in);
    QTemporaryDir dir;
    const QString textFile = dir.filePath(QStringLiteral("lines.txt"));
    constexpr int runs = 20;

    int pages = 0;
    const double preview = SecondsPerRun(runs, [&] {
        printer::PrintDoc doc;
        preview::PrintForEachMMC(doc, in, QDate(2027, 1, 5));
        pages = doc.PageCount();
        benchmark::DoNotOptimize(pages);
    });
    const double text = SecondsPerRun(runs, [&] {
        QSaveFile file(textFile);
        if (file.open(QIODevice::WriteOnly)) {
            for (const QString &line : lines)
                file.write((line + QStringLiteral("\r\n")).toUtf8());
            file.commit();
        }
    });
    std::printf("preview of MMC %d (%d ports, %lld lines, %d pages): %.2f ms per build\n", in.mmc, Ports,
                static_cast<long long>(lines.size()), pages, preview * 1000);
    std::printf("the same lines as a plain text file: %.2f ms\n", text * 1000);
    std::printf("ratio preview / plain text: %.1f\n", text > 0 ? preview / text : 0.0);
    return 0;
}
