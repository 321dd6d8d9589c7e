#include "platform/registry/Registry.h"

#include "platform/runtime/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace registry {

namespace {

std::function<void(const WriteFailure &)> &Notice()
{
    static std::function<void(const WriteFailure &)> notice;
    return notice;
}

QString &Override()
{
    static QString path;
    return path;
}

QString DefaultFile()
{
    static const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Halvorn Electronics"), QStringLiteral("Qam_100"))
            .fileName();
    return file;
}

QString RootName(RootKey root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return QStringLiteral("HKEY_%1").arg(quint32(root), 8, 16, QLatin1Char('0'));
}

// The key path's names; empty parts (doubled or trailing backslashes) are ignored.
QStringList KeyNames(RootKey root, const QString &keyPath)
{
    QStringList names = keyPath.split(u'\\', Qt::SkipEmptyParts);
    names.prepend(RootName(root));
    return names;
}

QString FindIgnoringCase(const QStringList &candidates, const QString &name)
{
    for (const QString &c : candidates)
        if (c.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return QString();
}

// Enters the groups of the key path, matching each name without regard to case. With create, a
// missing name is entered as given (QSettings creates it on the first write); without, a missing
// name fails.
bool EnterKey(QSettings &settings, const QStringList &names, bool create)
{
    for (const QString &name : names) {
        QString existing = FindIgnoringCase(settings.childGroups(), name);
        if (existing.isEmpty()) {
            if (!create)
                return false;
            existing = name;
        }
        settings.beginGroup(existing);
    }
    return true;
}

// The key of a value in the store, from its root: the key path's names and the value's name as the
// store has them (matched without regard to case), or as given where it has none yet.
QString StoreKey(QSettings &settings, RootKey root, const Value &value)
{
    EnterKey(settings, KeyNames(root, value.keyPath), true);
    QString name = FindIgnoringCase(settings.childKeys(), value.name);
    if (name.isEmpty())
        name = value.name;
    const QString key = settings.group() + QLatin1Char('/') + name;
    while (!settings.group().isEmpty())
        settings.endGroup();
    return key;
}

} // namespace

std::optional<QString> GetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName)
{
    QSettings settings(RegistryFile(), QSettings::IniFormat);
    // A write that could not be stored again just now does not keep the values from being read.
    if (settings.status() == QSettings::FormatError)
        return std::nullopt;
    if (!EnterKey(settings, KeyNames(root, keyPath), false))
        return std::nullopt;
    const QString name = FindIgnoringCase(settings.childKeys(), valueName);
    if (name.isEmpty())
        return std::nullopt;
    const QVariant value = settings.value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt; // only text values are read
    QString text = value.toString();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

std::optional<WriteFailure> SetRegistryValues(RootKey root, const QList<Value> &values)
{
    const QString file = RegistryFile();
    QSettings settings(file, QSettings::IniFormat);
    struct Change {
        QString key;
        std::optional<QVariant> before; // nothing: the store had no such value
    };
    QList<Change> changes;
    QList<Value> changed;
    // A new copy of the file is written beside it: the room of the file with the new values.
    qint64 needed = QFileInfo(file).size();
    for (const Value &value : values) {
        const QString key = StoreKey(settings, root, value);
        std::optional<QVariant> before;
        if (settings.contains(key))
            before = settings.value(key);
        if (before && before->typeId() == QMetaType::QString && before->toString() == value.value)
            continue;
        changes.append({key, before});
        changed.append(value);
        needed += key.toUtf8().size() + value.value.toUtf8().size() + 2;
    }
    if (changes.isEmpty())
        return std::nullopt;

    const QString folder = QFileInfo(file).absolutePath();
    const auto failed = [&](const QString &error, const runtime::NoRoom &noRoom = runtime::NoRoom()) {
        const WriteFailure failure{file, error, noRoom, changed};
        if (Notice())
            Notice()(failure);
        return std::optional<WriteFailure>(failure);
    };
    if (settings.status() == QSettings::FormatError)
        return failed(QStringLiteral("what it holds cannot be read, so it was left as it is."));
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("its folder %1 could not be made.").arg(QDir::toNativeSeparators(folder)));
    if (const std::optional<runtime::NoRoom> noRoom = runtime::FileReplacement(file).LacksRoomFor(needed))
        return failed(QStringLiteral("the disk has no room for it."), *noRoom);
    for (int i = 0; i < changes.size(); ++i)
        settings.setValue(changes[i].key, changed[i].value);
    settings.sync(); // the whole file written beside it, then put in its place
    if (settings.status() == QSettings::NoError)
        return std::nullopt;
    // The store keeps what it could not write, and would show it and write it later: it is put back
    // as the file has it.
    for (const Change &change : changes) {
        if (change.before)
            settings.setValue(change.key, *change.before);
        else
            settings.remove(change.key);
    }
    runtime::NoRoom noRoom;
    const qint64 free = runtime::FreeDiskSpace(folder);
    if (free >= 0 && free < needed)
        noRoom = runtime::NoRoom{needed, free, QDir::toNativeSeparators(folder)};
    return failed(QStringLiteral("its new copy could not be written beside it."), noRoom);
}

std::optional<WriteFailure> SetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName, const QString &value)
{
    return SetRegistryValues(root, {Value{keyPath, valueName, value}});
}

void SetFailureNotice(std::function<void(const WriteFailure &)> notice)
{
    Notice() = std::move(notice);
}

QString SetRegistryFile(const QString &iniPath)
{
    QString previous = Override();
    Override() = iniPath;
    return previous;
}

QString RegistryFile()
{
    const QString &path = Override();
    return path.isEmpty() ? DefaultFile() : path;
}

} // namespace registry
