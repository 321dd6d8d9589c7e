// The key sets of the key set sheet (MMC 723): the item rows of 7223 that name them.
#include "mmc/720/Mmc720Group.h"

#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

namespace mmc720 {

QList<QPair<QString, KeyListEntry>> KeysetsOfModel()
{
    // Model 21 has a narrower choice than the others: id 320 alone, joined by 327 to 329 once
    // ActiveVersion reaches 211.
    QString sql;
    if (SystemModel == 21) {
        sql = ActiveVersion >= 211
                  ? QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and (id = 320 or (id >= 327 and id <= 329))")
                  : QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and id = 320");
    } else {
        sql = QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and (id >= 320 and id <= 333)) ORDER BY id");
    }
    QList<QPair<QString, KeyListEntry>> sets;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(sql, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsItemApplicable(StoredTextAsIs(rs.Value(3)), StoredTextAsIs(rs.Value(4)), StoredTextAsIs(rs.Value(6))) != vbTrue)
            continue;
        const QString data = StoredTextAsIs(rs.Value(5));
        KeyListEntry entry;
        // Ids count from 320, so id 327 becomes key set 7, the number that selects its rows in
        // table 723.
        entry.owner_no = qint16(runtime::CInt(rs.Value(1)) - 320);
        // Field 5 packs two three-character numbers, the key count first and the telephone type
        // after it: "024049" would give 24 keys and type 49. Both must fit a byte, and a count of
        // 255 leaves the sheet without key rows.
        entry.device = runtime::CByte(runtime::Val(runtime::Mid(data, 4, 3)));
        entry.key_count = runtime::CByte(runtime::Val(runtime::Mid(data, 1, 3)));
        sets.append({StoredText(rs.Value(2)), entry});
    }
    rs.Close();
    return sets;
}

} // namespace mmc720
