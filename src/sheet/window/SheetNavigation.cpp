/*
 * Works out which entry of MmcList to show next and hands it to OpenMmcSheet. GotoMmc settles the
 * edits of the active sheet first, then searches the list by position or by typed number. Each way
 * out without a target comes before SelectedMmc is written, so a failed move leaves the present
 * choice alone.
 */
#include "sheet/window/SheetNavigation.h"

#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"
#include "sheet/window/SheetWindow.h"

#include <QLineEdit>

namespace {

int IndexOfMmc(qint16 mmc)
{
    for (int i = 0; i < MmcList.size(); ++i)
        if (MmcList[i].mmc_no == mmc)
            return i;
    return -1;
}

bool Skipped(const MmcEntry &entry)
{
    // Off line, stepping passes over groups 6 and 8; on line no entry is skipped. A typed number
    // is looked up without this test.
    return OnlineFlag != vbTrue && (entry.mmc_group == 6 || entry.mmc_group == 8);
}

} // namespace

void GotoMmc(quint8 how)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    // The sheet stays open behind the next one: Yes saves its edits, No loads it again (a save that
    // failed leaves it marked as changed); Cancel keeps the user on this sheet with its edits.
    bool cancelled = false;
    AskToSaveSheet(*sheet, true, &cancelled);
    if (cancelled)
        return;
    const qint16 mmc = sheet->MmcNumber();
    const QString number = QString::number(mmc);
    int target = -1;
    if (how == 11 || how == 12) {
        const int at = IndexOfMmc(mmc);
        if (at < 0)
            return;
        if (how == 11) {
            if (at == 0) {
                ui::MsgBox(GetLangText(2016) + number + GetLangText(2017), ui::vbInformation, GetLangText(2018));
                return;
            }
            for (int i = at - 1; i >= 0 && target < 0; --i)
                if (!Skipped(MmcList[i]))
                    target = i;
            if (target < 0)
                return;
        } else {
            for (int i = at + 1; i < MmcList.size() && target < 0; ++i)
                if (!Skipped(MmcList[i]))
                    target = i;
            if (target < 0) {
                ui::MsgBox(GetLangText(2016) + number + GetLangText(2019), ui::vbInformation, GetLangText(2020));
                return;
            }
        }
    } else if (how == 30) {
        const QString typed = runtime::Trim(sheet->txtMmcGo->text());
        const double value = runtime::Val(typed);
        // The range is tested on the double, before the cast, because qint16 holds nothing above
        // 32767. Empty text, 99 and a number missing from the list all leave target at -1 and get
        // the same message.
        if (!typed.isEmpty() && value >= 100 && value <= 32767)
            target = IndexOfMmc(qint16(value));
        if (target < 0) {
            ui::MsgBox(GetLangText(2021), ui::vbCritical, GetLangText(2022));
            return;
        }
    } else {
        return;
    }
    // SelectedMmc carries the position in MmcList, not the MMC number: the fifth entry is "4".
    SelectedMmc = QString::number(target);
    OpenMmcSheet();
}
