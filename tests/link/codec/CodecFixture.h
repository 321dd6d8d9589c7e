/*
 * Base fixture for codec tests, with helpers for both directions of a transfer. A test describes a
 * record with AddLayout and creates the table of the same number with MakeTable. It then adds rows
 * and packs them with Pack, or decodes a reply with Store and reads the result with Rows. Store
 * passes no database, so it depends on the global handles set in SetUp. The layout must be added
 * before Layout, Pack or Store asks for its msgId.
 */
#pragma once
// A small reference database (db_info only) and a system database in a temporary folder, with the
// shell's country, model and version set so that rows marked for every case apply.
#include "link/codec/TableCodec.h"
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "support/RecordTexts.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

// Takes ints so that values such as 0xFF can be listed without a narrowing error; only the low
// eight bits of each are kept.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

class CodecFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sheetInfo = dao::Database::Create(dir.filePath(QStringLiteral("SheetInfo.mdb")));
        system = dao::Database::Create(dir.filePath(QStringLiteral("workdb.mdb")));
        // The order of the columns matters: AddLayout writes the first four by position and width
        // k at position 4 + k.
        QList<dao::FieldDef> fields{
            {"msg_id", dao::Byte}, {"mmc_no", dao::Integer}, {"fields_cnt", dao::Byte}, {"record_size", dao::Integer}};
        for (int k = 0; k < 255; ++k)
            fields.append({QStringLiteral("width%1").arg(k), dao::Byte});
        fields.append({"country", dao::Text, 64});
        fields.append({"System", dao::Text, 64});
        fields.append({"Version", dao::Text, 10});
        sheetInfo.CreateTable(QStringLiteral("db_info"), fields);
        SheetInfoDb = sheetInfo;
        SystemDb = system;
        CountryCode = 0;
        SystemModel = 12;
        ActiveVersion = 300;
    }
    void TearDown() override
    {
        SheetInfoDb = dao::Database();
        SystemDb = dao::Database();
        sheetInfo.Close();
        system.Close();
    }

    // A db_info row for every country, model and version (or for `version` only).
    void AddLayout(int msgId, int table, const QList<int> &widths, int recordSize = -1, int fieldsCnt = -1,
                   const QString &version = QStringLiteral("0000099999"))
    {
        dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info"));
        rs.AddNew();
        rs.SetValue(0, msgId);
        rs.SetValue(1, table);
        int sum = 0;
        for (int k = 0; k < widths.size(); ++k) {
            rs.SetValue(4 + k, widths[k]);
            sum += widths[k];
        }
        // A negative argument means the value is derived: widths {1, 2} give fields_cnt 2 and
        // record_size 3. Zero counts as given, so a test can also describe a layout that disagrees
        // with its widths.
        rs.SetValue(2, fieldsCnt >= 0 ? fieldsCnt : int(widths.size()));
        rs.SetValue(3, recordSize >= 0 ? recordSize : sum);
        rs.SetValue(QStringLiteral("country"), QString(47, QLatin1Char('1')));
        rs.SetValue(QStringLiteral("System"), QString(37, QLatin1Char('1')));
        rs.SetValue(QStringLiteral("Version"), version);
        rs.Update();
        rs.Close();
    }

    // A table named by its number with the given fields.
    void MakeTable(int table, const QList<dao::FieldDef> &fields) { system.CreateTable(QString::number(table), fields); }

    // n numeric fields f0.. of one type.
    static QList<dao::FieldDef> Fields(int n, dao::FieldType type = dao::Integer)
    {
        QList<dao::FieldDef> fields;
        for (int i = 0; i < n; ++i)
            fields.append({QStringLiteral("f%1").arg(i), type});
        return fields;
    }

    void AddRow(int table, const QList<QVariant> &values) { AddRow(system, QString::number(table), values); }
    static void AddRow(dao::Database &db, const QString &table, const QList<QVariant> &values)
    {
        InsertRecord(db, table, values);
    }

    // An empty table gives an empty list. SQL promises no row order unless `order` names a field
    // to sort by.
    QList<QList<QVariant>> Rows(int table, const QString &order = QString())
    {
        QList<QList<QVariant>> rows;
        dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table) +
                                                 (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order));
        for (; !rs.EOF(); rs.MoveNext()) {
            QList<QVariant> row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.append(rs.Value(i));
            rows.append(row);
        }
        rs.Close();
        return rows;
    }

    linkcodec::DbInfoRow Layout(int msgId)
    {
        auto row = linkcodec::FindDbInfoRow(sheetInfo, quint8(msgId));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // after a miss the test goes on with a default row.
        EXPECT_TRUE(row.has_value()) << "no db_info row for " << msgId;
        return row.value_or(linkcodec::DbInfoRow{});
    }

    // Stores `data` as the reply of msgId.
    bool Store(int msgId, const QByteArray &data) { return linkcodec::StoreReceivedTable(quint8(msgId), data.size(), data); }

    // Packs every row of the table of msgId as UploadTable does.
    QByteArray Pack(int msgId, const QString &order = QString())
    {
        const linkcodec::DbInfoRow row = Layout(msgId);
        dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(row.mmc_no) +
                                                 (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order));
        // The buffer is sized before packing, so RecordCount must be the full number of rows: two
        // rows of 3 bytes need 6. Bytes the codec leaves alone stay zero.
        QByteArray tx(row.record_size * rs.RecordCount(), '\0');
        linkcodec::PackTable(row, row.record_size, rs, tx, ActiveVersion, SystemModel);
        rs.Close();
        return tx;
    }

    // Declared before the databases and so destroyed after them: the folder is removed only when
    // these handles are gone.
    QTemporaryDir dir;
    dao::Database sheetInfo;
    dao::Database system;
};
