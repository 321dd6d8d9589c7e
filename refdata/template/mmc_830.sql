-- The tables of the MMC 830 to 833 and 836 sheets. The template holds no rows: a download or the
-- sheets fill them. Byte fields: 255 or Null is not set; 16-bit fields: 32767 or Null. Fields are read
-- by position; the link and the version upgrade carry them in this order.

-- The system's addresses: four, a byte per part (fields 0 to 15); 16 the flag "close the link after
-- sending".
CREATE TABLE "830" (
  f0 BYTE, f1 BYTE, f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE,
  f8 BYTE, f9 BYTE, f10 BYTE, f11 BYTE, f12 BYTE, f13 BYTE, f14 BYTE, f15 BYTE,
  f16 BYTE -- 16: 1 when the link is closed after the addresses were sent
);

-- The LAN port's addresses: 0-3, 4-7, 8-11, 18-21 addresses; 12-15 kept as downloaded; 16 the flag of
-- table 830; 17 the address mode (item code).
CREATE TABLE "8301" (
  f0 BYTE, f1 BYTE, f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE,
  f8 BYTE, f9 BYTE, f10 BYTE, f11 BYTE, f12 BYTE, f13 BYTE, f14 BYTE, f15 BYTE,
  f16 BYTE, f17 BYTE, f18 BYTE, f19 BYTE, f20 BYTE, f21 BYTE
);

-- Per IP card: 2-13 three addresses; 14, 15 numbers; 16 and 18-30 kept as downloaded; 17 the card's
-- version (major x 16 + minor); 31 a number; 32 an item code.
CREATE TABLE "831" (
  cabinet_no BYTE, -- 0: cabinet, from 0
  slot_no BYTE, -- 1: slot, from 0
  f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE, f8 BYTE, f9 BYTE, f10 BYTE, f11 BYTE, f12 BYTE, f13 BYTE,
  f14 BYTE, f15 BYTE, f16 BYTE, f17 BYTE, f18 BYTE, f19 BYTE, f20 BYTE, f21 BYTE, f22 BYTE, f23 BYTE,
  f24 BYTE, f25 BYTE, f26 BYTE, f27 BYTE, f28 BYTE, f29 BYTE, f30 BYTE, f31 BYTE, f32 BYTE
);

-- Per IP card: 2-5, 6-9, 10-13, 18-21 addresses; 14 a number; 15 the version; 16 an item code; 17 an
-- item code less 10.
CREATE TABLE "8311" (
  cabinet_no BYTE, -- 0
  slot_no BYTE, -- 1
  f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE, f8 BYTE, f9 BYTE, f10 BYTE, f11 BYTE, f12 BYTE, f13 BYTE,
  f14 BYTE, f15 BYTE, f16 BYTE, f17 BYTE, f18 BYTE, f19 BYTE, f20 BYTE, f21 BYTE
);

-- The codec tables: one record per table number; 2 and 5 texts of 8 bytes; 9 an item code.
CREATE TABLE "832" (
  table_no BYTE, -- 0
  f1 BYTE, -- 1: kept as downloaded
  f2 TEXT(8), f3 BYTE, f4 BYTE, f5 TEXT(8), f6 BYTE, f7 BYTE, f8 BYTE, f9 BYTE
);

-- The numbering tables of calls out (in_out 0) and in (1).
CREATE TABLE "8321" (
  table_no BYTE, -- 0
  in_out BYTE, -- 1
  f2 TEXT(16), f3 TEXT(16), f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE, f8 BYTE, f9 BYTE
);

-- Lists of IP addresses: one record per entry, numbered from 0 in each list.
CREATE TABLE "833" (
  table_no BYTE, -- 0: the list
  entry_no BYTE, -- 1: the entry
  f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE -- 2-5: the address
);

-- Per IP trunk card: 2, 3, 16, 17, 20, 21 item codes (less 0, 2, 4, 6, 0, 0); 4-7 and 12-15
-- addresses; 8-10 texts; 11 a 16-bit number; 18, 19 kept as downloaded.
CREATE TABLE "836" (
  cabinet_no BYTE, -- 0
  slot_no BYTE, -- 1
  f2 BYTE, f3 BYTE, f4 BYTE, f5 BYTE, f6 BYTE, f7 BYTE,
  f8 TEXT(16), f9 TEXT(16), f10 TEXT(16),
  f11 SHORT,
  f12 BYTE, f13 BYTE, f14 BYTE, f15 BYTE, f16 BYTE, f17 BYTE, f18 BYTE, f19 BYTE, f20 BYTE, f21 BYTE
);
