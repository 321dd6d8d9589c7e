#pragma once
// The procedures behind the start window frmStart: the user level it shows, and its confirmation,
// which sets up the program's run (language, tool window table, reference databases, language
// texts, item and default tables, stored language and user level).
#include <QString>
#include <QStringList>

// The user level the start window selects when it loads: when CommandLine contains "/mode:" (exact
// case), the character right after the colon decides: 0 when its numeric value is 0 (also for a
// non-digit, a blank or no character), 1 otherwise. Without the switch FORMDEF "USER_MODE": missing
// or empty 0, a number other than 0 gives 1.
quint8 ReadUserMode();

// The start window's model text: "Vemo100 R1" when the launcher's "Country ID" is "USA", else
// "Vemo 100".
QString StartModelText();

// ItemTableName and DefaultTableName of a language index: 0 English, 1 Korean, 5 Danish, 6 Dutch,
// 7 Italian, 8 Spanish, 9 Swedish; any other index the English tables. Korean selects the ANSI code
// page CP949 for byte counts and texts sent to the system, every other language CP1252.
void SetLanguageTables(quint8 langIndex);
// The code page texts are counted, stored and sent in under a language (CP949 for Korean, CP1252 for
// every other), and the code pages the languages choose between, the Western one first.
QString CodePageOfLanguage(quint8 langIndex);
QStringList LanguageCodePages();

// Mmc822KindValues = 5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54.
void FillMmc822KindValues();

// The confirmation, in order: LangIndex from FORMDEF "USE_LANG" (missing 0; a value outside 0..9
// gives 0), the tool window table, Mmc822KindValues, SheetInfoDb and LangTableDb opened,
// LinkInfoDb opened or created (OpenLinkInfoDatabase), LangTexts opened, the item and default
// tables chosen, "USE_LANG" written, UserMode = selectedLevel (0 when it is not 0 or 1) and
// "USER_MODE" written. A database that cannot be opened raises runtime::RuntimeError; the
// language and level are then not written.
void ConfirmStart(int selectedLevel);
