#include "platform/dao/DaoInternal.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <type_traits>

namespace dao::detail {

// Here rather than with the other conversions, so that reading a row's cells inlines it.
RawCell ReadRawColumn(sqlite3_stmt *stmt, int col, FieldType type)
{
    // One call for the column's value, then the value's own accessors (no look-up per call).
    sqlite3_value *v = sqlite3_column_value(stmt, col);
    RawCell cell;
    const int storage = sqlite3_value_type(v);
    auto bytes = [&](RawCell::Kind kind, const void *p) {
        cell.kind = kind;
        cell.bytes = static_cast<const char *>(p);
        cell.size = sqlite3_value_bytes(v);
        return cell;
    };
    if (storage == SQLITE_NULL)
        return cell;
    if (storage == SQLITE_BLOB)
        return bytes(RawCell::Blob, sqlite3_value_blob(v));
    if (storage == SQLITE_TEXT || IsTextField(type))
        return bytes(RawCell::Text, sqlite3_value_text(v)); // a number in a text field: the file's text of it
    if (storage == SQLITE_INTEGER && WholeNumberField(type)) {
        cell.kind = RawCell::Int;
        cell.i = sqlite3_value_int64(v);
        return cell;
    }
    cell.kind = RawCell::Real;
    cell.d = sqlite3_value_double(v);
    return cell;
}

namespace {

// Blocks of stores that ended, kept for the next stores of the thread: recordsets are opened and
// closed one after another, and a block of their size handed back to the system and asked for again
// costs a fault for every page of it.
// Plain data (it outlives the thread's objects): the blocks are freed by SpareBlocksEnd below, after
// which stores that still end (statics) free their own blocks.
struct SpareBlocks {
    static constexpr size_t MaxBytes = size_t(8) << 20;
    std::array<std::pair<char *, size_t>, 2> blocks{}; // data, capacity
    bool ended = false;
};
static_assert(std::is_trivially_destructible_v<SpareBlocks>);
thread_local SpareBlocks spareBlocks;

struct SpareBlocksEnd {
    ~SpareBlocksEnd()
    {
        for (auto &b : spareBlocks.blocks) {
            std::free(b.first);
            b = {nullptr, 0};
        }
        spareBlocks.ended = true;
    }
    void Arm() {}
};
thread_local SpareBlocksEnd spareBlocksEnd;

} // namespace

void RowStore::Reserve(size_t bytes)
{
    if (!data_) {
        for (auto &b : spareBlocks.blocks) {
            if (b.first) {
                data_ = b.first;
                capacity_ = b.second;
                b = {nullptr, 0};
                break;
            }
        }
    }
    if (size_ + bytes > capacity_) {
        size_t capacity = capacity_ ? capacity_ * 2 : 4096;
        while (capacity < size_ + bytes)
            capacity *= 2;
        void *data = std::realloc(data_, capacity);
        if (!data)
            throw std::bad_alloc();
        data_ = static_cast<char *>(data);
        capacity_ = capacity;
    }
}

size_t RowStore::Append(sqlite3_stmt *stmt, int firstColumn, const std::vector<FieldType> &types)
{
    const size_t row = Grow(types.size() * sizeof(Slot));
    for (size_t c = 0; c < types.size(); ++c) {
        const RawCell cell = ReadRawColumn(stmt, firstColumn + int(c), types[c]);
        Slot slot;
        slot.kind = cell.kind;
        slot.size = cell.size;
        slot.i = 0;
        switch (cell.kind) {
        case RawCell::Int: slot.i = cell.i; break;
        case RawCell::Real: slot.d = cell.d; break;
        case RawCell::Text:
        case RawCell::Blob:
            slot.offset = Grow(size_t(cell.size));
            if (cell.size > 0)
                std::memcpy(data_ + slot.offset, cell.bytes, size_t(cell.size));
            break;
        case RawCell::Null: break;
        }
        std::memcpy(data_ + row + c * sizeof(Slot), &slot, sizeof(Slot));
    }
    Grow((alignof(Slot) - size_ % alignof(Slot)) % alignof(Slot)); // the next row's slots aligned
    return row;
}

RawCell RowStore::Cell(size_t row, int column) const
{
    Slot slot;
    std::memcpy(&slot, data_ + row + size_t(column) * sizeof(Slot), sizeof(Slot));
    RawCell cell;
    cell.kind = slot.kind;
    switch (slot.kind) {
    case RawCell::Int: cell.i = slot.i; break;
    case RawCell::Real: cell.d = slot.d; break;
    case RawCell::Text:
        cell.bytes = data_ + slot.offset;
        cell.size = slot.size;
        break;
    case RawCell::Blob: // an empty one comes from the file without bytes
        cell.bytes = slot.size > 0 ? data_ + slot.offset : nullptr;
        cell.size = slot.size;
        break;
    case RawCell::Null: break;
    }
    return cell;
}

size_t RowStore::Rewrite(size_t row, const std::vector<FieldType> &types, const QVariantList &values,
                         const std::vector<char> &assigned)
{
    for (size_t c = 0; c < types.size(); ++c) {
        if (!assigned[c])
            continue;
        // Only a value a cell reads back as exactly that value.
        const FieldType t = types[c];
        bool same = false;
        switch (values[qsizetype(c)].typeId()) {
        case QMetaType::UnknownType: same = true; break;
        case QMetaType::Int: same = WholeNumberField(t) || t == YesNo; break;
        case QMetaType::Float: same = t == Single; break;
        case QMetaType::Double: same = t == Double || t == Currency; break;
        case QMetaType::QString: same = IsTextField(t); break;
        default: break;
        }
        if (!same)
            return npos;
    }
    const size_t copy = Grow(types.size() * sizeof(Slot));
    std::memcpy(data_ + copy, data_ + row, types.size() * sizeof(Slot)); // texts not assigned stay where they are
    for (size_t c = 0; c < types.size(); ++c) {
        if (!assigned[c])
            continue;
        const QVariant &v = values[qsizetype(c)];
        Slot slot;
        slot.kind = RawCell::Null;
        slot.size = 0;
        slot.i = 0;
        switch (v.typeId()) {
        case QMetaType::Int:
            slot.kind = RawCell::Int;
            slot.i = *static_cast<const int *>(v.constData());
            break;
        case QMetaType::Float:
            slot.kind = RawCell::Real;
            slot.d = *static_cast<const float *>(v.constData());
            break;
        case QMetaType::Double:
            slot.kind = RawCell::Real;
            slot.d = *static_cast<const double *>(v.constData());
            break;
        case QMetaType::QString: {
            const QString &text = *static_cast<const QString *>(v.constData());
            slot.kind = RawCell::Text;
            const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
            qsizetype ascii = 0;
            while (ascii < text.size() && u[ascii] < 0x80)
                ++ascii;
            if (ascii == text.size()) {
                slot.size = int(text.size());
                slot.offset = Grow(size_t(slot.size));
                for (qsizetype k = 0; k < text.size(); ++k)
                    data_[slot.offset + size_t(k)] = char(u[k]);
            } else {
                const QByteArray utf8 = text.toUtf8();
                slot.size = int(utf8.size());
                slot.offset = Grow(size_t(slot.size));
                std::memcpy(data_ + slot.offset, utf8.constData(), size_t(slot.size));
            }
            break;
        }
        default: // Null
            break;
        }
        std::memcpy(data_ + copy + c * sizeof(Slot), &slot, sizeof(Slot));
    }
    Grow((alignof(Slot) - size_ % alignof(Slot)) % alignof(Slot));
    return copy;
}

size_t RowStore::CopyRow(const RowStore &from, size_t row, size_t columns)
{
    const size_t copy = Grow(columns * sizeof(Slot));
    for (size_t c = 0; c < columns; ++c) {
        Slot slot;
        std::memcpy(&slot, from.data_ + row + c * sizeof(Slot), sizeof(Slot));
        if (slot.kind == RawCell::Text || slot.kind == RawCell::Blob) {
            const size_t at = Grow(size_t(slot.size));
            if (slot.size > 0)
                std::memcpy(data_ + at, from.data_ + slot.offset, size_t(slot.size));
            slot.offset = at;
        }
        std::memcpy(data_ + copy + c * sizeof(Slot), &slot, sizeof(Slot));
    }
    Grow((alignof(Slot) - size_ % alignof(Slot)) % alignof(Slot));
    return copy;
}

void RowStore::Clear()
{
    if (data_) {
        // Kept in place of a smaller spare block, or else freed.
        auto smallest = std::min_element(spareBlocks.blocks.begin(), spareBlocks.blocks.end(),
                                         [](const auto &a, const auto &b) { return a.second < b.second; });
        if (!spareBlocks.ended && capacity_ <= SpareBlocks::MaxBytes && capacity_ > smallest->second) {
            spareBlocksEnd.Arm(); // made for this thread now, so it frees the blocks when the thread ends
            std::free(smallest->first);
            *smallest = {data_, capacity_};
        } else {
            std::free(data_);
        }
    }
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

void RowStore::Swap(RowStore &other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

} // namespace dao::detail
