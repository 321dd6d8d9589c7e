#pragma once
// The port fields of the MMC tables across a model conversion: the renumbering of one table by the
// run's port blocks, and the place of the card of source slot 8.
#include "dbtools/conversion/ConvTypes.h"

namespace conversion {

// The first port, in the target, of the place chosen for a card: cabinet x 200 + slot x 32 for slots
// 0 to 2, cabinet x 200 + slot x 16 + 48 for slots 3 and above; NoPort when any byte of the move is
// 255 (no card, or not placed).
qint16 CardPortBase(const CardMove &move);

// Rewrites the port fields of table `mmc_no` in run.target, which the caller has filled. The fields
// are those the conv_db row of the MMC in run.sheetInfo marks (601: 6 to 54, 603 and 604: 2 to 100,
// bounded by the table); without a conv_db row nothing changes.
//
// Port map pass: every value in the old range of a block moves to the same offset in its new range,
// blocks taken in order; an offset beyond a shorter new range has no place and becomes NoPort.
//
// Block pass, when extra_flag is -1: the ports 176 to 191 follow the card of source slot 8 to `base`
// + 0 to 15, every reference with it (a row of the table's own port_no key at the new number gives
// way). When the card has no place (`base` NoPort) a row whose port_no is such a port is deleted and
// every other reference becomes NoPort, the rest of its row kept. A `base` of 176 moves nothing.
//
// A failure raises ConvFailure naming the MMC.
void RenumberPortFields(ConvRun &run, qint16 mmc_no, qint16 base, qint16 extra_flag);

// Fills target table `mmc_no` (1021, 1031, 1081, 1151, 2021, 3141, 8071, 8201, 8202, 8301, 8311,
// 8321, 8341, 8351, 8361) from the source table of the older shape (the number without its last
// digit) by the MMC's field map, after emptying it; a source table that cannot be read fails the run
// (NeedSourceTable), and a field either side lacks is not copied. When the source had rows and the MMC asks the user to act,
// `text` (the MMC's name, CR LF and six blanks, begun by the caller) is completed with the remarks and
// appended to the check list. Then the table is renumbered (base and extra_flag passed on) and, for
// 8071, the first row of type 11 becomes type 14. A failure raises ConvFailure naming the MMC.
void CopyRestructuredTable(ConvRun &run, qint16 mmc_no, qint16 base, qint16 extra_flag, QString &text);

// True for the MMCs whose tables CopyRestructuredTable fills.
bool IsRestructuredMmc(qint16 mmc_no);

} // namespace conversion
