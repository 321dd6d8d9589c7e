-- The tables of the MMC 800-829 sheets and of 8071, 8201 and 8202. Byte fields: 255 or Null is not set;
-- 16-bit fields: 32767 or Null is not set. Fields the sheets reach by position keep their order.

-- The system passcode: one row. The log-in of the older link protocol compares with it.
CREATE TABLE "801" (
  passcode TEXT(4)  -- 0: the system passcode
);

-- MMCs open to each tenant: one row per MMC. An ADMIN user's tree lists the MMCs whose tenant1 is 1.
CREATE TABLE "802" (
  mmc_no TEXT(3), -- 0: the MMC number as text
  tenant1 BYTE, -- 1: 1 when the MMC is open to the users of the first tenant
  tenant2 BYTE  -- 2: the same for the second tenant
);

-- The factory rows: the MMCs that tenant users may open (bit 16 of their catalogue flag).
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('104', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('105', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('115', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('117', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('118', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('404', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('405', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('505', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('512', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('705', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('707', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('708', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('714', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('715', 1, 1);
INSERT INTO "802" (mmc_no, tenant1, tenant2) VALUES ('728', 1, 1);

-- A number per port of the card in a cabinet and slot.
CREATE TABLE "803" (
  cabinet_no SHORT, -- 0: cabinet, from 0
  slot_no BYTE, -- 1: slot, from 0
  port_no SHORT, -- 2: port of the card, from 0
  port_number BYTE  -- 3: the port's number less 1
);

-- Input/output ports: one row per port.
CREATE TABLE "804" (
  ioport BYTE, -- 0: the port, from 0
  use_code BYTE, -- 1: item code
  parity BYTE, -- 2: item code less 40
  speed BYTE, -- 3: item code less 43
  data_bits BYTE, -- 4: item code less 55
  stop_bits BYTE, -- 5: item code less 59
  line_feed BYTE, -- 6: a number
  flow BYTE, -- 7: item code less 70
  record_port SHORT  -- 8: a number; 32767: none
);

-- System options: one row; field r - 1 the option of item row r.
CREATE TABLE "805" (
  option0 BYTE, -- 0: option of row 1
  option1 BYTE, -- 1: option of row 2
  option2 BYTE, -- 2: option of row 3
  option3 BYTE, -- 3: option of row 4
  option4 BYTE, -- 4: option of row 5
  option5 BYTE, -- 5: option of row 6
  option6 BYTE, -- 6: option of row 7
  option7 BYTE, -- 7: option of row 8
  option8 BYTE, -- 8: option of row 9
  option9 BYTE, -- 9: option of row 10
  option10 BYTE, -- 10: option of row 11
  option11 BYTE, -- 11: option of row 12
  option12 BYTE, -- 12: option of row 13
  option13 BYTE, -- 13: option of row 14
  option14 BYTE, -- 14: option of row 15
  option15 BYTE, -- 15: option of row 16
  option16 BYTE, -- 16: option of row 17
  option17 BYTE, -- 17: option of row 18
  option18 BYTE, -- 18: option of row 19
  option19 BYTE, -- 19: option of row 20
  option20 BYTE, -- 20: option of row 21
  option21 BYTE, -- 21: option of row 22
  option22 BYTE, -- 22: option of row 23
  option23 BYTE, -- 23: option of row 24
  option24 BYTE, -- 24: option of row 25
  option25 BYTE, -- 25: option of row 26
  option26 BYTE, -- 26: option of row 27
  option27 BYTE, -- 27: option of row 28
  option28 BYTE, -- 28: option of row 29
  option29 BYTE, -- 29: option of row 30
  option30 BYTE, -- 30: option of row 31
  option31 BYTE, -- 31: option of row 32
  option32 BYTE, -- 32: option of row 33
  option33 BYTE, -- 33: option of row 34
  option34 BYTE, -- 34: option of row 35
  option35 BYTE, -- 35: option of row 36
  option36 BYTE, -- 36: option of row 37
  option37 BYTE, -- 37: option of row 38
  option38 BYTE, -- 38: option of row 39
  option39 BYTE, -- 39: option of row 40
  option40 BYTE, -- 40: option of row 41
  option41 BYTE, -- 41: option of row 42
  option42 BYTE, -- 42: option of row 43
  option43 BYTE, -- 43: option of row 44
  option44 BYTE, -- 44: option of row 45
  option45 BYTE, -- 45: option of row 46
  option46 BYTE, -- 46: option of row 47
  option47 BYTE, -- 47: option of row 48
  option48 BYTE, -- 48: option of row 49
  option49 BYTE, -- 49: option of row 50
  option50 BYTE, -- 50: option of row 51
  option51 BYTE, -- 51: option of row 52
  option52 BYTE, -- 52: option of row 53
  option53 BYTE, -- 53: option of row 54
  option54 BYTE, -- 54: option of row 55
  option55 BYTE, -- 55: option of row 56
  option56 BYTE, -- 56: option of row 57
  option57 BYTE, -- 57: option of row 58
  option58 BYTE, -- 58: option of row 59
  option59 BYTE, -- 59: option of row 60
  option60 BYTE, -- 60: option of row 61
  option61 BYTE, -- 61: option of row 62
  option62 BYTE, -- 62: option of row 63
  option63 BYTE, -- 63: option of row 64
  option64 BYTE, -- 64: option of row 65
  option65 BYTE, -- 65: option of row 66
  option66 BYTE, -- 66: option of row 67
  option67 BYTE, -- 67: option of row 68
  option68 BYTE, -- 68: option of row 69
  option69 BYTE, -- 69: option of row 70
  option70 BYTE, -- 70: option of row 71
  option71 BYTE, -- 71: option of row 72
  option72 BYTE, -- 72: option of row 73
  option73 BYTE, -- 73: option of row 74
  option74 BYTE, -- 74: option of row 75
  option75 BYTE  -- 75: option of row 76
);

-- Type codes: one row per type; the values are stored less 1.
CREATE TABLE "807" (
  "type" SHORT, -- 0: the type code
  value1 BYTE, -- 1: value 1
  value2 BYTE, -- 2: value 2
  value3 BYTE, -- 3: value 3
  value4 BYTE, -- 4: value 4
  value5 BYTE, -- 5: value 5
  value6 BYTE, -- 6: value 6
  value7 BYTE, -- 7: value 7
  value8 BYTE, -- 8: value 8
  value9 BYTE, -- 9: value 9
  value10 BYTE  -- 10: value 10
);

-- Type codes: one row per type; the values are stored less 1.
CREATE TABLE "8071" (
  "type" SHORT, -- 0: the type code
  value1 BYTE, -- 1: value 1
  value2 BYTE, -- 2: value 2
  value3 BYTE, -- 3: value 3
  value4 BYTE, -- 4: value 4
  value5 BYTE, -- 5: value 5
  value6 BYTE, -- 6: value 6
  value7 BYTE, -- 7: value 7
  value8 BYTE, -- 8: value 8
  value9 BYTE, -- 9: value 9
  value10 BYTE  -- 10: value 10
);

-- Two settings per card of the model's kind.
CREATE TABLE "808" (
  cabinet_no BYTE, -- 0: cabinet, from 0
  slot_no BYTE, -- 1: slot, from 0
  signalling BYTE, -- 2: item code
  line_length BYTE  -- 3: item code less 2
);

-- One coded setting of the system: one row.
CREATE TABLE "809" (
  setting BYTE  -- 0: item code
);

-- Halt entries of the view saved last.
CREATE TABLE "810" (
  "type" BYTE, -- 0: 0 running; 1 system, 2 rack, 3 card halted
  cabinet_no BYTE, -- 1: cabinet, from 0; 255: none
  slot_no BYTE  -- 2: slot, from 0; 255: none
);

-- The one-time choice last saved: one row.
CREATE TABLE "811" (
  choice BYTE  -- 0: item code
);

-- The system's country: one row.
CREATE TABLE "812" (
  country BYTE  -- 0: country code (a text number of MMC 812)
);

-- The two-way choice and a packed pair of settings per row: one row.
CREATE TABLE "816" (
  choice BYTE, -- 0: 1: the second entry of the selector
  setting1 BYTE, -- 1: row 1: low half column 2, high half column 3
  setting2 BYTE, -- 2: row 2: low half column 2, high half column 3
  setting3 BYTE, -- 3: row 3: low half column 2, high half column 3
  setting4 BYTE, -- 4: row 4: low half column 2, high half column 3
  setting5 BYTE, -- 5: row 5: low half column 2, high half column 3
  setting6 BYTE, -- 6: row 6: low half column 2, high half column 3
  setting7 BYTE, -- 7: row 7: low half column 2, high half column 3
  setting8 BYTE, -- 8: row 8: low half column 2, high half column 3
  setting9 BYTE, -- 9: row 9: low half column 2, high half column 3
  setting10 BYTE, -- 10: row 10: low half column 2, high half column 3
  setting11 BYTE, -- 11: row 11: low half column 2, high half column 3
  setting12 BYTE, -- 12: row 12: low half column 2, high half column 3
  setting13 BYTE, -- 13: row 13: low half column 2, high half column 3
  setting14 BYTE, -- 14: row 14: low half column 2, high half column 3
  setting15 BYTE, -- 15: row 15: low half column 2, high half column 3
  setting16 BYTE, -- 16: row 16: low half column 2, high half column 3
  setting17 BYTE, -- 17: row 17: low half column 2, high half column 3
  setting18 BYTE, -- 18: row 18: low half column 2, high half column 3
  setting19 BYTE, -- 19: row 19: low half column 2, high half column 3
  setting20 BYTE  -- 20: row 20: low half column 2, high half column 3
);

-- Entry names: one row per entry.
CREATE TABLE "820" (
  entry_name TEXT(12), -- 0: the name
  entry_no SHORT  -- 1: the entry, from 0
);

-- Entry names with six addresses.
CREATE TABLE "8201" (
  entry_name TEXT(12), -- 0: the name
  entry_no SHORT, -- 1: the entry, from 0
  spare BYTE, -- 2: not used
  addr1_1 BYTE, -- 3: address 1, part 1
  addr1_2 BYTE, -- 4: address 1, part 2
  addr1_3 BYTE, -- 5: address 1, part 3
  addr1_4 BYTE, -- 6: address 1, part 4
  addr2_1 BYTE, -- 7: address 2, part 1
  addr2_2 BYTE, -- 8: address 2, part 2
  addr2_3 BYTE, -- 9: address 2, part 3
  addr2_4 BYTE, -- 10: address 2, part 4
  addr3_1 BYTE, -- 11: address 3, part 1
  addr3_2 BYTE, -- 12: address 3, part 2
  addr3_3 BYTE, -- 13: address 3, part 3
  addr3_4 BYTE, -- 14: address 3, part 4
  addr4_1 BYTE, -- 15: address 4, part 1
  addr4_2 BYTE, -- 16: address 4, part 2
  addr4_3 BYTE, -- 17: address 4, part 3
  addr4_4 BYTE, -- 18: address 4, part 4
  addr5_1 BYTE, -- 19: address 5, part 1
  addr5_2 BYTE, -- 20: address 5, part 2
  addr5_3 BYTE, -- 21: address 5, part 3
  addr5_4 BYTE, -- 22: address 5, part 4
  addr6_1 BYTE, -- 23: address 6, part 1
  addr6_2 BYTE, -- 24: address 6, part 2
  addr6_3 BYTE, -- 25: address 6, part 3
  addr6_4 BYTE  -- 26: address 6, part 4
);

-- Entry names with an address and a setting.
CREATE TABLE "8202" (
  entry_name TEXT(12), -- 0: the name
  entry_no SHORT, -- 1: the entry, from 0
  spare BYTE, -- 2: not used
  addr_1 BYTE, -- 3: address part 1
  addr_2 BYTE, -- 4: address part 2
  addr_3 BYTE, -- 5: address part 3
  addr_4 BYTE, -- 6: address part 4
  registration SHORT  -- 7: item code
);

-- One setting per card.
CREATE TABLE "821" (
  cabinet_no BYTE, -- 0: cabinet, from 0
  slot_no BYTE, -- 1: slot, from 0
  clock_source SHORT  -- 2: item code
);

-- The kind of a port (0-11).
CREATE TABLE "822" (
  port_no SHORT, -- 0: the port
  kind BYTE  -- 1: kind code
);

-- Class of service: one row per class; field f + 1 feature f.
CREATE TABLE "823" (
  cos_no BYTE, -- 0: the class, 0-29
  feature0 BYTE, -- 1: feature 0
  feature1 BYTE, -- 2: feature 1
  feature2 BYTE, -- 3: feature 2
  feature3 BYTE, -- 4: feature 3
  feature4 BYTE, -- 5: feature 4
  feature5 BYTE, -- 6: feature 5
  feature6 BYTE, -- 7: feature 6
  feature7 BYTE, -- 8: feature 7
  feature8 BYTE, -- 9: feature 8
  feature9 BYTE, -- 10: feature 9
  feature10 BYTE, -- 11: feature 10
  feature11 BYTE, -- 12: feature 11
  feature12 BYTE, -- 13: feature 12
  feature13 BYTE, -- 14: feature 13
  feature14 BYTE, -- 15: feature 14
  feature15 BYTE, -- 16: feature 15
  feature16 BYTE, -- 17: feature 16
  feature17 BYTE, -- 18: feature 17
  feature18 BYTE, -- 19: feature 18
  feature19 BYTE, -- 20: feature 19
  feature20 BYTE, -- 21: feature 20
  feature21 BYTE, -- 22: feature 21
  feature22 BYTE, -- 23: feature 22
  feature23 BYTE, -- 24: feature 23
  feature24 BYTE, -- 25: feature 24
  feature25 BYTE, -- 26: feature 25
  feature26 BYTE, -- 27: feature 26
  feature27 BYTE, -- 28: feature 27
  feature28 BYTE, -- 29: feature 28
  feature29 BYTE, -- 30: feature 29
  feature30 BYTE, -- 31: feature 30
  feature31 BYTE, -- 32: feature 31
  feature32 BYTE, -- 33: feature 32
  feature33 BYTE, -- 34: feature 33
  feature34 BYTE, -- 35: feature 34
  feature35 BYTE, -- 36: feature 35
  feature36 BYTE, -- 37: feature 36
  feature37 BYTE, -- 38: feature 37
  feature38 BYTE, -- 39: feature 38
  feature39 BYTE, -- 40: feature 39
  feature40 BYTE, -- 41: feature 40
  feature41 BYTE, -- 42: feature 41
  feature42 BYTE, -- 43: feature 42
  feature43 BYTE, -- 44: feature 43
  feature44 BYTE, -- 45: feature 44
  feature45 BYTE, -- 46: feature 45
  feature46 BYTE, -- 47: feature 46
  feature47 BYTE, -- 48: feature 47
  feature48 BYTE, -- 49: feature 48
  feature49 BYTE, -- 50: feature 49
  feature50 BYTE, -- 51: feature 50
  feature51 BYTE, -- 52: feature 51
  feature52 BYTE, -- 53: feature 52
  feature53 BYTE  -- 54: feature 53
);

-- Entries of a series of ports.
CREATE TABLE "824" (
  entry_no SHORT, -- 0: the entry, from 0
  entry_name TEXT(8), -- 1: the name
  display BYTE, -- 2: item code
  number1 BYTE, -- 3: a number
  number2 BYTE, -- 4: a number
  station_display BYTE  -- 5: item code (version 2.09 and later)
);

-- One record of five settings.
CREATE TABLE "825" (
  operator_mode BYTE, -- 0: item code
  overflow BYTE, -- 1: item code
  overflow_port SHORT, -- 2: a port; 32767: none
  greeting_name TEXT(16), -- 3: a text
  greeting_mode BYTE  -- 4: item code
);

-- Pairs: one row per entry; the numbers less 1, 255 for SELF.
CREATE TABLE "826" (
  entry_no SHORT, -- 0: the entry, from 0
  group_no BYTE, -- 1: first number less 1
  member_no BYTE  -- 2: second number less 1
);

-- One record of settings per port from 19.
CREATE TABLE "829" (
  prt_port SHORT, -- 0: the port (19 and up)
  line_mode BYTE, -- 1: item code less 10
  service BYTE, -- 2: item code
  tone BYTE, -- 3: item code
  addr_1 BYTE, -- 4: address part 1
  addr_2 BYTE, -- 5: address part 2
  addr_3 BYTE, -- 6: address part 3
  addr_4 BYTE, -- 7: address part 4
  local_port SHORT, -- 8: a number
  remote_port SHORT, -- 9: a number
  codec_mode BYTE, -- 10: item code less 10
  jitter BYTE, -- 11: a number
  packet BYTE, -- 12: a number
  code13 BYTE, -- 13: item code less its base
  code14 BYTE, -- 14: item code less its base
  code15 BYTE, -- 15: item code less its base
  code16 BYTE, -- 16: item code less its base
  code17 BYTE, -- 17: item code less its base
  code18 BYTE, -- 18: item code less its base
  code19 BYTE, -- 19: item code less its base
  code20 BYTE, -- 20: item code less its base
  keep_alive BYTE  -- 21: a number
);
