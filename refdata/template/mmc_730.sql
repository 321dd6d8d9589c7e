-- The tables of MMC 730 to 799 with 7511 and 7531, and table 758. The template holds no rows of them:
-- each sheet's save adds the rows it writes. Fields are read by position; the upgrade copies the
-- first fields of 750, 765, 7511 and 7531 by position, so they keep their order.

-- MMC 730: named entries of each tenant, packed from 0 by the sheet.
CREATE TABLE "730" (
  entry_no SHORT,                  -- 0: entry of the tenant, from 0
  tenant_no SHORT,                 -- 1: tenant index
  entry_name TEXT(10),             -- 2: the name; Null or blank: no entry
  entry_value BYTE                 -- 3: the number - 1; 255 or Null: none
);

-- MMC 731: card positions in use.
CREATE TABLE "731" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE                     -- 1: slot from 0
);

-- MMC 732: the entries of the twelve tables of each tenant.
CREATE TABLE "732" (
  tenant_no SHORT,                 -- 0: tenant index
  table_no BYTE,                   -- 1: table from 0
  entry_no SHORT,                  -- 2: entry of the table, from 0
  entry_text TEXT(4),              -- 3: the code; Null or blank: none
  target_kind SHORT,               -- 4: item code of the kind (2 group, 6 plan, 4/7/8 B/C/D)
  target_no SHORT                  -- 5: the target by kind; 32767 or Null: none
);

-- MMC 733: the plans of each tenant; field k is grid column k - 1.
CREATE TABLE "733" (
  tenant_no SHORT,                 -- 0: tenant index
  plan_no SHORT,                   -- 1: plan from 0
  f2 BYTE,                         -- 2: number - 1; 255: none
  f3 BYTE,                         -- 3: number - 1; 255: none
  f4 BYTE,                         -- 4: number - 1; 255: none
  f5 BYTE,                         -- 5: number - 1; 255: none
  f6 BYTE,                         -- 6: number - 1; 255: none
  f7 BYTE,                         -- 7: number - 1; 255: none
  f8 BYTE,                         -- 8: number - 1; 255: none
  f9 BYTE,                         -- 9: number - 1; 255: none
  f10 BYTE,                        -- 10: number - 1; 255: none
  f11 SHORT,                       -- 11: kind of destination 1
  f12 SHORT,                       -- 12: destination 1
  f13 BYTE,                        -- 13: number - 1; 255: none
  f14 SHORT,                       -- 14: kind of destination 2
  f15 SHORT,                       -- 15: destination 2
  f16 BYTE,                        -- 16: number - 1; 255: none
  f17 SHORT,                       -- 17: kind of destination 3
  f18 SHORT,                       -- 18: destination 3
  f19 BYTE,                        -- 19: number - 1; 255: none
  f20 SHORT,                       -- 20: kind of destination 4
  f21 SHORT,                       -- 21: destination 4
  f22 BYTE,                        -- 22: number as shown
  f23 BYTE,                        -- 23: choice: item code - 20
  f24 BYTE,                        -- 24: number - 1; 255: none
  f25 BYTE,                        -- 25: number as shown
  f26 BYTE                         -- 26: number - 1; 255: none
);

-- MMC 734: the value tables of each tenant.
CREATE TABLE "734" (
  tenant_no SHORT,                 -- 0: tenant index
  table_no BYTE,                   -- 1: table from 0
  value1 BYTE,                     -- 2: value - 1; 255: none
  value2 BYTE,                     -- 3: value - 1; 255: none
  value3 BYTE,                     -- 4: value - 1; 255: none
  value4 BYTE,                     -- 5: value - 1; 255: none
  value5 BYTE                      -- 6: value - 1; 255: none
);

-- MMC 735: a number per port of each tenant.
CREATE TABLE "735" (
  port_no SHORT,                   -- 0: port
  tenant_no SHORT,                 -- 1: tenant index
  port_value BYTE                  -- 2: number - 1; 255: none
);

-- MMC 736: a value per listed card.
CREATE TABLE "736" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE,                    -- 1: slot from 0
  card_value BYTE                  -- 2: value - 1; 255: none
);

-- MMC 737: two levels per card (numbers - 1 or item codes).
CREATE TABLE "737" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE,                    -- 1: slot from 0
  level1 BYTE,                     -- 2: first level; 255: none
  level2 BYTE                      -- 3: second level; 255: none
);

-- MMC 740: one row (field 0 = 1) when the flag is set.
CREATE TABLE "740" (
  flag BYTE                        -- 0: 1
);

-- MMC 741: an option per port of each tenant.
CREATE TABLE "741" (
  port_no SHORT,                   -- 0: port
  tenant_no SHORT,                 -- 1: tenant index
  port_option BYTE                 -- 2: item code; 255 or Null: code 1
);

-- MMC 743: two referenced ports and an option per port.
CREATE TABLE "743" (
  port_no SHORT,                   -- 0: port
  ref1 SHORT,                      -- 1: referenced port; 32767: none
  ref2 SHORT,                      -- 2: referenced port; 32767: none
  ref_option BYTE                  -- 3: item code
);

-- MMC 744: six options of each tenant.
CREATE TABLE "744" (
  tenant_no SHORT,                 -- 0: tenant index
  option1 BYTE,                    -- 1: item code; 255 or Null: code 0
  option2 BYTE,                    -- 2: item code; 255 or Null: code 0
  option3 BYTE,                    -- 3: item code; 255 or Null: code 0
  option4 BYTE,                    -- 4: item code; 255 or Null: code 0
  option5 BYTE,                    -- 5: item code; 255 or Null: code 0
  option6 BYTE                     -- 6: item code; 255 or Null: code 0
);

-- MMC 745: the port of one station of the system.
CREATE TABLE "745" (
  port_no SHORT                    -- 0: port; 32767 or Null: none
);

-- MMC 746: a choice of each tenant.
CREATE TABLE "746" (
  tenant_no SHORT,                 -- 0: tenant index
  choice SHORT                     -- 1: item code
);

-- MMC 747: a number of each tenant.
CREATE TABLE "747" (
  tenant_no SHORT,                 -- 0: tenant index
  tenant_value BYTE                -- 1: number; 255 or Null: none (shown 80)
);

-- MMC 748: a number per port.
CREATE TABLE "748" (
  port_no SHORT,                   -- 0: port
  port_value BYTE                  -- 1: number; 255: none
);

-- MMC 749: a choice per port.
CREATE TABLE "749" (
  port_no SHORT,                   -- 0: port
  choice SHORT                     -- 1: item code; 255 or Null: none
);

-- MMC 750: one record; fields 0 and 1 are the texts of the sheet, the rest settings kept by it.
CREATE TABLE "750" (
  text1 TEXT(16),                  -- 0: text of row 1
  text2 TEXT(16),                  -- 1: text of row 2
  set2 BYTE,                       -- 2: setting (default 255)
  set3 BYTE,                       -- 3: setting (default 255)
  set4 BYTE,                       -- 4: setting (default 255)
  set5 BYTE,                       -- 5: setting (default 255)
  set6 BYTE,                       -- 6: setting (default 255)
  set7 BYTE,                       -- 7: setting (default 255)
  set8 BYTE,                       -- 8: setting (default 255)
  set9 BYTE,                       -- 9: setting (default 255)
  set10 BYTE,                      -- 10: setting (default 255)
  set11 BYTE,                      -- 11: setting (default 255)
  set12 BYTE,                      -- 12: setting (default 255)
  set13 BYTE,                      -- 13: setting (default 255)
  set14 BYTE,                      -- 14: setting (default 255)
  set15 BYTE,                      -- 15: setting (default 255)
  set16 BYTE,                      -- 16: setting (default 255)
  set17 BYTE,                      -- 17: setting (default 255)
  set18 BYTE,                      -- 18: setting (default 16)
  set19 BYTE,                      -- 19: setting (default 1)
  set20 BYTE,                      -- 20: setting (default 224)
  set21 BYTE,                      -- 21: setting (default 0)
  set22 BYTE                       -- 22: setting (default 0)
);

-- MMC 751: two settings per card position (the second stored 10 below its item code).
CREATE TABLE "751" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE,                    -- 1: slot from 0
  setting1 BYTE,                   -- 2: item code; 255: none
  setting2 BYTE                    -- 3: item code - 10; 255: none
);

-- MMC 7511: two settings per port (the second stored 10 below its item code).
CREATE TABLE "7511" (
  port_no SHORT,                   -- 0: port
  choice1 BYTE,                    -- 1: item code; 255: none
  choice2 BYTE,                    -- 2: item code - 10; 255: none
  reserve BYTE                     -- 3: kept by the sheet
);

-- MMC 752: listed card positions.
CREATE TABLE "752" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE                     -- 1: slot from 0
);

-- MMC 753: listed card positions.
CREATE TABLE "753" (
  cabinet_no BYTE,                 -- 0: cabinet from 0
  slot_no BYTE                     -- 1: slot from 0
);

-- MMC 7531: per position eight flags (fields 2 and 5) and two flags of its own.
CREATE TABLE "7531" (
  cabinet_no BYTE,                 -- 0: position - 1; 255: none
  slot_no BYTE,                    -- 1: position - 1; 255: none
  flag_mask BYTE,                  -- 2: bit b: flag b
  all_rows BYTE,                   -- 3: 1 when every row has its summary set
  row_set BYTE,                    -- 4: 1 when the row has its summary set
  flag_copy BYTE                   -- 5: the same bits as field 2
);

-- MMC 754: pairs of codes, shown only.
CREATE TABLE "754" (
  code1 BYTE,                      -- 0: item code; 255: none
  code2 BYTE                       -- 1: item code; 255: none
);

-- MMC 755: flag characters, "1" set (8 on models 9 to 16, 24 elsewhere).
CREATE TABLE "755" (
  flags TEXT(24)                   -- 0: flag characters
);

-- MMC 756: one code.
CREATE TABLE "756" (
  code BYTE                        -- 0: item code; 255 or Null: code 0
);

-- MMC 757: ten codes in one record.
CREATE TABLE "757" (
  code0 BYTE,                      -- 0: item code; 255 or Null: code 1
  code1 BYTE,                      -- 1: item code; 255 or Null: code 1
  code2 BYTE,                      -- 2: item code; 255 or Null: code 1
  code3 BYTE,                      -- 3: item code; 255 or Null: code 1
  code4 BYTE,                      -- 4: item code; 255 or Null: code 1
  code5 BYTE,                      -- 5: item code; 255 or Null: code 1
  code6 BYTE,                      -- 6: item code; 255 or Null: code 1
  code7 BYTE,                      -- 7: item code; 255 or Null: code 1
  code8 BYTE,                      -- 8: item code; 255 or Null: code 1
  code9 BYTE                       -- 9: item code; 255 or Null: code 1
);

-- Table 758: 98 words and 12 bytes in one record, carried by its fixed layout.
CREATE TABLE "758" (
  w0 SHORT,                        -- 0: word
  w1 SHORT,                        -- 1: word
  w2 SHORT,                        -- 2: word
  w3 SHORT,                        -- 3: word
  w4 SHORT,                        -- 4: word
  w5 SHORT,                        -- 5: word
  w6 SHORT,                        -- 6: word
  w7 SHORT,                        -- 7: word
  w8 SHORT,                        -- 8: word
  w9 SHORT,                        -- 9: word
  w10 SHORT,                       -- 10: word
  w11 SHORT,                       -- 11: word
  w12 SHORT,                       -- 12: word
  w13 SHORT,                       -- 13: word
  w14 SHORT,                       -- 14: word
  w15 SHORT,                       -- 15: word
  w16 SHORT,                       -- 16: word
  w17 SHORT,                       -- 17: word
  w18 SHORT,                       -- 18: word
  w19 SHORT,                       -- 19: word
  w20 SHORT,                       -- 20: word
  w21 SHORT,                       -- 21: word
  w22 SHORT,                       -- 22: word
  w23 SHORT,                       -- 23: word
  w24 SHORT,                       -- 24: word
  w25 SHORT,                       -- 25: word
  w26 SHORT,                       -- 26: word
  w27 SHORT,                       -- 27: word
  w28 SHORT,                       -- 28: word
  w29 SHORT,                       -- 29: word
  w30 SHORT,                       -- 30: word
  w31 SHORT,                       -- 31: word
  w32 SHORT,                       -- 32: word
  w33 SHORT,                       -- 33: word
  w34 SHORT,                       -- 34: word
  w35 SHORT,                       -- 35: word
  w36 SHORT,                       -- 36: word
  w37 SHORT,                       -- 37: word
  w38 SHORT,                       -- 38: word
  w39 SHORT,                       -- 39: word
  w40 SHORT,                       -- 40: word
  w41 SHORT,                       -- 41: word
  w42 SHORT,                       -- 42: word
  w43 SHORT,                       -- 43: word
  w44 SHORT,                       -- 44: word
  w45 SHORT,                       -- 45: word
  w46 SHORT,                       -- 46: word
  w47 SHORT,                       -- 47: word
  w48 SHORT,                       -- 48: word
  w49 SHORT,                       -- 49: word
  w50 SHORT,                       -- 50: word
  w51 SHORT,                       -- 51: word
  w52 SHORT,                       -- 52: word
  w53 SHORT,                       -- 53: word
  w54 SHORT,                       -- 54: word
  w55 SHORT,                       -- 55: word
  w56 SHORT,                       -- 56: word
  w57 SHORT,                       -- 57: word
  w58 SHORT,                       -- 58: word
  w59 SHORT,                       -- 59: word
  w60 SHORT,                       -- 60: word
  w61 SHORT,                       -- 61: word
  w62 SHORT,                       -- 62: word
  w63 SHORT,                       -- 63: word
  w64 SHORT,                       -- 64: word
  w65 SHORT,                       -- 65: word
  w66 SHORT,                       -- 66: word
  w67 SHORT,                       -- 67: word
  w68 SHORT,                       -- 68: word
  w69 SHORT,                       -- 69: word
  w70 SHORT,                       -- 70: word
  w71 SHORT,                       -- 71: word
  w72 SHORT,                       -- 72: word
  w73 SHORT,                       -- 73: word
  w74 SHORT,                       -- 74: word
  w75 SHORT,                       -- 75: word
  w76 SHORT,                       -- 76: word
  w77 SHORT,                       -- 77: word
  w78 SHORT,                       -- 78: word
  w79 SHORT,                       -- 79: word
  w80 SHORT,                       -- 80: word
  w81 SHORT,                       -- 81: word
  w82 SHORT,                       -- 82: word
  w83 SHORT,                       -- 83: word
  w84 SHORT,                       -- 84: word
  w85 SHORT,                       -- 85: word
  w86 SHORT,                       -- 86: word
  w87 SHORT,                       -- 87: word
  w88 SHORT,                       -- 88: word
  w89 SHORT,                       -- 89: word
  w90 SHORT,                       -- 90: word
  w91 SHORT,                       -- 91: word
  w92 SHORT,                       -- 92: word
  w93 SHORT,                       -- 93: word
  w94 SHORT,                       -- 94: word
  w95 SHORT,                       -- 95: word
  w96 SHORT,                       -- 96: word
  w97 SHORT,                       -- 97: word
  b98 BYTE,                        -- 98: byte
  b99 BYTE,                        -- 99: byte
  b100 BYTE,                       -- 100: byte
  b101 BYTE,                       -- 101: byte
  b102 BYTE,                       -- 102: byte
  b103 BYTE,                       -- 103: byte
  b104 BYTE,                       -- 104: byte
  b105 BYTE,                       -- 105: byte
  b106 BYTE,                       -- 106: byte
  b107 BYTE,                       -- 107: byte
  b108 BYTE,                       -- 108: byte
  b109 BYTE                        -- 109: byte
);

-- MMC 760: named entries of each tenant with eight codes.
CREATE TABLE "760" (
  tenant_no SHORT,                 -- 0: tenant index
  reserve BYTE,                    -- 1: kept by the sheet
  entry_no SHORT,                  -- 2: entry from 0
  entry_name TEXT(10),             -- 3: the name; Null or blank: no entry
  code1 BYTE,                      -- 4: item code; 255: none
  code2 BYTE,                      -- 5: item code; 255: none
  code3 BYTE,                      -- 6: item code; 255: none
  code4 BYTE,                      -- 7: item code; 255: none
  code5 BYTE,                      -- 8: item code; 255: none
  code6 BYTE,                      -- 9: item code; 255: none
  code7 BYTE,                      -- 10: item code; 255: none
  code8 BYTE                       -- 11: item code; 255: none
);

-- MMC 761: eight entries of each tenant: a code, a rate in hundredths and a name.
CREATE TABLE "761" (
  tenant_no SHORT,                 -- 0: tenant index
  item_code BYTE,                  -- 1: item code; 255 or Null: none ("%")
  entry_no SHORT,                  -- 2: entry from 0
  rate SHORT,                      -- 3: hundredths; 32767 or Null: none
  entry_name TEXT(10)              -- 4: the name
);

-- MMC 762: a number per entry (100: none).
CREATE TABLE "762" (
  entry_no SHORT,                  -- 0: entry
  reserve BYTE,                    -- 1: kept by the sheet
  entry_value SHORT                -- 2: number; 32767 or Null: none
);

-- MMC 765: a list of texts, packed from 0.
CREATE TABLE "765" (
  entry_no SHORT,                  -- 0: entry from 0
  entry_text TEXT(16),             -- 1: the text
  reserve1 BYTE,                   -- 2: kept by the sheet
  reserve2 BYTE                    -- 3: kept by the sheet
);
