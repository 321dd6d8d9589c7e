#pragma once
// The settings store with the registry's shape: a root key, a key path of backslash-separated names
// ("SOFTWARE\Halvorn Electronics\Qam_100\FORMDEF") and named text values. Key and value names are
// matched without regard to case ("IP_Addr" and "IP_ADDR" are one value); empty path parts are
// ignored ("SOFTWARE\\Pravik Launcher" is "SOFTWARE\Pravik Launcher").
//
// The store is an INI file kept by QSettings (organisation "Halvorn Electronics", application
// "Qam_100", user scope) unless SetRegistryFile points it at another file. Texts are kept whole
// (double-byte characters included).
//
// A write stores all the values it is given or none of them: the file is written anew beside itself
// and takes its place in one step. A write the disk has no room for, or that the folder refuses,
// leaves the file, and what the program reads from it, as they were; the failure is returned and told
// (SetFailureNotice), naming the values not kept:
//
//   SetRegistryValues(HKEY_LOCAL_MACHINE, {{commSetup, "LINKKIND", "2"}, {commSetup, "IP_Addr", "10.0.0.9"}})
//       on a full disk: a failure naming LINKKIND and IP_Addr; both read as they did before.
#include "platform/runtime/FileReplacement.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace registry {

enum RootKey : quint32 {
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
};

// The text of a value, or nothing when the key or value is missing or the value is not a text.
// A value holding a NUL reads up to its first NUL. Never fails.
std::optional<QString> GetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName);

// A text value to store under a key path.
struct Value {
    QString keyPath;
    QString name;
    QString value;
};

// A write that was not stored: the settings file, why (the writer's words, to follow "the file could not
// be written: "), the room the disk lacked
// (`noRoom.needed` 0 when room was not the reason) and the values not kept.
struct WriteFailure {
    QString file;
    QString error;
    runtime::NoRoom noRoom;
    QList<Value> values;
};

// Stores the texts in one write of the file, creating missing keys along the paths; an existing value
// of the same name in any case keeps its name. Values already stored as given are not written again,
// and nothing is written when every value is. On failure nothing is stored, the notice is told and the
// failure returned; std::nullopt when the values are stored.
std::optional<WriteFailure> SetRegistryValues(RootKey root, const QList<Value> &values);
// SetRegistryValues of the one value.
std::optional<WriteFailure> SetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName,
                                             const QString &value);

// What every failed write tells (the program shows it to the user); none while unset.
void SetFailureNotice(std::function<void(const WriteFailure &)> notice);

// Points the store at an INI file (created on the first write); an empty path restores the default.
// Returns the setting it replaced ("" for the default), so a caller can put it back.
QString SetRegistryFile(const QString &iniPath);
// The INI file in use.
QString RegistryFile();

} // namespace registry

using registry::GetRegistryValue;
using registry::HKEY_LOCAL_MACHINE;
using registry::SetRegistryValue;
using registry::SetRegistryValues;
