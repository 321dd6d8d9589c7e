-- The tables of MMC 720 to 729 and 7261. The template holds no rows of them: a new file gets the rows
-- of table 724 from its starting dial-number plan, and each sheet's save adds the rows it writes.

-- MMC 724, the numbering table: one row per port, its device type and its numbers in tenant 1 and 2.
CREATE TABLE "724" (
  port_no SHORT,                   -- 0: port number, the key
  device BYTE,                     -- 1: device type (255 none, 104 an MMC 724 item, 107 internal MOH, 108 internal modem)
  tenant1_no TEXT(4),              -- 2: the port's number in tenant 1; Null or blank: none
  tenant2_no TEXT(4)               -- 3: the port's number in tenant 2; Null or blank: none
);
CREATE INDEX "724_port_no" ON "724" (port_no);

-- MMC 722: the keys of each station, one row per key.
CREATE TABLE "722" (
  port_no SHORT,                   -- 0: the station's port
  key_no SHORT,                    -- 1: key number - 1
  key_code BYTE,                   -- 2: the feature of the key (MMC 7223 id); 255 or Null: no key
  key_data SHORT                   -- 3: the feature's extra value; 32767 or Null: none
);
CREATE INDEX "722_port_no" ON "722" (port_no);

-- MMC 723: the keys of each key set, one row per key (extra value before the code).
CREATE TABLE "723" (
  keyset SHORT,                    -- 0: key set number (MMC 7223 id - 320)
  key_no SHORT,                    -- 1: key number - 1
  key_data SHORT,                  -- 2: the feature's extra value; 32767 or Null: none
  key_code BYTE                    -- 3: the feature of the key; 255 or Null: no key
);
CREATE INDEX "723_keyset" ON "723" (keyset);

-- MMC 725: one record of settings per tenant; field r is row r of the sheet.
CREATE TABLE "725" (
  tenant_no SHORT,                 -- 0: tenant, from 0
  field1 SHORT,                    -- 1: item code of MMC 725
  field2 SHORT,                    -- 2: a number
  field3 SHORT,                    -- 3: item code of MMC 725
  field4 SHORT,                    -- 4: item code of MMC 725
  field5 SHORT,                    -- 5: item code of MMC 725
  field6 SHORT,                    -- 6: item code of MMC 725
  field7 SHORT,                    -- 7: item code of MMC 725
  field8 SHORT,                    -- 8: item code of MMC 725
  field9 SHORT,                    -- 9: item code of MMC 725
  field10 SHORT,                   -- 10: item code of MMC 725
  field11 SHORT,                   -- 11: item code of MMC 725
  field12 TEXT(16),                -- 12: the tenant's name, 16 bytes
  field13 SHORT,                   -- 13: item code of MMC 725
  field14 SHORT,                   -- 14: a number
  field15 SHORT,                   -- 15: item code of MMC 725
  field16 SHORT,                   -- 16: item code of MMC 725
  field17 SHORT,                   -- 17: item code of MMC 725
  field18 SHORT,                   -- 18: item code of MMC 725
  field19 SHORT,                   -- 19: item code of MMC 725
  field20 SHORT,                   -- 20: item code less 10
  field21 SHORT,                   -- 21: a number
  field22 SHORT,                   -- 22: a number
  field23 SHORT                    -- 23: item code of MMC 725
);

-- MMC 726: one record per tenant; fields 1 to 5 item codes, the rest digit texts of one character
-- (two in the twelfth).
CREATE TABLE "726" (
  tenant_no SHORT,
  code1 SHORT,
  code2 SHORT,
  code3 SHORT,
  code4 SHORT,
  code5 SHORT,
  digit1 TEXT(1),
  digit2 TEXT(1),
  digit3 TEXT(1),
  digit4 TEXT(1),
  digit5 TEXT(1),
  digit6 TEXT(1),
  digit7 TEXT(1),
  digit8 TEXT(1),
  digit9 TEXT(1),
  digit10 TEXT(1),
  digit11 TEXT(1),
  digit12 TEXT(2),
  digit13 TEXT(1),
  digit14 TEXT(1),
  digit15 TEXT(1),
  digit16 TEXT(1),
  digit17 TEXT(1)
);

-- MMC 7261: one record per tenant; fields 1 to 4 item codes, the rest digit texts of one character
-- (two in the twelfth).
CREATE TABLE "7261" (
  tenant_no SHORT,
  code1 SHORT,
  code2 SHORT,
  code3 SHORT,
  code4 SHORT,
  digit1 TEXT(1),
  digit2 TEXT(1),
  digit3 TEXT(1),
  digit4 TEXT(1),
  digit5 TEXT(1),
  digit6 TEXT(1),
  digit7 TEXT(1),
  digit8 TEXT(1),
  digit9 TEXT(1),
  digit10 TEXT(1),
  digit11 TEXT(1),
  digit12 TEXT(2),
  digit13 TEXT(1),
  digit14 TEXT(1),
  digit15 TEXT(1),
  digit16 TEXT(1),
  digit17 TEXT(1)
);

-- MMC 728: the number list, entries from 0; the list may have gaps.
CREATE TABLE "728" (
  entry_no SHORT,                  -- 0: entry, from 0
  "number" TEXT(14),               -- 1: the number; Null: none
  name TEXT(16)                    -- 2: its name; Null: none
);

-- MMC 729: the rates of each tenant, five values each (32767 or Null: not set).
CREATE TABLE "729" (
  tenant_no SHORT,                 -- 0: tenant, from 0
  rate SHORT,                      -- 1: rate, from 0
  units1 SHORT,                    -- 2: first pair, units
  seconds1 SHORT,                  -- 3: first pair, seconds
  units2 SHORT,                    -- 4: second pair, units
  seconds2 SHORT,                  -- 5: second pair, seconds
  percent SHORT                    -- 6: percentage; not set: 100
);
CREATE INDEX "729_tenant_no" ON "729" (tenant_no);
