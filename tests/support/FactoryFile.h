#pragma once
// A system file as a download from a factory-fresh simulated system gives it, with the shipped
// reference data: the simulator makes its system (sim::MakeFactoryFresh) and packs every table by its
// transfer layout, and the program's own codec stores each reply into a copy of the template, as a
// download does; what the factory leaves unset then reads 255, 32767 or blanks, as on a real file.
// For the test folders that link the simulator (orvik_sim).
#include "link/codec/TableCodec.h"
#include "shell/common/Globals.h"
#include "simulator/PbxSimulator.h"
#include "simulator/SimFactory.h"
#include "support/SheetTestBase.h"

#include <QFile>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

class FactoryFileTest : public SheetTestBase {
protected:
    void TearDown() override
    {
        for (dao::Database *db : {&SystemDb, &SheetInfoDb, &LangTableDb}) {
            if (db == &LangTableDb && LangTexts.IsOpen())
                LangTexts.Close();
            if (db->IsOpen())
                db->Close();
        }
    }

    // Makes the file of model `model` (country 1, version 3.03) and opens it as SystemDb.
    void OpenFactoryFile(int model = 12)
    {
        OpenReferenceDatabases();
        SystemModel = quint8(model);
        ActiveVersion = 303;
        sim::SimConfig cfg;
        cfg.identity.model = model;
        cfg.identity.version = 303;
        cfg.templateDb = folder.File("\\DB_100\\daruzez.mdb");
        cfg.sheetInfoDb = folder.File("\\DB_100\\SheetInfo.mdb");
        cfg.systemDb = folder.File("\\DB_USER\\system-side.zvk");
        sim::PbxSimulator pbx(cfg);
        QString error;
        ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
        ASSERT_TRUE(sim::MakeFactoryFresh(pbx, &error)) << error.toStdString();

        const QString path = folder.File("\\DB_USER\\factory.zvk");
        ASSERT_TRUE(QFile::copy(cfg.templateDb, path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(path);
        QSet<int> codes;
        dao::Recordset info = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
        for (; !info.EOF(); info.MoveNext())
            codes.insert(info.Value(0).toInt());
        info.Close();
        QList<int> sorted(codes.begin(), codes.end());
        std::sort(sorted.begin(), sorted.end());
        QSet<int> tables;
        std::optional<std::pair<linkcodec::DbInfoRow, QByteArray>> numbering;
        SystemDb.BeginTrans();
        for (int code : sorted) {
            const auto row = linkcodec::FindDbInfoRow(SheetInfoDb, quint8(code));
            const auto layout = pbx.Tables().Layout(code);
            if (code == 0 || code >= 254 || !row || !layout || tables.contains(row->mmc_no) || !pbx.Tables().HasTable(*layout))
                continue;
            tables.insert(row->mmc_no);
            const QByteArray data = pbx.Tables().Encode(*layout);
            if (data.isEmpty())
                continue;
            // The numbering takes each port's device from the card tables: it is stored once they are.
            if (row->mmc_no == 724)
                numbering = {*row, data};
            else
                linkcodec::DecodeTable(*row, data, qint32(data.size()), SystemDb, SheetInfoDb, ActiveVersion, SystemModel);
        }
        if (numbering)
            linkcodec::DecodeTable(numbering->first, numbering->second, qint32(numbering->second.size()), SystemDb, SheetInfoDb,
                                   ActiveVersion, SystemModel);
        SystemDb.CommitTrans();
        pbx.Stop();
    }

    // Gives the rows of `table` that match `where` (all when empty) the values named.
    void Set(const QString &table, const QString &where, const QVariantMap &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]") +
                                                       (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                                   dao::Dynaset);
        for (; !rs.EOF(); rs.MoveNext()) {
            rs.Edit();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                rs.SetValue(it.key(), it.value());
            rs.Update();
        }
        rs.Close();
    }

    // Adds a row to `table`, its fields by position.
    void Add(const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]"), dao::Dynaset);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }
};
