#pragma once
// Where the program keeps its settings: three keys under one path of the local-machine root, every
// value a text. See shell/startup/StartUp.h for the values and their first-run defaults.
#include <QString>

// "SOFTWARE\Halvorn Electronics\Qam_100\" followed directly by the key name.
inline const QString SettingsPath = QStringLiteral("SOFTWARE\\Halvorn Electronics\\Qam_100\\");
inline const QString FORMDEF = SettingsPath + QStringLiteral("FORMDEF");     // form and program options
inline const QString COMMSETUP = SettingsPath + QStringLiteral("COMMSETUP"); // link settings
inline const QString OPTION = SettingsPath + QStringLiteral("OPTION");       // sheet colours, print margins

// Read only: the launcher's country ("Country ID"); "USA" changes the model texts of the start and
// main windows. The two backslashes are part of the key text as the program has always written it.
inline const QString LauncherKey = QStringLiteral("SOFTWARE\\\\Pravik Launcher");
inline const QString LauncherCountryValue = QStringLiteral("Country ID");
