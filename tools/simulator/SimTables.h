#pragma once
// The MMC tables of the simulated system: its own system database (an SQLite file like the program's)
// and the transfer layouts it packs them by, the db_info rows of SheetInfo.mdb.
//
// The generic layout (field k at the sum of the widths before it; width 1 a byte, 2 a big-endian
// word, 3 or more a space-padded ANSI text, 0 not carried) is encoded and decoded here. Tables whose
// layout on the link is written out by hand in the program (port, group, numbering and card tables)
// are kept by the system as the raw bytes it received, in its table sim_raw, and answered with those
// bytes. A made system packs its factory records of those tables by the program's own layouts
// (FixedLayouts.h); a table that was neither made nor uploaded is answered with no records.
#include "platform/dao/Dao.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

namespace sim {

struct TransferLayout {
    int msgId = 0;
    int mmcNo = 0;
    int fieldsCnt = 0;
    int recordSize = 0;
    QList<int> widths; // fieldsCnt entries; a Null width counts as 1
};

struct Identity {
    int country = 1;
    int model = 12;
    int version = 303; // version of the system's data and table layouts, major x 100 + minor
};

// Whether a reference row (its country, System and Version fields) applies to the system, by the
// program's rule (RowApplies, ModelKeys.h).
bool RowAppliesTo(const dao::Recordset &rs, const Identity &identity);

class SimTables {
public:
    SimTables() = default;
    SimTables(dao::Database systemDb, dao::Database sheetInfo, Identity identity);

    bool IsOpen() const { return systemDb_.IsOpen(); }
    // The system passcode, which a made system keeps in tables 801 and 201.
    void SetPasscode(const QString &passcode) { passcode_ = passcode; }
    dao::Database &SystemDb() { return systemDb_; }

    // The first db_info row of the code whose country, System and Version apply to this system.
    std::optional<TransferLayout> Layout(int msgId) const;

    // True when the system can answer a request for the layout's table.
    bool HasTable(const TransferLayout &layout) const;
    // The bytes of the whole table (records in the table's order).
    QByteArray Encode(const TransferLayout &layout) const;
    // Replaces the table's contents with the records in data (the port-list tables 304, 314 and 433
    // keep the records of ports the upload does not carry, record 2000 among them); false when
    // nothing could be stored, among them a table kept as rows whose upload is not whole records of
    // its layout (the table stays as it was).
    bool Store(const TransferLayout &layout, const QByteArray &data);
    // The bytes a port-list table holds after an upload of data: data, then the stored records of
    // the ports data does not carry. Any other table: data.
    QByteArray MergeKeptRows(const TransferLayout &layout, const QByteArray &data) const;

    // True when the program packs table mmcNo by a layout written out in its code (in either
    // direction) on that version and model: the system keeps such a table as the bytes it was sent.
    static bool HasHandWrittenLayout(int mmcNo, int version = 303, int model = 12);

    // The factory settings of a system that has just been made, from its numbering (table 724, whose
    // feature codes it adds: every applicable MMC 724 item with its factory number), its
    // card configuration (tables 999 and 9991) and the reference rows. Every table with a transfer
    // layout for this system that holds no rows gets the records a new system holds:
    // - a table keyed by the port alone (first field port_no): a record for every port of the
    //   numbering whose device the MMC's line types (LineType) list, or, without line types, every
    //   station and trunk port; the trunk tables (407, 409, 425, 430, 4251) a record per trunk;
    // - a table keyed by the tenant alone, numbers only: a record for each of the two tenants; the
    //   operator tables 203 and 420 one per tenant naming the first station; 735 and 741 a record per
    //   port of each tenant; the tenant passcodes (201) the system passcode;
    // - a table keyed by cabinet and slot: a record per fitted card (424, 429, 431, 808: per trunk card);
    // - the station and trunk groups (601, 603): a record per numbered group of the numbering;
    // - the classes of service (701): every applicable feature in every class, as a new file gets them;
    // - the timers (501): every applicable timer of each tenant at its factory value;
    // - the one-record tables (504, 505, 511, 756, 757, 801, 809, 811, 812, 816, 825, 830, 835, 859,
    //   860, 902, 8301, 8511): their record, with the system's country in 812, its passcode in 801
    //   and the date and time in 505;
    // - the classes of service of 823 (a record per class 0-29), a port bit-mask table's list row
    //   (port 2000) with a bit for every station and trunk port.
    // Fields not named are left unset, which stands for the factory value (746 and 749: code 0).
    // The station lists (303) and the tables with a second key (keys, timers, entries, messages,
    // rates) stay empty, as in a new file. A table kept as bytes (a layout written out by hand) gets
    // the bytes of its template rows, or else of its factory records, packed by that layout for this
    // version and model; its rows are left as they were.
    // In one transaction; false, with the reason, when a table cannot be written.
    bool FillFactoryRecords(QString *error = nullptr);

    // The next `count` replies of table mmcNo come out altered (the last byte of the first record
    // changed), as a system that did not keep what it was sent; the database stays as it is.
    void AlterNextReplies(int mmcNo, int count = 1);

    // The reply data with their first record once more at the end, as a record repeated on the way;
    // data without a record as they are.
    QByteArray WithRecordAgain(const TransferLayout &layout, const QByteArray &data) const;
    // The reply data with one more record: a copy of the first (a record of zero bytes when there is
    // none) whose key field `keyField` (its place among the table's key fields in record_key) holds
    // the lowest value the system cannot have that the field's bytes can carry. With keyField -1 the
    // first key field that can takes it. The data as they are when no key field can.
    QByteArray WithForeignKey(const TransferLayout &layout, const QByteArray &data, int keyField = -1) const;
    // The bytes of the table's rows (the system database's) by the layout of the link, written out by
    // hand or generic, whatever the system keeps the table as.
    QByteArray EncodeTableRows(const TransferLayout &layout) const;

    QByteArray RawTable(int mmcNo) const;
    bool HasRawTable(int mmcNo) const;
    void SetRawTable(int mmcNo, const QByteArray &data);

private:
    // Where field `field` of a record stands in the layout: its offset and width (1 a byte, 2 a word);
    // nothing for a field the layout does not carry as a number.
    std::optional<QPair<int, int>> NumberPlace(const TransferLayout &layout, int field) const;
    QByteArray EncodeStored(const TransferLayout &layout) const;
    // The rows of `table` by the generic layout.
    QByteArray EncodeRecords(const TransferLayout &layout, const QString &table) const;
    // The rows of `table` by the layout of the link, written out by hand or generic.
    QByteArray EncodeRows(const TransferLayout &layout, const QString &table) const;
    struct Factory;
    void AddFactoryRecords(dao::Recordset &rs, int mmcNo, const Factory &f, bool keptAsBytes);
    // The feature codes of a numbering that has none (table 724, device 104; FactoryFeatureNumbers).
    void AddFactoryFeatureCodes();
    // The device types that the port rows of MMC mmcNo list (its first applicable LineType row); empty
    // when the MMC has none.
    QList<int> LineTypes(int mmcNo) const;
    // A key set (723) stored: the system gives its keys to every station of its telephone type (722).
    void CopyKeysetsToStations(const QSet<int> &keysets);
    bool Applies(const dao::Recordset &rs) const;
    bool UsesRaw(const TransferLayout &layout) const;

    dao::Database systemDb_;
    dao::Database sheetInfo_;
    Identity identity_;
    QString passcode_ = QStringLiteral("1234");
    mutable QMap<int, int> alterReplies_;
};

} // namespace sim
