/*
 * Gives the MMC text writers their shared tools: formatting of values, cached lookups of station
 * numbers, item texts and captions, and the calls that build output lines. A WriterFrame serves
 * one section: it opens its tables when made, WriteSection picks the writer by MMC number, and
 * that writer appends to the caller's string through WriteLine or the item calls. Padded text is
 * appended as column cells, which the first frame on a string resolves when it is destroyed, so
 * the string is final only after that. The numbering rows, the miss handler and the list of
 * outputs are file-wide state that outlives a frame.
 */
#include "print/file/WriterFrame.h"

#include "print/file/Columns.h"

#include "mmc/600/Mmc600Group.h"
#include "mmc/800/Sheets800.h"
#include "mmc/common/NetworkCells.h"
#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QSet>

#include <charconv>
#include <string_view>

namespace printfile {

QString PadTo(const QString &text, int width, int tag)
{
    return columns::LeftCell(text, width, tag);
}

QString RightAlign(const QString &text, int width, int tag)
{
    return columns::RightCell(text, width, tag);
}

QString SlotNameCell(int cabinet, int slot)
{
    constexpr int slotNameColumn = 3;
    return columns::LeftCell(CardSlotName(SystemModel, cabinet, slot), 0, slotNameColumn);
}

// Pads only below 10: 5 gives "05", 12 gives "12", and 123 is written whole rather than cut to two
// digits.
QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

// Null and the value the caller names as `empty` both give no text: with `empty` 255, a stored 255
// prints nothing and 7 prints "7".
QString PlainValue(const QVariant &value, int empty)
{
    return dao::IsNull(value) || value.toInt() == empty ? QString() : QString::number(value.toInt());
}

// `add` is applied before padding, so a stored 8 with `add` 1 gives "09". Null stays blank instead
// of counting as 0.
QString TwoDigitsOf(const QVariant &value, int add)
{
    return dao::IsNull(value) ? QString() : TwoDigits(value.toInt() + add);
}

// All four fields or nothing: one Null among them gives an empty text, never a partial address.
QString DottedAddress(const dao::Recordset &rs, int first)
{
    QStringList parts;
    for (int i = first; i < first + 4; ++i) {
        const QVariant v = rs.Value(i);
        if (dao::IsNull(v))
            return {};
        parts.append(QString::number(v.toInt()));
    }
    return parts.join(QLatin1Char('.'));
}

// Null prints like a stored 255. Other values keep their low byte only, so 10 gives "0A" and 300
// (hex 12C) gives "2C".
QString HexByte(const QVariant &value)
{
    if (dao::IsNull(value))
        return QStringLiteral("FF");
    return QString::number(value.toInt() & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString HexBytes(const dao::Recordset &rs, int first, int count)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += HexByte(rs.Value(i));
    return text;
}

// Null comes back for a closed or empty recordset, for no match and for a field that is Null, so a
// caller cannot tell these apart. A search moves the current record of `rs`.
QVariant FoundValue(dao::Recordset &rs, const QString &criteria, int field)
{
    if (!rs.IsOpen() || rs.RecordCount() == 0)
        return {};
    rs.FindFirst(criteria);
    return rs.NoMatch() ? QVariant() : rs.Value(field);
}

// The callback must leave `rs` on its record, since MoveNext goes on from there. The count is
// taken once, so records added during the loop do not prolong it.
void ForEachQueryRow(const QString &sql, const std::function<void(dao::Recordset &rs)> &row)
{
    dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
    try {
        const int count = rs.RecordCount();
        if (count > 0)
            rs.MoveFirst();
        for (int i = 0; i < count && !rs.EOF(); ++i) {
            row(rs);
            rs.MoveNext();
        }
    } catch (...) {
        // Closed here as well, so a callback that throws does not leave the table open; the
        // exception still reaches the caller.
        rs.Close();
        throw;
    }
    rs.Close();
}

namespace {

// Port bases that hold for an inclusive range of system models.
struct GroupBases {
    int lowModel;
    int highModel;
    int stationGroups;
    int groups603;
};

// The ranges do not overlap. Models 22 to 29 and those outside 1 to 37 have no entry; model 20
// falls in 19 to 21 and gets 39 and 49.
constexpr GroupBases GroupBaseTable[] = {
    {1, 4, 296, 326}, {5, 8, 928, 978},   {9, 16, 182, 202},    {17, 18, 32, 48},
    {19, 21, 39, 49}, {30, 33, 672, 712}, {34, 37, 1512, 1592},
};

const GroupBases *GroupBasesOf(int model)
{
    for (const GroupBases &bases : GroupBaseTable)
        if (model >= bases.lowModel && model <= bases.highModel)
            return &bases;
    return nullptr;
}

// While sharing is on, the first frame to load the numbering fills SharedNumbering, and later
// frames use it without reading table 724 again.
bool NumberingShared = false;
bool SharedLoaded = false;
QHash<int, NumberingRow> SharedNumbering;

// Receives the MMC number, 'I' for an item text or 'C' for a caption, and the code whose text came
// out empty.
std::function<void(qint16, char, int)> LookupMiss;

// The outputs that a frame is writing; the first frame of an output resolves its columns when it ends.
QList<const QString *> &OutputsInProgress()
{
    // Strings are told apart by address, so an output must stay where it is while a frame writes
    // to it.
    static QList<const QString *> outputs;
    return outputs;
}

} // namespace

// An empty function turns the reports off, as both places that report test it first.
void SetLookupMissHandler(std::function<void(qint16 mmc, char kind, int id)> handler)
{
    LookupMiss = std::move(handler);
}

// Either value drops the loaded rows, so calling it again with true forces a fresh read of table
// 724. Call it between frames: a living frame points at SharedNumbering and would find no stations
// after the clear.
void ShareNumbering(bool shared)
{
    NumberingShared = shared;
    SharedLoaded = false;
    SharedNumbering.clear();
}

// Nothing for a model outside the table; model 10 gives 182, where Mmc603PortBase gives 202.
std::optional<int> GroupPortBase(int model)
{
    const GroupBases *bases = GroupBasesOf(model);
    return bases ? std::optional<int>(bases->stationGroups) : std::nullopt;
}

std::optional<int> Mmc603PortBase(int model)
{
    const GroupBases *bases = GroupBasesOf(model);
    return bases ? std::optional<int>(bases->groups603) : std::nullopt;
}

// A failure to open the defaults yields an empty Recordset object instead of an exception, so a
// section can be printed without them.
dao::Recordset OpenDefaultsOf(qint16 mmc)
{
    try {
        return OpenDefaultRows(mmc);
    } catch (...) {
        return {};
    }
}

// Fields 3 and 4 are texts of flags, one character per country and per model. The country counts
// from 0 and the model from 1, so country 2 and model 3 both read the third character. A Null
// field or a position past the end means the row does not apply.
bool ItemInfoApplies(const dao::Recordset &row)
{
    const QVariant countries = row.Value(3);
    const QVariant models = row.Value(4);
    if (dao::IsNull(countries) || dao::IsNull(models))
        return false;
    const QString c = countries.toString();
    const QString m = models.toString();
    return CountryCode < c.size() && c.at(CountryCode) == QLatin1Char('1') && SystemModel >= 1 && SystemModel <= m.size() &&
           m.at(SystemModel - 1) == QLatin1Char('1');
}

// Compares with the last port only, so the query must sort by its first column: 5, 5, 7 gives 5,
// 7, but 5, 7, 5 would keep both fives.
QList<int> DistinctPorts(const QString &sql)
{
    dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
    QList<int> ports;
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant port = rs.Value(0);
        if (dao::IsNull(port))
            continue;
        if (ports.isEmpty() || ports.last() != port.toInt())
            ports.append(port.toInt());
    }
    rs.Close();
    return ports;
}

// `outStart_` marks where this frame's text begins. A frame made while another is writing to the
// same string does not own it and leaves the cells to the outer frame, which resolves the text of
// both in one pass.
WriterFrame::WriterFrame(dao::Recordset &mmc, qint16 mmcNo, QString &out, bool withNumbering)
    : Mmc(mmc), MmcNo(mmcNo), out_(out), outStart_(out.size()), ownsOutput_(!OutputsInProgress().contains(&out))
{
    if (ownsOutput_)
        OutputsInProgress().append(&out_);
    if (withNumbering)
        LoadNumbering();
    items_ = OpenItemRows(mmcNo);
    captions_ =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =") + QString::number(mmcNo), dao::Dynaset);
}

// Nothing may leave a destructor, so errors are swallowed. Each recordset has its own try, so one
// that fails to close does not keep the rest open.
WriterFrame::~WriterFrame()
{
    if (ownsOutput_) {
        OutputsInProgress().removeAll(&out_);
        try {
            ResolveOutput();
        } catch (...) {
        }
    }
    for (dao::Recordset *rs : {&numbering_, &items_, &captions_, &cards_, &defaults_}) {
        try {
            if (rs->IsOpen())
                rs->Close();
        } catch (...) {
        }
    }
}

void WriterFrame::ResolveOutput()
{
    // The output has become shorter than where this frame began, so the old mark is meaningless
    // and the whole string is taken.
    if (outStart_ > out_.size())
        outStart_ = 0;
    const QString written = out_.mid(outStart_);
    // Text from before the frame is kept as it stands, and the string is rebuilt only if cells
    // were written.
    if (columns::HasCells(written))
        out_ = out_.left(outStart_) + columns::ResolveColumns(written);
}

// The callback must leave Mmc on its row: a FindRow inside it would make MoveNext go on from the
// found record.
void WriterFrame::ForEachRow(const std::function<void()> &row)
{
    if (Mmc.RecordCount() == 0)
        return;
    Mmc.MoveFirst();
    const int count = Mmc.RecordCount();
    for (int i = 0; i < count && !Mmc.EOF(); ++i) {
        row();
        Mmc.MoveNext();
    }
}

namespace {

// Appends the text of one key value to a key: "null", or "=" and the value as text, then a separator.
void AppendKeyText(QString &text, const QVariant &v)
{
    // Written without "=", so Null stays a different key from the stored text "null", which
    // becomes "=null".
    if (dao::IsNull(v)) {
        text += QLatin1String("null");
    } else {
        text += QLatin1Char('=');
        // A whole number reads as its digits, without a conversion through QVariant or a new string.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::LongLong: {
            // The longest 64-bit number takes 20 characters with its sign, so the buffer always
            // suffices.
            char digits[24];
            const char *end = std::to_chars(digits, digits + sizeof digits, v.toLongLong()).ptr;
            text += QLatin1StringView(digits, end - digits);
            break;
        }
        default: text += v.toString(); break;
        }
    }
    // Without the separator the pairs ("a=b", "c") and ("a", "b=c") would both read "=a=b=c" and
    // count as one key.
    text += QLatin1Char('\x1f');
}

// The number of a key of one value that is a whole number's text as AppendKeyText writes an int
// ("=-12" and the separator); nothing for any other key.
std::optional<int> WholeNumberKey(const QString &key)
{
    // The shortest such key is "=", one digit and the separator. The upper limit keeps the text
    // within the 12 characters of `digits`; the longest int, -2147483648, needs 11.
    if (key.size() < 3 || key.size() > 14 || key.front() != QLatin1Char('=') || key.back() != QLatin1Char('\x1f'))
        return std::nullopt;
    char digits[12];
    const qsizetype length = key.size() - 2;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = key.at(i + 1).unicode();
        // This also turns away keys of several values, since the separators between them are not
        // digits.
        if (c != u'-' && (c < u'0' || c > u'9'))
            return std::nullopt;
        digits[i] = char(c);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits, digits + length, value);
    // The error catches numbers too large for an int, such as 2147483648; the end test catches
    // text like "1-2", where parsing stops after the 1.
    if (error != std::errc() || end != digits + length)
        return std::nullopt;
    char written[12];
    const char *writtenEnd = std::to_chars(written, written + sizeof written, value).ptr;
    if (std::string_view(written, size_t(writtenEnd - written)) != std::string_view(digits, size_t(length)))
        return std::nullopt; // "007", "-0": another key than the number's
    return value;
}

} // namespace

// True the first time a key is met. Asking also remembers the key, so ask once per record.
bool FirstRecords::First(const dao::Recordset &rs, const QList<int> &keyFields)
{
    if (keyFields.size() == 1) {
        // A key of one whole number (a port, an entry) is remembered as that number.
        const QVariant v = rs.Value(keyFields.front());
        // The type must be exactly Int, because the value's storage is read directly as an int.
        // Other types go through the text key, and Remember puts those that spell a whole number
        // into the same set.
        if (v.typeId() == QMetaType::Int) {
            // Comparing the size before and after tells whether the number was new with a single
            // lookup.
            const qsizetype before = seenNumbers_.size();
            seenNumbers_.insert(*static_cast<const int *>(v.constData()));
            return seenNumbers_.size() != before;
        }
        key_.clear();
        AppendKeyText(key_, v);
        return Remember();
    }
    key_.clear();
    for (int field : keyFields)
        AppendKeyText(key_, rs.Value(field));
    return Remember();
}

// Keys take the same text form as those read from fields, so both overloads share what they have
// seen.
bool FirstRecords::First(const QVariantList &key)
{
    key_.clear();
    for (const QVariant &v : key)
        AppendKeyText(key_, v);
    return Remember();
}

bool FirstRecords::Remember()
{
    // The key of one whole number written otherwise (a text, a double) is the same key as the number.
    if (const std::optional<int> whole = WholeNumberKey(key_)) {
        const qsizetype before = seenNumbers_.size();
        seenNumbers_.insert(*whole);
        return seenNumbers_.size() != before;
    }
    if (seen_.contains(key_))
        return false;
    seen_.insert(QString(key_.constData(), key_.size())); // a copy of its own: key_ keeps its buffer
    return true;
}

SheetEntries::SheetEntries(qint16 mmc)
{
    // Entries are the layout's rows below its fixed ones: 12 rows with 2 fixed leave 10 entries,
    // numbered 0 to 9.
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(mmc);
    entries_ = layout.rows - layout.fixedRows;
}

bool SheetEntries::Shows(const dao::Recordset &rs, const QVariant &entry, const QList<int> &keyFields)
{
    // The key is tested last on purpose: a record with a Null or out-of-range entry is not
    // remembered, so it cannot hide a later valid record of the same key.
    return !dao::IsNull(entry) && entry.toInt() >= 0 && entry.toInt() < entries_ && first_.First(rs, keyFields);
}

void WriterFrame::ForEachKey(const QList<int> &keyFields, const std::function<void()> &row)
{
    FirstRecords first;
    ForEachRow([&] {
        if (first.First(Mmc, keyFields)) // a later record of a key its sheet shows from the first: not printed
            row();
    });
}

// No value means the MMC has no list and all ports pass; an empty list means none do. Any tenant
// other than 1 counts as 0.
const std::optional<QList<int>> &WriterFrame::PortRows(int tenant)
{
    const int t = tenant == 1 ? 1 : 0;
    if (!portRowsRead_[t]) {
        // Set before reading, so that an MMC without a list is not asked again for each port.
        portRowsRead_[t] = true;
        if (!LineTypeDevices(MmcNo).isEmpty()) {
            portRows_[t] = PortRowsOf(MmcNo, qint16(t));
            listedPorts_[t] = QSet<int>(portRows_[t]->begin(), portRows_[t]->end());
        }
    }
    return portRows_[t];
}

bool WriterFrame::Lists(const QVariant &port, int tenant)
{
    // PortRows has to run first because it fills `listedPorts_`. Without a list even a Null port
    // passes.
    if (!PortRows(tenant))
        return true;
    return !dao::IsNull(port) && listedPorts_[tenant == 1 ? 1 : 0].contains(port.toInt());
}

// Prints the first record of each port, and only if the port has a station number and the sheet
// lists it.
void WriterFrame::ForEachStation(const std::function<void(const QString &label)> &row)
{
    ForEachKey({0}, [&] {
        const QString label = StationLabel(Mmc.Value(0));
        if (!label.isEmpty() && Lists(Mmc.Value(0)))
            row(label);
    });
}

// `value` is called with Mmc on the station's row. StartItems is left to the caller; this only
// adds the items and writes the last, partly filled line.
void WriterFrame::StationItems(int width, int perLine, const std::function<QString()> &value)
{
    ForEachStation([&](const QString &label) { AddItem(label + PadTo(value(), width), perLine); });
    FlushLine();
}

// On success Mmc stands on the found record, so the caller can read its fields at once.
bool WriterFrame::FindRow(const QString &criteria)
{
    if (Mmc.RecordCount() == 0)
        return false;
    Mmc.FindFirst(criteria);
    return !Mmc.NoMatch();
}

// `prefix` is a criterion lacking only its number. Rows come in the order of n, whatever their
// order in the table, and numbers without a record are skipped.
void WriterFrame::ForEachFound(const QString &prefix, int first, int last, const std::function<void(int n)> &row)
{
    for (int n = first; n <= last; ++n)
        if (FindRow(prefix + QString::number(n)))
            row(n);
}

// Has to run before CardValue, which gives Null while the cards are not open.
void WriterFrame::OpenCards()
{
    if (cards_.IsOpen())
        return;
    cards_ = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Dynaset);
}

QVariant WriterFrame::CardValue(const QString &criteria, int field)
{
    return FoundValue(cards_, criteria, field);
}

void WriterFrame::LoadNumbering()
{
    if (NumberingShared && SharedLoaded) {
        numberingRows_ = &SharedNumbering;
        return;
    }
    // Sharing decides which map is filled; the lookups go through `numberingRows_` and need not
    // know which one it is.
    QHash<int, NumberingRow> &rows = NumberingShared ? SharedNumbering : ownNumbering_;
    numberingRows_ = &rows;
    numbering_ = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset);
    // The first row of each port, as a search from the first row finds it.
    for (; !numbering_.EOF(); numbering_.MoveNext()) {
        const QVariant port = numbering_.Value(0);
        if (dao::IsNull(port) || rows.contains(port.toInt()))
            continue;
        NumberingRow row;
        for (int i = 0; i < 2; ++i) {
            // Fields 2 and 3 of the table become entries 0 and 1 here; StationNumber and
            // StoredStationNumber take the field number and subtract 2.
            const QVariant v = numbering_.Value(2 + i);
            row.stored[i] = dao::IsNull(v) ? QString() : v.toString();
            row.trimmed[i] = row.stored[i].trimmed();
        }
        row.device = numbering_.Value(1);
        // The label comes from field 2 alone and stays empty when that is blank, which is how
        // ForEachStation knows to leave the port out.
        if (!row.trimmed[0].isEmpty())
            row.label = LabelOf(row.trimmed[0]);
        rows.insert(port.toInt(), row);
    }
    // Set only after the whole table is read, so a load that throws is not taken for a complete
    // one.
    SharedLoaded = NumberingShared;
}

const NumberingRow *WriterFrame::RowOf(const QVariant &port) const
{
    if (dao::IsNull(port) || !numberingRows_)
        return nullptr;
    const auto row = numberingRows_->constFind(port.toInt());
    return row == numberingRows_->constEnd() ? nullptr : &*row;
}

// Keeps the blanks as stored, where StationNumber trims them, and does not turn away a port
// holding the not-set word.
QString WriterFrame::StoredStationNumber(const QVariant &port, int column)
{
    const NumberingRow *row = RowOf(port);
    return row && (column == 2 || column == 3) ? row->stored[column - 2] : QString();
}

QString WriterFrame::StationNumber(const QVariant &port, int column)
{
    if (IsNotSetWord(port))
        return {};
    const NumberingRow *row = RowOf(port);
    return row && (column == 2 || column == 3) ? row->trimmed[column - 2] : QString();
}

QString WriterFrame::LabelOf(const QString &stationNumber)
{
    return QStringLiteral("(") + RightAlign(stationNumber, 4, StationLabelColumn) + QStringLiteral(") ");
}

QString WriterFrame::StationLabel(const QVariant &port)
{
    if (IsNotSetWord(port))
        return {};
    const NumberingRow *row = RowOf(port);
    return row ? row->label : QString();
}

QString WriterFrame::ReferencedStation(const QVariant &port)
{
    const QString number = StationNumber(port);
    return number.isEmpty() ? LangText(10000) : number;
}

// Port 2000 is decided before the numbering is searched, so a numbering row for it would not show
// here.
QString WriterFrame::StationOrSpecial(const QVariant &port)
{
    return !IsNotSetWord(port) && port.toInt() == 2000 ? LangText(10001) : ReferencedStation(port);
}

// Station 201 with digits 5 gives "201-5"; if one is missing the other stands alone without the
// dash, and if both are, the text is empty.
QString WriterFrame::DestinationWithDigits(int portField, int digitsField)
{
    QString text = StationNumber(Field(portField));
    const QVariant digits = Field(digitsField);
    if (!IsNotSetText(digits))
        text = text.isEmpty() ? digits.toString().trimmed() : text + QStringLiteral("-") + digits.toString().trimmed();
    return text;
}

QString WriterFrame::ItemText(int code)
{
    const auto hit = itemCache_.constFind(code);
    if (hit != itemCache_.constEnd())
        return *hit;
    const QString text = GetItemText(items_, qint16(code));
    if (text.isEmpty() && LookupMiss)
        LookupMiss(MmcNo, 'I', code);
    // Empty texts are kept too, so a missing code is looked up and reported once per frame.
    itemCache_.insert(code, text);
    return text;
}

dao::Recordset &WriterFrame::Defaults()
{
    if (!defaultsOpened_) {
        // A flag of its own rather than IsOpen, so that an opening that failed is not tried again
        // on each call.
        defaultsOpened_ = true;
        defaults_ = OpenDefaultsOf(MmcNo);
    }
    return defaults_;
}

QString WriterFrame::ShownCode(const QVariant &stored, int fallback, int offset, const std::optional<portsheet::CodeRange> &codes)
{
    // A 16-bit code field not set holds 32767, no code of any item.
    if (IsNotSetByte(stored) || IsNotSetWord(stored))
        return ItemText(fallback);
    // Given a range of codes, CodedText decides alone, and the item cache is not used.
    if (codes)
        return portsheet::CodedText(items_, stored, qint16(fallback), qint16(offset), codes);
    // The offset applies to the lookup only: a stored 3 with offset 10 looks for item 13, but if
    // that has no text the plain 3 is shown.
    const QString text = ItemText(stored.toInt() + offset);
    if (!text.isEmpty())
        return text;
    // A whole number without an item text shows as its number: CodedText would look the same code up
    // again (ItemText keeps what it found) and find none.
    if (stored.typeId() == QMetaType::Int)
        return runtime::CStr(stored);
    return portsheet::CodedText(items_, stored, qint16(fallback), qint16(offset));
}

QString WriterFrame::CodeText(int field, int fallback, int offset, const std::optional<portsheet::CodeRange> &codes)
{
    return ShownCode(Mmc.Value(field), fallback, offset, codes);
}

std::optional<portsheet::CodeRange> WriterFrame::CellCodes(int row, int col)
{
    const QPair<int, int> key(row, col);
    const auto hit = cellCodes_.constFind(key);
    if (hit != cellCodes_.constEnd())
        return *hit;
    const std::optional<portsheet::CodeRange> codes = portsheet::ListedCodesOf(MmcNo, row, col);
    // A cell without a list is remembered as well, so ListedCodesOf is asked once per cell.
    cellCodes_.insert(key, codes);
    return codes;
}

QString WriterFrame::TextOf(int field) const
{
    return TrimmedText(Mmc.Value(field));
}

QString WriterFrame::Caption(int number)
{
    const auto hit = captionCache_.constFind(number);
    if (hit != captionCache_.constEnd())
        return *hit;
    // A caption the sheet shows on two lines is one line here, its lines joined by a blank.
    QString text = GetItemText(captions_, qint16(number));
    // The pair goes first; replacing its two characters singly would leave two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (text.isEmpty() && LookupMiss)
        LookupMiss(MmcNo, 'C', number);
    captionCache_.insert(number, text);
    return text;
}

QString WriterFrame::LangText(int number)
{
    const auto hit = langCache_.constFind(number);
    if (hit != langCache_.constEnd())
        return *hit;
    const QString text = GetLangText(qint16(number));
    langCache_.insert(number, text);
    return text;
}

QString WriterFrame::TenantHeading(int tenant)
{
    // Tenants count from 0 in the code and from 1 in print.
    return QStringLiteral("(") + LangText(8000) + QString::number(tenant + 1) + QStringLiteral(") ");
}

// Without a first station there is no label at all; a missing second one shows as language text
// 10000.
QString WriterFrame::PairLabel(const QVariant &a, const QVariant &b)
{
    const QString first = StationNumber(a);
    if (first.isEmpty())
        return {};
    const QString second = StationNumber(b);
    return QStringLiteral("(") + RightAlign(first, 4, StationLabelColumn) + QStringLiteral(":") +
           (second.isEmpty() ? LangText(10000) : RightAlign(second, 4, StationLabelColumn)) + QStringLiteral(") ");
}

void WriterFrame::Write(const QString &text)
{
    out_ += netcells::EscapeControls(text);
}

void WriterFrame::WriteLine(const QString &line)
{
    out_ += netcells::EscapeControls(line);
    // Added after the escaping, so that the line's own end is not treated as a control character
    // of the data.
    out_ += LineEnd;
}

// False tells the caller that no list follows; the heading then shares its line with language text
// 2247.
bool WriterFrame::WriteHeading(const QString &heading, bool none)
{
    if (none) {
        WriteLine(heading + LangText(2247));
        return false;
    }
    WriteLine(heading);
    return true;
}

void WriterFrame::StartItems()
{
    Line.clear();
    // Counting starts at 1 so that the line is written after the perLine-th item: with 5 a line,
    // the fifth item has count 5. From 0, the first item would end the line.
    PrintItemCount = 1;
}

// `perLine` must not be 0, and should stay the same from one StartItems to the next, as the count
// runs on across lines.
void WriterFrame::AddItem(const QString &item, int perLine)
{
    Line += item;
    if (PrintItemCount % perLine == 0) {
        WriteLine(Line);
        Line.clear();
    }
    ++PrintItemCount;
}

void WriterFrame::FlushLine()
{
    // When the last item filled its line, AddItem has already written it, and no blank line
    // follows.
    if (!Line.isEmpty())
        WriteLine(Line);
    Line.clear();
}

// A number without an entry in the table writes nothing and is no error.
void WriteSection(WriterFrame &w, const SectionWriters &sections)
{
    const auto section = sections.constFind(w.MmcNo);
    if (section != sections.constEnd())
        (*section)(w);
}

void WriteSectionFromFirst(dao::Recordset &mmc, qint16 mmcNo, QString &body, const SectionWriters &sections)
{
    // The frame ends with this function, so the columns in `body` are final on return unless an
    // outer frame is still writing to it.
    WriterFrame w(mmc, mmcNo, body);
    if (mmc.RecordCount() > 0)
        mmc.MoveFirst();
    WriteSection(w, sections);
}

} // namespace printfile
