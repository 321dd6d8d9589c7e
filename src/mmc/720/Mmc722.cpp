// MMC 722 and 723: the programmable keys of one station (722) or of one key set (723), one grid row
// per key: column 0 the key number, 1 the feature (an MMC 7223 name), 2 the feature's extra value as
// text (mmc/common/KeyData.h).
//
// Table 722, one row per key of a station:    Table 723, one row per key of a key set:
//   0 port_no   the station's port               0 keyset    key set number (MMC 7223 id - 320)
//   1 key_no    key number - 1                   1 key_no    key number - 1
//   2 key code  255 or Null: no key              2 extra value (32767 or Null: none)
//   3 extra value (32767 or Null: none)          3 key code
//
// A save writes the keys whose cells were changed since the load and keeps every other stored row
// as it is (sheet/dispatch/StoredCells.h; also a code without a name, which shows as its number, and
// rows beyond the telephone's key count); a key left empty that has no row gets none. A save that
// changed a key set then gives its keys to every station of its telephone type (on line table 722 is
// then sent too); a key set saved unchanged leaves the stations' own keys alone. Where a station holds
// keys of its own (neither the key set's copy from before the save nor the one it would get), the user
// is asked first, the stations named: No writes nothing and the sheet keeps its changes.
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/KeyData.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QSet>

#include <algorithm>

namespace mmc720 {
namespace {

constexpr qint16 NoValueText = 10000;        // "None": a cell without a setting
constexpr qint16 UnknownFeatureText = 11150; // key %1 of %2: no feature %3
constexpr qint16 BadKeyValueText = 11151;    // key %1 of %2: %3 is no value of feature %4
constexpr int KeyRowHeight = 350;
constexpr qint16 ReplaceOwnKeysText = 2503;  // %1 key set: %2 stations with keys of their own replaced?
constexpr qint16 ReplaceOwnKeysTitle = 2504; // its title
constexpr qint16 PortText = 2505;            // "port %1": a station without a number

struct KeySheet {
    QString table; // "722" or "723"
    QString owner; // "port_no" or "keyset"
    int codeField;
    int valueField;
};
KeySheet KeySheetOf(qint16 mmc)
{
    if (mmc == 723)
        return {QStringLiteral("723"), QStringLiteral("keyset"), 3, 2};
    return {QStringLiteral("722"), QStringLiteral("port_no"), 2, 3};
}

const KeyListEntry *EntryOf(qint16 mmc, qint16 index2)
{
    const QList<KeyListEntry> &list = mmc == 723 ? KeysetList : StationKeyList;
    if (index2 < 0 || index2 >= list.size())
        return nullptr;
    return &list[index2];
}

// A device without a known key count (255) has no key rows.
int KeyRowsOf(const KeyListEntry &entry)
{
    return entry.key_count == 255 ? 0 : entry.key_count;
}

dao::Recordset OpenKeyRows(const KeySheet &s, qint16 owner)
{
    return OpenSheetRows(QStringLiteral("SELECT * FROM ") + s.table + QStringLiteral(" WHERE ") + s.owner +
                         QStringLiteral(" = ") + QString::number(owner));
}

dao::Recordset OpenFeatureNames()
{
    return SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"), dao::Dynaset);
}

QString FeatureNameOf(dao::Recordset &names, int code)
{
    const QString criteria = QStringLiteral("id = ") + QString::number(code);
    for (names.FindFirst(criteria); !names.NoMatch(); names.FindNext(criteria))
        if (rules::RowApplies(names))
            return StoredText(names.Value(2));
    return QString();
}

// The key code of a feature name (a byte); nothing when no applicable feature has that name.
std::optional<quint8> FeatureCodeOf(dao::Recordset &names, const QString &name)
{
    const QString criteria = QStringLiteral("name = ") + dao::SqlString(name) + QStringLiteral(" and id <= 254");
    for (names.FindFirst(criteria); !names.NoMatch(); names.FindNext(criteria))
        if (rules::RowApplies(names))
            return quint8(runtime::CInt(names.Value(1)));
    return std::nullopt;
}

// The stored key code behind a feature cell the user left as it was loaded; nothing for a changed
// cell. A code without a feature name shows its number and is kept so, whatever its extra value.
std::optional<quint8> KeptFeatureCode(const grid::FlexGrid &g, int row)
{
    const std::optional<QVariant> stored = StoredValue(g, row, 1);
    if (!stored || IsNotSetByte(*stored))
        return std::nullopt;
    return quint8(runtime::CInt(*stored));
}

bool IsEmptyCell(const QString &text)
{
    const QString t = runtime::Trim(text);
    return t.isEmpty() || t == GetLangText(NoValueText);
}

// The feature cell of a key code that is set: its feature name, or the code's number when it has none.
QString FeatureText(dao::Recordset &names, const QVariant &code)
{
    const QString name = names.IsOpen() ? FeatureNameOf(names, runtime::CInt(code)) : QString();
    return name.isEmpty() ? QString::number(runtime::CInt(code)) : name;
}

// The extra-value cell of a key whose code and value are set; empty for a value no 16-bit field can
// take (FitsWord), which names nothing.
QString ExtraText(KeyDataLookup &lookup, const QVariant &code, const QVariant &value)
{
    if (!FitsWord(value))
        return QString();
    return lookup.Text(quint8(runtime::CInt(code)), runtime::CInt(value));
}

// True the first time an owner's key number is seen; remembers it.
bool Remembered(QSet<quint64> &seen, int owner, int keyNo)
{
    const quint64 key = quint64(quint32(owner)) << 32 | quint32(keyNo);
    const qsizetype before = seen.size();
    seen.insert(key);
    return seen.size() != before;
}

// ExtraText, made once for each code and value (a text that could not be made is tried again).
QString ExtraTextOnce(QHash<quint32, QString> &made, KeyDataLookup &lookup, const QVariant &code, const QVariant &value)
{
    if (!FitsWord(value))
        return QString();
    const quint8 keyCode = quint8(runtime::CInt(code));
    const qint16 number = runtime::CInt(value);
    const quint32 key = quint32(keyCode) << 16 | quint16(number);
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    const QString text = lookup.Text(keyCode, number);
    made.insert(key, text);
    return text;
}

// A key of a key set as table 723 holds it.
struct KeysetKey {
    QVariant keyNo, value, code;
};

// The records of key set `set` in table 723, in the table's order (a save step; none when unread).
QList<KeysetKey> KeysetKeys(const KeyListEntry &set)
{
    QList<KeysetKey> keys;
    SaveStep([&] {
        dao::Recordset rs = OpenKeyRows(KeySheetOf(723), set.owner_no);
        if (!rs.IsOpen())
            return;
        for (; !rs.EOF(); rs.MoveNext())
            keys.append({rs.Value(1), rs.Value(2), rs.Value(3)});
        rs.Close();
    });
    return keys;
}

// An extra value no key can hold (65535) shows as none on the key set: none it is on the stations.
QVariant CopiedValue(const QVariant &value)
{
    return FitsWord(value) ? value : QVariant();
}

// A station a key set goes to: its port and its number in table 724 (may be empty).
struct KeysetStation {
    qint16 port;
    QString number;
};

// The stations that take key set `set`: those of its telephone type, or, for a key set of a type
// without a copy list of its own, of every type with its number of keys; in port order by type.
QList<KeysetStation> KeysetStations(const KeyListEntry &set)
{
    QList<int> devices;
    if (set.device == 26 || set.device == 39 || set.device == 49 || set.device == 50) {
        devices.append(set.device);
    } else {
        SaveStep([&] {
            dao::Recordset types =
                SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define WHERE port = ") +
                                              QString::number(set.key_count) + QStringLiteral(" ORDER BY device_id"),
                                          dao::Dynaset);
            for (; !types.EOF(); types.MoveNext())
                if (rules::RowApplies(types))
                    devices.append(runtime::CInt(types.Value(0)));
            types.Close();
        });
    }
    QList<KeysetStation> stations;
    for (int device : devices) {
        SaveStep([&] {
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE device = ") + QString::number(device) +
                                              QStringLiteral(" ORDER BY port_no "));
            if (!rs.IsOpen())
                return;
            for (; !rs.EOF(); rs.MoveNext())
                stations.append({qint16(runtime::CInt(rs.Value(0))), runtime::Trim(StoredText(rs.Value(2)))});
            rs.Close();
        });
    }
    return stations;
}

QString KeyRecordText(const QVariant &keyNo, const QVariant &code, const QVariant &value)
{
    const auto text = [](const QVariant &v) { return dao::IsNull(v) ? QStringLiteral("-") : QString::number(v.toLongLong()); };
    return text(keyNo) + QLatin1Char('/') + text(code) + QLatin1Char('/') + text(value);
}

// The keys with a feature (a key code that is set: what a station's sheet shows as a key) a station
// holds in table 722, or would hold after a copy of `keys`, in one order.
QStringList CopiedKeyRecords(const QList<KeysetKey> &keys)
{
    QStringList records;
    for (const KeysetKey &k : keys)
        if (!IsNotSetByte(k.code))
            records << KeyRecordText(k.keyNo, k.code, CopiedValue(k.value));
    records.sort();
    return records;
}
QStringList StoredKeyRecords(qint16 port)
{
    QStringList records;
    SaveStep([&] {
        dao::Recordset rs = OpenKeyRows(KeySheetOf(722), port);
        if (!rs.IsOpen())
            return;
        for (; !rs.EOF(); rs.MoveNext())
            if (!IsNotSetByte(rs.Value(2)))
                records << KeyRecordText(rs.Value(1), rs.Value(2), rs.Value(3));
        rs.Close();
    });
    records.sort();
    return records;
}

// The stations whose own keys the copy of key set `set` (its records now: `keys`) would replace:
// those holding keys with a feature that are neither the copy nor the key set's copy from before the
// save (`keysBefore`), keys programmed for the station itself. A station without a key of its own (no
// key with a feature) loses nothing and is not named. Named by number (else by port), in the copy's
// order.
QStringList StationsWithOwnKeys(const KeyListEntry &set, const QList<KeysetKey> &keys, const QList<KeysetKey> &keysBefore)
{
    const QStringList copy = CopiedKeyRecords(keys);
    const QStringList copyBefore = CopiedKeyRecords(keysBefore);
    QStringList named;
    for (const KeysetStation &station : KeysetStations(set)) {
        const QStringList stored = StoredKeyRecords(station.port);
        if (stored.isEmpty() || stored == copy || stored == copyBefore)
            continue;
        named << (station.number.isEmpty() ? GetLangTextOr(PortText, QStringLiteral("port %1")).arg(station.port)
                                           : station.number);
    }
    return named;
}

// Before a key set replaces keys stations hold of their own, the user is asked, the stations named.
// False when the user keeps them: the save is called off.
bool MayReplaceOwnKeys(const KeyListEntry &set, const QString &setName, const QList<KeysetKey> &keysBefore)
{
    const QList<KeysetKey> keys = KeysetKeys(set);
    if (keys.isEmpty())
        return true; // no copy
    const QStringList own = StationsWithOwnKeys(set, keys, keysBefore);
    if (own.isEmpty())
        return true;
    const QString text = GetLangTextOr(ReplaceOwnKeysText, QStringLiteral("Saving %1 gives its keys to every station of its "
                                                                          "telephone type. These stations hold keys of "
                                                                          "their own, which it replaces: %2. Replace them?"))
                             .arg(setName, own.join(QStringLiteral(", ")));
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion, GetLangTextOr(ReplaceOwnKeysTitle, QStringLiteral("Replace Keys"))) ==
           ui::vbYes;
}

} // namespace

bool KeyShown(const KeyListEntry &entry, int key)
{
    if (key < 1 || key > KeyRowsOf(entry))
        return false;
    // Telephones of types 49 and 50 have no keys 29 and 30; type 50 none of 11 to 20 either.
    if ((entry.device == 49 || entry.device == 50) && (key == 29 || key == 30))
        return false;
    return !(entry.device == 50 && key >= 11 && key <= 20);
}

void Load722(qint16 mmc, qint16 index2)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    const KeyListEntry *entry = EntryOf(mmc, index2);
    if (!g || !entry)
        return;
    const KeySheet s = KeySheetOf(mmc);
    dao::Recordset names, keys;
    LoadStep([&] { names = OpenFeatureNames(); });
    keys = OpenKeyRows(s, entry->owner_no);
    KeyDataLookup lookup;
    // A key typed is looked up in the numbering, and a key set's Save gives its keys to the stations
    // the numbering lists: a numbering that cannot be read is told now.
    lookup.OpenNumbering();

    const int count = KeyRowsOf(*entry);
    g->SetRows(g->FixedRows() + count);
    g->Clear(1);
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const int key = row - g->FixedRows() + 1;
        g->SetTextMatrix(row, 0, QString::number(key));
        g->SetRowHeight(row, KeyRowHeight);
        LoadStep([&] {
            if (!keys.IsOpen())
                return;
            keys.FindFirst(QStringLiteral("key_no =") + QString::number(key - 1));
            if (keys.NoMatch())
                return;
            const QVariant code = keys.Value(s.codeField);
            const QVariant value = keys.Value(s.valueField);
            ShowStored(*g, row, 1, QString(), code);
            ShowStored(*g, row, 2, QString(), value);
            if (IsNotSetByte(code))
                return;
            ShowStored(*g, row, 1, FeatureText(names, code), code);
            if (!IsNotSetWord(value))
                LoadStep([&] { ShowStored(*g, row, 2, ExtraText(lookup, code, value), value); });
        });
    }
    g->SetRowHeightMin(0);
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (!KeyShown(*entry, r - g->FixedRows() + 1))
            g->SetRowHeight(r, 0);
    LoadStep([&] { keys.Close(); });
    LoadStep([&] { names.Close(); });
}

void Save722(qint16 mmc, qint16 index2)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    const KeyListEntry *entry = EntryOf(mmc, index2);
    if (!g || !entry)
        return;
    const KeySheet s = KeySheetOf(mmc);
    dao::Recordset names, keys;
    if (!SaveStep([&] { names = OpenFeatureNames(); }))
        return;
    keys = OpenKeyRows(s, entry->owner_no);
    if (!keys.IsOpen())
        return;
    KeyDataLookup lookup;
    const QString ownerName = [&] {
        frmChild *sheet = ActiveSheet();
        return sheet ? runtime::Trim(sheet->cboGroup->itemText(index2)) : QString::number(entry->owner_no);
    }();

    // The key set as it was, to tell a station's own keys from its copy.
    QList<KeysetKey> keysBefore;
    if (mmc == 723)
        keysBefore = KeysetKeys(*entry);

    bool wrote = false;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const SavingRow saving(row);
        const int key = int(runtime::Val(g->TextMatrix(row, 0)));
        const QString feature = g->TextMatrix(row, 1);
        const QString extra = g->TextMatrix(row, 2);
        const bool remembered = HasStoredValue(*g, row, 1);
        if (KeepsStoredValue(*g, row, 1) && KeepsStoredValue(*g, row, 2))
            continue; // untouched: the stored row stays as it is
        if (!remembered && IsEmptyCell(feature) && IsEmptyCell(extra))
            continue; // a key without a row that is still empty

        quint8 code = 255;
        qint16 value = NoKeyData;
        if (!IsEmptyCell(feature)) {
            const QString name = runtime::Trim(feature);
            std::optional<quint8> found = KeptFeatureCode(*g, row);
            if (!found)
                SaveStep([&] { found = FeatureCodeOf(names, name); });
            if (!found) {
                SaveFailure(GetLangTextOr(UnknownFeatureText, QStringLiteral("Key %1 of %2: there is no feature \"%3\"."))
                                .arg(QString::number(key), ownerName, name));
                continue;
            }
            code = *found;
            if (!IsEmptyCell(extra)) {
                std::optional<qint16> v;
                // A look-up that could not read what it looks in is refused for that, and only that.
                if (!SaveStep([&] { v = lookup.Value(code, runtime::Trim(extra)); }) || (!v && lookup.NumberingUnread()))
                    continue;
                if (!v) {
                    SaveFailure(GetLangTextOr(BadKeyValueText,
                                              QStringLiteral("Key %1 of %2: \"%3\" is not a value the feature %4 can take."))
                                    .arg(QString::number(key), ownerName, runtime::Trim(extra), name));
                    continue;
                }
                value = *v;
            }
        }
        if (writes::WriteRecord(
                keys, QStringLiteral("key_no =") + QString::number(key - 1), {{0, entry->owner_no}, {1, key - 1}},
                [&](dao::Recordset &record, bool) {
                    records::SetField(record, s.codeField, code);
                    records::SetField(record, s.valueField, value);
                },
                RowChangedSinceLoad(row)))
            wrote = true;
    }
    SaveStep([&] { keys.Close(); });
    SaveStep([&] { names.Close(); });

    if (mmc != 723 || !wrote)
        return;
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return; // nothing is written: nothing to ask
    if (!MayReplaceOwnKeys(*entry, ownerName, keysBefore)) {
        if (SaveContext *save = SaveContext::Current())
            save->Cancel();
        return;
    }
    if (CopyKeysetToStations(index2))
        if (SaveContext *save = SaveContext::Current())
            save->AlsoSend(722);
}

std::optional<QMap<int, QList<ShownKey>>> ShownKeys(qint16 mmc, QSet<int> *owners)
{
    // In the table's order, as the sheet finds a key's record.
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + KeySheetOf(mmc).table);
    if (!rs.IsOpen())
        return std::nullopt;
    QMap<int, QList<ShownKey>> shown = ShownKeys(mmc, rs, owners);
    rs.Close();
    return shown;
}

QMap<int, QList<ShownKey>> ShownKeys(qint16 mmc, dao::Recordset &rs, QSet<int> *owners)
{
    QMap<int, QList<ShownKey>> shown;
    const KeySheet s = KeySheetOf(mmc);
    dao::Recordset names = OpenFeatureNames();
    KeyDataLookup lookup;
    QHash<int, QString> featureOf;
    // The extra-value cells made so far, by code and value: most values recur on many keys.
    QHash<quint32, QString> extraOf;
    QSet<quint64> seen; // the owners and key numbers read so far
    int lastOwner = 0;
    bool anyOwner = false;
    // The tables a key's texts are looked up in (the numbering above all): one that cannot be read
    // fails the print of the keys, which never shows a key without the value the file holds.
    LoadContext reading;
    // A cell whose text cannot be made (a code or value beyond its field) stays empty, as on the sheet.
    const auto makeText = [](auto &&make) {
        try {
            make();
        } catch (const dao::DaoError &error) {
            if (error.Concerned())
                ReadFailure(error);
        } catch (const runtime::RuntimeError &) {
        }
    };
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant owner = rs.Value(0);
        if (owners && !dao::IsNull(owner)) {
            // The records of one owner mostly come together.
            const int o = owner.toInt();
            if (!anyOwner || o != lastOwner)
                owners->insert(o);
            anyOwner = true;
            lastOwner = o;
        }
        const QVariant keyNo = rs.Value(1);
        if (IsNotSetNumber(owner) || IsNotSetNumber(keyNo) || keyNo.toInt() < 0)
            continue;
        if (!Remembered(seen, owner.toInt(), keyNo.toInt()))
            continue; // a later record of a key the sheet has found
        const QVariant code = rs.Value(s.codeField);
        if (IsNotSetByte(code))
            continue;
        const QVariant value = rs.Value(s.valueField);
        // A cell whose text cannot be made (a code or value beyond its field) stays empty, as on the sheet.
        ShownKey key{keyNo.toInt() + 1, QString(), QString()};
        makeText([&] {
            const auto known = featureOf.constFind(code.toInt());
            key.feature = known != featureOf.constEnd() ? *known : FeatureText(names, code);
            featureOf.insert(code.toInt(), key.feature);
            if (!IsNotSetWord(value))
                makeText([&] { key.extra = ExtraTextOnce(extraOf, lookup, code, value); });
        });
        shown[owner.toInt()].append(key);
    }
    names.Close();
    if (reading.FailedSteps() > 0)
        throw runtime::RuntimeError(runtime::ErrTableNotFound, TablesNotReadText(reading.UnreadTables()));
    for (QList<ShownKey> &keys : shown)
        std::sort(keys.begin(), keys.end(), [](const ShownKey &a, const ShownKey &b) { return a.key < b.key; });
    return shown;
}

bool CopyKeysetToStations(qint16 index)
{
    if (index < 0 || index >= KeysetList.size())
        return false;
    const KeyListEntry set = KeysetList[index];
    const QList<KeysetKey> keys = KeysetKeys(set);
    if (keys.isEmpty())
        return false; // an empty key set leaves the stations as they are

    bool copied = false;
    // Not writes::Rewrite: each station takes the set whole, as new records in the set's order.
    for (const KeysetStation &station : KeysetStations(set)) {
        const qint16 port = station.port;
        copied = true;
        SaveStep([&] {
            SystemDb.Execute(QStringLiteral("DELETE * FROM 722 WHERE port_no =") + QString::number(port));
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 722 WHERE port_no = ") + QString::number(port));
            if (!rs.IsOpen())
                return;
            for (const KeysetKey &k : keys) {
                rs.AddNew();
                rs.SetValue(0, port);
                rs.SetValue(1, k.keyNo);
                rs.SetValue(2, k.code);
                rs.SetValue(3, CopiedValue(k.value));
                rs.Update();
            }
            rs.Close();
        });
    }
    return copied;
}

} // namespace mmc720
