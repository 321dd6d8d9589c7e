// The tables the import writes (fields by position):
//   104, 404, 405  0 port_no, 1 the port's text (11 bytes)
//   105            0 port_no, 1 entries of the station, 2 spd_no, 3 name (11 bytes), 4 line port
//                  (32767 none), 5 number to dial (24 bytes)
//   705            0 list size, 1 spd_no, 2 line port, 3 number (24 bytes), 4 name (11 bytes)
//   707            0 entry_no, 1 tenant_no, 2 auth_code (10 bytes), 3 class - 1
//   708            0 entry_no, 1 tenant_no, 2 code (12 bytes)
//   714            0 entry_no, 1 tenant_no, 2 digits to delete, 3 incom_digit (16 bytes), 4 separate
//                  destination, 5-10 destinations, 11-16 their kinds, 17 ring plan, 18 name (11 bytes),
//                  19 call count, 20 priority
//   728            0 entry_no, 1 number (14 bytes), 2 name (16 bytes)
// Read: 724 (port_no, device, tenant1_no, tenant2_no), 606 (port_no, speed-dial blocks of ten).
#include "dbtools/import/ImportRun.h"

#include "mmc/700/Mmc700Group.h"
#include "platform/dao/Dao.h"
#include "platform/excel/WorkbookReader.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/CellRules.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

namespace dbimport {
namespace {

constexpr int NoPort = 32767;
constexpr qint16 StationCaptionText = 8001;

// A refused value or a failed step: the run stops and the transaction is rolled back.
struct Refusal {
    int column = 0; // 1-based preview column; 0 when the problem is not one cell's
    QString text;
};

bool ModelIn(int low, int high)
{
    return SystemModel >= low && SystemModel <= high;
}

// A cell text that reads as a number as a whole (blanks around it allowed).
bool IsNumberText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(runtime::Trim(text)).hasMatch();
}

// The whole number a cell holds as a whole (blanks around it allowed: " 12 ", "12.0", "1E1"); nothing
// for an empty cell, a text ("12abc", "x"), a fraction or a number beyond a 32-bit integer.
std::optional<int> WholeNumber(const QString &text)
{
    if (!IsNumberText(text))
        return std::nullopt;
    const double v = runtime::Val(text);
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

// A cell text as a message quotes it: a long one is cut (a word longer than the message box is wide
// would run past it).
QString Quoted(const QString &text)
{
    constexpr int Longest = 40;
    return QLatin1Char('"') + (text.size() > Longest ? text.left(Longest - 3) + QStringLiteral("...") : text) + QLatin1Char('"');
}

// A DID key: digits, "*" and "#" only.
bool IsDidKey(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('*') && c != QLatin1Char('#'))
            return false;
    return true;
}

// Why a text cannot go into a field of `bytes` bytes as the sheet's cell takes it typed: a character
// the code page of the stored texts has no byte form for, or more bytes than the field holds. Empty
// when it fits. A text is never cut: a cut text would store another value than the one given.
QString TextRefusal(const QString &text, int bytes)
{
    for (const QChar ch : text)
        if (ch.unicode() >= 128 && runtime::FromAnsi(runtime::ToAnsi(QString(ch))) != QString(ch))
            return QStringLiteral("%1 holds a character that cannot be stored (%2).").arg(Quoted(text), QString(ch));
    const int length = runtime::LenB(text);
    if (length > bytes)
        return QStringLiteral("%1 is %2 bytes long; the field holds %3.").arg(Quoted(text)).arg(length).arg(bytes);
    return QString();
}
// The case-blind key a stored or cut text is looked up by (the database compares texts without case).
QString KeyOf(const QString &text)
{
    return text.toUpper();
}

// The fixed line port of the model (a port a speed-dial entry may always name): its numbering's extra
// port; nothing for a model without one.
std::optional<int> FixedLinePort()
{
    if (const std::optional<NumberingPorts> ports = NumberingPortsOf(SystemModel))
        return ports->extraPort;
    return std::nullopt;
}

// Highest entry number of the renumbered lists by model; nothing for no limit.
std::optional<int> HighestEntry(qint16 mmc)
{
    const bool small = ModelIn(1, 4) || ModelIn(30, 33);
    const bool large = ModelIn(5, 8) || ModelIn(34, 37);
    switch (mmc) {
    case 707: return small || ModelIn(9, 16) ? 249 : large ? 449 : 29;
    case 708: return small || ModelIn(9, 16) ? 499 : large ? 999 : 199;
    case 714:
        if (small)
            return 399;
        if (large)
            return 998;
        if (ModelIn(9, 16))
            return 499;
        if (ModelIn(17, 21))
            return 199;
        return std::nullopt;
    case 728:
        if (small)
            return 399;
        if (large)
            return 1499;
        if (ModelIn(9, 16))
            return 349;
        if (ModelIn(17, 21))
            return 199;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// The column of the MMC's sheet that each field row fills, in grid order (ImportField::sheetCol); -1
// for 105's station, which the sheet's selector shows.
QList<int> SheetColumnsOf(qint16 mmc)
{
    switch (mmc) {
    case 104:
    case 404:
    case 405: return {1, 2};
    case 105: return {-1, 0, 1, 2, 3};
    case 705: return {0, 1, 2, 3};
    case 707:
    case 728: return {1, 2};
    case 708: return {1};
    case 714: return {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18}; // the digits, destinations 1 to 6, 14 to 18
    default: return {};
    }
}

struct Station {
    int port = 0;
    int device = -1; // -1: Null
};

dao::Recordset OpenOn(dao::Database &db, const QString &sql)
{
    return db.OpenRecordset(sql, dao::Dynaset);
}

class Run {
public:
    Run(const ImportRequest &request, const AskOverwrite &ask) : req_(request), ask_(ask), sheetCols_(SheetColumnsOf(request.mmc))
    {}

    void Go()
    {
        if (!SystemDb.TableExists(QString::number(req_.mmc)))
            throw Refusal{0, QStringLiteral("The file has no table of MMC %1.").arg(req_.mmc)};
        switch (req_.mmc) {
        case 104:
        case 404:
        case 405: PortTexts(); break;
        case 105: StationSpeedDial(); break;
        case 705: SystemSpeedDial(); break;
        case 707:
        case 708: Codes(); break;
        case 714: DidTranslation(); break;
        case 728: ClipTranslation(); break;
        default: break;
        }
    }

    int Written() const { return written_; }
    int Entries() const { return int(entries_.size()); }
    // The entries written whose values differ from what they held before the run (or that are new).
    int Changed() const
    {
        int changed = 0;
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
            const auto was = before_.constFind(it.key());
            changed += was == before_.cend() || !SameValues(*was, it.value()) ? 1 : 0;
        }
        return changed;
    }
    // The stored entries of a list the user chose to replace that no written row took the place of.
    int Removed() const
    {
        if (!listReplaced_)
            return 0;
        int removed = 0;
        for (auto it = before_.cbegin(); it != before_.cend(); ++it)
            removed += entries_.contains(it.key()) ? 0 : 1;
        return removed;
    }
    const QList<SkippedRow> &Skipped() const { return skipped_; }
    int CurrentRow() const { return row_ + 1; }

private:
    // ---------------------------------------------------------------- cells

    bool Mapped(int field) const { return field < req_.columns.size() && req_.columns[field] != NotMapped; }
    int ColumnOf(int field) const { return Mapped(field) ? req_.columns[field] + 1 : 0; }
    // The trimmed cell of a field in the current row as the workbook gives it; a cell that holds an
    // error value (a formula that failed) stands where a value should and is refused.
    QString GivenCell(int field) const
    {
        if (!Mapped(field))
            return QString();
        const QStringList &cells = req_.rows[row_];
        const int col = req_.columns[field];
        const QString text = col < cells.size() ? runtime::Trim(cells[col]) : QString();
        if (req_.errorCells.contains({row_, col}))
            Refuse(
                field,
                QStringLiteral("%1 is an error value of the workbook (a formula that failed), not a value.").arg(Quoted(text)));
        return text;
    }
    // The trimmed cell of a field in the current row, as the cell of the sheet the field fills takes
    // it typed (RefuseIfCellRefuses); a text longer than any cell of the sheets takes is refused.
    QString Cell(int field)
    {
        const QString text = GivenCell(field);
        if (text.isEmpty())
            return text;
        if (req_.cutCells.contains({row_, req_.columns[field]}))
            Refuse(field, QStringLiteral("%1 goes on: the workbook's cell holds more than any cell of the sheet of MMC %2 takes.")
                              .arg(Quoted(text))
                              .arg(req_.mmc));
        RefuseIfCellRefuses(field, text);
        return text;
    }
    // The key of the current row, as its sheet's cell takes it; nothing when the row is passed over
    // because its key cell is empty or holds no key (no number; for 714, not digits, * and # either).
    std::optional<QString> RowKey()
    {
        const QString key = GivenCell(0);
        if (!IsNumberText(key) && !(req_.mmc == 714 && IsDidKey(key))) {
            Skip(SkipNoKey, 0);
            return std::nullopt;
        }
        return Cell(0);
    }
    QString Caption(int field) const { return field < req_.captions.size() ? runtime::Trim(req_.captions[field]) : QString(); }

    // Sets a field; a value it cannot hold is refused in the column of `fromField` (-1: none).
    void Put(dao::Recordset &rs, int field, const QVariant &value, int fromField = -1)
    {
        try {
            rs.SetValue(field, value);
        } catch (const runtime::RuntimeError &e) {
            throw Refusal{fromField < 0 ? 0 : ColumnOf(fromField), e.Description()};
        }
    }
    // Sets a text field from the trimmed text of a cell; a stored text equal to it but for blanks
    // around it is kept as stored (the sheets and an exported workbook show it trimmed), so a text
    // that comes back as it went changes nothing.
    void PutText(dao::Recordset &rs, int field, const QVariant &text, int fromField)
    {
        if (rs.EditMode() != 2 && !dao::IsNull(text) && !dao::IsNull(rs.Value(field)) &&
            StoredText(rs.Value(field)) == text.toString())
            return;
        Put(rs, field, text, fromField);
    }
    [[noreturn]] void Refuse(int field, const QString &text) const { throw Refusal{ColumnOf(field), text}; }
    // Passes the current row over for `reason`, which the cell of `field` decided.
    void Skip(SkipReason reason, int field) { skipped_.append({reason, row_ + 1, ColumnOf(field)}); }

    // The trimmed cell of a text field: Null when empty; refused when the field cannot hold it.
    QVariant TextOf(int field, int bytes)
    {
        const QString text = Cell(field);
        if (text.isEmpty())
            return QVariant();
        if (const QString why = TextRefusal(text, bytes); !why.isEmpty())
            Refuse(field, why);
        return text;
    }
    // A key or code stored as its text: refused when longer than the field's width.
    QString KeyText(int field, int width)
    {
        const QString text = Cell(field);
        if (const QString why = TextRefusal(text, width); !why.isEmpty())
            Refuse(field, why);
        return text;
    }

    // Refuses `text` of `field` when the cell of the MMC's sheet that the field fills would not take it
    // typed (its key rule); a cell the sheet shows but the user does not type takes the digits it shows.
    void RefuseIfCellRefuses(int field, const QString &text)
    {
        const int sheetCol = field < sheetCols_.size() ? sheetCols_[field] : -1;
        auto kind = keyKinds_.find(field);
        if (kind == keyKinds_.end())
            kind = keyKinds_.insert(field, sheetCol < 0 ? 0 : KeyRuleKind(req_.mmc, 1, sheetCol));
        QString takes = QStringLiteral("digits");
        qsizetype refused = -1;
        if (*kind == 0) {
            for (qsizetype i = 0; i < text.size() && refused < 0; ++i)
                if (text[i] < u'0' || text[i] > u'9')
                    refused = i;
        } else if (*kind != 1) {
            refused = FirstKeyRefused(req_.mmc, 1, sheetCol, text, &takes);
        }
        if (refused >= 0)
            Refuse(field, QStringLiteral("%1 holds \"%2\", which this column's cell on the sheet of MMC %3 does not take: it "
                                         "takes %4.")
                              .arg(Quoted(text), text.at(refused))
                              .arg(req_.mmc)
                              .arg(takes));
    }

    // A number cell, read as the key cells are: blank gives `blank`; a whole number from low to high
    // that number; any other text ("abc", "2x", "1.5", a number outside the range) is refused.
    int NumberOf(int field, int blank, int low, int high)
    {
        const QString text = Cell(field);
        if (text.isEmpty())
            return blank;
        const std::optional<int> v = WholeNumber(text);
        if (!v || *v < low || *v > high)
            Refuse(field, QStringLiteral("%1 is not a whole number from %2 to %3.").arg(Quoted(text)).arg(low).arg(high));
        return *v;
    }

    // ---------------------------------------------------------------- shared look-ups

    std::optional<Station> StationOf(const QString &number)
    {
        if (!stationsLoaded_) {
            stationsLoaded_ = true;
            dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 724"));
            const int field = 2 + req_.tenantIndex;
            if (rs.RecordCount() > 0)
                for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
                    const QVariant text = rs.Value(field);
                    if (dao::IsNull(text))
                        continue;
                    const QString key = KeyOf(runtime::CStr(text));
                    if (!stations_.contains(key)) {
                        const QVariant device = rs.Value(1);
                        stations_.insert(
                            key, Station{int(runtime::CLng(rs.Value(0))), dao::IsNull(device) ? -1 : int(runtime::CLng(device))});
                    }
                }
            rs.Close();
        }
        const auto it = stations_.constFind(KeyOf(number));
        if (it == stations_.constEnd())
            return std::nullopt;
        return *it;
    }

    // The device types of the first LineType row of an MMC (no applicability test).
    const QSet<int> &LineTypes(qint16 mmc)
    {
        auto it = lineTypes_.find(mmc);
        if (it != lineTypes_.end())
            return *it;
        dao::Recordset rs = OpenOn(SheetInfoDb, QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ") + QString::number(mmc));
        if (rs.EOF())
            throw Refusal{0, QStringLiteral("The reference data lists no device types for MMC %1 (LineType).").arg(mmc)};
        QSet<int> devices;
        const int count = int(runtime::CLng(rs.Value(1)));
        for (int k = 1; k <= count; ++k) {
            const QVariant device = rs.Value(k + 1);
            if (!dao::IsNull(device))
                devices.insert(int(runtime::CLng(device)));
        }
        rs.Close();
        return *lineTypes_.insert(mmc, devices);
    }
    bool Serves(qint16 mmc, const Station &station) { return station.device >= 0 && LineTypes(mmc).contains(station.device); }

    // The line port of a mapped line field: "" 32767; a number of a line (LineType 9) or of the
    // model's fixed port that port; the number of another port 32767; nothing to write on a model
    // without a fixed port. A number no port carries in the tenant is refused, as the sheets refuse it.
    std::optional<int> LinePort(int field)
    {
        const QString text = Cell(field);
        if (text.isEmpty())
            return NoPort;
        const std::optional<Station> station = StationOf(text);
        if (!station)
            Refuse(field, QStringLiteral("No port has the number %1 in tenant %2.").arg(Quoted(text)).arg(req_.tenantIndex + 1));
        if (Serves(9, *station))
            return station->port;
        const std::optional<int> fixed = FixedLinePort();
        if (!fixed)
            return std::nullopt;
        return station->port == *fixed ? station->port : NoPort;
    }

    // The name, line port and number of a speed-dial entry (its record fields `into`), from the cells
    // of `fromName` and the two after it. An entry found keeps the name and the line port of a cell
    // not mapped; an entry added gets no line port then.
    struct SpeedDialFields {
        int name, line, number;
    };
    void PutSpeedDial(dao::Recordset &rs, bool found, const SpeedDialFields &into, int fromName, const QVariant &name,
                      const QVariant &number)
    {
        const int fromLine = fromName + 1;
        if (Mapped(fromName) || !found)
            PutText(rs, into.name, name, fromName);
        if (Mapped(fromLine)) {
            if (const std::optional<int> line = LinePort(fromLine))
                Put(rs, into.line, *line, fromLine);
        } else if (!found) {
            Put(rs, into.line, NoPort);
        }
        PutText(rs, into.number, number, fromName + 2);
    }

    // The overwrite question for one row; true when the row is to be overwritten.
    bool AskRow(const QString &message)
    {
        answer_ = ask_(message, true);
        return answer_ == AnswerYes || answer_ == AnswerYesToAll;
    }
    // Whether a row that would overwrite a stored one keeps the stored one instead: "no to all" was
    // answered, or it differs (`differs`, asked only when the answer is still open) and the user
    // says no to `message`.
    template <class DiffersFn>
    bool KeepsStored(DiffersFn differs, const QString &message)
    {
        if (answer_ == AnswerYesToAll)
            return false;
        return answer_ == AnswerNoToAll || (differs() && !AskRow(message));
    }

    // The bookmarks of a recordset's rows by a key made of the row (the first row of each key).
    template <class KeyFn>
    static QHash<QString, QVariant> IndexRows(dao::Recordset &rs, KeyFn keyOf)
    {
        QHash<QString, QVariant> index;
        if (rs.RecordCount() == 0)
            return index;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            const QString key = keyOf(rs);
            if (!index.contains(key))
                index.insert(key, rs.Bookmark());
        }
        return index;
    }

    // The rows of the run's table as they are before the run writes (or empties a list), by the key
    // they are found by: a row written counts as changed when it is new or differs from its row here.
    // The entry numbers of a renumbered list are left out: the renumbering gives them.
    template <class KeyFn>
    void Remember(dao::Recordset &rs, KeyFn keyOf, bool renumbered)
    {
        renumbered_ = renumbered;
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            const QString key = keyOf(rs);
            if (!before_.contains(key))
                before_.insert(key, Values(rs));
        }
    }
    // The fields of the current row, or of the row being added or edited.
    QVariantList Values(dao::Recordset &rs) const
    {
        QVariantList values;
        for (int f = renumbered_ ? 1 : 0; f < rs.FieldCount(); ++f)
            values << rs.Value(f);
        return values;
    }
    static bool SameValues(const QVariantList &a, const QVariantList &b)
    {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i)
            if (dao::IsNull(a[i]) != dao::IsNull(b[i]) || (!dao::IsNull(a[i]) && runtime::CStr(a[i]) != runtime::CStr(b[i])))
                return false;
        return true;
    }

    // Stores the row being added or edited; a new row's bookmark is remembered under `key`.
    void Store(dao::Recordset &rs, QHash<QString, QVariant> &index, const QString &key)
    {
        const bool adding = rs.EditMode() == 2;
        const QVariantList values = Values(rs);
        try {
            rs.Update();
        } catch (const runtime::RuntimeError &e) {
            rs.CancelUpdate();
            throw Refusal{0, e.Description()};
        }
        ++written_;
        entries_.insert(key, values); // a later row of the same key writes the entry again
        if (adding) {
            rs.MoveLast();
            index.insert(key, rs.Bookmark());
        }
    }
    // Positions rs on the row of `key`; false when there is none.
    static bool Seek(dao::Recordset &rs, const QHash<QString, QVariant> &index, const QString &key)
    {
        const auto it = index.constFind(key);
        if (it == index.constEnd())
            return false;
        rs.SetBookmark(*it);
        return true;
    }

    // ---------------------------------------------------------------- 104, 404, 405

    void PortTexts()
    {
        const qint16 mmc = req_.mmc;
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM ") + QString::number(mmc));
        const auto keyOf = [](dao::Recordset &r) { return runtime::CStr(r.Value(0)); };
        Remember(rs, keyOf, false);
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            const std::optional<QString> rowKey = RowKey();
            if (!rowKey)
                continue;
            const QString &key = *rowKey;
            const std::optional<Station> station = StationOf(key);
            if (!station || !Serves(mmc, *station)) {
                Skip(station ? SkipNotServed : SkipNoStation, 0);
                continue;
            }
            const QVariant text = TextOf(1, 11);
            const QString portKey = QString::number(station->port);
            if (Seek(rs, index, portKey)) {
                const QVariant stored = rs.Value(1);
                // A stored text is kept unless the user agrees; an empty one is filled without asking.
                if (!IsBlankText(stored) && KeepsStored([&] { return StoredText(stored) != StoredText(text); },
                                                        Caption(0) + QStringLiteral(" : ") + key)) {
                    Skip(SkipKept, 0);
                    continue;
                }
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 0, station->port, 0);
            }
            PutText(rs, 1, text, 1);
            Store(rs, index, portKey);
        }
        rs.Close();
    }

    // ---------------------------------------------------------------- 105

    void StationSpeedDial()
    {
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 105"));
        const auto keyOf = [](dao::Recordset &r) {
            return runtime::CStr(r.Value(0)) + QLatin1Char('/') + runtime::CStr(r.Value(2));
        };
        Remember(rs, keyOf, false);
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        QHash<int, QVariant> blocks; // port -> speed-dial blocks of ten (first 606 row of the port)
        {
            dao::Recordset b = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 606"));
            if (b.RecordCount() > 0)
                for (b.MoveFirst(); !b.EOF(); b.MoveNext()) {
                    const int port = int(runtime::CLng(b.Value(0)));
                    if (!blocks.contains(port))
                        blocks.insert(port, b.Value(1));
                }
            b.Close();
        }
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            const std::optional<QString> rowKey = RowKey();
            if (!rowKey)
                continue;
            const QString &key = *rowKey;
            const std::optional<Station> station = StationOf(key);
            if (!station || !Serves(105, *station)) {
                Skip(station ? SkipNotServed : SkipNoStation, 0);
                continue;
            }
            // The station's entries as its sheet shows them: ten per block of MMC 606; ten without a
            // block count there (not set, or more blocks than a count of entries can say).
            const QVariant count = blocks.value(station->port);
            const int highest =
                IsNotSetWord(count) || runtime::CLng(count) >= 255 ? 9 : qMax(0, int(runtime::CLng(count))) * 10 - 1;
            const std::optional<int> entry = WholeNumber(Cell(1));
            if (!entry)
                Refuse(1, Cell(1).isEmpty()
                              ? QStringLiteral("The cell is empty; it must hold the speed-dial number.")
                              : QStringLiteral("%1 is not a whole number; the cell must hold the speed-dial number.")
                                    .arg(Quoted(Cell(1))));
            if (*entry < 0 || *entry > highest) {
                Skip(SkipOutsideList, 1);
                continue;
            }
            const QVariant name = TextOf(2, 11);
            const QVariant number = TextOf(4, 24);
            const QString entryKey = QString::number(station->port) + QLatin1Char('/') + QString::number(*entry);
            const bool found = Seek(rs, index, entryKey);
            const auto differs = [&] {
                if (IsBlankText(rs.Value(3)))
                    return false;
                // An unmapped name keeps the stored one, so it gives no reason to ask.
                if (Mapped(2) && StoredText(rs.Value(3)) != StoredText(name))
                    return true;
                return !IsBlankText(rs.Value(5)) && StoredText(rs.Value(5)) != StoredText(number);
            };
            const QString question =
                Caption(0) + QStringLiteral(" : ") + key + QLatin1Char('\n') + Caption(1) + QStringLiteral(" : ") + Cell(1);
            if (found && KeepsStored(differs, question)) {
                Skip(SkipKept, 0);
                continue;
            }
            if (found) {
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 0, station->port, 0);
                Put(rs, 1, highest + 1);
                Put(rs, 2, *entry, 1);
            }
            PutSpeedDial(rs, found, {3, 4, 5}, 2, name, number);
            Store(rs, index, entryKey);
        }
        rs.Close();
    }

    // ---------------------------------------------------------------- 705

    // The size of the system speed-dial list as its sheet takes it: the size stored with the entries,
    // else ten per block of the system's 606 row (999, or 9999 on models 30 to 37); 200 when neither
    // sets it (Null, 255, or the 32767 a download stores).
    static int SystemListSize(dao::Recordset &entries)
    {
        const auto sizeOf = [](const QVariant &v, int times) {
            if (IsNotSetNumber(v))
                return 200;
            return std::clamp(int(runtime::CLng(v)) * times, 0, 10000);
        };
        if (entries.RecordCount() > 0) {
            entries.MoveFirst();
            return sizeOf(entries.Value(0), 1);
        }
        dao::Recordset size = OpenOn(SystemDb, ModelIn(30, 37) ? QStringLiteral("SELECT * FROM 606 WHERE port_no = 9999")
                                                               : QStringLiteral("SELECT * FROM 606 WHERE port_no = 999"));
        const int n = size.EOF() ? 200 : sizeOf(size.Value(1), 10);
        size.Close();
        return n;
    }

    void SystemSpeedDial()
    {
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 705"));
        const int size = SystemListSize(rs);
        const int base = mmc700::SpeedDialBase();
        const auto keyOf = [](dao::Recordset &r) { return runtime::CStr(r.Value(1)); };
        Remember(rs, keyOf, false);
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            const std::optional<QString> rowKey = RowKey();
            if (!rowKey)
                continue;
            const QString &key = *rowKey;
            const double entry = runtime::Val(key);
            if (entry < base || entry > base + size - 1 || entry != std::floor(entry)) {
                Skip(SkipOutsideList, 0);
                continue;
            }
            const QVariant name = TextOf(1, 11);
            const QVariant number = TextOf(3, 24);
            const QString entryKey = QString::number(int(entry));
            const bool found = Seek(rs, index, entryKey);
            const auto differs = [&] {
                if (IsBlankText(rs.Value(3)))
                    return false;
                if (StoredText(rs.Value(3)) != StoredText(number))
                    return true;
                return !IsBlankText(rs.Value(4)) && Mapped(1) && StoredText(rs.Value(4)) != StoredText(name);
            };
            if (found && KeepsStored(differs, Caption(0) + QStringLiteral(" : ") + key)) {
                Skip(SkipKept, 0);
                continue;
            }
            if (found) {
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 0, size);
                Put(rs, 1, int(entry), 0);
            }
            PutSpeedDial(rs, found, {4, 2, 3}, 1, name, number);
            Store(rs, index, entryKey);
        }
        rs.Close();
    }

    // ---------------------------------------------------------------- lists of a tenant or of the file

    // The one question about a list that holds entries: on Yes the list (`scope`) is emptied first.
    void AskAboutList(dao::Recordset &rs, const QString &table, const QString &scope)
    {
        if (rs.RecordCount() == 0)
            return;
        const OverwriteAnswer answer = ask_(QString(), false);
        if (answer == AnswerYes || answer == AnswerYesToAll) {
            SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table + scope);
            listReplaced_ = true;
        }
    }

    // Numbers the entries of a list from 0 in the text order of their key, after dropping the entries
    // without a key (no two entries may share a number). More entries than the model takes stop the run.
    void Renumber(const QString &table, const QString &scope, const QString &keyField)
    {
        dao::Recordset rs =
            OpenOn(SystemDb, QStringLiteral("SELECT * FROM ") + table + scope + QStringLiteral(" ORDER BY ") + keyField);
        QList<QVariant> keyed;
        QList<QVariant> blank;
        if (rs.RecordCount() > 0)
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
                (!IsBlankText(rs.Value(keyField)) ? keyed : blank).append(rs.Bookmark());
        row_ = -1;
        if (keyed.isEmpty()) {
            rs.Close();
            return;
        }
        if (const std::optional<int> highest = HighestEntry(req_.mmc); highest && keyed.size() > *highest + 1)
            throw Refusal{0, QStringLiteral("The list of MMC %1 takes %2 entries; after the import it would hold %3.")
                                 .arg(req_.mmc)
                                 .arg(*highest + 1)
                                 .arg(keyed.size())};
        for (const QVariant &bookmark : blank) {
            rs.SetBookmark(bookmark);
            rs.Delete();
        }
        int entry = 0;
        for (const QVariant &bookmark : keyed) {
            rs.SetBookmark(bookmark);
            if (dao::IsNull(rs.Value(0)) || runtime::CLng(rs.Value(0)) != entry) {
                rs.Edit();
                rs.SetValue(0, entry);
                rs.Update();
            }
            ++entry;
        }
        rs.Close();
    }

    // ---------------------------------------------------------------- 707, 708

    void Codes()
    {
        const QString table = QString::number(req_.mmc);
        const QString scope = QStringLiteral(" WHERE tenant_no =") + QString::number(req_.tenantIndex);
        const bool auth = req_.mmc == 707;
        const quint8 width = auth ? 10 : 12;
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM ") + table + scope);
        const auto keyOf = [](dao::Recordset &r) { return KeyOf(StoredText(r.Value(2))); };
        Remember(rs, keyOf, true);
        AskAboutList(rs, table, scope);
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            if (!RowKey())
                continue;
            const QString code = KeyText(0, width);
            if (Seek(rs, index, KeyOf(code))) {
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 1, req_.tenantIndex);
                Put(rs, 2, code, 0);
                if (auth)
                    Put(rs, 3, 0);
            }
            if (auth && Mapped(1)) // the class as the sheet shows it (1 to 30; empty: 1) is stored less one
                Put(rs, 3, NumberOf(1, 1, 1, 30) - 1, 1);
            Store(rs, index, KeyOf(code));
        }
        rs.Close();
        Renumber(table, scope, auth ? QStringLiteral("auth_code") : QStringLiteral("code"));
    }

    // ---------------------------------------------------------------- 714

    void DidTranslation()
    {
        const QString scope = QStringLiteral(" WHERE tenant_no =") + QString::number(req_.tenantIndex);
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 714") + scope);
        const auto keyOf = [](dao::Recordset &r) { return KeyOf(StoredText(r.Value(3))); };
        Remember(rs, keyOf, true);
        AskAboutList(rs, QStringLiteral("714"), scope);
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        dao::Recordset items;
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            if (!RowKey())
                continue;
            const QString digits = KeyText(0, 16);
            const bool found = Seek(rs, index, KeyOf(digits));
            if (found) {
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 1, req_.tenantIndex);
                // A new entry starts as the sheet's empty entry.
                Put(rs, 2, 0);
                Put(rs, 4, NoPort);
                for (int k = 1; k <= 6; ++k) {
                    Put(rs, 4 + k, NoPort);
                    Put(rs, 10 + k, 0);
                }
                Put(rs, 17, 0);
                if (rs.FieldCount() > 19)
                    Put(rs, 19, 10);
                if (rs.FieldCount() > 20 && mmc700::DidPriorityShown())
                    Put(rs, 20, 1);
            }
            Put(rs, 3, digits, 0);
            for (int k = 1; k <= 6; ++k) {
                if (!Mapped(k))
                    continue;
                const std::optional<mmc700::DidDestination> d = mmc700::DidDestinationOf(Cell(k), req_.tenantIndex);
                if (!d)
                    Refuse(
                        k,
                        QStringLiteral("No port has the number %1 in tenant %2.").arg(Quoted(Cell(k))).arg(req_.tenantIndex + 1));
                if (d->numberKnown)
                    Put(rs, 4 + k, d->number, k);
                Put(rs, 10 + k, d->kind, k);
            }
            if (Mapped(7))
                PutText(rs, 18, TextOf(7, 11), 7);
            if (Mapped(8)) {
                if (!items.IsOpen())
                    items = OpenItemRows(714);
                const std::optional<int> plan = mmc700::DidRingPlanOf(items, Cell(8));
                if (!plan)
                    Refuse(8, QStringLiteral("%1 is not one of the choices of this column.").arg(Quoted(Cell(8))));
                Put(rs, 17, *plan, 8);
            }
            if (Mapped(9)) {
                const std::optional<int> port = mmc700::DidSeparateDestinationOf(Cell(9), req_.tenantIndex);
                if (!port)
                    Refuse(
                        9,
                        QStringLiteral("No port has the number %1 in tenant %2.").arg(Quoted(Cell(9))).arg(req_.tenantIndex + 1));
                Put(rs, 4, *port, 9);
            }
            if (Mapped(10))
                Put(rs, 2, NumberOf(10, 0, 0, 254), 10);
            if (Mapped(11) && rs.FieldCount() > 19)
                Put(rs, 19, NumberOf(11, 10, 0, 254), 11);
            Store(rs, index, KeyOf(digits));
        }
        if (items.IsOpen())
            items.Close();
        rs.Close();
        Renumber(QStringLiteral("714"), scope, QStringLiteral("incom_digit"));
    }

    // ---------------------------------------------------------------- 728

    void ClipTranslation()
    {
        dao::Recordset rs = OpenOn(SystemDb, QStringLiteral("SELECT * FROM 728"));
        const auto keyOf = [](dao::Recordset &r) { return KeyOf(StoredText(r.Value(1))); };
        Remember(rs, keyOf, true);
        AskAboutList(rs, QStringLiteral("728"), QString());
        QHash<QString, QVariant> index = IndexRows(rs, keyOf);
        for (row_ = 0; row_ < req_.rows.size(); ++row_) {
            if (!RowKey())
                continue;
            const QString number = KeyText(0, 14);
            if (Seek(rs, index, KeyOf(number))) {
                rs.Edit();
            } else {
                rs.AddNew();
                Put(rs, 2, QVariant());
            }
            Put(rs, 1, number, 0);
            if (Mapped(1))
                PutText(rs, 2, TextOf(1, 16), 1);
            Store(rs, index, KeyOf(number));
        }
        rs.Close();
        Renumber(QStringLiteral("728"), QString(), QStringLiteral("number"));
    }

    const ImportRequest &req_;
    const AskOverwrite &ask_;
    OverwriteAnswer answer_ = AnswerNo;
    int row_ = -1;
    int written_ = 0;
    QHash<QString, QVariantList> before_;  // see Remember
    QHash<QString, QVariantList> entries_; // the entries written, by key, with the values they got
    bool renumbered_ = false;
    bool listReplaced_ = false;
    QList<SkippedRow> skipped_;
    bool stationsLoaded_ = false;
    QHash<QString, Station> stations_;
    QHash<qint16, QSet<int>> lineTypes_;
    const QList<int> sheetCols_; // by field: the column of the MMC's sheet it fills
    QHash<int, int> keyKinds_;   // by field: the key rule kind of that column
};

} // namespace

const QList<qint16> &ImportMmcs()
{
    static const QList<qint16> mmcs{104, 105, 404, 405, 705, 707, 708, 714, 728};
    return mmcs;
}

QList<ImportField> ImportFields(qint16 mmc)
{
    if (!ImportMmcs().contains(mmc))
        return {};
    dao::Recordset captions = OpenOn(SheetInfoDb, QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =") + QString::number(mmc));
    const auto text = [&](qint16 number) {
        qint16 twoLines = 0;
        qint16 second = 0;
        return GetHeaderText(captions, number, twoLines, second);
    };
    // A field's caption is its sheet column's, but for 105's station and 714's destinations.
    const QList<int> columns = SheetColumnsOf(mmc);
    QList<ImportField> fields;
    for (int field = 0; field < columns.size(); ++field) {
        const int col = columns[field];
        QString caption;
        if (col < 0)
            caption = GetLangText(StationCaptionText);
        else if (mmc == 714 && field >= 1 && field <= 6)
            caption = text(21) + QString::number(field);
        else
            caption = text(qint16(col));
        fields.append({caption, false, col});
    }
    // Create insists on the key and on what makes an entry of it.
    QList<int> required{0};
    switch (mmc) {
    case 104:
    case 404:
    case 405: required << 1; break;
    case 105: required << 1 << 4; break;
    case 705: required << 3; break;
    case 714: required << 1; break;
    default: break;
    }
    for (const int field : required)
        fields[field].required = true;
    captions.Close();
    return fields;
}

int ImportLongestText()
{
    int longest = 0;
    for (const qint16 mmc : ImportMmcs())
        longest = qMax(longest, LongestTypedText(mmc));
    return longest;
}

ImportResult ImportIntoTables(const ImportRequest &request, const AskOverwrite &ask)
{
    ImportResult result;
    Run run(request, ask);
    SystemDb.BeginTrans();
    const auto fail = [&](int column, const QString &text) {
        SystemDb.Rollback();
        result.sheetRow = run.CurrentRow();
        result.column = column;
        result.problem = text;
    };
    try {
        run.Go();
        SystemDb.CommitTrans();
        result.committed = true;
        result.written = run.Written();
        result.entries = run.Entries();
        result.changed = run.Changed();
        result.removed = run.Removed();
        result.skipped = run.Skipped();
    } catch (const Refusal &refusal) {
        fail(refusal.column, refusal.text);
    } catch (const runtime::RuntimeError &error) {
        fail(0, error.Description());
    }
    return result;
}

namespace {

// "Worksheet "Stations", " or "" when the preview's worksheet is not known.
QString SheetPrefix(const ImportRequest &request)
{
    return request.worksheet.isEmpty() ? QString() : QStringLiteral("Worksheet \"%1\", ").arg(request.worksheet);
}

// The worksheet cell of a preview row and column (both 1-based), as the spreadsheet names it.
QString CellOf(const ImportRequest &request, int sheetRow, int column)
{
    return excel::CellName(request.firstRow + sheetRow - 1, request.firstCol + column - 1);
}

QString Rows(int n)
{
    return n == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(n);
}

} // namespace

QString ImportFailureText(const ImportResult &result, const ImportRequest &request)
{
    QString where;
    if (result.sheetRow > 0 && result.column > 0)
        where = SheetPrefix(request) + QStringLiteral("cell %1: ").arg(CellOf(request, result.sheetRow, result.column));
    else if (result.sheetRow > 0)
        where = SheetPrefix(request) + QStringLiteral("row %1: ").arg(request.firstRow + result.sheetRow - 1);
    return where + result.problem + QStringLiteral("\nNothing was imported: the tables are as they were.");
}

QString ImportEndText(const ImportResult &result, const ImportRequest &request)
{
    constexpr int CellsNamed = 5; // cells named per reason; more are counted only
    const QString changed = result.changed > 0 ? QString::number(result.changed) : QStringLiteral("none");
    const QString written =
        result.entries == result.written
            ? QStringLiteral("%1 written (%2 changed)").arg(Rows(result.written), changed)
            : QStringLiteral("%1 written into %2 (%3 changed)")
                  .arg(Rows(result.written),
                       result.entries == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(result.entries),
                       changed);
    QString text = result.written > 0 ? GetLangText(2181) + QLatin1Char('\n') + written : QStringLiteral("No row was written");
    const QString removed =
        result.removed == 0
            ? QString()
            : QStringLiteral("\n%1 of the stored list that the workbook does not hold %2 removed, as answered.")
                  .arg(result.removed == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(result.removed),
                       result.removed == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    if (result.skipped.isEmpty()) {
        if (result.written == 0)
            text += request.rows.isEmpty() ? QStringLiteral(": the preview holds no rows.") : QStringLiteral(".");
        else
            text += QLatin1Char('.');
        return text + removed;
    }
    text += QStringLiteral(", %1 skipped:").arg(Rows(result.skipped.size()));
    struct Why {
        SkipReason reason;
        QString text;
    };
    const QString tenant = QString::number(request.tenantIndex + 1);
    const Why whys[] = {
        {SkipNoKey, request.mmc == 714 ? QStringLiteral("the digits cell is empty or holds other than 0-9, * and #")
                                       : QStringLiteral("the key cell is empty or not a number")},
        {SkipNoStation, QStringLiteral("no port has that number in tenant %1").arg(tenant)},
        {SkipNotServed, QStringLiteral("the port's device is not one MMC %1 serves").arg(request.mmc)},
        {SkipOutsideList, QStringLiteral("the speed-dial number is outside the list")},
        {SkipKept, QStringLiteral("the stored entry was kept, as answered")},
    };
    for (const Why &why : whys) {
        QStringList cells;
        int count = 0;
        for (const SkippedRow &skip : result.skipped) {
            if (skip.reason != why.reason)
                continue;
            if (++count <= CellsNamed)
                cells << (skip.column > 0 ? CellOf(request, skip.sheetRow, skip.column)
                                          : QStringLiteral("row %1").arg(request.firstRow + skip.sheetRow - 1));
        }
        if (count == 0)
            continue;
        if (count > CellsNamed)
            cells << QStringLiteral("...");
        text += QStringLiteral("\n- %1: %2 (%3)").arg(Rows(count), why.text, cells.join(QStringLiteral(", ")));
    }
    return text + removed;
}

} // namespace dbimport
