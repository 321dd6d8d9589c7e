-- The tables of MMC 600 to 616 with the sub-sheets 6000, 6011 and 6031 (table 606 comes with MMC 105,
-- table 705 with MMC 705). The fields are read by position: their order is part of the layout, and the
-- version upgrade and the model conversion copy the rows by position. The template holds no rows: a
-- tenant, group or port without a record shows the sheet's defaults until it is saved.

-- The stations of a tenant: one row per tenant.
CREATE TABLE "600" (
  entry1 SHORT,               -- 0: port of entry 1; 32767 or Null: none
  entry2 SHORT,               -- 1: port of entry 2; 32767 or Null: none
  entry3 SHORT,               -- 2: port of entry 3; 32767 or Null: none
  entry4 SHORT,               -- 3: port of entry 4; 32767 or Null: none
  entry5 SHORT,               -- 4: port of entry 5; 32767 or Null: none
  entry6 SHORT,               -- 5: port of entry 6; 32767 or Null: none
  tenant_no SHORT,            -- 6: tenant index
  group3 SHORT                -- 7: tenant index by which models 17 and 18 read the row
);
CREATE INDEX "600_tenant_no" ON "600" (tenant_no);

-- Station groups: one row per tenant and group.
CREATE TABLE "601" (
  tenant_no BYTE,             -- 0: tenant index
  grp_no BYTE,                -- 1: group number
  "type" BYTE,                -- 2: group type (item code); 255 or Null: not set
  logout BYTE,                -- 3: option (item code - 10); 255 or Null: not set
  next_time BYTE,             -- 4: a number; 255 or Null: not set
  overflow_time BYTE,         -- 5: a number; 255 or Null: not set
  overflow_port SHORT,        -- 6: station reference (port); 32767 or Null: none
  member1 SHORT,              -- 7: port of member 1; 32767 or Null: none
  member2 SHORT,              -- 8: port of member 2; 32767 or Null: none
  member3 SHORT,              -- 9: port of member 3; 32767 or Null: none
  member4 SHORT,              -- 10: port of member 4; 32767 or Null: none
  member5 SHORT,              -- 11: port of member 5; 32767 or Null: none
  member6 SHORT,              -- 12: port of member 6; 32767 or Null: none
  member7 SHORT,              -- 13: port of member 7; 32767 or Null: none
  member8 SHORT,              -- 14: port of member 8; 32767 or Null: none
  member9 SHORT,              -- 15: port of member 9; 32767 or Null: none
  member10 SHORT,             -- 16: port of member 10; 32767 or Null: none
  member11 SHORT,             -- 17: port of member 11; 32767 or Null: none
  member12 SHORT,             -- 18: port of member 12; 32767 or Null: none
  member13 SHORT,             -- 19: port of member 13; 32767 or Null: none
  member14 SHORT,             -- 20: port of member 14; 32767 or Null: none
  member15 SHORT,             -- 21: port of member 15; 32767 or Null: none
  member16 SHORT,             -- 22: port of member 16; 32767 or Null: none
  member17 SHORT,             -- 23: port of member 17; 32767 or Null: none
  member18 SHORT,             -- 24: port of member 18; 32767 or Null: none
  member19 SHORT,             -- 25: port of member 19; 32767 or Null: none
  member20 SHORT,             -- 26: port of member 20; 32767 or Null: none
  member21 SHORT,             -- 27: port of member 21; 32767 or Null: none
  member22 SHORT,             -- 28: port of member 22; 32767 or Null: none
  member23 SHORT,             -- 29: port of member 23; 32767 or Null: none
  member24 SHORT,             -- 30: port of member 24; 32767 or Null: none
  member25 SHORT,             -- 31: port of member 25; 32767 or Null: none
  member26 SHORT,             -- 32: port of member 26; 32767 or Null: none
  member27 SHORT,             -- 33: port of member 27; 32767 or Null: none
  member28 SHORT,             -- 34: port of member 28; 32767 or Null: none
  member29 SHORT,             -- 35: port of member 29; 32767 or Null: none
  member30 SHORT,             -- 36: port of member 30; 32767 or Null: none
  member31 SHORT,             -- 37: port of member 31; 32767 or Null: none
  member32 SHORT,             -- 38: port of member 32; 32767 or Null: none
  member33 SHORT,             -- 39: port of member 33; 32767 or Null: none
  member34 SHORT,             -- 40: port of member 34; 32767 or Null: none
  member35 SHORT,             -- 41: port of member 35; 32767 or Null: none
  member36 SHORT,             -- 42: port of member 36; 32767 or Null: none
  member37 SHORT,             -- 43: port of member 37; 32767 or Null: none
  member38 SHORT,             -- 44: port of member 38; 32767 or Null: none
  member39 SHORT,             -- 45: port of member 39; 32767 or Null: none
  member40 SHORT,             -- 46: port of member 40; 32767 or Null: none
  member41 SHORT,             -- 47: port of member 41; 32767 or Null: none
  member42 SHORT,             -- 48: port of member 42; 32767 or Null: none
  member43 SHORT,             -- 49: port of member 43; 32767 or Null: none
  member44 SHORT,             -- 50: port of member 44; 32767 or Null: none
  member45 SHORT,             -- 51: port of member 45; 32767 or Null: none
  member46 SHORT,             -- 52: port of member 46; 32767 or Null: none
  member47 SHORT,             -- 53: port of member 47; 32767 or Null: none
  member48 SHORT,             -- 54: port of member 48; 32767 or Null: none
  group_name TEXT(11),        -- 55: the group name
  wrapup_time BYTE,           -- 56: a number; 255 or Null: not set
  option57 BYTE,              -- 57: option (item code - 20), from version 1.06
  option58 BYTE,              -- 58: option (item code - 20), from version 1.22 (2.06 on models 30 to 37)
  option59 BYTE,              -- 59: option (item code - 20), from version 2.06, models 1 to 16
  option60 BYTE               -- 60: exchanged with the system from version 2.06; not shown
);
CREATE INDEX "601_tenant_no" ON "601" (tenant_no);

-- Group 0 of models 17 to 21: one row.
CREATE TABLE "6000" (
  tenant_no BYTE,             -- 0: 0
  grp_no BYTE,                -- 1: 0
  unused2 BYTE,               -- 2: 0
  ring_mode BYTE,             -- 3: item code; 255 or Null: not set
  next_time BYTE,             -- 4: a number; 255 or Null: not set
  overflow_time BYTE,         -- 5: a number; 255 or Null: not set
  member1 SHORT,              -- 6: port of member 1; 32767 or Null: none
  member2 SHORT,              -- 7: port of member 2; 32767 or Null: none
  member3 SHORT,              -- 8: port of member 3; 32767 or Null: none
  member4 SHORT,              -- 9: port of member 4; 32767 or Null: none
  member5 SHORT,              -- 10: port of member 5; 32767 or Null: none
  member6 SHORT,              -- 11: port of member 6; 32767 or Null: none
  member7 SHORT,              -- 12: port of member 7; 32767 or Null: none
  member8 SHORT,              -- 13: port of member 8; 32767 or Null: none
  member9 SHORT,              -- 14: port of member 9; 32767 or Null: none
  member10 SHORT,             -- 15: port of member 10; 32767 or Null: none
  member11 SHORT,             -- 16: port of member 11; 32767 or Null: none
  member12 SHORT,             -- 17: port of member 12; 32767 or Null: none
  member13 SHORT,             -- 18: port of member 13; 32767 or Null: none
  member14 SHORT,             -- 19: port of member 14; 32767 or Null: none
  member15 SHORT,             -- 20: port of member 15; 32767 or Null: none
  member16 SHORT,             -- 21: port of member 16; 32767 or Null: none
  member17 SHORT,             -- 22: port of member 17; 32767 or Null: none
  port23 SHORT,               -- 23: a port, not shown; 32767 or Null: none
  port24 SHORT,               -- 24: a port, not shown; 32767 or Null: none
  port25 SHORT,               -- 25: a port, not shown; 32767 or Null: none
  port26 SHORT,               -- 26: a port, not shown; 32767 or Null: none
  port27 SHORT,               -- 27: a port, not shown; 32767 or Null: none
  port28 SHORT,               -- 28: a port, not shown; 32767 or Null: none
  port29 SHORT,               -- 29: a port, not shown; 32767 or Null: none
  port30 SHORT,               -- 30: a port, not shown; 32767 or Null: none
  port31 SHORT,               -- 31: a port, not shown; 32767 or Null: none
  port32 SHORT,               -- 32: a port, not shown; 32767 or Null: none
  port33 SHORT,               -- 33: a port, not shown; 32767 or Null: none
  port34 SHORT,               -- 34: a port, not shown; 32767 or Null: none
  port35 SHORT,               -- 35: a port, not shown; 32767 or Null: none
  port36 SHORT,               -- 36: a port, not shown; 32767 or Null: none
  port37 SHORT,               -- 37: a port, not shown; 32767 or Null: none
  port38 SHORT,               -- 38: a port, not shown; 32767 or Null: none
  port39 SHORT,               -- 39: a port, not shown; 32767 or Null: none
  port40 SHORT,               -- 40: a port, not shown; 32767 or Null: none
  port41 SHORT,               -- 41: a port, not shown; 32767 or Null: none
  port42 SHORT,               -- 42: a port, not shown; 32767 or Null: none
  port43 SHORT,               -- 43: a port, not shown; 32767 or Null: none
  port44 SHORT,               -- 44: a port, not shown; 32767 or Null: none
  port45 SHORT,               -- 45: a port, not shown; 32767 or Null: none
  port46 SHORT,               -- 46: a port, not shown; 32767 or Null: none
  port47 SHORT,               -- 47: a port, not shown; 32767 or Null: none
  port48 SHORT,               -- 48: a port, not shown; 32767 or Null: none
  port49 SHORT,               -- 49: a port, not shown; 32767 or Null: none
  port50 SHORT,               -- 50: a port, not shown; 32767 or Null: none
  port51 SHORT,               -- 51: a port, not shown; 32767 or Null: none
  port52 SHORT,               -- 52: a port, not shown; 32767 or Null: none
  port53 SHORT,               -- 53: a port, not shown; 32767 or Null: none
  port54 SHORT,               -- 54: a port, not shown; 32767 or Null: none
  group_name TEXT(11),        -- 55: a name, not shown
  setting56 BYTE,             -- 56: not shown
  setting57 BYTE,             -- 57: not shown, from version 1.06
  setting58 BYTE              -- 58: not shown, from version 1.22
);

-- Trunk groups: one row per tenant and group.
CREATE TABLE "603" (
  tenant_no BYTE,             -- 0: tenant index
  group_no BYTE,              -- 1: group number
  member1 SHORT,              -- 2: port of member 1 (packed); 32767: none
  member2 SHORT,              -- 3: port of member 2 (packed); 32767: none
  member3 SHORT,              -- 4: port of member 3 (packed); 32767: none
  member4 SHORT,              -- 5: port of member 4 (packed); 32767: none
  member5 SHORT,              -- 6: port of member 5 (packed); 32767: none
  member6 SHORT,              -- 7: port of member 6 (packed); 32767: none
  member7 SHORT,              -- 8: port of member 7 (packed); 32767: none
  member8 SHORT,              -- 9: port of member 8 (packed); 32767: none
  member9 SHORT,              -- 10: port of member 9 (packed); 32767: none
  member10 SHORT,             -- 11: port of member 10 (packed); 32767: none
  member11 SHORT,             -- 12: port of member 11 (packed); 32767: none
  member12 SHORT,             -- 13: port of member 12 (packed); 32767: none
  member13 SHORT,             -- 14: port of member 13 (packed); 32767: none
  member14 SHORT,             -- 15: port of member 14 (packed); 32767: none
  member15 SHORT,             -- 16: port of member 15 (packed); 32767: none
  member16 SHORT,             -- 17: port of member 16 (packed); 32767: none
  member17 SHORT,             -- 18: port of member 17 (packed); 32767: none
  member18 SHORT,             -- 19: port of member 18 (packed); 32767: none
  member19 SHORT,             -- 20: port of member 19 (packed); 32767: none
  member20 SHORT,             -- 21: port of member 20 (packed); 32767: none
  member21 SHORT,             -- 22: port of member 21 (packed); 32767: none
  member22 SHORT,             -- 23: port of member 22 (packed); 32767: none
  member23 SHORT,             -- 24: port of member 23 (packed); 32767: none
  member24 SHORT,             -- 25: port of member 24 (packed); 32767: none
  member25 SHORT,             -- 26: port of member 25 (packed); 32767: none
  member26 SHORT,             -- 27: port of member 26 (packed); 32767: none
  member27 SHORT,             -- 28: port of member 27 (packed); 32767: none
  member28 SHORT,             -- 29: port of member 28 (packed); 32767: none
  member29 SHORT,             -- 30: port of member 29 (packed); 32767: none
  member30 SHORT,             -- 31: port of member 30 (packed); 32767: none
  member31 SHORT,             -- 32: port of member 31 (packed); 32767: none
  member32 SHORT,             -- 33: port of member 32 (packed); 32767: none
  member33 SHORT,             -- 34: port of member 33 (packed); 32767: none
  member34 SHORT,             -- 35: port of member 34 (packed); 32767: none
  member35 SHORT,             -- 36: port of member 35 (packed); 32767: none
  member36 SHORT,             -- 37: port of member 36 (packed); 32767: none
  member37 SHORT,             -- 38: port of member 37 (packed); 32767: none
  member38 SHORT,             -- 39: port of member 38 (packed); 32767: none
  member39 SHORT,             -- 40: port of member 39 (packed); 32767: none
  member40 SHORT,             -- 41: port of member 40 (packed); 32767: none
  member41 SHORT,             -- 42: port of member 41 (packed); 32767: none
  member42 SHORT,             -- 43: port of member 42 (packed); 32767: none
  member43 SHORT,             -- 44: port of member 43 (packed); 32767: none
  member44 SHORT,             -- 45: port of member 44 (packed); 32767: none
  member45 SHORT,             -- 46: port of member 45 (packed); 32767: none
  member46 SHORT,             -- 47: port of member 46 (packed); 32767: none
  member47 SHORT,             -- 48: port of member 47 (packed); 32767: none
  member48 SHORT,             -- 49: port of member 48 (packed); 32767: none
  member49 SHORT,             -- 50: port of member 49 (packed); 32767: none
  member50 SHORT,             -- 51: port of member 50 (packed); 32767: none
  member51 SHORT,             -- 52: port of member 51 (packed); 32767: none
  member52 SHORT,             -- 53: port of member 52 (packed); 32767: none
  member53 SHORT,             -- 54: port of member 53 (packed); 32767: none
  member54 SHORT,             -- 55: port of member 54 (packed); 32767: none
  member55 SHORT,             -- 56: port of member 55 (packed); 32767: none
  member56 SHORT,             -- 57: port of member 56 (packed); 32767: none
  member57 SHORT,             -- 58: port of member 57 (packed); 32767: none
  member58 SHORT,             -- 59: port of member 58 (packed); 32767: none
  member59 SHORT,             -- 60: port of member 59 (packed); 32767: none
  member60 SHORT,             -- 61: port of member 60 (packed); 32767: none
  member61 SHORT,             -- 62: port of member 61 (packed); 32767: none
  member62 SHORT,             -- 63: port of member 62 (packed); 32767: none
  member63 SHORT,             -- 64: port of member 63 (packed); 32767: none
  member64 SHORT,             -- 65: port of member 64 (packed); 32767: none
  member65 SHORT,             -- 66: port of member 65 (packed); 32767: none
  member66 SHORT,             -- 67: port of member 66 (packed); 32767: none
  member67 SHORT,             -- 68: port of member 67 (packed); 32767: none
  member68 SHORT,             -- 69: port of member 68 (packed); 32767: none
  member69 SHORT,             -- 70: port of member 69 (packed); 32767: none
  member70 SHORT,             -- 71: port of member 70 (packed); 32767: none
  member71 SHORT,             -- 72: port of member 71 (packed); 32767: none
  member72 SHORT,             -- 73: port of member 72 (packed); 32767: none
  member73 SHORT,             -- 74: port of member 73 (packed); 32767: none
  member74 SHORT,             -- 75: port of member 74 (packed); 32767: none
  member75 SHORT,             -- 76: port of member 75 (packed); 32767: none
  member76 SHORT,             -- 77: port of member 76 (packed); 32767: none
  member77 SHORT,             -- 78: port of member 77 (packed); 32767: none
  member78 SHORT,             -- 79: port of member 78 (packed); 32767: none
  member79 SHORT,             -- 80: port of member 79 (packed); 32767: none
  member80 SHORT,             -- 81: port of member 80 (packed); 32767: none
  member81 SHORT,             -- 82: port of member 81 (packed); 32767: none
  member82 SHORT,             -- 83: port of member 82 (packed); 32767: none
  member83 SHORT,             -- 84: port of member 83 (packed); 32767: none
  member84 SHORT,             -- 85: port of member 84 (packed); 32767: none
  member85 SHORT,             -- 86: port of member 85 (packed); 32767: none
  member86 SHORT,             -- 87: port of member 86 (packed); 32767: none
  member87 SHORT,             -- 88: port of member 87 (packed); 32767: none
  member88 SHORT,             -- 89: port of member 88 (packed); 32767: none
  member89 SHORT,             -- 90: port of member 89 (packed); 32767: none
  member90 SHORT,             -- 91: port of member 90 (packed); 32767: none
  member91 SHORT,             -- 92: port of member 91 (packed); 32767: none
  member92 SHORT,             -- 93: port of member 92 (packed); 32767: none
  member93 SHORT,             -- 94: port of member 93 (packed); 32767: none
  member94 SHORT,             -- 95: port of member 94 (packed); 32767: none
  member95 SHORT,             -- 96: port of member 95 (packed); 32767: none
  member96 SHORT,             -- 97: port of member 96 (packed); 32767: none
  member97 SHORT,             -- 98: port of member 97 (packed); 32767: none
  member98 SHORT,             -- 99: port of member 98 (packed); 32767: none
  member99 SHORT,             -- 100: port of member 99 (packed); 32767: none
  hunting BYTE,               -- 101: item code; 255 or Null: not set
  setting102 BYTE             -- 102: exchanged with the system; not shown
);
CREATE INDEX "603_tenant_no" ON "603" (tenant_no);

-- Trunk group members: one row per tenant and group.
CREATE TABLE "6031" (
  tenant_no BYTE,             -- 0: tenant index
  group_no BYTE,              -- 1: group number
  member1 SHORT,              -- 2: port of member 1 (packed); 32767: none
  member2 SHORT,              -- 3: port of member 2 (packed); 32767: none
  member3 SHORT,              -- 4: port of member 3 (packed); 32767: none
  member4 SHORT,              -- 5: port of member 4 (packed); 32767: none
  hunting BYTE                -- 6: item code; 255 or Null: not set
);
CREATE INDEX "6031_tenant_no" ON "6031" (tenant_no);

-- The station groups of models 17 and 18: one row per tenant and group.
CREATE TABLE "6011" (
  tenant_no BYTE,             -- 0: tenant index
  grp_no BYTE,                -- 1: group number
  "type" BYTE,                -- 2: group type (item code); 255 or Null: not set
  logout BYTE,                -- 3: option (item code - 10)
  next_time BYTE,             -- 4: a number
  overflow_time BYTE,         -- 5: a number
  overflow_port SHORT,        -- 6: station reference (port); 32767 or Null: none
  member1 SHORT,              -- 7: port of member 1; 32767 or Null: none
  member2 SHORT,              -- 8: port of member 2; 32767 or Null: none
  member3 SHORT,              -- 9: port of member 3; 32767 or Null: none
  member4 SHORT,              -- 10: port of member 4; 32767 or Null: none
  member5 SHORT,              -- 11: port of member 5; 32767 or Null: none
  member6 SHORT,              -- 12: port of member 6; 32767 or Null: none
  member7 SHORT,              -- 13: port of member 7; 32767 or Null: none
  member8 SHORT,              -- 14: port of member 8; 32767 or Null: none
  group_name TEXT(11)         -- 15: the group name
);
CREATE INDEX "6011_tenant_no" ON "6011" (tenant_no);

-- Internal page zones: one row per tenant and zone.
CREATE TABLE "604" (
  tenant_no BYTE,             -- 0: tenant index
  zone_no BYTE,               -- 1: zone number from 0
  member1 SHORT,              -- 2: port of member 1 (packed); 32767: none
  member2 SHORT,              -- 3: port of member 2 (packed); 32767: none
  member3 SHORT,              -- 4: port of member 3 (packed); 32767: none
  member4 SHORT,              -- 5: port of member 4 (packed); 32767: none
  member5 SHORT,              -- 6: port of member 5 (packed); 32767: none
  member6 SHORT,              -- 7: port of member 6 (packed); 32767: none
  member7 SHORT,              -- 8: port of member 7 (packed); 32767: none
  member8 SHORT,              -- 9: port of member 8 (packed); 32767: none
  member9 SHORT,              -- 10: port of member 9 (packed); 32767: none
  member10 SHORT,             -- 11: port of member 10 (packed); 32767: none
  member11 SHORT,             -- 12: port of member 11 (packed); 32767: none
  member12 SHORT,             -- 13: port of member 12 (packed); 32767: none
  member13 SHORT,             -- 14: port of member 13 (packed); 32767: none
  member14 SHORT,             -- 15: port of member 14 (packed); 32767: none
  member15 SHORT,             -- 16: port of member 15 (packed); 32767: none
  member16 SHORT,             -- 17: port of member 16 (packed); 32767: none
  member17 SHORT,             -- 18: port of member 17 (packed); 32767: none
  member18 SHORT,             -- 19: port of member 18 (packed); 32767: none
  member19 SHORT,             -- 20: port of member 19 (packed); 32767: none
  member20 SHORT,             -- 21: port of member 20 (packed); 32767: none
  member21 SHORT,             -- 22: port of member 21 (packed); 32767: none
  member22 SHORT,             -- 23: port of member 22 (packed); 32767: none
  member23 SHORT,             -- 24: port of member 23 (packed); 32767: none
  member24 SHORT,             -- 25: port of member 24 (packed); 32767: none
  member25 SHORT,             -- 26: port of member 25 (packed); 32767: none
  member26 SHORT,             -- 27: port of member 26 (packed); 32767: none
  member27 SHORT,             -- 28: port of member 27 (packed); 32767: none
  member28 SHORT,             -- 29: port of member 28 (packed); 32767: none
  member29 SHORT,             -- 30: port of member 29 (packed); 32767: none
  member30 SHORT,             -- 31: port of member 30 (packed); 32767: none
  member31 SHORT,             -- 32: port of member 31 (packed); 32767: none
  member32 SHORT,             -- 33: port of member 32 (packed); 32767: none
  member33 SHORT,             -- 34: port of member 33 (packed); 32767: none
  member34 SHORT,             -- 35: port of member 34 (packed); 32767: none
  member35 SHORT,             -- 36: port of member 35 (packed); 32767: none
  member36 SHORT,             -- 37: port of member 36 (packed); 32767: none
  member37 SHORT,             -- 38: port of member 37 (packed); 32767: none
  member38 SHORT,             -- 39: port of member 38 (packed); 32767: none
  member39 SHORT,             -- 40: port of member 39 (packed); 32767: none
  member40 SHORT,             -- 41: port of member 40 (packed); 32767: none
  member41 SHORT,             -- 42: port of member 41 (packed); 32767: none
  member42 SHORT,             -- 43: port of member 42 (packed); 32767: none
  member43 SHORT,             -- 44: port of member 43 (packed); 32767: none
  member44 SHORT,             -- 45: port of member 44 (packed); 32767: none
  member45 SHORT,             -- 46: port of member 45 (packed); 32767: none
  member46 SHORT,             -- 47: port of member 46 (packed); 32767: none
  member47 SHORT,             -- 48: port of member 47 (packed); 32767: none
  member48 SHORT,             -- 49: port of member 48 (packed); 32767: none
  member49 SHORT,             -- 50: port of member 49 (packed); 32767: none
  member50 SHORT,             -- 51: port of member 50 (packed); 32767: none
  member51 SHORT,             -- 52: port of member 51 (packed); 32767: none
  member52 SHORT,             -- 53: port of member 52 (packed); 32767: none
  member53 SHORT,             -- 54: port of member 53 (packed); 32767: none
  member54 SHORT,             -- 55: port of member 54 (packed); 32767: none
  member55 SHORT,             -- 56: port of member 55 (packed); 32767: none
  member56 SHORT,             -- 57: port of member 56 (packed); 32767: none
  member57 SHORT,             -- 58: port of member 57 (packed); 32767: none
  member58 SHORT,             -- 59: port of member 58 (packed); 32767: none
  member59 SHORT,             -- 60: port of member 59 (packed); 32767: none
  member60 SHORT,             -- 61: port of member 60 (packed); 32767: none
  member61 SHORT,             -- 62: port of member 61 (packed); 32767: none
  member62 SHORT,             -- 63: port of member 62 (packed); 32767: none
  member63 SHORT,             -- 64: port of member 63 (packed); 32767: none
  member64 SHORT,             -- 65: port of member 64 (packed); 32767: none
  member65 SHORT,             -- 66: port of member 65 (packed); 32767: none
  member66 SHORT,             -- 67: port of member 66 (packed); 32767: none
  member67 SHORT,             -- 68: port of member 67 (packed); 32767: none
  member68 SHORT,             -- 69: port of member 68 (packed); 32767: none
  member69 SHORT,             -- 70: port of member 69 (packed); 32767: none
  member70 SHORT,             -- 71: port of member 70 (packed); 32767: none
  member71 SHORT,             -- 72: port of member 71 (packed); 32767: none
  member72 SHORT,             -- 73: port of member 72 (packed); 32767: none
  member73 SHORT,             -- 74: port of member 73 (packed); 32767: none
  member74 SHORT,             -- 75: port of member 74 (packed); 32767: none
  member75 SHORT,             -- 76: port of member 75 (packed); 32767: none
  member76 SHORT,             -- 77: port of member 76 (packed); 32767: none
  member77 SHORT,             -- 78: port of member 77 (packed); 32767: none
  member78 SHORT,             -- 79: port of member 78 (packed); 32767: none
  member79 SHORT,             -- 80: port of member 79 (packed); 32767: none
  member80 SHORT,             -- 81: port of member 80 (packed); 32767: none
  member81 SHORT,             -- 82: port of member 81 (packed); 32767: none
  member82 SHORT,             -- 83: port of member 82 (packed); 32767: none
  member83 SHORT,             -- 84: port of member 83 (packed); 32767: none
  member84 SHORT,             -- 85: port of member 84 (packed); 32767: none
  member85 SHORT,             -- 86: port of member 85 (packed); 32767: none
  member86 SHORT,             -- 87: port of member 86 (packed); 32767: none
  member87 SHORT,             -- 88: port of member 87 (packed); 32767: none
  member88 SHORT,             -- 89: port of member 88 (packed); 32767: none
  member89 SHORT,             -- 90: port of member 89 (packed); 32767: none
  member90 SHORT,             -- 91: port of member 90 (packed); 32767: none
  member91 SHORT,             -- 92: port of member 91 (packed); 32767: none
  member92 SHORT,             -- 93: port of member 92 (packed); 32767: none
  member93 SHORT,             -- 94: port of member 93 (packed); 32767: none
  member94 SHORT,             -- 95: port of member 94 (packed); 32767: none
  member95 SHORT,             -- 96: port of member 95 (packed); 32767: none
  member96 SHORT,             -- 97: port of member 96 (packed); 32767: none
  member97 SHORT,             -- 98: port of member 97 (packed); 32767: none
  member98 SHORT,             -- 99: port of member 98 (packed); 32767: none
  member99 SHORT              -- 100: port of member 99 (packed); 32767: none
);
CREATE INDEX "604_tenant_no" ON "604" (tenant_no);

-- External page zones 5 to 8: one row per tenant and zone.
CREATE TABLE "605" (
  tenant_no BYTE,             -- 0: tenant index
  zone_no BYTE,               -- 1: zone number 5 to 8
  member1 SHORT,              -- 2: port of member 1 (packed); 32767: none
  member2 SHORT,              -- 3: port of member 2 (packed); 32767: none
  member3 SHORT,              -- 4: port of member 3 (packed); 32767: none
  member4 SHORT,              -- 5: port of member 4 (packed); 32767: none
  member5 SHORT,              -- 6: port of member 5 (packed); 32767: none
  member6 SHORT,              -- 7: port of member 6 (packed); 32767: none
  member7 SHORT,              -- 8: port of member 7 (packed); 32767: none
  member8 SHORT               -- 9: port of member 8 (packed); 32767: none
);
CREATE INDEX "605_tenant_no" ON "605" (tenant_no);

-- Distribution group settings: one row per tenant and group.
CREATE TABLE "607" (
  tenant_no BYTE,             -- 0: tenant index
  grp_no BYTE,                -- 1: group number
  wrapup BYTE,                -- 2: shown plus 1; 255 or Null: not set
  queue_size BYTE,            -- 3: shown plus 1
  queue_warning BYTE,         -- 4: a number
  overflow_key BYTE,          -- 5: a number; 10 "*", 11 "#"
  destination SHORT,          -- 6: by the kind: a port, a group or a position from 0; 32767: none
  kind BYTE,                  -- 7: the destination kind (item code); 0, 255 or Null: none
  ring_next BYTE,             -- 8: a number
  no_answer BYTE,             -- 9: a number
  recall BYTE,                -- 10: a number
  music BYTE,                 -- 11: option (item code - 20)
  agent_login BYTE,           -- 12: option (item code - 20)
  message_port SHORT,         -- 13: a port, or 2000; 32767 or Null: none
  announce1 BYTE,             -- 14: option (item code - 20)
  announce1_start BYTE,       -- 15: a number
  announce1_repeat BYTE,      -- 16: a number
  announce2 BYTE,             -- 17: option (item code - 20)
  announce2_start BYTE,       -- 18: a number
  announce2_repeat BYTE,      -- 19: a number
  agent_status BYTE,          -- 20: option (item code - 20), from version 1.07
  busy_next BYTE,             -- 21: option (item code - 20), from version 1.31
  priority_step BYTE          -- 22: a number, from version 2.12
);
CREATE INDEX "607_tenant_no" ON "607" (tenant_no);

-- One value of each station.
CREATE TABLE "608" (
  port_no SHORT,              -- 0: the port
  value SHORT                 -- 1: the value; 255, 32767 or Null: not set
);
CREATE INDEX "608_port_no" ON "608" (port_no);

-- One value of each station (with the card).
CREATE TABLE "609" (
  port_no SHORT,              -- 0: the port
  value SHORT                 -- 1: the value; 255 or Null: not set
);
CREATE INDEX "609_port_no" ON "609" (port_no);

-- The entries of a tenant: one row per tenant and entry.
CREATE TABLE "610" (
  tenant_no SHORT,            -- 0: tenant index
  entry_no SHORT,             -- 1: entry number from 0
  entry_name TEXT(12),        -- 2: the name; Null: none
  entry_number BYTE           -- 3: a number; 255 or Null: none
);
CREATE INDEX "610_tenant_no" ON "610" (tenant_no);

-- Text message assignment of each station.
CREATE TABLE "611" (
  port_no SHORT,              -- 0: the port
  code BYTE                   -- 1: item code (1 assigned); 255 or Null: code 0
);
CREATE INDEX "611_port_no" ON "611" (port_no);

-- Conference group assignment of each station.
CREATE TABLE "612" (
  port_no SHORT,              -- 0: the port
  code BYTE                   -- 1: item code (1 assigned); 255 or Null: code 0
);
CREATE INDEX "612_port_no" ON "612" (port_no);

-- A number of each port, stored from 0.
CREATE TABLE "614" (
  port_no SHORT,              -- 0: the port
  value SHORT                 -- 1: the number less 1; 32767 or Null: none
);
CREATE INDEX "614_port_no" ON "614" (port_no);

-- Member groups: one row per group and block of 32 members.
CREATE TABLE "615" (
  group_no SHORT,             -- 0: group from 0
  seq_no SHORT,               -- 1: block 0 to 7
  code SHORT,                 -- 2: item code of the group
  member_count SHORT,         -- 3: number of members
  member1 SHORT,              -- 4: port of the block's member 1; 32767: none
  member2 SHORT,              -- 5: port of the block's member 2; 32767: none
  member3 SHORT,              -- 6: port of the block's member 3; 32767: none
  member4 SHORT,              -- 7: port of the block's member 4; 32767: none
  member5 SHORT,              -- 8: port of the block's member 5; 32767: none
  member6 SHORT,              -- 9: port of the block's member 6; 32767: none
  member7 SHORT,              -- 10: port of the block's member 7; 32767: none
  member8 SHORT,              -- 11: port of the block's member 8; 32767: none
  member9 SHORT,              -- 12: port of the block's member 9; 32767: none
  member10 SHORT,             -- 13: port of the block's member 10; 32767: none
  member11 SHORT,             -- 14: port of the block's member 11; 32767: none
  member12 SHORT,             -- 15: port of the block's member 12; 32767: none
  member13 SHORT,             -- 16: port of the block's member 13; 32767: none
  member14 SHORT,             -- 17: port of the block's member 14; 32767: none
  member15 SHORT,             -- 18: port of the block's member 15; 32767: none
  member16 SHORT,             -- 19: port of the block's member 16; 32767: none
  member17 SHORT,             -- 20: port of the block's member 17; 32767: none
  member18 SHORT,             -- 21: port of the block's member 18; 32767: none
  member19 SHORT,             -- 22: port of the block's member 19; 32767: none
  member20 SHORT,             -- 23: port of the block's member 20; 32767: none
  member21 SHORT,             -- 24: port of the block's member 21; 32767: none
  member22 SHORT,             -- 25: port of the block's member 22; 32767: none
  member23 SHORT,             -- 26: port of the block's member 23; 32767: none
  member24 SHORT,             -- 27: port of the block's member 24; 32767: none
  member25 SHORT,             -- 28: port of the block's member 25; 32767: none
  member26 SHORT,             -- 29: port of the block's member 26; 32767: none
  member27 SHORT,             -- 30: port of the block's member 27; 32767: none
  member28 SHORT,             -- 31: port of the block's member 28; 32767: none
  member29 SHORT,             -- 32: port of the block's member 29; 32767: none
  member30 SHORT,             -- 33: port of the block's member 30; 32767: none
  member31 SHORT,             -- 34: port of the block's member 31; 32767: none
  member32 SHORT              -- 35: port of the block's member 32; 32767: none
);
CREATE INDEX "615_group_no" ON "615" (group_no);

-- The partner of each station.
CREATE TABLE "616" (
  port_no SHORT,              -- 0: the port
  partner_port SHORT          -- 1: the partner's port; 32767 or Null: none
);
CREATE INDEX "616_port_no" ON "616" (port_no);
