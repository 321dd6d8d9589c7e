#pragma once
// A system file made from the built template with the MMC 840 group registered, IP ports numbered in
// tenant 1, and helpers to open, reload and save its sheets.
#include "mmc/999/CardFixture.h"
#include "support/StoredNull.h"

#include "mmc/840/Mmc840Group.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class Mmc840Fixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        RegisterAfterTableRules();
        RegisterMmc840Group();
        registeredGroups_.append(840);
        ActiveVersion = 213;
        // Ports 30 and 31 are IP phones, 32 a wireless handset, 33 a keyset (not listed).
        Add("724", {30, 58, "230", Null});
        Add("724", {31, 58, "231", Null});
        Add("724", {32, 30, "232", Null});
        Add("724", {33, 0, "233", Null});
    }

    static QVariantList Values(int n, const QVariant &value = Null)
    {
        QVariantList v;
        for (int i = 0; i < n; ++i)
            v << value;
        return v;
    }
    // One record as "a/b/c" (Null as "Null").
    static QString Record(const QString &sql) { return Rows(sql).value(0); }
    static QString Field(const QString &sql, int field) { return Record(sql).split(QLatin1Char('/')).value(field); }

    SaveOutcome Save(qint16 mmc, qint16 group = 0)
    {
        SaveOutcome outcome = CardFixture::Save(mmc, group);
        problems_ = outcome.Problems.join(QStringLiteral(" | ")).toStdString();
        return outcome;
    }
    // The problems of the last save, for a failure message.
    const std::string &Problems() const { return problems_; }
    std::string problems_;
    QString Item(qint16 mmc, qint16 code)
    {
        dao::Recordset items = OpenItemRows(mmc);
        const QString text = GetItemText(items, code);
        items.Close();
        return text;
    }
    static QString None() { return GetLangText(10000); }
};
