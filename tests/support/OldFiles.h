#pragma once
// Files of older database versions, made from the template: the program makes only 3.03 files, so an
// older one is a template copy whose tables keep only the fields they had then. The list gives, for
// each table that an upgrade step from V1.04 on rebuilds, the last field the first such step copies:
// a 1.04 file holds fields 0 to k of it.
#include "platform/dao/Dao.h"

#include <QFile>
#include <QString>

namespace oldfiles {

struct OldLayout {
    int table;
    int k;
};

inline constexpr OldLayout Layout104[] = {
    {224, 3},   {508, 13}, {513, 43},  {515, 5},   {725, 19}, {7511, 3}, {7531, 5}, {825, 5},   {860, 5},   {108, 34},
    {409, 37},  {750, 1},  {601, 56},  {607, 19},  {718, 4},  {832, 8},  {834, 17}, {835, 15},  {836, 17},  {316, 1},
    {829, 25},  {110, 16}, {300, 10},  {714, 18},  {831, 30}, {8480, 9}, {125, 1},  {997, 139}, {717, 1},   {4331, 26},
    {616, 1},   {8202, 8}, {8301, 21}, {8311, 17}, {838, 5},  {840, 14}, {902, 7},  {8341, 20}, {841, 19},  {899, 49},
    {8351, 19}, {400, 7},  {822, 2},   {119, 3},   {417, 2},  {765, 3},  {120, 3},  {824, 4},   {2101, 21}, {100, 1},
};

// Tables only models 30-37 get rebuilt; on the other models they keep their old layout.
inline constexpr int OnlyLargeModels[] = {8480, 125, 997, 4331, 616, 8202, 8301, 8311, 838, 902, 8341};

// Cuts `table` to its fields 0 to k (the template's tables hold no rows).
inline void CutTable(dao::Database &db, const QString &table, int k)
{
    const QList<dao::FieldDef> fields = db.TableFields(table);
    if (k + 1 >= fields.size())
        return;
    db.DropTable(table);
    db.CreateTable(table, fields.mid(0, k + 1));
}

// A copy of the template at `path` whose own file_info row names the version, model and country.
inline bool MakeFile(const QString &templatePath, const QString &path, const QString &major, const QString &minor, int model,
                     int country)
{
    QFile::remove(path);
    if (!QFile::copy(templatePath, path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    dao::Database db = dao::Database::Open(path);
    db.Execute(QStringLiteral("DELETE FROM file_info"));
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info"));
    rs.AddNew();
    rs.SetValue(0, QStringLiteral("V"));
    rs.SetValue(1, major);
    rs.SetValue(2, minor);
    rs.SetValue(4, country);
    rs.SetValue(5, QStringLiteral("Testland"));
    rs.SetValue(7, QStringLiteral("Old name"));
    rs.SetValue(8, model);
    rs.SetValue(10, true);
    rs.Update();
    rs.Close();
    db.Close();
    return true;
}

// A 1.04 file: MakeFile, then every table of Layout104 cut to its old fields.
inline bool Make104File(const QString &templatePath, const QString &path, int model, int country)
{
    if (!MakeFile(templatePath, path, QStringLiteral("1"), QStringLiteral("04"), model, country))
        return false;
    dao::Database db = dao::Database::Open(path);
    db.BeginTrans();
    for (const OldLayout &t : Layout104)
        CutTable(db, QString::number(t.table), t.k);
    db.CommitTrans();
    db.Close();
    return true;
}

// Cuts `table` to its fields 0 to k and keeps its rows with their values of those fields.
inline void CutTableKeepingRows(dao::Database &db, const QString &table, int k)
{
    const QList<dao::FieldDef> fields = db.TableFields(table);
    if (k + 1 >= fields.size())
        return;
    const QString kept = table + QStringLiteral("_kept");
    db.RenameTable(table, kept);
    db.CreateTable(table, fields.mid(0, k + 1));
    dao::Recordset from = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(kept), dao::Snapshot);
    dao::Recordset to = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Dynaset);
    for (; !from.EOF(); from.MoveNext()) {
        to.AddNew();
        for (int f = 0; f <= k; ++f)
            to.SetValue(f, from.Value(f));
        to.Update();
    }
    to.Close();
    from.Close();
    db.DropTable(kept);
}

// The file at `path`, a file of the current version with its records (a download, say), made into a
// 1.04 file in place: its own file_info row names version 1.04, and every table of Layout104 holds only
// its old fields, its records kept.
inline void CutTo104(const QString &path)
{
    dao::Database db = dao::Database::Open(path);
    db.BeginTrans();
    db.Execute(QStringLiteral("UPDATE file_info SET ver_major = '1', ver_minor = '04' WHERE use = True"));
    for (const OldLayout &t : Layout104)
        CutTableKeepingRows(db, QString::number(t.table), t.k);
    db.CommitTrans();
    db.Close();
}

} // namespace oldfiles
