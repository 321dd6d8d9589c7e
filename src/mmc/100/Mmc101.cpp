// MMC 101: station passcodes. The sheet shows, one row per port, whether the port has a passcode,
// never the passcode itself; the column is masked, so what the user types shows as bullets too.
//
// Table 101, one record per port:
//   0 port_no   the port
//   1 passcode  4 characters; Null or blank: none
//
// Saving: a row still showing the stored-passcode mark is not written (the passcode stays), nor is a
// stored record the user left as it was (a blank or Null passcode stays), nor a port without a record
// whose row was left as loaded; a row the user emptied gets the default station passcode; a passcode
// the user typed is stored as typed. The default is the OPTION setting STN_PASSCODE ("6039" when not
// set).
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/RecordRewrite.h"
#include "shell/common/Passcodes.h"
#include "mmc/common/PortSheet.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"

#include <optional>

namespace mmc100 {
namespace {

constexpr int ColPasscode = 2;
constexpr int FieldPasscode = 1;
constexpr int PasscodeLength = 4;

const QString &StoredMark = PasscodeMark;

const QString DefaultPasscodeValue = QStringLiteral("STN_PASSCODE");
const QString BuiltInDefaultPasscode = QStringLiteral("6039");

bool IsPasscode(const QString &text)
{
    if (text.size() != PasscodeLength)
        return false;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// The default station passcode of the settings; nothing (and the save is refused) when the setting
// holds something that is not a passcode.
std::optional<QString> DefaultPasscode()
{
    const std::optional<QString> setting = GetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, DefaultPasscodeValue);
    const QString value = setting ? runtime::Trim(*setting) : QString();
    if (value.isEmpty())
        return BuiltInDefaultPasscode;
    if (IsPasscode(value))
        return value;
    SaveFailure(GetLangText(DefaultPasscodeText).arg(PasscodeLength)); // the value itself is never shown
    return std::nullopt;
}

} // namespace

void Load101(qint16 mmc, qint16 index1)
{
    const auto fill = [](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, ColPasscode, QString());
            return;
        }
        const QVariant stored = record->Value(FieldPasscode);
        ShowStored(g, row, ColPasscode, PasscodeCellText(stored), stored);
    };
    portsheet::LoadSheetRows(mmc, index1, fill,
                             {
                                 .beforeFill = [](grid::FlexGrid &g) { LoadStep([&] { g.SetColMasked(ColPasscode, true); }); },
                             });
}

void Save101(qint16, qint16)
{
    std::optional<QString> defaultPasscode;
    bool defaultRead = false;
    const auto write = [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const QString typed = runtime::Trim(g.TextMatrix(row, ColPasscode));
        if (typed.isEmpty()) {
            if (!defaultRead) {
                defaultPasscode = DefaultPasscode();
                defaultRead = true;
            }
            if (defaultPasscode)
                records::SetField(record, FieldPasscode, *defaultPasscode);
        } else if (IsPasscode(typed)) {
            records::SetField(record, FieldPasscode, typed);
        } else {
            SaveFailure(GetLangText(PasscodeLengthText).arg(PasscodeLength));
        }
    };
    grid::FlexGrid *grid = portsheet::SheetGrid();
    const auto unchanged = [&](int row) { return runtime::Trim(grid->TextMatrix(row, ColPasscode)) == StoredMark; };
    portsheet::SaveSheetRows(101,
                             [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                                 portsheet::SaveCell(record, FieldPasscode, g, row, ColPasscode, [&] { write(g, record, row); });
                             },
                             {.skip = unchanged, .failOnlyChangedRows = true});
}

} // namespace mmc100
