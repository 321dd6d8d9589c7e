#pragma once
// A system file made from the built template with the MMC 830 group registered (model 13: cards 31 and
// 32 of table 999 are its IP cards), and helpers to open, reload and save its sheets.
#include "mmc/999/CardFixture.h"
#include "support/StoredNull.h"

#include "mmc/830/Mmc830Group.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "shell/common/ItemText.h"

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class Mmc830Fixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        RegisterAfterTableRules();
        RegisterMmc830Group();
        registeredGroups_.append(830);
        SystemModel = 13;
        ActiveVersion = 213;
        OnlineFlag = vbFalse;
    }
    void TearDown() override
    {
        OnlineFlag = vbFalse;
        DisconnectAfterUpload = vbFalse;
        CardFixture::TearDown();
    }

    // The cards of the road: cabinet 0 slot 2 (31), cabinet 0 slot 5 (32), cabinet 1 slot 0 (31), a
    // card of another kind (46) in between.
    static void AddCards()
    {
        Add("999", {0, 2, 31});
        Add("999", {0, 3, 46});
        Add("999", {0, 5, 32});
        Add("999", {1, 0, 31});
    }

    static QVariantList Values(int n, const QVariant &value = Null)
    {
        QVariantList v;
        for (int i = 0; i < n; ++i)
            v << value;
        return v;
    }
    // n values from a head, Null after it.
    static QVariantList Record(int n, const QVariantList &head)
    {
        QVariantList v = Values(n);
        for (int i = 0; i < head.size() && i < n; ++i)
            v[i] = head[i];
        return v;
    }
    static QString One(const QString &sql) { return Rows(sql).value(0); }
    static QStringList Fields(const QString &sql) { return One(sql).split(QLatin1Char('/')); }
    // Every table of the file, in a fixed order, for byte-for-byte comparisons.
    static QStringList Tables(const QStringList &tables)
    {
        QStringList all;
        for (const QString &t : tables)
            all << t + QStringLiteral(":") + Rows(QStringLiteral("SELECT * FROM ") + t).join(QLatin1Char('|'));
        return all;
    }

    SaveOutcome Save(qint16 mmc, qint16 group = 0)
    {
        SaveOutcome outcome = CardFixture::Save(mmc, group);
        problems_ = outcome.Problems.join(QStringLiteral(" | ")).toStdString();
        return outcome;
    }
    const std::string &Problems() const { return problems_; }
    std::string problems_;
    static QString Item(qint16 mmc, qint16 code)
    {
        dao::Recordset items = OpenItemRows(mmc);
        const QString text = GetItemText(items, code);
        items.Close();
        return text;
    }
};
