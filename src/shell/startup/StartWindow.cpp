#include "shell/startup/StartWindow.h"

#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/SettingsKeys.h"
#include "shell/startup/LinkInfo.h"
#include "shell/startup/StartUp.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>

#include <cmath>

namespace {

// Less room than this holds no new file of link sites, with the journal the engine writes beside it
// while it makes the file.
constexpr qint64 SitesFileRoom = 64 * 1024;

double NumberOf(const QString &text)
{
    const double value = runtime::Val(text);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

quint8 ReadUserMode()
{
    const QString switchText = QStringLiteral("/mode:");
    const int at = CommandLine.indexOf(switchText);
    if (at >= 0) {
        const QString level = CommandLine.mid(at + switchText.size(), 1);
        return NumberOf(level) == 0 ? 0 : 1;
    }
    const QString stored = ReadSetting(FORMDEF, QStringLiteral("USER_MODE"));
    if (stored.isEmpty())
        return 0;
    return NumberOf(stored) == 0 ? 0 : 1;
}

QString StartModelText()
{
    if (ReadSetting(LauncherKey, LauncherCountryValue) == QStringLiteral("USA"))
        return QStringLiteral("Vemo100 R1");
    return QStringLiteral("Vemo 100");
}

void SetLanguageTables(quint8 langIndex)
{
    QString suffix;
    switch (langIndex) {
    case 1: suffix = QStringLiteral("korea"); break;
    case 5: suffix = QStringLiteral("danish"); break;
    case 6: suffix = QStringLiteral("dutch"); break;
    case 7: suffix = QStringLiteral("italy"); break;
    case 8: suffix = QStringLiteral("spanish"); break;
    case 9: suffix = QStringLiteral("swedish"); break;
    default: suffix = QStringLiteral("english"); break;
    }
    ItemTableName = QStringLiteral("item_") + suffix;
    DefaultTableName = QStringLiteral("default_") + suffix;
    runtime::SetAnsiCodePage(CodePageOfLanguage(langIndex));
}

QString CodePageOfLanguage(quint8 langIndex)
{
    // Korean texts are counted, cut and sent to the system in the Korean double-byte code page.
    return langIndex == 1 ? QStringLiteral("CP949") : QStringLiteral("CP1252");
}

QStringList LanguageCodePages()
{
    return {CodePageOfLanguage(0), CodePageOfLanguage(1)};
}

void FillMmc822KindValues()
{
    Mmc822KindValues = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54};
}

void ConfirmStart(int selectedLevel)
{
    // 1. The language: column LangIndex + 1 of lang_table holds its texts; there are ten languages.
    const QString useLang = ReadSetting(FORMDEF, QStringLiteral("USE_LANG"));
    const double lang = useLang.isEmpty() ? 0.0 : runtime::RoundHalfEven(NumberOf(useLang));
    LangIndex = (lang >= 0 && lang <= 9) ? quint8(lang) : quint8(0);

    // 2., 3. The tool window table and the MMC 822 kind values.
    FillDialogForms();
    FillMmc822KindValues();

    // 4. - 6. The reference databases.
    SheetInfoDb = dao::Database::Open(runtime::AppFile(QStringLiteral("\\DB_100\\SheetInfo.mdb")));
    LangTableDb = dao::Database::Open(runtime::AppFile(QStringLiteral("\\DB_100\\LangTable.mdb")));
    try {
        OpenLinkInfoDatabase();
    } catch (const runtime::RuntimeError &error) {
        // The user's own file: the folder and why, where the folder is the reason.
        const QString path = LinkInfoPath();
        throw runtime::RuntimeError(
            error.Number(), QStringLiteral("the file %1, which keeps the link sites, cannot be "
                                           "opened or made: %2")
                                .arg(QDir::toNativeSeparators(path), WhyNotMade(path, SitesFileRoom, error.Description())));
    }

    // 7. The language texts, kept open while the program runs.
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);

    // 8., 9. The item and default tables of the language.
    SetLanguageTables(LangIndex);

    // 9., 10. The language and the user level chosen in the window are stored (together: a store that
    // cannot take them is told, and the program goes on with them).
    UserMode = (selectedLevel == 1) ? quint8(1) : quint8(0);
    SetRegistryValues(HKEY_LOCAL_MACHINE, {{FORMDEF, QStringLiteral("USE_LANG"), QString::number(LangIndex)},
                                           {FORMDEF, QStringLiteral("USER_MODE"), QString::number(UserMode)}});
}
