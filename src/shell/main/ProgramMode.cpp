/*
 * Switches the main window and the shared program state from one mode to another. SetProgramMode
 * runs a fixed sequence: open sheets and reports are closed, LevelSettings applies the user level,
 * one column of the two tables is applied to the menu and toolbar actions, then OnlineFlag, the
 * database and ActiveVersion follow, and the status bar comes last. ModeColumn picks the column,
 * and ApplyCell turns a cell into a change of the actions that ActionsOf finds for the row. The
 * order matters because later steps read what earlier ones set, as the status bar does with
 * OnlineFlag and ActiveVersion.
 */
#include "shell/main/ProgramMode.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/SettingsKeys.h"
#include "shell/common/ShellProcedures.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace {

using K = ModeItemKind;
using C = ModeCell;
constexpr C Keep = C::Keep, On = C::On, Off = C::Off, Shown = C::Shown, Hidden = C::Hidden, Lvl = C::Level;

// Columns: SUPER 1/3, SUPER 2, SUPER 4, ADMIN 1/3, ADMIN 2, ADMIN 4.
const QList<ModeRow> menuTable = {
    {K::FileMenu, 0, {On, Off, Off, Lvl, Lvl, Lvl}},                  // New
    {K::FileMenu, 1, {On, Off, Off, On, Off, Off}},                   // Open
    {K::FileMenu, 2, {Off, On, Off, Off, On, Off}},                   // Close
    {K::FileMenu, 3, {Off, On, Off, Off, On, Off}},                   // Save As
    {K::FileMenu, 5, {Off, On, Off, Off, On, Off}},                   // Print
    {K::LinkMenu, 0, {Shown, Shown, Hidden, Shown, Shown, Hidden}},   // On-Line
    {K::LinkMenu, 1, {Hidden, Hidden, Shown, Hidden, Hidden, Shown}}, // Off-Line
    {K::LinkMenu, 2, {Off, Off, On, Off, Off, On}},                   // Download
    {K::LinkMenu, 3, {Off, Off, On, Off, Off, On}},                   // Upload
    {K::LinkMenu, 5, {On, On, Off, On, On, Off}},                     // CommSetup
    {K::LinkMenu, 7, {On, On, Off, On, On, Off}},                     // MODEM Test
    {K::OptMenu, 0, {Off, On, Off, Off, On, Off}},                    // File Import
    {K::OptMenu, 1, {On, On, C::FileUploadByModel, Lvl, Lvl, Lvl}},   // File Upload
    {K::OptMenu, 2, {On, Off, Off, Lvl, Lvl, Lvl}},                   // Database Conversion
    {K::OptMenu, 3, {On, Off, Off, On, Off, Off}},                    // Select Language
    {K::MainTitle, 3, {Off, On, On, Lvl, Lvl, Lvl}},                  // Card Configuration
    {K::HelpMenu, 3, {On, On, On, Lvl, Lvl, Lvl}},                    // upgrade log: whenever one exists
    {K::MainTitle, 6, {Lvl, Lvl, Lvl, Off, On, Off}},                 // Report
    {K::Rpt2Menu, 1, {Keep, Keep, Keep, Keep, C::DidByModel, Keep}},  // DID Translation
    {K::LangMenu, 0, {C::LanguageMark, Keep, Keep, C::LanguageMark, Keep, Keep}},
};

// The columns are those of menuTable. The index is the toolbar position counted from 1 with
// separators included, as Button takes it, so 22 is the separator in front of Customer. A button
// without a row, such as 18 (Exit), is left alone by every mode.
const QList<ModeRow> buttonTable = {
    {K::Button, 1, {On, Off, Off, Lvl, Lvl, Lvl}},                                     // New
    {K::Button, 2, {On, Off, Off, On, Off, Off}},                                      // Open
    {K::Button, 3, {Off, On, Off, Off, On, Off}},                                      // Close
    {K::Button, 5, {Off, On, On, Off, On, On}},                                        // Change
    {K::Button, 7, {On, On, Off, On, On, Off}},                                        // On-Line
    {K::Button, 8, {Off, Off, On, Off, Off, On}},                                      // Off-Line
    {K::Button, 10, {Off, Off, On, Off, Off, On}},                                     // Upload
    {K::Button, 11, {Off, Off, On, Off, Off, On}},                                     // Download
    {K::Button, 13, {Off, On, On, Lvl, Lvl, Lvl}},                                     // Card
    {K::Button, 15, {On, On, C::FileUploadByModel, Lvl, Lvl, Lvl}},                    // File Upload
    {K::Button, 16, {On, On, Off, On, On, Off}},                                       // CommSetup
    {K::Button, 22, {Lvl, Lvl, Lvl, Lvl, Lvl, Lvl}},                                   // separator
    {K::Button, 23, {Lvl, Lvl, Lvl, Off, C::CustomerByCountry, C::CustomerByCountry}}, // Customer
};

// Finds the actions a table row stands for. An index outside its array gives an empty list, so
// ApplyCell then simply does nothing.
QList<QAction *> ActionsOf(mdiOrvik &w, ModeItemKind kind, int index)
{
    auto at = [index](const QList<QAction *> &array) -> QList<QAction *> {
        if (index < 0 || index >= array.size())
            return {};
        return {array[index]};
    };
    switch (kind) {
    case K::FileMenu: return at(w.File_Menu);
    case K::LinkMenu: return at(w.Link_Menu);
    case K::OptMenu: return at(w.Opt_Menu);
    case K::HelpMenu: return at(w.Help_Menu);
    case K::Rpt2Menu: return at(w.Rpt_Menu2);
    case K::MainTitle:
        if (index < 0 || index >= w.mnuMain.size())
            return {};
        // A top-level menu is switched through its menuAction, which enables or hides the title
        // together with everything below it.
        return {w.mnuMain[index]->menuAction()};
    // The row's index is ignored and the whole language list is returned, because LanguageMark has
    // to clear the old mark as well as set the new one.
    case K::LangMenu: return w.mnuLang;
    case K::Button:
        if (QAction *b = w.Button(index))
            return {b};
        return {};
    }
    return {};
}

// File Upload on line for SUPER users, by model.
bool FileUploadEnabledOnLine()
{
    // Models 1 to 8 need a row with card_id 41 in table 999, so SystemDb must be open by then.
    // Models 13 to 16 qualify unless the link kind is 1, models 30 to 37 always do, and others
    // such as 9 to 12 or 17 do not. One switch asks this twice, for the menu item and for button
    // 15.
    if (SystemModel >= 1 && SystemModel <= 8) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Dynaset);
        rs.FindFirst(QStringLiteral("card_id = 41"));
        const bool found = !rs.NoMatch();
        // NoMatch is read before this, while the recordset is still open.
        rs.Close();
        return found;
    }
    if (SystemModel >= 13 && SystemModel <= 16)
        return CurrentLinkKind != 1;
    return SystemModel >= 30 && SystemModel <= 37;
}

void ApplyCell(mdiOrvik &w, const ModeRow &row, ModeCell cell)
{
    const QList<QAction *> actions = ActionsOf(w, row.kind, row.index);
    switch (cell) {
    // Neither cell changes anything here. Level marks an item that LevelSettings has already set,
    // and an On or Off in its place would overwrite that setting, because the tables are applied
    // afterwards.
    case C::Keep:
    case C::Level: break;
    case C::On:
    case C::Off:
        // SetItemEnabled also stores the choice on the action. With a bare setEnabled, the main
        // window's changeEvent would have nothing to restore after the window was disabled and
        // enabled again.
        for (QAction *a : actions)
            SetItemEnabled(a, cell == C::On);
        break;
    case C::Shown:
    case C::Hidden:
        for (QAction *a : actions)
            a->setVisible(cell == C::Shown);
        break;
    case C::FileUploadByModel: {
        const bool on = FileUploadEnabledOnLine();
        for (QAction *a : actions)
            SetItemEnabled(a, on);
        break;
    }
    case C::DidByModel:
        // SystemModel, like CountryCode below, is read at the moment of the switch, so both must
        // be up to date before SetProgramMode is called.
        for (QAction *a : actions)
            SetItemEnabled(a, SystemModel != 17);
        break;
    case C::CustomerByCountry:
        for (QAction *a : actions)
            SetItemEnabled(a, CountryCode == 23);
        break;
    case C::LanguageMark:
        // The position in mnuLang is compared with LangIndex, so the order of the language menu
        // must match the numbering of LangIndex.
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(i == LangIndex);
        break;
    }
}

void LevelSettings(mdiOrvik &w)
{
    // For an ADMIN user the items below are turned off in every mode and their table cells are
    // Level, so nothing turns them on later. For a SUPER user only visibility is set here, and the
    // enabled states come from the tables.
    if (UserMode != 0) {
        // The customer utility's button (and its separator) only when the utility is there.
        const bool utility = QFileInfo(CustomerUtilityPath()).isFile();
        // This decides only whether the button is seen. Whether it can be pressed is up to the
        // table row of button 23, which looks at CountryCode.
        w.Button(22)->setVisible(utility);
        w.Button(23)->setVisible(utility);
        w.mnuMain[6]->menuAction()->setVisible(true);
        SetItemEnabled(w.mnuMain[3]->menuAction(), false);
        SetItemEnabled(w.File_Menu[0], false);
        SetItemEnabled(w.Opt_Menu[2], false);
        SetItemEnabled(w.Opt_Menu[1], false);
        SetItemEnabled(w.Help_Menu[3], false);
        SetItemEnabled(w.Button(1), false);
        SetItemEnabled(w.Button(13), false);
        SetItemEnabled(w.Button(15), false);
    } else {
        w.Button(22)->setVisible(false);
        w.Button(23)->setVisible(false);
        w.mnuMain[6]->menuAction()->setVisible(false);
    }
}

// An older file is upgraded before it is used. False when the upgrade failed (the user was told and
// the file is as it was): the program then goes no further with it.
bool VersionHandlingOffline()
{
    // Set before the test, so ActiveVersion holds the version even when no upgrade is needed. 303
    // passes as it is, while 302 goes to UpgradeDatabase.
    ActiveVersion = SourceVersion;
    if (ActiveVersion >= 303)
        return true;
    return Services().UpgradeDatabase(ActiveVersion);
}

// " : " and the stored site's name of a number or address of `kind`, "" when none is stored.
QString SiteNameOf(int kind, const QString &port)
{
    // `kind` follows the numbering of comm_info, not that of CurrentLinkKind: StatusBar asks with
    // 2 for link kind 1 (telephone number) and with 1 for link kind 2 (IP address).
    dao::Recordset rs = LinkInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM comm_info WHERE kind = %1 and port = ").arg(kind) + dao::SqlString(port), dao::Dynaset);
    QString text;
    if (!rs.EOF()) {
        // The name is read by position, so it depends on being the first column of comm_info.
        const QVariant name = rs.Value(0);
        text = QStringLiteral(" : ") + StoredTextAsIs(name);
    }
    rs.Close();
    return text;
}

void StatusBar(mdiOrvik &w, quint8 mode)
{
    const QString country = CountryName(CountryCode);
    const QString model = ItemNameOf(1000, SystemModel);
    // OnlineFlag must already have its new value here, since it decides whether the version of the
    // system or that of the file is shown.
    const QString tag = VersionTag(SystemModel, OnlineFlag == vbTrue ? SystemVersion : ActiveVersion);

    if (mode == ModeStart || mode == ModeClosed) {
        w.Panel(1)->setText(GetLangText(6040));
        w.Panel(2)->setText(GetLangText(6041));
        w.Panel(3)->setText(GetLangText(6040));
        w.Panel(4)->setText(GetLangText(6040));
    } else if (mode == ModeOffline) {
        w.Panel(1)->setText(GetLangText(6042));
        w.Panel(2)->setText(DbPath + tag);
        w.Panel(3)->setText(country);
        w.Panel(4)->setText(model);
    } else if (mode == ModeOnline) {
        w.Panel(1)->setText(GetLangText(6043));
        switch (CurrentLinkKind) {
        case 0:
            // With port 1 and 9600 baud the panel ends in " : COM 1 - 9600.8.None.1" and the
            // version tag. The part after the speed is fixed text and is not read from a setting.
            w.Panel(2)->setText(GetLangText(6044) + QStringLiteral(" : COM ") + QString::number(SerialPortNo) +
                                QStringLiteral(" - ") + QString::number(SerialBaud) + QStringLiteral(".8.None.1") + tag);
            break;
        case 1:
            w.Panel(2)->setText(GetLangText(6045) + QStringLiteral(" : ") + RemoteTelNo + tag + SiteNameOf(2, RemoteTelNo));
            break;
        case 2:
            w.Panel(2)->setText(GetLangText(6046) + QStringLiteral(" : ") + IpAddress + tag + SiteNameOf(1, IpAddress));
            break;
        // Another link kind leaves the second panel with the text of the mode before.
        default: break;
        }
        w.Panel(3)->setText(country);
        w.Panel(4)->setText(model);
    }
}

// Does the work of SetProgramMode and lets run-time errors pass up to it. An early return while
// closing the sheets leaves items, OnlineFlag and status bar as they were in the old mode.
void RunProgramMode(quint8 mode)
{
    mdiOrvik *main = MainWindow();
    if (!main)
        return;
    mdiOrvik &w = *main;

    // 1. No sheet stays open across a change of mode. A sheet whose edits the user wanted saved and
    // could not be keeps the program in its mode. A sheet whose changes a lost link did not let it
    // send stays through the link's end and the next going on line, whose Save sends them.
    if (OpenSheetCount > 0 && !CloseAllSheets(mode == ModeClosed || mode == ModeOnline))
        return;
    // Nor does a report of the file.
    Services().CloseReports();

    // 2. Level settings.
    LevelSettings(w);

    // 3. The mode's items, then its other effects.
    const int column = ModeColumn(UserMode, mode);
    if (column >= 0) {
        for (const ModeRow &row : menuTable)
            ApplyCell(w, row, row.cell[column]);
        for (const ModeRow &row : buttonTable)
            ApplyCell(w, row, row.cell[column]);

        // ModeStart and ModeClosed share one table column and this clearing. They differ further
        // down, where only ModeClosed closes SystemDb.
        const bool cleared = mode == ModeStart || mode == ModeClosed;
        if (cleared)
            w.tvTreeView->clear();
        w.picForm->setEnabled(!cleared);
        // Changed only now: the sheets were closed above under the old value, and the status bar
        // below needs the new one.
        OnlineFlag = mode == ModeOnline ? vbTrue : vbFalse;
        // SelectedMmc is an index from the tree just cleared. If it stayed, tvTreeView_DblClick
        // would still accept it and open a sheet.
        if (cleared) {
            SelectedMmc.clear();
            EnableLinkTimers(vbFalse);
        }
        if (mode == ModeClosed)
            SystemDb.Close();
        if (mode == ModeOffline) {
            // An upgrade replaces the file, so a connection an ADMIN user keeps is opened again too.
            const bool reopen = UserMode == 0 || SourceVersion < 303;
            // The file has to be closed before the upgrade replaces it. A SUPER user's connection
            // is renewed on every switch to off line, an ADMIN user's only when SourceVersion is
            // below 303.
            if (reopen)
                SystemDb.Close();
            if (!VersionHandlingOffline()) {
                // The inner call makes a complete switch of its own, status bar included, and
                // overrides the off-line cells applied above. The return keeps this run from
                // writing the off-line panels over it.
                SetProgramMode(ModeClosed);
                return;
            }
            if (reopen)
                SystemDb = dao::Database::Open(DbPath);
        }
        if (mode == ModeOnline)
            ActiveVersion = Services().MapSystemVersion();
    }

    // 4. Status bar.
    StatusBar(w, mode);
}

} // namespace

const QList<ModeRow> &MenuModeTable()
{
    return menuTable;
}

const QList<ModeRow> &ButtonModeTable()
{
    return buttonTable;
}

int ModeColumn(quint8 userMode, quint8 mode)
{
    // Modes 1 and 3 share a column. Any user mode other than 0 counts as ADMIN, so an ADMIN user
    // off line gets 3 + 1 = 4, the fifth cell of a row.
    int byMode = -1;
    if (mode == ModeStart || mode == ModeClosed)
        byMode = 0;
    else if (mode == ModeOffline)
        byMode = 1;
    else if (mode == ModeOnline)
        byMode = 2;
    if (byMode < 0)
        return -1;
    return (userMode == 0 ? 0 : 3) + byMode;
}

QString ModelLetter(quint8 model)
{
    // Several models share a letter, 1 and 9 both give "B", so the model cannot be worked out from
    // the tag. 0 and everything from 17 up give "V".
    switch (model) {
    case 1:
    case 9: return QStringLiteral("B");
    case 2:
    case 6:
    case 10:
    case 14: return QStringLiteral("E");
    case 3:
    case 7:
    case 11:
    case 15: return QStringLiteral("H");
    case 4: return QStringLiteral("M");
    case 5:
    case 13: return QStringLiteral("S");
    case 8: return QStringLiteral("L");
    case 12: return QStringLiteral("R");
    case 16: return QStringLiteral("F");
    default: return QStringLiteral("V");
    }
}

QString VersionTag(quint8 model, qint16 version)
{
    // Model 1 with version 303 splits into 3 and 3 and gives "  ( B3.03 )". The zero is put only
    // before a minor part of 0 to 9.
    const int major = version / 100;
    const int minor = version % 100;
    return QStringLiteral("  ( ") + ModelLetter(model) + QString::number(major) + QLatin1Char('.') +
           (minor < 10 && minor >= 0 ? QStringLiteral("0") : QString()) + QString::number(minor) + QStringLiteral(" )");
}

QString CustomerUtilityPath()
{
    // A stored value of nothing but blanks counts as not stored. The path is not checked here;
    // LevelSettings looks whether the file exists.
    const auto stored = GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, CustomerUtilityValue);
    if (stored && !stored->trimmed().isEmpty())
        return stored->trimmed();
    return CustomerUtilityDefault;
}

void SetProgramMode(quint8 mode)
{
    // If opening SystemDb raises a RuntimeError off line, for example, the items and OnlineFlag
    // are already those of the new mode while the status bar still shows the old one. Exceptions
    // of other types pass on to the caller.
    try {
        RunProgramMode(mode);
    } catch (const runtime::RuntimeError &) {
        // Ends at once, silently: what was set before stays set.
    }
}
