/*
 * Turns an open sheet window into the PreviewInput that the print layouts work from.
 * PreviewInputOf copies the grid, the selector texts and a few globals at the moment of the call,
 * then SetReferenceLookups attaches closures that go to the reference databases when a layout asks
 * for a text. The closures for captions, item texts and device names own their caches through
 * shared pointers, so copies of one closure share what was already read. The two port closures
 * keep nothing and query again on every call.
 */
#include "print/preview/PreviewSource.h"

#include "mmc/900/CardPortGrid.h"
#include "mmc/900/CardTables.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <map>
#include <memory>

namespace preview {

// Needs input.mmc to be set beforehand. No closure refers back to `input`, so it may go out of
// scope while they are still in use.
void SetReferenceLookups(PreviewInput &input)
{
    // One recordset per MMC, opened on first use and kept for the rest of the build.
    auto captions = std::make_shared<std::map<qint16, dao::Recordset>>();
    // Copied by value for the closure; changing input.mmc afterwards does not redirect the caption
    // look-up.
    const qint16 mmc = input.mmc;
    input.mmcText = [captions, mmc](qint16 id) {
        // The key is the same on every call, so the map holds at most one recordset and a miss
        // means it has not been opened yet.
        auto it = captions->find(mmc);
        if (it == captions->end()) {
            it = captions
                     ->emplace(mmc,
                               SheetInfoDb.OpenRecordset(
                                   QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =") + QString::number(mmc), dao::Dynaset))
                     .first;
        }
        return GetItemText(it->second, id);
    };
    auto items = std::make_shared<std::map<qint16, dao::Recordset>>();
    input.itemText = [items](qint16 itemMmc, qint16 id) {
        // Here the MMC comes from the caller, so one recordset stays open for each different MMC
        // asked for.
        auto it = items->find(itemMmc);
        if (it == items->end())
            it = items->emplace(itemMmc, OpenItemRows(itemMmc)).first;
        return GetItemText(it->second, id);
    };
    input.langText = [](qint16 number) { return GetLangText(number); };
    // The group text is compared with each row's system text here, never pasted into a criterion.
    input.portType = [](const QString &group) {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM port_info WHERE (syskind = ") +
                                                          QString::number(SystemKind()) + QStringLiteral(" and cabinet >= 200) "),
                                                      dao::Dynaset);
        // 0 is returned both when no row matches and when the matching row's type is null; callers
        // cannot tell these apart.
        int type = 0;
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant system = rs.Value(QStringLiteral("system"));
            // The row's text is trimmed but `group` is not, so the caller has to pass it without
            // surrounding blanks. The first match ends the search.
            if (!dao::IsNull(system) && system.toString().trimmed().compare(group, Qt::CaseInsensitive) == 0) {
                const QVariant field = rs.Value(3);
                type = dao::IsNull(field) ? 0 : field.toInt();
                break;
            }
        }
        rs.Close();
        return type;
    };
    // The ports the card sheet lists for a slot (as SlotCards holds it), each numbered by its place in
    // that list; on models 17 and 18 the four ports from `firstPortNo`. The numbers in the port query
    // are port numbers, never a text.
    input.slotPorts = [](int cabinet, int slot, int firstPortNo) {
        QList<int> listed;
        // A firstPortNo of 0 or more takes precedence over cabinet and slot: 20 lists ports 20 to
        // 23.
        if (firstPortNo >= 0) {
            for (int p = firstPortNo; p <= firstPortNo + 3; ++p)
                listed << p;
        } else if (cabinet >= 0 && cabinet <= 2 && slot >= 0 && slot <= 11) {
            // The range test above keeps both indexes inside SlotCards. Slot 0 also passes a
            // number derived from the cabinet, 400 for cabinet 2; other slots pass -1.
            listed =
                cards::ListedSlotPorts(cabinet, slot, SlotCards[size_t(cabinet)][size_t(slot)], slot == 0 ? cabinet * 200 : -1);
        }
        QList<SlotPort> ports;
        // first() and last() below require a list that is not empty.
        if (listed.isEmpty())
            return ports;
        // Fetches one span from the first to the last listed port, which covers the list as long
        // as it ascends. Gaps do no harm, since each port is then sought by its own number.
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 9991 WHERE port_no >= ") +
                                                       QString::number(listed.first()) + QStringLiteral(" and port_no <= ") +
                                                       QString::number(listed.last()) + QStringLiteral(" ORDER BY port_no"),
                                                   dao::Dynaset);
        // `position` counts listed ports, not found ones: if the second of three has no row, the
        // others keep places 0 and 2.
        for (int position = 0; position < listed.size(); ++position) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(listed[position]));
            if (!rs.NoMatch())
                ports.append({rs.Value(0), rs.Value(1), firstPortNo >= 0 ? rs.Value(4) : QVariant(position)});
        }
        rs.Close();
        return ports;
    };
    auto devices = std::make_shared<std::map<int, QString>>();
    input.deviceName = [devices](int device) {
        if (devices->empty()) {
            dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
            for (; !rs.EOF(); rs.MoveNext()) {
                const QVariant id = rs.Value(QStringLiteral("device_id"));
                // The first row of a repeated device_id wins, and a null name is stored as an
                // empty text.
                if (!dao::IsNull(id) && !devices->count(id.toInt()))
                    devices->emplace(id.toInt(), dao::IsNull(rs.Value(1)) ? QString() : rs.Value(1).toString());
            }
            rs.Close();
            devices->emplace(-1, QString()); // read once, even when the table is empty
        }
        const auto it = devices->find(device);
        return it == devices->end() ? QString() : it->second;
    };
}

PreviewInput PreviewInputOf(const frmChild &sheet)
{
    PreviewInput input;
    input.mmc = sheet.MmcNumber();
    // Both conditions are needed: 807 with any selector index other than 1 still copies grdForm.
    const bool secondList = (input.mmc == 807 || input.mmc == 8071) && sheet.cboGroup->currentIndex() == 1;
    input.grid = GridCopy::Of(secondList ? *sheet.grdToll : *sheet.grdForm);
    input.caption = sheet.windowTitle();
    input.tenantEnabled = sheet.cboTenant->isEnabled();
    input.tenantLabel = sheet.lblTenant->text();
    input.tenantText = sheet.cboTenant->currentText();
    input.groupLabel = sheet.lblGroup->text();
    input.groupText = sheet.cboGroup->currentText();
    input.groupIndex = sheet.cboGroup->currentIndex();
    input.countryCode = CountryCode;
    input.systemModel = SystemModel;
    input.activeVersion = ActiveVersion;
    // Must follow the assignment of input.mmc, which the caption closure captures here.
    SetReferenceLookups(input);
    return input;
}

} // namespace preview
