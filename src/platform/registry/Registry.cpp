#include "platform/registry/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace registry {

namespace {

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

} // namespace

std::optional<QString> GetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName)
{
    QSettings settings(RegistryFile(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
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

void SetRegistryValue(RootKey root, const QString &keyPath, const QString &valueName, const QString &value)
{
    const QString file = RegistryFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
    EnterKey(settings, KeyNames(root, keyPath), true);
    QString name = FindIgnoringCase(settings.childKeys(), valueName);
    if (name.isEmpty())
        name = valueName;
    settings.setValue(name, value);
    settings.sync();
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
