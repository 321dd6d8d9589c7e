#pragma once
// The four program modes: which menu items and toolbar buttons of the main window are shown and
// enabled for the user level, whether the tree pane can be used, OnlineFlag, ActiveVersion (with the
// upgrade of an old file opened off line) and the first four status bar panels.
//
// The mode tables are data (MenuModeTable, ButtonModeTable): one row per item, one cell per column
// SUPER 1/3, SUPER 2, SUPER 4, ADMIN 1/3, ADMIN 2, ADMIN 4.
#include <QList>
#include <QString>

inline constexpr quint8 ModeStart = 1;   // no file open
inline constexpr quint8 ModeOffline = 2; // a file open off line
inline constexpr quint8 ModeClosed = 3;  // file closed or link ended
inline constexpr quint8 ModeOnline = 4;  // connected and logged in

// Puts the program into `mode` (1 to 4; another value runs only the level settings and the status
// bar). Closes the open sheets first. A run-time failure ends it at once, silently; the items set
// before stay as set.
void SetProgramMode(quint8 mode);

// ---- the tables

// Which control of the main window a table row sets.
enum class ModeItemKind : quint8 {
    FileMenu,  // File_Menu(index)
    LinkMenu,  // Link_Menu(index)
    OptMenu,   // Opt_Menu(index)
    HelpMenu,  // Help_Menu(index)
    MainTitle, // mnuMain(index): the whole menu
    Rpt2Menu,  // Rpt_Menu2(index)
    LangMenu,  // every entry of mnuLang
    Button,    // tbrMmc button (index 1..23)
};

// What a cell does.
enum class ModeCell : quint8 {
    Keep,              // the item is left as it is
    On,                // Enabled = true
    Off,               // Enabled = false
    Shown,             // Visible = true
    Hidden,            // Visible = false
    Level,             // set by the level settings; the mode leaves it alone
    FileUploadByModel, // Enabled by SystemModel (and the card table or the link kind)
    DidByModel,        // Enabled unless SystemModel is 17
    CustomerByCountry, // Enabled when CountryCode is 23
    LanguageMark,      // Checked on the entry of LangIndex, cleared on the others
};

inline constexpr int ModeColumnCount = 6;

struct ModeRow {
    ModeItemKind kind;
    int index;
    ModeCell cell[ModeColumnCount];
};

// Table A (menus) and table B (toolbar buttons).
const QList<ModeRow> &MenuModeTable();
const QList<ModeRow> &ButtonModeTable();

// The table column of a level and a mode: 0 SUPER 1/3, 1 SUPER 2, 2 SUPER 4, 3 ADMIN 1/3, 4 ADMIN 2,
// 5 ADMIN 4; -1 for a mode outside 1 to 4.
int ModeColumn(quint8 userMode, quint8 mode);

// ---- the status bar

// The letter of a system model in the version tag ("B", "E", "H", "M", "S", "L", "R", "F", else "V").
QString ModelLetter(quint8 model);
// "  ( " + letter + major + "." + minor in two digits + " )".
QString VersionTag(quint8 model, qint16 version);

// The customer utility started by toolbar button 23: FORMDEF "CUSTOMER_UTILITY", by default the
// utility's installed path.
QString CustomerUtilityPath();
inline const QString CustomerUtilityValue = QStringLiteral("CUSTOMER_UTILITY");
inline const QString CustomerUtilityDefault =
    QStringLiteral("c:\\Program Files\\Halvorn Electronics\\Kelt_Orvik\\Pelwick Utils\\pelkit.exe");
