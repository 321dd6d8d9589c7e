/*
 * Keeps the stored link sites in table comm_info and checks the names, telephone numbers and IP
 * addresses typed for them. LAN and modem sites share the table, so the queries and deletes here
 * are limited by the kind column. The storing functions write what they are given, so the checks
 * have to be made before they are called. Fields are read and written by position: 0 is the name,
 * 1 the number and 2 the kind.
 */
#include "link/setup/LinkSites.h"

#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/NotSet.h"

namespace {

QVariant NullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool IsAsciiDigit(QChar ch)
{
    // A plain range test, because QChar::isDigit would also accept the digits of other scripts.
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// True when every character is an ASCII digit or one of `allowed`.
bool OnlyCharacters(const QString &text, const QString &allowed)
{
    // An empty text passes, so a caller that needs content has to test for it, as IsDialNumber
    // does.
    for (QChar ch : text) {
        if (!IsAsciiDigit(ch) && !allowed.contains(ch))
            return false;
    }
    return true;
}

} // namespace

quint8 SiteKindOfLink(quint8 linkKind)
{
    switch (linkKind) {
    case 1: return ModemSiteKind;
    case 2: return LanSiteKind;
    default: return 0;
    }
}

QString SiteQueryText(quint8 siteKind)
{
    return QStringLiteral("SELECT * FROM comm_info WHERE kind = ") + dao::SqlNumber(int(siteKind));
}

QList<StoredSite> LoadSites(dao::Database &db, quint8 siteKind)
{
    dao::Recordset rs = db.OpenRecordset(SiteQueryText(siteKind), dao::Dynaset);
    QList<StoredSite> sites;
    while (!rs.EOF()) {
        sites.append({StoredTextAsIs(rs.Value(0)), StoredTextAsIs(rs.Value(1))});
        rs.MoveNext();
    }
    rs.Close();
    return sites;
}

bool SiteNameStored(dao::Database &db, quint8 siteKind, const QString &name)
{
    dao::Recordset rs = db.OpenRecordset(SiteQueryText(siteKind), dao::Dynaset);
    // The search runs inside the records of one kind, so a LAN site and a modem site may bear the
    // same name.
    rs.FindFirst(QStringLiteral("address = ") + dao::SqlString(name));
    const bool found = !rs.NoMatch();
    rs.Close();
    return found;
}

void AddStoredSite(dao::Database &db, quint8 siteKind, const QString &name, const QString &number)
{
    dao::Recordset rs = db.OpenRecordset(SiteQueryText(siteKind), dao::Dynaset);
    rs.AddNew();
    rs.SetValue(0, NullIfEmpty(name));
    rs.SetValue(1, NullIfEmpty(number));
    rs.SetValue(2, int(siteKind));
    rs.Update();
    rs.Close();
}

int DeleteStoredSitesNamed(dao::Database &db, quint8 siteKind, const QString &name)
{
    return db.Execute(QStringLiteral("DELETE * FROM comm_info WHERE address = ") + dao::SqlString(name) +
                      QStringLiteral(" and kind = ") + dao::SqlNumber(int(siteKind)));
}

void ReplaceStoredSites(dao::Database &db, quint8 siteKind, const QList<StoredSite> &sites)
{
    db.BeginTrans();
    try {
        // The old rows go first, inside the transaction, so that a failure while adding the new
        // ones can still bring them back.
        db.Execute(QStringLiteral("DELETE * FROM comm_info WHERE kind = ") + dao::SqlNumber(int(siteKind)));
        dao::Recordset rs = db.OpenRecordset(SiteQueryText(siteKind), dao::Dynaset);
        for (const StoredSite &site : sites) {
            rs.AddNew();
            rs.SetValue(0, NullIfEmpty(site.name));
            rs.SetValue(1, NullIfEmpty(site.number));
            rs.SetValue(2, int(siteKind));
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        // The recordset belongs to the try block and is already destroyed when the rollback runs.
        db.Rollback();
        throw;
    }
}

bool IsDialNumber(const QString &number)
{
    // This set has to match the one in CheckedDialNumber, or a number accepted here would be
    // refused when dialled.
    return !number.isEmpty() && OnlyCharacters(number, QStringLiteral("+*#,WwPpTt()- "));
}

bool IsStorableSite(quint8 siteKind, const QString &name, const QString &number)
{
    if (name.size() > SiteNameMaxLength || number.size() > SiteNumberMaxLength)
        return false;
    // Narrower than the dial set: for a modem site "9,5551234" can be stored, "555-1234" cannot.
    // An empty number passes for both kinds.
    const QString allowed = siteKind == ModemSiteKind ? QStringLiteral(",.") : QStringLiteral(".");
    return OnlyCharacters(number, allowed);
}

std::optional<QString> StandardIpText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Five parts are the limit, which keeps the slot below within 0 to 3.
    if (parts.size() > 5)
        return std::nullopt;
    std::array<qint64, 4> numbers{0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts[i];
        for (QChar ch : part) {
            if (!IsAsciiDigit(ch) && ch != QLatin1Char(' '))
                return std::nullopt;
        }
        const double value = runtime::Val(part);
        if (value > 255)
            return std::nullopt;
        // The parts before the dots fill the numbers in turn; the last part is always the fourth.
        const int slot = (i == parts.size() - 1) ? 3 : i;
        numbers[slot] = qint64(value);
    }
    return QStringLiteral("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

std::optional<std::array<int, 4>> MaskedIpGroups(const QString &text)
{
    QString t = runtime::Trim(text);
    // An address typed with dots leaves blanks at the end of its last group ("127.0  .0  .1  "), which
    // trimming takes away: those places count as the blanks they were.
    if ((t.size() == 13 || t.size() == 14) && t[11] == QLatin1Char('.'))
        t = t.leftJustified(15, QLatin1Char(' '));
    if (t.size() != 15)
        return std::nullopt;
    std::array<int, 4> groups{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Each group takes three characters and a dot, so group i starts at 4 * i: 0, 4, 8 and 12.
        // The dots checked below stand at indexes 3, 7 and 11.
        const QString group = t.mid(4 * i, 3);
        for (QChar ch : group) {
            if (!IsAsciiDigit(ch) && ch != QLatin1Char(' '))
                return std::nullopt;
        }
        if (i < 3 && t[4 * i + 3] != QLatin1Char('.'))
            return std::nullopt;
        // Groups are not held to 255 here, unlike in StandardIpText: "999" comes back as 999.
        groups[i] = int(runtime::Val(group));
    }
    return groups;
}

QString IpTextOfGroups(const std::array<int, 4> &groups)
{
    return QStringLiteral("%1.%2.%3.%4").arg(groups[0]).arg(groups[1]).arg(groups[2]).arg(groups[3]);
}
