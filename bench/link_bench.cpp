// The program's own cost per 80-byte link message: packing a table into upload messages, and
// decoding a reply into the table (with the database writes), for a table of 1,000 records of 72
// bytes (one record per message): a word, 20 bytes, a 16-byte text, 10 words and 14 bytes.
#include "BenchFailure.h"

#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Records = 1000;
constexpr int Table = 700;

// The widths come to 2 + 20 + 16 + 20 + 14 = 72 bytes over 46 fields. The sum is computed from the
// list, so a changed width carries through to record_size, but the 80-byte message in
// BM_PackAndCut has room for only 72 data bytes.
linkcodec::DbInfoRow Layout()
{
    linkcodec::DbInfoRow row;
    row.msg_id = 70;
    row.mmc_no = Table;
    QList<int> widths{2};
    widths += QList<int>(20, 1);
    widths += 16;
    widths += QList<int>(10, 2);
    widths += QList<int>(14, 1);
    int sum = 0;
    for (int w : widths) {
        row.widths.append(w);
        sum += w;
    }
    row.fields_cnt = quint8(widths.size());
    row.record_size = sum; // 72
    return row;
}

// dir is declared first so that it is destroyed last, after the databases whose files lie in it.
// row is filled before the constructor body runs, which takes the table's fields from it.
struct BenchDb {
    QTemporaryDir dir;
    dao::Database db;
    dao::Database sheetInfo;
    linkcodec::DbInfoRow row = Layout();
    QByteArray packed;

    BenchDb()
    {
        db = dao::Database::Create(dir.filePath(QStringLiteral("workdb.mdb")));
        sheetInfo = dao::Database::Create(dir.filePath(QStringLiteral("SheetInfo.mdb")));
        QList<dao::FieldDef> fields;
        for (int k = 0; k < row.fields_cnt; ++k) {
            const int w = row.Width(k);
            // The width alone picks the column type: 1 gives Byte, 2 gives Integer, and the
            // 16-byte field becomes Text of size 16.
            fields.append({QStringLiteral("f%1").arg(k), w == 1 ? dao::Byte : w == 2 ? dao::Integer : dao::Text, w});
        }
        db.CreateTable(QString::number(Table), fields);
        // One transaction around the 1,000 inserts spares a commit for each row.
        db.BeginTrans();
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(Table));
        for (int r = 0; r < Records; ++r) {
            rs.AddNew();
            for (int k = 0; k < row.fields_cnt; ++k) {
                const int w = row.Width(k);
                // The remainder keeps numbers at 199 or less, so they fit the one-byte fields too;
                // the longest text, "Station 999", has 11 characters and fits in 16.
                rs.SetValue(k, w >= 3 ? QVariant(QStringLiteral("Station %1").arg(r)) : QVariant((r + k) % 200));
            }
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
        dao::Recordset all = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(Table));
        packed = QByteArray(row.record_size * Records, '\0');
        linkcodec::PackTable(row, row.record_size, all, packed, 300, 12);
        all.Close();
    }
};

BenchDb &Bench()
{
    // Built on the first call and then shared by both benchmarks. Each calls this before its timed
    // loop, so filling the table is not measured.
    static BenchDb bench;
    return bench;
}

void PerMessage(benchmark::State &state, qint64 messages, qint64 bytes)
{
    // The count is multiplied by the iterations, divided by the time and inverted, giving seconds
    // per message: 1,000 messages in a 5 ms iteration show as 5 microseconds.
    state.counters["time_per_msg"] =
        benchmark::Counter(double(messages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Rows -> TxData -> 80-byte messages, as an upload builds them (without the link).
void BM_PackAndCut(benchmark::State &state)
{
    BenchDb &b = Bench();
    qint64 messages = 0;
    for (auto _ : state) {
        dao::Recordset rs = b.db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(Table));
        QByteArray tx(b.row.record_size * Records, '\0');
        linkcodec::PackTable(b.row, b.row.record_size, rs, tx, 300, 12);
        rs.Close();
        const auto pieces = linkcodec::CutUploadBuffer(tx.size(), b.row.record_size, vbFalse);
        QByteArray message(80, char(0xFF));
        for (const linkcodec::UploadPiece &p : pieces) {
            // Data starts after the first 8 bytes, which stay 0xFF. As many bytes are replaced as
            // are put in, so the message keeps its length.
            message.replace(8, p.dataCount, tx.constData() + p.offset, p.dataCount);
            benchmark::DoNotOptimize(message.data());
        }
        messages = pieces.size();
    }
    PerMessage(state, messages, qint64(messages) * 80);
}
BENCHMARK(BM_PackAndCut)->Unit(benchmark::kMillisecond);

// A reply's joined data -> the table's rows, replacing them, in one transaction.
void BM_DecodeAndStore(benchmark::State &state)
{
    BenchDb &b = Bench();
    for (auto _ : state) {
        const linkcodec::StoreResult result =
            linkcodec::DecodeTable(b.row, b.packed, b.packed.size(), b.db, b.sheetInfo, 300, 12);
        if (!result.ok) {
            bench::FailRun(state, result.reason.toStdString());
            break;
        }
    }
    // With one record per message, Records serves as the message count; the byte rate counts whole
    // 80-byte messages, not just their 72 data bytes.
    PerMessage(state, Records, qint64(Records) * 80);
}
BENCHMARK(BM_DecodeAndStore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A decode failure ends only its own benchmark's loop, so it is reported here through the exit
    // status.
    return bench::AnyRunFailed() ? 1 : 0;
}
