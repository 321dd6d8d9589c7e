// What a sheet of a new file shows, its own cell takes back: every shown value of every editable cell,
// on every view (tenant and group selector) of every built sheet, is judged by the one rule that judges
// a typed, pasted, repeated or saved value (JudgeCellValue). A value a cell shows but refuses cannot be
// copied and pasted back, repeated or retyped, and fails a Save that touches it.
//
// The whole sweep opens some 240 sheets a model (about 20 s for one, 90 s for all), so it runs with the
// save net's full matrix (ORVIK_SAVE_NET=full, ctest -C full -L save-net): every model the shell opens,
// 9 to 16. The default run keeps the sheets whose shown values were once refused, on the first model of each.
#include "platform/runtime/Convert.h"
#include "sheet/window/CellRule.h"

namespace {

const QList<qint16> OnceRefused = {761, 826, 837, 847};

struct ShownCase {
    qint16 mmc;
    quint8 model;
};

QList<ShownCase> ShownCases()
{
    return WithGroupsRegistered([] {
        QList<ShownCase> cases;
        const bool full = FullMatrix();
        const QMap<qint16, QList<quint8>> models = SheetModels(true);
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            if (!HasSheetSaver(it.key() == 845 ? qint16(8450) : it.key()))
                continue;
            for (quint8 model : it.value())
                if (full || (model == it.value().first() && OnceRefused.contains(it.key())))
                    cases.append({it.key(), model});
        }
        return cases;
    });
}

class ValuesShownTest : public SheetTest, public ::testing::WithParamInterface<ShownCase> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        groupListHooks_ = GroupListHooks();
        InstallEditRules();
        RegisterMmcGroups();
        registeredGroups_ << BuiltGroups();
        CountryCode = 1;
        SystemModel = GetParam().model;
        ActiveVersion = 302;
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\shown.zvk"));
        ASSERT_TRUE(QFile::copy(BaseFile(FileKind::FileNew, GetParam().model), file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
        LoadMmcList(ListBitTree, MmcList);
    }

    void TearDown() override
    {
        SheetTest::TearDown();
        GroupListHooks() = groupListHooks_;
    }

    QString file_;
    GroupListServices groupListHooks_;
};

// The shown values of the sheet's current view that their cells refuse, one line each.
QStringList RefusedShownValues(frmChild &sheet, const QString &view)
{
    QStringList refused;
    grid::FlexGrid &g = *sheet.grdForm;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (g.ColHidden(c) || g.ColWidth(c) == 0)
                continue;
            const QString shown = runtime::Trim(g.TextMatrix(r, c));
            if (shown.isEmpty())
                continue;
            QString why;
            const CellVerdict verdict = JudgeCellValue(sheet, r, c, shown, why);
            if (verdict != CellVerdict::Stands && verdict != CellVerdict::NotEditable)
                refused << QStringLiteral("%1 row %2 col %3: %4")
                               .arg(view)
                               .arg(r)
                               .arg(c)
                               .arg(CellRefusalText(g, r, c, shown, verdict, why));
        }
    }
    return refused;
}

TEST_P(ValuesShownTest, EveryShownValueStandsInItsOwnCell)
{
    const ShownCase &c = GetParam();
    frmChild *sheet = Open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    QStringList refused;
    const int tenants = std::max(1, std::min(2, int(sheet->cboTenant->count())));
    for (int tenant = 0; tenant < tenants; ++tenant) {
        if (sheet->cboTenant->count() > tenant && sheet->cboTenant->currentIndex() != tenant)
            sheet->cboTenant->setCurrentIndex(tenant);
        // Every view; of a long list of numbered entries (3141 has 301) its ends and its middle.
        const int groups = std::max(1, int(sheet->cboGroup->count()));
        QList<int> views;
        for (int group = 0; group < groups; ++group)
            if (groups <= 12 || group <= 1 || group == groups / 2 || group >= groups - 2)
                views.append(group);
        for (int group : views) {
            if (sheet->cboGroup->count() > group && sheet->cboGroup->currentIndex() != group)
                sheet->cboGroup->setCurrentIndex(group);
            refused << RefusedShownValues(*sheet, QStringLiteral("tenant %1 view %2").arg(tenant + 1).arg(group));
        }
    }
    EXPECT_TRUE(refused.isEmpty()) << "MMC " << c.mmc << " model " << int(c.model) << ":\n"
                                   << refused.join(QLatin1Char('\n')).toStdString();
}

std::string ShownCaseName(const ::testing::TestParamInfo<ShownCase> &info)
{
    return QStringLiteral("Mmc%1Model%2").arg(info.param.mmc).arg(info.param.model).toStdString();
}

INSTANTIATE_TEST_SUITE_P(NewFile, ValuesShownTest, ::testing::ValuesIn(ShownCases()), ShownCaseName);

} // namespace
