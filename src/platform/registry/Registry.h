#pragma once
// The settings store with the registry's shape: a root key, a key path of backslash-separated names
// ("SOFTWARE\Halvorn Electronics\Qam_100\FORMDEF") and named text values. Key and value names are
// matched without regard to case ("IP_Addr" and "IP_ADDR" are one value); empty path parts are
// ignored ("SOFTWARE\\Pravik Launcher" is "SOFTWARE\Pravik Launcher").
//
// The store is an INI file kept by QSettings (organisation "Halvorn Electronics", application
// "Qam_100", user scope) unless SetRegistryFile points it at another file. Texts are kept whole
// (double-byte characters included).
#include <QString>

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

// Stores the text, creating missing keys along the path. An existing value of the same name in any
// case keeps its name. A failed write is lost silently.
void SetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName, const QString &value);

// Points the store at an INI file (created on the first write); an empty path restores the default.
// Returns the setting it replaced ("" for the default), so a caller can put it back.
QString SetRegistryFile(const QString &iniPath);
// The INI file in use.
QString RegistryFile();

} // namespace registry

using registry::GetRegistryValue;
using registry::HKEY_LOCAL_MACHINE;
using registry::SetRegistryValue;
