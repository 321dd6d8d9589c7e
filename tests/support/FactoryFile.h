#pragma once
// A system file as a download from a factory-fresh simulated system gives it, with the shipped
// reference data: the simulator makes its system (sim::MakeFactoryFresh) and packs every table by its
// transfer layout, and the program's own codec stores each reply into a copy of the template, as a
// download does; what the factory leaves unset then reads 255, 32767 or blanks, as on a real file.
// MakeFactoryFile makes such a file, FactoryFile keeps one per model for the process (FactoryFileTest.h
// opens a copy of it as SystemDb). For the test folders that link the simulator (orvik_sim).
// FactoryDownload.h gets the same system through the program's whole download run instead, for the
// tests that need what the run itself stores.
#include "link/codec/TableCodec.h"
#include "shell/common/Globals.h"
#include "simulator/PbxSimulator.h"
#include "simulator/SimFactory.h"
#include "platform/dao/Dao.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

// Makes at `path` the file of `model` (country 1, version 3.03) from the template and the reference data
// of `db100`, as a download of a factory-fresh simulated system of that model gives it. SheetInfoDb is
// open on the same reference data; SystemModel and ActiveVersion are set to the file's. A step that
// fails is a fatal test failure (the caller checks HasFatalFailure()).
//
// This decodes the tables the simulator packs straight into the file, without the link: fast, and
// enough for what reads a file. Tests of what the download run itself does use FactoryDownload.h.
inline void MakeFactoryFile(const QString &db100, int model, const QString &path)
{
    SystemModel = quint8(model);
    ActiveVersion = 303;
    const QString templateDb = db100 + QStringLiteral("/daruzez.mdb");
    sim::SimConfig cfg;
    cfg.identity.model = model;
    cfg.identity.version = 303;
    cfg.templateDb = templateDb;
    cfg.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
    cfg.systemDb = path + QStringLiteral(".system-side");
    QFile::remove(cfg.systemDb);
    sim::PbxSimulator pbx(cfg);
    QString error;
    ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
    ASSERT_TRUE(sim::MakeFactoryFresh(pbx, &error)) << error.toStdString();

    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(templateDb, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    dao::Database file = dao::Database::Open(path);
    QSet<int> codes;
    dao::Recordset info = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
    for (; !info.EOF(); info.MoveNext())
        codes.insert(info.Value(0).toInt());
    info.Close();
    QList<int> sorted(codes.begin(), codes.end());
    std::sort(sorted.begin(), sorted.end());
    QSet<int> tables;
    std::optional<std::pair<linkcodec::DbInfoRow, QByteArray>> numbering;
    file.BeginTrans();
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
            linkcodec::DecodeTable(*row, data, qint32(data.size()), file, SheetInfoDb, ActiveVersion, SystemModel);
    }
    if (numbering)
        linkcodec::DecodeTable(numbering->first, numbering->second, qint32(numbering->second.size()), file, SheetInfoDb,
                               ActiveVersion, SystemModel);
    file.CommitTrans();
    file.Close();
    pbx.Stop();
    QFile::remove(cfg.systemDb);
}

// The file of `model` as MakeFactoryFile makes it, made once per process; empty after a fatal failure.
// Tests change a copy of it.
inline QString FactoryFile(const QString &db100, int model)
{
    static QTemporaryDir dir;
    static QMap<int, QString> made;
    if (made.contains(model))
        return made.value(model);
    const QString path = dir.filePath(QStringLiteral("factory-%1.zvk").arg(model));
    MakeFactoryFile(db100, model, path);
    if (::testing::Test::HasFatalFailure())
        return QString();
    made.insert(model, path);
    return path;
}
