#pragma once
// The procedures of other subsystems that the main window calls: the sheet framework, the link to the
// telephone system, the transfer, print, report, upgrade, conversion and import tools. Each subsystem
// registers its procedures here at start (src/app/Registration.cpp), and the program starts only when
// every one is set (EveryHookSet), so the main window calls them without asking.
#include <QString>

#include <functional>

class mdiOrvik;

// The text a Save shows for a sheet whose MMC group has no saver.
inline const QString NotAvailableText = QStringLiteral("This function is not available yet.");

struct MainServices {
    // ---- sheet framework
    // Opens the sheet of MmcList entry SelectedMmc (or brings its open sheet to the front) and empties
    // SelectedMmc.
    std::function<void()> OpenMmcSheet;
    // The link ends (lost, hung up, closed after a Save or the idle time) with sheets open: each sheet
    // with edits not saved stays with them over the link's end, as a sheet whose Save the link did
    // not let through does, to be saved on line again. No sheet is asked about: a Save could not reach
    // the system any more. DisconnectFromSystem calls it before the mode changes.
    std::function<void()> KeepEditedSheets;

    // ---- link to the telephone system
    // Hands the main window's serial port, TCP client and link timers to the link, whose handlers take
    // their events from then on (the window calls it once, as it is made).
    std::function<void(mdiOrvik &)> AttachLink;
    std::function<void()> DisconnectFromSystem; // ends the link, closes tool windows, mode 3
    std::function<void()> CloseLink;            // closes the serial port or socket (nothing open: no-op)
    std::function<void()> OpenCommLog;
    std::function<qint16(qint16)> DialModem; // -1 when connected
    std::function<qint16()> ConnectToSystem; // -1 when connected
    std::function<void()> ShowLinkSetup;     // frmLink, modal
    std::function<void()> ShowModemTest;     // frmModem, modal
    // One request to the connected system (command code, sub-code, text); the reply is stored into
    // SystemDb; the result is left in LinkState (0 failed). Honours CancelRequested, which it resets
    // when it starts. The sheets, the group selector and the passcode dialog's log-in call it.
    std::function<void(quint8, quint8, const QString &)> RequestFromSystem;
    // Sends the whole table of a message code with a marker (241 sheet, 242-244 transfer run);
    // the result is left in LinkState.
    std::function<void(quint8, quint8)> UploadTable;

    // ---- tools of the Option, Card, Help and Report menus
    std::function<void()> ShowPrintFile;              // frmPrintFile, modal
    std::function<void()> ShowImport;                 // frmImport, modal
    std::function<qint16()> RequestFileUploadConnect; // of frmFileUpload; -1 when the list came
    std::function<void()> ShowFileUpload;             // frmFileUpload, modal
    std::function<void()> UnloadFileUpload;
    std::function<void()> ShowConvDb;   // frmConvDb, modal
    std::function<void()> ShowCardView; // frmCard, modal
    std::function<void()> ShowDetails;  // frmDetails (version history), modal
    std::function<void()> ShowLogPrint; // frmLogPrint (upgrade log), modal
    // ReportForEachMMC of frmReport: MMC number, submenu number, item number.
    std::function<void(qint16, qint16, qint16)> ReportForEachMMC;
    // Closes the report window: its report belongs to the file, so it goes when the mode changes (the
    // file closes, another opens, the link begins or ends). Used by SetProgramMode.
    std::function<void()> CloseReports;

    // ---- database version upgrade (used by SetProgramMode)
    // Upgrades the file at DbPath from the given database version to the current one: one run with one
    // log, the file replaced only when every step succeeded. False, after telling the user, when it
    // failed; the file is then as it was.
    std::function<bool(qint16)> UpgradeDatabase;
    // The same for `copy`, a scratch copy of the user's file `source`, which stays as it is; its
    // messages name `source`. (qint16 version, copy, source)
    std::function<bool(qint16, const QString &, const QString &)> UpgradeCopy;
    std::function<qint16()> MapSystemVersion;
};

// The registered services (all empty until the subsystems register them).
MainServices &Services();
// The sheet framework's entry as the tree and the menus call it: the registered OpenMmcSheet.
void OpenMmcSheet();
