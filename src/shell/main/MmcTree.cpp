/*
 * Reads MMC entries from the TREE_TEXT table into lists and turns the global MmcList into the
 * nodes of the main window's tree. LoadMmcList chooses the rows, directly or through the numbers
 * that table 802 enables, and TakeRows makes an entry of each row it accepts. BuildMmcTree gives
 * an entry's node a key made of its group key and its EntryIndex, and the main window later cuts
 * that index out of the key to know what was chosen. The keys are therefore positions in MmcList,
 * and the tree has to be rebuilt whenever that list changes.
 */
#include "shell/main/MmcTree.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/SettingsKeys.h"
#include "shell/main/mdiOrvik.h"

#include <QLabel>
#include <QSet>
#include <QTreeWidget>

#include <array>
#include <functional>

namespace {

// The node key is kept in column 0 under this role, apart from the visible caption, so lookups do
// not depend on the language of the texts.
constexpr int KeyRole = Qt::UserRole;

QString FieldText(const dao::Recordset &rs, const char *name)
{
    const QVariant v = rs.Value(QString::fromLatin1(name));
    return StoredText(v);
}

// Null counts as 0. A row without mmc_group thus gets group 0, for which GroupKey gives "", and
// BuildMmcTree leaves its entry out.
int FieldNumber(const dao::Recordset &rs, const char *name)
{
    const QVariant v = rs.Value(QString::fromLatin1(name));
    return dao::IsNull(v) ? 0 : v.toInt();
}

// Adds the rows of `rs` that apply and carry the list bit to `list`, counting on from `counter`.
// With `accept`, only the rows whose trimmed mmc_name it accepts.
void TakeRows(dao::Recordset &rs, quint8 listBit, QList<MmcEntry> &list, int &counter, int maxEntries,
              const std::function<bool(const QString &)> &accept = {})
{
    while (!rs.EOF()) {
        const bool applicable =
            IsItemApplicable(FieldText(rs, "country"), FieldText(rs, "System"), FieldText(rs, "Version")) != 0;
        const QVariant flag = rs.Value(QStringLiteral("flag"));
        // `accept` has to stay the last test: the one LoadMmcList passes notes the name as taken,
        // so it may be asked only about a row that passed everything else. A row with flag 5
        // belongs to the lists of bits 1 and 4, but not to that of bit 2.
        if (applicable && !dao::IsNull(flag) && (flag.toInt() & listBit) == listBit && counter < maxEntries &&
            (!accept || accept(FieldText(rs, "mmc_name")))) {
            MmcEntry entry;
            // Unique only while counter stays below 256. A caller with a larger maxEntries gets
            // indexes that start again at 0.
            entry.EntryIndex = quint8(counter);
            entry.msg_id = quint8(FieldNumber(rs, "msg_id"));
            entry.mmc_no = qint16(FieldNumber(rs, "mmc_no"));
            entry.mmc_group = quint8(FieldNumber(rs, "mmc_group"));
            entry.string_id = qint16(FieldNumber(rs, "string_id"));
            entry.EntryName = GetLangText(entry.string_id);
            entry.Flag16Set = (flag.toInt() & FlagBit16) == FlagBit16 ? 1 : 0;
            entry.Checked = 255;
            // The first entry replaces an element, so the list must already hold one; LoadMmcList
            // appends it before calling.
            if (counter == 0)
                list[0] = entry;
            else
                list.append(entry);
            ++counter;
        }
        // Runs for refused rows too, or the loop would never end. Once maxEntries is reached, the
        // remaining rows are passed over without being added.
        rs.MoveNext();
    }
}

// An MMC number as table 802 holds it: digits only (anything else would widen the name pattern).
bool IsMmcNumberText(const QString &text)
{
    // An empty text would become the bare pattern "*" in LoadMmcList and fetch the whole
    // catalogue.
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The MMC number a catalogue name begins with: its leading digits.
QString LeadingNumber(const QString &name)
{
    // "8301 Name" gives "8301", and a name that starts with anything but 0 to 9 gives "".
    int n = 0;
    while (n < name.size() && name.at(n) >= QLatin1Char('0') && name.at(n) <= QLatin1Char('9'))
        ++n;
    return name.left(n);
}

} // namespace

bool IsEnabledBy802Row(const QString &mmcName, const QString &enabled)
{
    // With the name "8301 Name", number is "8301": enabled "8301" matches at once, "830" matches
    // as its three-digit prefix, and "83" fails the length test. It does not work backwards, so an
    // 802 row "8301" does not enable the catalogue row 830.
    const QString number = LeadingNumber(runtime::Trim(mmcName));
    if (number.isEmpty() || !IsMmcNumberText(enabled))
        return false;
    if (number == enabled)
        return true;
    // The MMC 802 sheet writes a sub-sheet (8301, 7511) under the three digits of its MMC.
    return enabled.size() == 3 && number.size() == 4 && number.startsWith(enabled);
}

namespace {

QString HundredKey(int h)
{
    // 3 gives "MMC300". The six characters matter, because IsEntryNode tells groups from entries
    // by the length of the key.
    return QStringLiteral("MMC%1").arg(h * 100);
}

} // namespace

QString GroupKey(int group)
{
    static const char *keys[] = {"st", "tr", "co", "sy", "gr", "on", "ht", "da"};
    if (group < 1 || group > 8)
        return QString();
    return QString::fromLatin1(keys[group - 1]);
}

void LoadMmcList(quint8 listBit, QList<MmcEntry> &list, int maxEntries)
{
    // listBit and maxEntries play no further part in this case. MmcList must have been loaded with
    // ListBitTree before, since whatever it holds now is what gets copied.
    if (UserMode != 0 && listBit != ListBitTree) {
        // An ADMIN user's other lists are the tree list.
        const QList<MmcEntry> copy = MmcList;
        list = copy;
        return;
    }

    list.clear();
    MmcEntry empty;
    empty.Checked = 0;
    // When no row applies, or a query throws, this element with Checked 0 is what remains, so
    // element 0 exists either way.
    list.append(empty);
    int counter = 0;

    if (UserMode == 0) {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY mmc_name"), dao::Dynaset);
        TakeRows(rs, listBit, list, counter, maxEntries);
        rs.Close();
        return;
    }

    dao::Recordset enabled =
        SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 802 WHERE tenant1 = 1 ORDER BY mmc_no"), dao::Dynaset);
    QStringList taken; // the catalogue names of the entries so far, in list order
    while (!enabled.EOF()) {
        const QVariant no = enabled.Value(0);
        const QString number = StoredText(no);
        if (IsMmcNumberText(number)) {
            // The catalogue rows of exactly that MMC (830 brings its sub-sheet 8301 along, but "75"
            // is no MMC and enables nothing); a catalogue row already taken by an earlier 802 row ("8301"
            // after "830") is not repeated.
            dao::Recordset rows = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT WHERE mmc_name like ") +
                                                                dao::SqlString(number + QLatin1Char('*')),
                                                            dao::Dynaset);
            // The pattern only narrows the search: "83*" also fetches 830 and 8301, which
            // IsEnabledBy802Row then refuses. `counter` runs on from one 802 row to the next, so
            // all entries share one numbering and one limit.
            TakeRows(rows, listBit, list, counter, maxEntries, [&](const QString &name) {
                if (!IsEnabledBy802Row(name, number))
                    return false;
                if (taken.contains(name))
                    return false;
                // Noting the name here also drops a second catalogue row with the same name within
                // one query.
                taken.append(name);
                return true;
            });
            rows.Close();
        }
        enabled.MoveNext();
    }
    enabled.Close();
}

QString NodeKey(const QTreeWidgetItem *node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

bool IsEntryNode(const QTreeWidgetItem *node)
{
    // Entry keys run from "st0" to "st255", which is 3 to 5 characters. A new kind of group key
    // must keep out of that range, or its node would be taken for an entry.
    const qsizetype length = NodeKey(node).size();
    return length >= 3 && length <= 5;
}

QTreeWidgetItem *FindNode(QTreeWidget *tree, const QString &key)
{
    if (!tree || key.isEmpty())
        return nullptr;
    // The iterator visits collapsed branches as well. BuildMmcTree never adds a key twice, so the
    // first hit is the only one.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (NodeKey(*it) == key)
            return *it;
    }
    return nullptr;
}

void BuildMmcTree(QTreeWidget *tree)
{
    if (!tree)
        return;
    // This deletes the old items, so no node pointer from before may be used afterwards.
    tree->clear();
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);

    // `keys` holds every key in the tree, `groupNodes` only those of groups. addChild looks for
    // parents in the latter, so an entry cannot end up under another entry.
    QSet<QString> keys;
    QHash<QString, QTreeWidgetItem *> groupNodes;
    // A node whose key is empty or already in the tree cannot be added and is left out.
    auto addGroup = [&](const QString &key, const QString &caption) -> QTreeWidgetItem * {
        if (key.isEmpty() || keys.contains(key))
            return nullptr;
        auto *node = new QTreeWidgetItem(tree, {caption});
        node->setData(0, KeyRole, key);
        keys.insert(key);
        groupNodes.insert(key, node);
        return node;
    };
    auto addChild = [&](const QString &parentKey, const QString &key, const QString &caption) {
        QTreeWidgetItem *parent = groupNodes.value(parentKey);
        if (!parent || keys.contains(key))
            return;
        auto *node = new QTreeWidgetItem(parent, {caption});
        node->setData(0, KeyRole, key);
        node->setToolTip(0, caption);
        keys.insert(key);
    };
    // If the text cannot be read, the caption stays empty and the group is still added, so its
    // entries keep a parent.
    auto caption = [](int textNumber) {
        QString text;
        runtime::SkipOnError([&] { text = GetLangText(qint16(textNumber)); });
        return text;
    };

    for (const MmcEntry &entry : MmcList) {
        const int g = entry.mmc_group;
        if (g == 6 || GroupKey(g).isEmpty())
            continue;
        // The key is the same in both groupings: entry 5 of group 1 is "st5" under "st" as well as
        // under "MMC300".
        const QString childKey = GroupKey(g) + QString::number(entry.EntryIndex);
        if (TreeByFunction != 0) {
            // A group is created when its first entry turns up, so groups without entries do not
            // appear. Its text number is 6001 plus the group, 6002 for "st" up to 6009 for "da".
            if (!groupNodes.contains(GroupKey(g)))
                addGroup(GroupKey(g), caption(6001 + g));
            addChild(GroupKey(g), childKey, entry.EntryName);
        } else {
            // "8301 Name" gives 830 and goes under "MMC800", captioned "800...". An entry whose
            // name does not start with a number from 100 to 999 is missing from this grouping,
            // although it shows when grouping by function.
            const int n = int(runtime::Val(entry.EntryName.left(3)));
            if (n < 100 || n > 999)
                continue;
            const QString key = HundredKey(n / 100);
            if (!groupNodes.contains(key))
                addGroup(key, key.mid(3, 3) + QStringLiteral("..."));
            addChild(key, childKey, entry.EntryName);
        }
    }

    // The entries of group 6 come last and under their own node in both groupings. OnlineFlag is
    // read at this moment only, so a change of link shows after the next rebuild.
    if (OnlineFlag == vbTrue) {
        const QString onKey = GroupKey(6);
        for (const MmcEntry &entry : MmcList) {
            if (entry.mmc_group != 6)
                continue;
            if (!groupNodes.contains(onKey))
                addGroup(onKey, caption(6007));
            addChild(onKey, onKey + QString::number(entry.EntryIndex), entry.EntryName);
        }
    }
}

void BuildMmcTree()
{
    if (mdiOrvik *main = MainWindow())
        BuildMmcTree(main->tvTreeView);
}

void ShowMmcTree()
{
    mdiOrvik *main = MainWindow();
    if (!main)
        return;
    const bool byFunction = TreeByFunction != 0;
    // Skipped on its own, so a missing label text does not keep the tree from being built.
    runtime::SkipOnError([&] { main->lblMode->setText(GetLangText(byFunction ? 6000 : 6001)); });
    BuildMmcTree(main->tvTreeView);
    SetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("MENUDISPLAY"),
                     byFunction ? QStringLiteral("1") : QStringLiteral("0"));
    if (main->picForm->isHidden())
        main->picForm->show();
    // Comes last because it measures the finished nodes and the splitter's sizes, and a hidden
    // pane counts there with width 0.
    main->FitTreePane();
}
