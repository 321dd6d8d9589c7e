/*
 * Finds rows of the reference recordsets with a text criterion and takes the first match whose
 * country, system and version fields fit the globals CountryCode, SystemModel and ActiveVersion.
 * The openers pick the table of the current language or the English one and hand over an open
 * recordset, which the caller passes to the look-ups and closes. Each of those look-ups restarts
 * from the first row, so none depends on where the last one stopped. GetItemText and GetItemNumber
 * let run-time errors of the search through, while GetItemCode and GetDefaultText turn them into
 * an empty result.
 */
#include "shell/common/ItemText.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/NotSet.h"

namespace {

QString TrimmedField(const dao::Recordset &rs, const char *name)
{
    return StoredText(rs.Value(QString::fromLatin1(name)));
}

// The applicability of the current row of a reference recordset.
bool RowApplies(const dao::Recordset &rs)
{
    return IsItemApplicable(TrimmedField(rs, "country"), TrimmedField(rs, "System"), TrimmedField(rs, "Version")) != 0;
}

// Positions the recordset on the first applicable row matching the criterion. False when none.
bool FindApplicable(dao::Recordset &rs, const QString &criteria)
{
    // In DAO, moving to the first row of an empty recordset is an error, so the callers test
    // HasNoRows first.
    rs.MoveFirst();
    rs.FindFirst(criteria);
    while (!rs.NoMatch()) {
        if (RowApplies(rs))
            return true;
        rs.FindNext(criteria);
    }
    return false;
}

bool HasNoRows(const dao::Recordset &rs)
{
    // At one end only one of the two flags is set; both together mean that there is no row at all.
    return rs.BOF() && rs.EOF();
}

} // namespace

namespace {

dao::Recordset OpenLanguageRows(const QString &table, const QString &english, qint16 mmc)
{
    const QString where = QStringLiteral(" WHERE mmc_no =") + QString::number(mmc);
    dao::Recordset rows = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table + where, dao::Dynaset);
    // An empty English table is returned as it is, since a second query would only repeat the
    // first.
    if (table.compare(english, Qt::CaseInsensitive) == 0 || !HasNoRows(rows))
        return rows;
    rows.Close();
    return SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + english + where, dao::Dynaset);
}

} // namespace

dao::Recordset OpenItemRows(qint16 mmc)
{
    return OpenLanguageRows(ItemTableName, QStringLiteral("item_english"), mmc);
}

dao::Recordset OpenDefaultRows(qint16 mmc)
{
    return OpenLanguageRows(DefaultTableName, QStringLiteral("default_english"), mmc);
}

QString ItemNameOf(qint16 mmc, qint16 code)
{
    dao::Recordset rs = OpenItemRows(mmc);
    const QString text = GetItemText(rs, code);
    rs.Close();
    return text;
}

QString CountryName(qint16 code)
{
    constexpr qint16 CountryMmc = 812;
    // Without the reference data (a tool run on a file alone) the country has no name.
    try {
        return ItemNameOf(CountryMmc, code);
    } catch (const runtime::RuntimeError &) {
        return QString();
    }
}

qint16 IsItemApplicable(const QString &country, const QString &system, const QString &version)
{
    // True is -1 here and not 1, so a caller tests for non-zero.
    return RowApplies(country, system, version, CountryCode, SystemModel, ActiveVersion) ? qint16(-1) : qint16(0);
}

QString GetItemText(dao::Recordset &items, qint16 code)
{
    if (HasNoRows(items))
        return QString();
    if (!FindApplicable(items, QStringLiteral("text_id = ") + QString::number(code)))
        return QString();
    return StoredText(items.Value(2));
}

qint16 GetItemNumber(dao::Recordset &items, qint16 code)
{
    if (HasNoRows(items))
        return 32767;
    // A stored 32767 and a missing row look the same to the caller, which lets GetCaptionText test
    // for one value.
    if (!FindApplicable(items, QStringLiteral("text_id = ") + QString::number(code)))
        return 32767;
    const QVariant number = items.Value(3);
    if (!number.isValid())
        return 32767;
    try {
        return runtime::CInt(number);
    } catch (const runtime::RuntimeError &) {
        return 32767;
    }
}

QString GetCaptionText(dao::Recordset &captions, qint16 id)
{
    // A row holding 250 in field 3 gives language text 250, even if that is empty; one with Null
    // there gives 32767 and so its own text.
    const qint16 langNumber = GetItemNumber(captions, id);
    return langNumber == 32767 ? GetItemText(captions, id) : GetLangText(langNumber);
}

qint16 GetItemCode(dao::Recordset &items, const QString &text)
{
    // Run-time errors are ignored: a failing search ends the look-up with 0, a failing applicability
    // test counts as passed (as a skipped test of a branch does).
    try {
        if (HasNoRows(items))
            return 0;
        const QString criteria = QStringLiteral("text = ") + dao::SqlString(text);
        items.MoveFirst();
        items.FindFirst(criteria);
        while (!items.NoMatch()) {
            // Set before the guarded test, so that a test that throws leaves it true.
            bool applies = true;
            runtime::SkipOnError([&] { applies = RowApplies(items); });
            if (applies) {
                qint16 code = 0;
                // A failing read leaves 0, and the search ends here without trying later rows.
                runtime::SkipOnError([&] { code = runtime::CInt(items.Value(1)); });
                return code;
            }
            items.FindNext(criteria);
        }
    } catch (const runtime::RuntimeError &) {
    }
    return 0;
}

QString GetDefaultText(dao::Recordset &defaults, qint16 fieldIndex, qint16 fieldOther, qint16 option, qint16 useOption)
{
    try {
        if (HasNoRows(defaults))
            return QString();
        QString criteria = QStringLiteral("mmc_field_index = ") + QString::number(fieldIndex) +
                           QStringLiteral(" and mmc_field_other = ") + QString::number(fieldOther);
        // Any value but -1, 1 included, leaves the option out, so rows of every option compete and
        // the first applicable one wins.
        if (useOption == -1)
            criteria += QStringLiteral(" and option = ") + QString::number(option);
        defaults.MoveFirst();
        defaults.FindFirst(criteria);
        while (!defaults.NoMatch()) {
            bool applies = true;
            runtime::SkipOnError([&] { applies = RowApplies(defaults); });
            if (applies) {
                QString value;
                runtime::SkipOnError([&] { value = StoredText(defaults.Value(3)); });
                return value;
            }
            defaults.FindNext(criteria);
        }
    } catch (const runtime::RuntimeError &) {
    }
    return QString();
}

QString GetPortNumberText(quint8 kind, qint16 portNo)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset);
    // Closes the recordset on each return and on an exception. It is declared after rs and so
    // destroyed before it, when the returned text has already been read.
    struct Closer {
        dao::Recordset &rs;
        ~Closer()
        {
            if (rs.IsOpen())
                rs.Close();
        }
    } closer{rs};

    rs.FindFirst(QStringLiteral("port_no =") + QString::number(portNo));
    if (rs.NoMatch())
        return QString();
    const QString tenant1 = StoredText(rs.Value(2));
    switch (kind) {
    case 0: return tenant1;
    case 1: return StoredText(rs.Value(3));
    case 2: return tenant1.isEmpty() ? StoredText(rs.Value(3)) : tenant1;
    default: return QString();
    }
}

int StoredBytes(const QString &text)
{
    return runtime::LenB(text);
}

bool StorableText(const QString &text)
{
    // A character lost on the way to bytes comes back different, so the comparison fails; a real
    // '?' survives and passes.
    return runtime::FromAnsi(runtime::ToAnsi(text)) == text;
}

QString LeftBytes(const QString &text, quint8 maxBytes)
{
    if (text.isEmpty())
        return QString();
    if (StoredBytes(text) <= int(maxBytes))
        return text;
    // With maxBytes 5, three double-byte characters (6 bytes) are cut to two (4 bytes).
    return runtime::LeftB(text, int(maxBytes));
}
