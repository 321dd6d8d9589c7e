#pragma once
// The group selector lists of the sheets (SetGroupList) and the in-memory lists that the numbering,
// key and port bit-mask sheets build with them: Mmc724Ports (MMC 724), StationKeyList (MMC 722),
// KeysetList (MMC 723) and PortBits (MMC 304, 314, 433; declared with its procedures in
// sheet/dispatch/PortBits.h).
//
// The lists live in process-wide variables and stay valid until SetGroupList runs again for their
// MMC; the loaders, savers and editing rules of the same sheet read them directly.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/GroupHooks.h"
#include "shell/common/ModelKeys.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class frmChild;
class QComboBox;

// One port of the system in the numbering table, indexed by port number.
struct Mmc724Port {
    quint8 device = 255; // device type of the port; 255 for none
    QString tenant1_no;  // the port's number in tenant 1, "" for none
    QString tenant2_no;  // the port's number in tenant 2, "" for none
    qint16 present = 0;  // -1 when the port has a row in table 724 or lies in a special port range
};
// The port's number in tenant 1 or 2.
inline QString &Mmc724Number(Mmc724Port &port, int tenant)
{
    return tenant == 1 ? port.tenant1_no : port.tenant2_no;
}

// A station of the MMC 722 sheet or a key set of the MMC 723 sheet, in the order of the selector.
struct KeyListEntry {
    qint16 owner_no = 0;  // MMC 722: the station's port number; MMC 723: the key-set number
    quint8 device = 0;    // the device type
    quint8 key_count = 0; // the number of keys (255: unknown)
};

extern QList<Mmc724Port> Mmc724Ports;
// Mmc724Ports as it was built (or last saved): the MMC 724 save writes only the numbers that differ
// from it, so numbers and devices that other sheets wrote to table 724 since are kept.
extern QList<Mmc724Port> Mmc724PortsAsRead;
// True when table 724 could not be read (opened or read to its end) as Mmc724Ports was built: the copy
// then lacks stored numbers, and the MMC 724 load counts that as a failed step naming the table.
extern bool Mmc724PortsUnread;
extern QList<KeyListEntry> StationKeyList;
extern QList<KeyListEntry> KeysetList;
// The look-ups below that read tables of the open file give nothing when one cannot be opened
// (OpenSheetRows): the selectors then offer no entry; the print file decides for its section.
//
// The station numbers of tenant tenantIndex + 1 a station list of MMC `mmc` offers (those whose device
// is one of the MMC's line types), sorted as text as the selector lists them.
std::optional<QStringList> SheetStations(qint16 mmc, qint16 tenantIndex);
// The MMC 722 entries of those stations: each the port of the number's first 724 row, its device and
// its number of keys.
std::optional<QList<KeyListEntry>> StationKeyEntries(const QStringList &stations, qint16 tenantIndex);

// The kinds of data-driven list of an excep_info rule (its field 1).
enum GroupListKind : int {
    GroupListRange = 0,     // the numbers of a six-digit range
    GroupListStations = 1,  // the stations of the tenant that have one of the MMC's line types
    GroupListGridRows = 2,  // no entries: the grid gets one row per item row of the MMC
    GroupListItemTexts = 3, // the non-empty item texts of a range of ids
};

// The numbers first to last that the range rule (GroupListRange) of the MMC's applicable excep_info
// row gives its group selector, in its order (MMC 606 on its wide range included); nothing when the
// MMC has no such rule.
std::optional<std::pair<int, int>> GroupRangeOf(qint16 mmc);

// What the group selector of a group's sheets lists besides the list of its excep_info rule, as the
// group registers it; what it leaves empty is what a sheet without a list of its own does:
//
//     GroupListRules().Register(700, mmc700::GroupList700());
struct SheetGroupList {
    // The sheet's own entries, after the rule's list: fixed entries, the in-memory lists above, a
    // second grid, ... ruleBound is the parameter of the MMC's applicable excep_info rule (invalid
    // without one), captions the MMC's mmc_text rows. Empty: nothing more.
    std::function<void(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex, const QVariant &ruleBound,
                       dao::Recordset &captions)>
        entries = {};
    // A station list (GroupListStations): what cboGroup lists of the tenant's stations, which cboSort
    // already lists. Empty: every one of them.
    std::function<void(frmChild &sheet, qint16 mmc, qint16 tenantIndex, const QStringList &stations)> stations = {};
    // A range list (GroupListRange): the numbers listed instead of the rule's (nothing: the rule's),
    // and the entry each number is listed as. Empty: the rule's numbers, each as itself.
    std::function<std::optional<std::pair<int, int>>(qint16 mmc)> range = {};
    std::function<int(qint16 mmc, int number)> rangeEntry = {};
    // Whether the list, once built, selects its first entry as a click does, which loads that entry's
    // data. Empty: it only shows it.
    std::function<bool(qint16 mmc)> clicksFirstEntry = {};
};
inline constexpr auto GroupListRules = GroupHooks<SheetGroupList>::Of<struct GroupListRulesTag>;

// Clears and fills the group selector cboGroup (and the sorting aid cboSort) of the sheet for the
// MMC: first the list of the MMC's applicable excep_info rule, then the sheet's own entries as its
// group lists them (GroupListRules); at the end the selector shows its first entry. Filling the list
// raises no click; only a sheet whose group says so selects its first entry and so raises the group
// click, which loads its sheet. It writes to the open file only what a group's list writes (the 701
// defaults, once, as one whole, and the card tables 999 completes). A table that cannot be read (of
// the file or the reference data) adds nothing: the rule's list and the sheet's own each offer what
// they could read, and nothing is told or thrown.
void SetGroupList(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex);
// The same on the active sheet window (nothing without one).
void SetGroupList(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// What the group lists need of the card configuration, which registers it at start.
struct GroupListServices {
    // Completes the card and port tables of the model family and loads the in-memory card
    // configuration, which the sheet then remembers as loaded: family 1 for models 1-4 and 30-33, 2
    // for 5-8 and 34-37, 3 for 9-16, 4 for 17-18, 5 for 19-20, 6 for 21.
    std::function<void(frmChild &sheet, int family)> LoadSlotPortTables;
};
GroupListServices &GroupListHooks();

// The card loader family of a model: SlotPortFamilyOf (ModelKeys.h).

// The parts the groups build their lists with.
namespace grouplist {
// Whether a reference row applies to the open file by its country, System and Version fields, trimmed.
bool Applicable(const dao::Recordset &rs);
// Whether SystemModel lies in first .. last.
bool IsModel(int first, int last);
void AddNumber(QComboBox *box, int n);
void AddRange(QComboBox *box, int first, int last);
void AddTexts(QComboBox *box, std::initializer_list<const char *> texts);
// "SELECT * FROM 724 WHERE device = d and tenantT_no <> Null and tenantT_no <> ''": the stations of
// tenant tenantIndex + 1 with device d.
QString StationsOfDevice(int device, qint16 tenantIndex);
} // namespace grouplist
