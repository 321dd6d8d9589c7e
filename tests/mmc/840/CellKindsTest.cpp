// Every form of cell (fieldcells::Kind) through both groups that walk lists of cells, 830's and this
// one's: each loads what its fields hold and saves what its cells were given, and a text that its
// fields cannot hold fails the save instead of storing less.
#include "Mmc840Fixture.h"

#include "mmc/830/CellMap.h"
#include "mmc/840/CellSteps.h"
#include "sheet/dispatch/SheetGroups.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fieldcells::Cell;
using fieldcells::Kind;

// A record of one text field (f0) and eight numbers (f1 to f8).
class CellKindsTest : public Mmc840Fixture {
protected:
    void SetUp() override
    {
        Mmc840Fixture::SetUp();
        QList<dao::FieldDef> fields{dao::FieldDef(QStringLiteral("f0"), dao::Text, 20)};
        for (int i = 1; i <= 8; ++i)
            fields << dao::FieldDef(QStringLiteral("f%1").arg(i), dao::Integer);
        SystemDb.CreateTable(QStringLiteral("kinds"), fields);
        ASSERT_NE(Open(846), nullptr);
        Grid().SetRows(3);
        Grid().SetCols(8);
        items = OpenItemRows(846);
        defaults = OpenDefaultRows(846);
    }
    void TearDown() override
    {
        items.Close();
        defaults.Close();
        Mmc840Fixture::TearDown();
    }

    // The table holds one record of `stored` from field `first` on; the recordset stands on it.
    dao::Recordset Stored(int first, const QVariantList &stored)
    {
        SystemDb.Execute(QStringLiteral("DELETE FROM kinds"));
        QVariantList record(9);
        for (int i = 0; i < stored.size(); ++i)
            record[first + i] = stored[i];
        Add(QStringLiteral("kinds"), record);
        return SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM kinds"), dao::Dynaset);
    }
    // The fields of the record, each as a text ("Null" for Null).
    static QStringList Fields()
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM kinds"), dao::Dynaset);
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << (dao::IsNull(rs.Value(i)) ? QStringLiteral("Null") : rs.Value(i).toString());
        rs.Close();
        return fields;
    }
    // The texts of grid row 1 from column 1, `n` of them.
    QStringList Shown(int n)
    {
        QStringList texts;
        for (int i = 0; i < n; ++i)
            texts << Grid().TextMatrix(1, 1 + i);
        return texts;
    }
    // Gives the cells of row 1 from column 1 the texts and saves the cell into the record; true when
    // the save went through.
    bool SaveTexts(dao::Recordset &rs, const QStringList &texts, const std::function<void()> &save)
    {
        for (int i = 0; i < texts.size(); ++i)
            Grid().SetTextMatrix(1, 1 + i, texts[i]);
        SaveContext context;
        rs.Edit();
        save();
        rs.Update();
        return !context.Failed();
    }

    dao::Recordset items, defaults;
};

Cell Described(Kind kind, int field, int size = 0, qint16 base = 0, int span = 0)
{
    Cell cell;
    cell.at = 1;
    cell.field = field;
    cell.kind = kind;
    cell.size = size;
    cell.base = base;
    cell.span = span;
    if (kind == Kind::Code || kind == Kind::Choice || kind == Kind::Half)
        cell.notSet = fieldcells::NotSet::Byte;
    return cell;
}

TEST_F(CellKindsTest, EveryKindIsLoadedAndSavedByEveryGroupThatWalksCells)
{
    // Each group's load of (row 1, column 1) from the record and its save into the record.
    const mmc830::CellContext cx830{Grid(), items, defaults, 0, false};
    const mmc840::CellContext cx840{Grid(), items, false};
    struct Interpreter {
        const char *name;
        std::function<void(const Cell &cell, dao::Recordset &rs)> load, save;
    };
    const QList<Interpreter> interpreters = {
        {"830", [&](const Cell &cell, dao::Recordset &rs) { mmc830::LoadCell(cx830, cell, 1, 1, &rs); },
         [&](const Cell &cell, dao::Recordset &rs) { mmc830::SaveMappedCell(cx830, cell, 1, 1, rs); }},
        {"840", [&](const Cell &cell, dao::Recordset &rs) { mmc840::LoadCell(cx840, cell, 1, 1, rs); },
         [&](const Cell &cell, dao::Recordset &rs) { mmc840::SaveCell(cx840, cell, 1, 1, rs); }},
    };
    Cell lowHalf = Described(Kind::Half, 1, 0, 0, 2);
    Cell highHalf = Described(Kind::Half, 1, 4, 10, 2);
    struct Case {
        Cell cell;
        QVariantList stored; // from the cell's field on
        QStringList shown;
        QStringList typed;
        QVariantList saved;
    };
    const QList<Case> cases = {
        {Described(Kind::Number, 1), {12}, {"12"}, {"34"}, {34}},
        {Described(Kind::Counted, 1), {4}, {"5"}, {"7"}, {6}},
        {Described(Kind::Code, 1, 0, 10, 2), {1}, {"Tagged"}, {"Untagged"}, {0}},
        {Described(Kind::Choice, 1, 0, 20), {1}, {"Registered"}, {"Not registered"}, {0}},
        {Described(Kind::Address, 1), {10, 0, 0, 5}, {"10.0.0.5"}, {"192.168.1.2"}, {192, 168, 1, 2}},
        {Described(Kind::Text, 0, 16), {"abc"}, {"abc"}, {"xyz"}, {"xyz"}},
        {Described(Kind::Characters, 1, 4), {65, 66, 32, 32}, {"AB"}, {"CD"}, {67, 68, 32, 32}},
        {Described(Kind::Word, 1), {1, 2}, {"258"}, {"513"}, {2, 1}},
        {Described(Kind::Version, 1), {33}, {"V2.1"}, {"V1.2"}, {18}},
        {Described(Kind::Port, 1), {30}, {"230"}, {"231"}, {31}},
        {Described(Kind::WordVersion, 1, 2), {1, 0x23}, {"V1.23"}, {"V2.05"}, {2, 5}},
        {Described(Kind::Bits, 1, 8), {5}, {"00000101"}, {"10000000"}, {128}},
        {Described(Kind::Hardware, 1),
         {0, 1, 2, 3, 4, 0xAB},
         {"0001020304AB"},
         {"A1B2C3D4E5F6"},
         {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}},
        {Described(Kind::Long, 1), {0, 0, 1, 0}, {"256"}, {"65536"}, {0, 1, 0, 0}},
        {Described(Kind::TimeOrDate, 0, 6), {"09:05A"}, {"A", "09", "05"}, {"/", "Dec", "25"}, {"Dec/25"}},
        {lowHalf, {0x11}, {"On"}, {"Off"}, {0x10}}, // the upper half stays
        {highHalf, {0x11}, {"Tagged"}, {"Untagged"}, {0x01}},
    };
    for (const Interpreter &in : interpreters) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, kind %2").arg(in.name).arg(int(c.cell.kind)).toStdString());
            dao::Recordset rs = Stored(c.cell.field, c.stored);
            in.load(c.cell, rs);
            EXPECT_EQ(Shown(c.shown.size()), c.shown);
            ASSERT_TRUE(SaveTexts(rs, c.typed, [&] { in.save(c.cell, rs); }));
            rs.Close();
            QStringList saved;
            for (const QVariant &v : c.saved)
                saved << v.toString();
            EXPECT_EQ(Fields().mid(c.cell.field, c.saved.size()), saved);
        }
    }
}

// A text the fields cannot hold fails the save and leaves the record as it was: a run of characters
// longer than its fields is not cut to fit.
TEST_F(CellKindsTest, ATextTheFieldsCannotHoldFailsTheSave)
{
    struct Case {
        Cell cell;
        QVariantList stored;
        QString typed;
    };
    const QList<Case> cases = {
        {Described(Kind::Characters, 1, 4), {65, 66, 32, 32}, "ABCDE"},
        {Described(Kind::Number, 1), {12}, "256"},
        {Described(Kind::Hardware, 1), {0, 1, 2, 3, 4, 5}, "XYZ"},
        {Described(Kind::Version, 1), {33}, "V16.0"},
    };
    for (const Case &c : cases) {
        for (const bool of830 : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, kind %2").arg(of830 ? 830 : 840).arg(int(c.cell.kind)).toStdString());
            dao::Recordset rs = Stored(c.cell.field, c.stored);
            const QStringList before = Fields();
            const mmc830::CellContext cx830{Grid(), items, defaults, 0, false};
            const mmc840::CellContext cx840{Grid(), items, false};
            if (of830)
                mmc830::LoadCell(cx830, c.cell, 1, 1, &rs);
            else
                mmc840::LoadCell(cx840, c.cell, 1, 1, rs);
            EXPECT_FALSE(SaveTexts(rs, {c.typed}, [&] {
                if (of830)
                    mmc830::SaveMappedCell(cx830, c.cell, 1, 1, rs);
                else
                    mmc840::SaveCell(cx840, c.cell, 1, 1, rs);
            }));
            rs.Close();
            EXPECT_EQ(Fields(), before);
        }
    }
}

} // namespace
