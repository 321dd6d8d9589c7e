#pragma once
// The process-wide shared state of the program, declared once. Every part of the program reads and
// writes these variables directly; the application shell sets them up at start-up.
//
// Flags that the rest of the program compares with -1 are 16-bit integers holding -1 (true) or 0
// (false); use the constants vbTrue / vbFalse. Codes and counts are bytes or 16-bit integers.
#include "platform/dao/Dao.h"
#include "shell/common/ModelKeys.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

inline constexpr qint16 vbTrue = -1;
inline constexpr qint16 vbFalse = 0;

// ---------------------------------------------------------------- databases and language texts

extern dao::Database SystemDb;    // the open system database: the user's file off line, workdb.mdb on line
extern dao::Database SheetInfoDb; // "\DB_100\SheetInfo.mdb", open from start-up to the end
extern dao::Database LangTableDb; // "\DB_100\LangTable.mdb"
extern dao::Database LinkInfoDb;  // the user's "\DB_100\LinkInfo.mdb" (table comm_info)
extern dao::Recordset LangTexts;  // "SELECT * FROM lang_table" on LangTableDb, kept open; read by GetLangText
extern quint8 LangIndex;          // 0 English, 1 Korean, ... ; language texts are in column LangIndex + 1
extern QString ItemTableName;     // "item_english", "item_korea", ... (chosen from LangIndex)
extern QString DefaultTableName;  // "default_english", "default_korea", ...
extern QString DbPath;            // full path of the user's system database file (".zvk")

// ---------------------------------------------------------------- command line

// The program's command line as one text (arguments joined by single blanks). The switches are found
// in it as texts: "/mode:" followed by a digit (start window), "/on:" and "/off" (main window),
// "MOUSE_NO" (mouse-wheel scrolling off in the sheets). All searches are case-sensitive.
extern QString CommandLine;

// ---------------------------------------------------------------- settings (read at start-up)

extern qint16 TreeByFunction;  // FORMDEF MENUDISPLAY: -1 tree by function, 0 by hundreds
extern qint32 FixedBackColor;  // OPTION FIXEDBACK  (colour number: top bit set = system colour index)
extern qint32 FixedForeColor;  // OPTION FIXEDFONT
extern qint32 FieldBackColor;  // OPTION FIELDBACK
extern qint32 FieldForeColor;  // OPTION FIELDFONT
extern qint32 AlterBackColor;  // OPTION ALTERCOLOR
extern qint16 AlternateRows;   // OPTION ALTERNATE (-1 / 0)
extern qint32 SerialBaud;      // COMMSETUP BAUDRATE
extern qint32 SerialBaudCopy;  // always equal to SerialBaud
extern qint16 SerialPortNo;    // COMMSETUP COMPORT
extern quint8 CurrentLinkKind; // COMMSETUP LINKKIND: 0 direct serial, 1 modem, 2 LAN
extern QString RemoteTelNo;    // COMMSETUP RMTTELNO
extern QString ModemModel;     // COMMSETUP SELECTMODEM
extern QString IpAddress;      // COMMSETUP IP_ADDR

// ---------------------------------------------------------------- user, mode, file and system

extern quint8 UserMode;     // 0 "SUPER", 1 "ADMIN"
extern qint16 OnlineFlag;   // -1 from a successful connect until the link ends
extern quint8 TransferKind; // 0 none, 1 upload to the system, 2 download from the system
// A download into a new file: the new file, made whole as a working copy beside DbPath, which the run
// fills and puts in the place of DbPath only when it ends whole; "" for any other run.
extern QString NewFileWork;
extern qint16 VersionUpRunning; // -1 while the passcode check upgrades a file during a pending transfer
extern quint8 CountryCode;      // country of the open file or system (MMC 812 text number); 255 none
extern quint8 SystemModel;      // 1..37
extern qint16 SourceVersion;    // versions as major x 100 + minor (303 = V3.03)
extern qint16 ActiveVersion;    // selects reference rows and layouts (IsItemApplicable)
extern qint16 SystemVersion;
extern qint16 Mmc860Flag5;                      // -1 when field 5 of the MMC 860 row marks a hotel system
extern qint16 Mmc860Flag25;                     // -1 when field 25 of the MMC 860 row is set (models > 29, version > 205)
extern std::array<quint8, 12> Mmc822KindValues; // 5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54

// The port_info and card_define keys of the current SystemModel (SystemKindOf, CardKindOf: ModelKeys.h).
inline quint8 SystemKind()
{
    return SystemKindOf(SystemModel);
}
inline quint8 CardKind()
{
    return CardKindOf(SystemModel);
}
// true when low <= value <= high.
inline bool Between(int value, int low, int high)
{
    return value >= low && value <= high;
}
// Models 5-8 and 34-37 have three cabinets (the current SystemModel unless another is named).
inline bool ThreeCabinets(int model = SystemModel)
{
    return Between(model, 5, 8) || Between(model, 34, 37);
}
// true when value is one of set.
inline bool In(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// ---------------------------------------------------------------- the MMC list

struct MmcEntry {
    quint8 EntryIndex = 0; // position in the list when it was built (= array index in MmcList)
    quint8 msg_id = 0;     // the MMC's message code on the link
    qint16 mmc_no = 0;     // the MMC number (also its table's name)
    quint8 mmc_group = 0;  // tree group 1..8
    QString EntryName{};   // GetLangText(string_id)
    quint8 Flag16Set = 0;  // 1 when bit 16 of the TREE_TEXT flag is set
    quint8 Checked = 255;  // 255 chosen, 0 not chosen
    qint16 string_id = 0;  // text number of the name
};

extern QList<MmcEntry> MmcList;      // the tree list of the open file or system
extern QList<MmcEntry> TransferList; // the list of the transfer item dialog
extern QString SelectedMmc;          // EntryIndex of the chosen MmcList entry as text; "" for none

// ---------------------------------------------------------------- file_info

// A row of table file_info of a system database file and of the template.
struct FileInfoRow {
    QString ver_prefix;
    QString ver_major;
    QString ver_minor;
    QString ver_suffix;
    quint8 country_id = 255;
    QString country_name;
    QString country_mask;
    QString System;         // model name, at most 16 characters
    quint8 System_id = 255; // model 1..37
    QString passcode;       // 4 characters
    bool use = false;
};

// ---------------------------------------------------------------- sheets and editing

extern quint8 OpenSheetCount;               // open sheet windows, at most 10
extern class ActiveSheetFlag SheetModified; // the active sheet window has unsaved edits (see below)
extern qint16 SheetUploaded;                // -1 when no on-line saved data await sending
extern qint16 CellEditAccepted;             // an edit that changed the text is still accepted
extern QString OldCellText;                 // trimmed text of the cell last entered or clicked
extern QString CellSelectionResult;         // entry chosen in the pick-list popup, "" for none
extern qint16 DisconnectAfterUpload;        // -1: close the link after uploading MMC 830 / 8301
extern qint16 ChildRow;                     // row and column counters of the editing rules
extern qint16 ChildCol;

// Each sheet window keeps its own unsaved-edits flag (-1 modified, 0 not). SheetModified reads and
// writes the flag of the active sheet window; while no sheet window is open (or before the sheet
// framework is set up) it is a flag of its own. Code that knows its window uses the window's flag.
class ActiveSheetFlag {
public:
    using Locator = qint16 *(*)();
    operator qint16() const { return *Slot(); }
    ActiveSheetFlag &operator=(qint16 value)
    {
        *Slot() = value;
        return *this;
    }
    ActiveSheetFlag &operator=(const ActiveSheetFlag &other) { return *this = qint16(other); }
    // The sheet framework names where the active window keeps its flag (nullptr: none open).
    static void SetLocator(Locator locator);

private:
    static qint16 *Slot();
};

// ---------------------------------------------------------------- link state

extern quint8 LinkState;         // 0 failed, 1 done, 2 status 2/226, 3 hung up, 4 no such MMC, 6 repeat
extern qint16 OldProtocol;       // -1 old protocol variant, 0 new
extern qint16 ProtocolUndecided; // -1 until a reply has decided OldProtocol
extern quint8 CurrentCommand;    // command code of the transaction in progress
extern qint16 ReplyWaitDone;     // -1 ends a LAN wait
extern qint16 DialDone;          // -1 ends the dial wait
extern QString ModemReply;       // what the modem answered while dialling
extern qint16 SerialWaitExpired; // -1 when a serial byte wait ran out
extern QByteArray LanRxBuffer;   // bytes of the LAN reply being collected (LanRxCount long)
extern qint32 LanRxCount;
extern qint16 LanRxPartial;     // -1 while LanRxBuffer holds an unfinished reply
extern qint16 CommLogOn;        // -1: frames are traced to CommLog.log
extern qint16 CancelRequested;  // -1 once Cancel was pressed in a progress window
extern quint8 IdleTicks;        // lock-out timer ticks since the link timers were last enabled
extern quint8 LockOutMinutes;   // idle ticks before the link is closed (5 by default)
extern quint8 FileListReceived; // 1 when the stored-file list of the program file dialog arrived

// ---------------------------------------------------------------- windows

// The main window mdiOrvik once it has loaded; it sets this when it loads and it becomes null when
// the window is destroyed. The common procedures reach through it: its enabled state (wait window),
// its QMdiArea's active child (CloseAllSheets) and its link timers, found by object name
// "tmrLockOut" and "tmrAlive" as osclock::Timer objects (EnableLinkTimers).
extern QPointer<QWidget> MainForm;

// The table of tool windows (indexes 0 to 16) and their open flags (-1 while loaded). See
// shell/common/DialogForms.h for the procedures that fill and use it.
struct DialogFormEntry {
    QString Name;             // the window's name ("frmAbout", ...); empty for unused entries 4 and 7
    QPointer<QWidget> Window; // the loaded window, null when it is not loaded
};
inline constexpr int DialogFormCount = 17;
extern std::array<DialogFormEntry, DialogFormCount> DialogForms;
extern std::array<qint16, DialogFormCount> DialogOpenFlags;

// Puts every variable above back to its value at program start (databases closed, lists empty,
// defaults as the program starts). Tests call it between cases.
void ResetGlobals();
