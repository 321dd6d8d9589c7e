#pragma once
// Opening a sheet: the only creator of sheet windows. Registered as the shell's OpenMmcSheet service
// (shell/main/MainHooks.h), so the tree, the card menu, Reload and GotoMmc all come here.
#include <QList>
#include <QString>

// Opens the sheet of the MmcList entry whose index SelectedMmc holds: closes an open window of the
// same MMC (asking the save question first when it is the active sheet with unsaved changes), keeps
// to ten windows, asks to save the active sheet, refuses tree group 7 while it is closed, fetches the
// MMC's data on line through the link's RequestFromSystem, then creates, shows and lays out the
// window and counts it in OpenSheetCount. SelectedMmc is empty afterwards on every way out.
void OpenMmcSheetWindow();

// Registers OpenMmcSheetWindow as Services().OpenMmcSheet and KeepEditedSheets as
// Services().KeepEditedSheets.
void RegisterSheetServices();

// The message codes requested on line for an MMC of message code msgId, in order.
QList<quint8> SheetRequestCodes(quint8 msgId);

// The six-character start address sent with request 237 (the memory read of MMC 990) from the user's
// answer: 1 to 6 hexadecimal digits (either case; blanks around them left out), padded with leading
// zeros and sent in capitals ("12af" gives "0012AF"). False (and `number` empty) for any other answer.
inline constexpr int StartAddressDigits = 6;
bool MmcNumberRequestText(const QString &answer, QString &number);
