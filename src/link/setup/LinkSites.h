#pragma once
// The stored link sites: the rows of table comm_info of LinkInfo.mdb (address = the site's name,
// port = its telephone number or IP address, kind 1 LAN site or 2 modem site), and the checks a site's
// name and number pass before they are stored or sent to a modem.
//
// Every name and number reaches the SQL text only through dao::SqlString / dao::SqlNumber, so a name
// holding an apostrophe is stored and found like any other. Failures of the database raise
// runtime::RuntimeError (dao::DaoError).
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Site kinds in comm_info. They run in reverse to the link kinds: link kind 1 (modem) keeps its
// sites as kind 2, link kind 2 (LAN) as kind 1.
inline constexpr quint8 LanSiteKind = 1;
inline constexpr quint8 ModemSiteKind = 2;
// The site kind of a link kind (1 -> 2, 2 -> 1); 0 for the direct kind and anything else.
quint8 SiteKindOfLink(quint8 linkKind);

// The field sizes of comm_info: a name of at most 255 characters, a number of at most 21.
inline constexpr int SiteNameMaxLength = 255;
inline constexpr int SiteNumberMaxLength = 21;
// The list shows at most this many sites of one kind.
inline constexpr int SiteListMaxSites = 254;

struct StoredSite {
    QString name;   // address, as stored (Null reads "")
    QString number; // port, as stored (Null reads "")
};

// "SELECT * FROM comm_info WHERE kind = <kind>", the query of the list and of Add and Update.
QString SiteQueryText(quint8 siteKind);
// The sites of a kind in the order of the table.
QList<StoredSite> LoadSites(dao::Database &db, quint8 siteKind);
// True when a site of the kind has this name (letter case ignored, as the engine compares texts).
bool SiteNameStored(dao::Database &db, quint8 siteKind, const QString &name);
// Adds one site (the upgrade field takes its default).
void AddStoredSite(dao::Database &db, quint8 siteKind, const QString &name, const QString &number);
// Deletes every site of the kind with this name; returns how many went.
int DeleteStoredSitesNamed(dao::Database &db, quint8 siteKind, const QString &name);
// Replaces every site of the kind by `sites`, in order, in one transaction: an empty text is stored
// as Null. On any failure the table is left exactly as it was and the error is raised again. Sites of
// the other kind are untouched.
void ReplaceStoredSites(dao::Database &db, quint8 siteKind, const QList<StoredSite> &sites);

// ---- checks of names and numbers

// True when every character is a digit, a blank or one of the dial characters + * # , W P T ( ) -
// (W, P, T in either case), the set the dialler accepts. The empty text is not a dial number.
bool IsDialNumber(const QString &number);
// True when a site may be stored: the name has at most 255 characters; the number, when not empty,
// has at most 21, and holds only digits, commas and dots for a modem site, only digits and dots
// for a LAN site.
bool IsStorableSite(quint8 siteKind, const QString &name, const QString &number);

// The IP address typed into the site list, in standard form (four numbers 0..255 joined by ".",
// no leading zeros). The text is taken apart at its dots from the left; the parts before the dots
// fill the first numbers, the part after the last dot is the fourth ("10.5" -> "10.0.0.5",
// "7" -> "0.0.0.7", "1.2.3.4.5" -> "1.2.3.5"); an empty part counts 0. Nothing when a part is above
// 255 or not a number, or when the text has five or more dots.
std::optional<QString> StandardIpText(const QString &text);

// The four numbers of an address typed into the entry grid under the mask "###.###.###.###": the
// trimmed text must be exactly 15 characters with dots at positions 4, 8 and 12 and digits or
// blanks elsewhere (a group of blanks counts 0); blanks trimmed from the end of a last group that
// holds a digit are put back first. Gives nothing when the text has not that shape.
std::optional<std::array<int, 4>> MaskedIpGroups(const QString &text);
// The groups joined in decimal by ".".
QString IpTextOfGroups(const std::array<int, 4> &groups);
