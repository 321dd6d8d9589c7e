#pragma once
// A system file made from the built template with the MMC 830 group registered, and helpers to fill
// its tables in one transaction, open, reload and save the settings sheets and read their records.
#include "mmc/999/CardFixture.h"
#include "support/StoredNull.h"

#include "mmc/830/Mmc830Group.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class Mmc834Fixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        RegisterAfterTableRules();
        RegisterMmc830Group();
        registeredGroups_.append(830);
        SystemModel = 13;
        ActiveVersion = 213;
    }

    // Rows of several tables written in one transaction: {table, values}.
    static void Store(const QList<QPair<QString, QVariantList>> &rows)
    {
        SystemDb.BeginTrans();
        for (const auto &[table, values] : rows)
            Add(table, values);
        SystemDb.CommitTrans();
    }
    static QVariantList Values(int n, const QVariant &value = Null) { return QVariantList(n, value); }
    // The fields of the first record of a table, Null as "Null".
    static QStringList Fields(const QString &table) { return Rows(QStringLiteral("SELECT * FROM ") + table).value(0).split('/'); }
    static QStringList FieldsWhere(const QString &sql) { return Rows(sql).value(0).split('/'); }

    SaveOutcome Save(qint16 mmc, qint16 group = 0, qint16 tenant = 0)
    {
        SaveOutcome outcome = SaveForEachMMC(mmc, tenant, group);
        problems_ = outcome.Problems.join(QStringLiteral(" | ")).toStdString();
        return outcome;
    }
    const std::string &Problems() const { return problems_; }
    QString Item(qint16 mmc, qint16 code)
    {
        dao::Recordset items = OpenItemRows(mmc);
        const QString text = GetItemText(items, code);
        items.Close();
        return text;
    }
    QString Cell(int row, int col = 1) { return Grid().TextMatrix(row, col); }
    void Set(int row, const QString &text, int col = 1) { Grid().SetTextMatrix(row, col, text); }
    // "#n": item text n of the MMC; anything else as written.
    QString Expected(qint16 mmc, const QString &text)
    {
        return text.startsWith('#') ? Item(mmc, qint16(text.mid(1).toInt())) : text;
    }
    void Choose(int group) { ActiveSheet()->cboGroup->setCurrentIndex(group); }

    std::string problems_;
};
