-- The tables of the MMC 850-899 and 8511 sheets. The template holds no rows: a download or the sheets
-- fill them. Byte fields: 255 or Null is not set; 16-bit fields: 32767 or Null is not set.

-- Trunk options: one record; fields 26 + slot + 9 x cabinet the flag bits of the trunk cards.
CREATE TABLE "850" (
  number0 BYTE, -- 0: a number; Null or 255: none
  number1 BYTE, -- 1: a number; Null or 255: none
  number2 BYTE, -- 2: a number; Null or 255: none
  number3 BYTE, -- 3: a number; Null or 255: none
  number4 BYTE, -- 4: a number; Null or 255: none
  number5 BYTE, -- 5: a number; Null or 255: none
  number6 BYTE, -- 6: a number; Null or 255: none
  number7 BYTE, -- 7: a number; Null or 255: none
  card8 BYTE, -- 8: card type (card_define); Null or 255: none
  card9 BYTE, -- 9: card type (card_define); Null or 255: none
  card10 BYTE, -- 10: card type (card_define); Null or 255: none
  bits11 BYTE, -- 11: eight option bits, bit 0 first
  flag12 BYTE, -- 12: 1 yes, else no
  card13 BYTE, -- 13: card type (card_define); Null or 255: none
  card14 BYTE, -- 14: card type (card_define); Null or 255: none
  card15 BYTE, -- 15: card type (card_define); Null or 255: none
  flag16 BYTE, -- 16: 1 yes, else no
  card17 BYTE, -- 17: card type (card_define); Null or 255: none
  card18 BYTE, -- 18: card type (card_define); Null or 255: none
  card19 BYTE, -- 19: card type (card_define); Null or 255: none
  flag20 BYTE, -- 20: 1 yes, else no
  flag21 BYTE, -- 21: 1 yes, else no
  card22 BYTE, -- 22: card type (card_define); Null or 255: none
  card23 BYTE, -- 23: card type (card_define); Null or 255: none
  card24 BYTE, -- 24: card type (card_define); Null or 255: none
  flag25 BYTE, -- 25: 1 yes, else no
  card_bits26 BYTE, -- 26: flag bits of the card in cabinet 0 slot 0
  card_bits27 BYTE, -- 27: flag bits of the card in cabinet 0 slot 1
  card_bits28 BYTE, -- 28: flag bits of the card in cabinet 0 slot 2
  card_bits29 BYTE, -- 29: flag bits of the card in cabinet 0 slot 3
  card_bits30 BYTE, -- 30: flag bits of the card in cabinet 0 slot 4
  card_bits31 BYTE, -- 31: flag bits of the card in cabinet 0 slot 5
  card_bits32 BYTE, -- 32: flag bits of the card in cabinet 0 slot 6
  card_bits33 BYTE, -- 33: flag bits of the card in cabinet 0 slot 7
  card_bits34 BYTE, -- 34: flag bits of the card in cabinet 0 slot 8
  card_bits35 BYTE, -- 35: flag bits of the card in cabinet 1 slot 0
  card_bits36 BYTE, -- 36: flag bits of the card in cabinet 1 slot 1
  card_bits37 BYTE, -- 37: flag bits of the card in cabinet 1 slot 2
  card_bits38 BYTE, -- 38: flag bits of the card in cabinet 1 slot 3
  card_bits39 BYTE, -- 39: flag bits of the card in cabinet 1 slot 4
  card_bits40 BYTE, -- 40: flag bits of the card in cabinet 1 slot 5
  card_bits41 BYTE, -- 41: flag bits of the card in cabinet 1 slot 6
  card_bits42 BYTE, -- 42: flag bits of the card in cabinet 1 slot 7
  card_bits43 BYTE, -- 43: flag bits of the card in cabinet 1 slot 8
  card_bits44 BYTE, -- 44: flag bits of the card in cabinet 2 slot 0
  card_bits45 BYTE, -- 45: flag bits of the card in cabinet 2 slot 1
  card_bits46 BYTE, -- 46: flag bits of the card in cabinet 2 slot 2
  card_bits47 BYTE, -- 47: flag bits of the card in cabinet 2 slot 3
  card_bits48 BYTE, -- 48: flag bits of the card in cabinet 2 slot 4
  card_bits49 BYTE, -- 49: flag bits of the card in cabinet 2 slot 5
  card_bits50 BYTE, -- 50: flag bits of the card in cabinet 2 slot 6
  card_bits51 BYTE, -- 51: flag bits of the card in cabinet 2 slot 7
  card_bits52 BYTE, -- 52: flag bits of the card in cabinet 2 slot 8
  card_bits53 BYTE, -- 53: flag bits of the card in cabinet 3 slot 0
  card_bits54 BYTE, -- 54: flag bits of the card in cabinet 3 slot 1
  card_bits55 BYTE -- 55: flag bits of the card in cabinet 3 slot 2
);

-- Entries the system reports.
CREATE TABLE "851" (
  entry_no BYTE, -- 0: entry from 0; Null or 255: free
  value1 SHORT, -- 1: value 1
  value2 SHORT, -- 2: value 2
  value3 SHORT, -- 3: value 3
  value4 SHORT -- 4: value 4
);

-- Alarm ring entries, one per row.
CREATE TABLE "852" (
  alarm_ring BYTE, -- 0: entry from 0
  day_ring BYTE, -- 1: item code of MMC 852
  night_ring BYTE, -- 2: item code of MMC 852
  name TEXT(12), -- 3: free text
  note TEXT(24) -- 4: free text
);

-- Ports or entries by type with their state.
CREATE TABLE "853" (
  port_no SHORT, -- 0: port (types 0-3, 8) or entry from 0 (types 4-7)
  "type" BYTE, -- 1: type 0 to 8
  state SHORT -- 2: 0 disabled, 1 enabled, 2 kept by the system
);

-- Eight times of day, one record per row in order.
CREATE TABLE "854" (
  hour BYTE, -- 0: hour; 255 with minute 255: a free entry
  minute BYTE, -- 1: minute
  duration SHORT, -- 2: a number
  tone SHORT, -- 3: a number
  zone SHORT -- 4: a number
);

-- Entries the system reports, with two points in time.
CREATE TABLE "856" (
  port SHORT, -- 0: port (724 numbering); 32767 or Null: none
  entry_no BYTE, -- 1: entry from 0; Null or 255: free
  start_month BYTE, -- 2: 255 or Null: not set; 111 unknown
  start_day BYTE, -- 3: 255 or Null: not set; 111 unknown
  start_hour BYTE, -- 4: 255 or Null: not set; 111 unknown
  start_minute BYTE, -- 5: 255 or Null: not set; 111 unknown
  end_month BYTE, -- 6: 255 or Null: not set; 111 unknown
  end_day BYTE, -- 7: 255 or Null: not set; 111 unknown
  end_hour BYTE, -- 8: 255 or Null: not set; 111 unknown
  end_minute BYTE -- 9: 255 or Null: not set; 111 unknown
);

-- Versions of the system's units: one record.
CREATE TABLE "859" (
  unit0 BYTE, -- 0: not shown
  unit1 BYTE, -- 1: not shown
  card2 BYTE, -- 2: card type of row 3; 255 or Null: none
  card3 BYTE, -- 3: card type of row 4; 255 or Null: none
  card4 BYTE, -- 4: card type of row 5; 255 or Null: none
  unit5 BYTE, -- 5: not shown
  unit6 BYTE, -- 6: not shown
  unit7 BYTE, -- 7: not shown
  unit8 BYTE, -- 8: not shown
  unit9 BYTE, -- 9: not shown
  unit10 BYTE, -- 10: not shown
  unit11 BYTE, -- 11: not shown
  unit12 BYTE, -- 12: not shown
  unit13 BYTE, -- 13: not shown
  unit14 BYTE, -- 14: not shown
  unit15 BYTE, -- 15: not shown
  unit16 BYTE, -- 16: not shown
  unit17 BYTE, -- 17: not shown
  unit18 BYTE, -- 18: not shown
  unit19 BYTE, -- 19: not shown
  version20 BYTE, -- 20: version of row 1; 255 or Null: none
  version21 BYTE, -- 21: version of row 2; 255 or Null: none
  version22 BYTE, -- 22: version of row 3; 255 or Null: none
  version23 BYTE, -- 23: version of row 4; 255 or Null: none
  version24 BYTE, -- 24: version of row 5; 255 or Null: none
  version25 BYTE -- 25: version of row 6; 255 or Null: none
);

-- Two choices: one record.
CREATE TABLE "8511" (
  answer_mode BYTE, -- 0: item code of MMC 8511
  transfer_mode BYTE -- 1: item code of MMC 8511
);

-- A block of 50 bytes that travels with the transfer runs.
CREATE TABLE "899" (
  field0 BYTE, -- 0: a byte of the system's settings block
  field1 BYTE, -- 1: a byte of the system's settings block
  field2 BYTE, -- 2: a byte of the system's settings block
  field3 BYTE, -- 3: a byte of the system's settings block
  field4 BYTE, -- 4: a byte of the system's settings block
  field5 BYTE, -- 5: a byte of the system's settings block
  field6 BYTE, -- 6: a byte of the system's settings block
  field7 BYTE, -- 7: a byte of the system's settings block
  field8 BYTE, -- 8: a byte of the system's settings block
  field9 BYTE, -- 9: a byte of the system's settings block
  field10 BYTE, -- 10: a byte of the system's settings block
  field11 BYTE, -- 11: a byte of the system's settings block
  field12 BYTE, -- 12: a byte of the system's settings block
  field13 BYTE, -- 13: a byte of the system's settings block
  field14 BYTE, -- 14: a byte of the system's settings block
  field15 BYTE, -- 15: a byte of the system's settings block
  field16 BYTE, -- 16: a byte of the system's settings block
  field17 BYTE, -- 17: a byte of the system's settings block
  field18 BYTE, -- 18: a byte of the system's settings block
  field19 BYTE, -- 19: a byte of the system's settings block
  field20 BYTE, -- 20: a byte of the system's settings block
  field21 BYTE, -- 21: a byte of the system's settings block
  field22 BYTE, -- 22: a byte of the system's settings block
  field23 BYTE, -- 23: a byte of the system's settings block
  field24 BYTE, -- 24: a byte of the system's settings block
  field25 BYTE, -- 25: a byte of the system's settings block
  field26 BYTE, -- 26: a byte of the system's settings block
  field27 BYTE, -- 27: a byte of the system's settings block
  field28 BYTE, -- 28: a byte of the system's settings block
  field29 BYTE, -- 29: a byte of the system's settings block
  field30 BYTE, -- 30: a byte of the system's settings block
  field31 BYTE, -- 31: a byte of the system's settings block
  field32 BYTE, -- 32: a byte of the system's settings block
  field33 BYTE, -- 33: a byte of the system's settings block
  field34 BYTE, -- 34: a byte of the system's settings block
  field35 BYTE, -- 35: a byte of the system's settings block
  field36 BYTE, -- 36: a byte of the system's settings block
  field37 BYTE, -- 37: a byte of the system's settings block
  field38 BYTE, -- 38: a byte of the system's settings block
  field39 BYTE, -- 39: a byte of the system's settings block
  field40 BYTE, -- 40: a byte of the system's settings block
  field41 BYTE, -- 41: a byte of the system's settings block
  field42 BYTE, -- 42: a byte of the system's settings block
  field43 BYTE, -- 43: a byte of the system's settings block
  field44 BYTE, -- 44: a byte of the system's settings block
  field45 BYTE, -- 45: a byte of the system's settings block
  field46 BYTE, -- 46: a byte of the system's settings block
  field47 BYTE, -- 47: a byte of the system's settings block
  field48 BYTE, -- 48: a byte of the system's settings block
  field49 BYTE -- 49: a byte of the system's settings block
);
