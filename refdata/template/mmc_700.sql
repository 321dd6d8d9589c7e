-- The tables of MMC 701 to 719 and of the sub-sheets 7091, 7092, 7131 and 7141. The template holds no
-- rows of them: the class-of-service sheet fills table 701 from the feature list when it first opens,
-- and every other sheet's save adds the rows it writes. Fields are read by position; the version
-- upgrade copies 714 (fields 0 to 19), 717 (0 and 1) and 718 (0 to 4) by position as well.

-- MMC 701: one row per class of service and feature.
CREATE TABLE "701" (
  tenant_no SHORT,                 -- 0: always 0
  cos_no SHORT,                    -- 1: class of service from 0
  feat_no SHORT,                   -- 2: feature (item_info id of MMC 701)
  cos_data SHORT                   -- 3: item code of the setting (toll type: item code - 10); Null or 255: default
);
CREATE INDEX "701_cos_no" ON "701" (cos_no);

-- MMC 702 and 703: numbered entries, a name and six coded settings each.
CREATE TABLE "702" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  entry_name TEXT(12),             -- 1: the entry's name
  code1 SHORT, code2 SHORT, code3 SHORT, code4 SHORT, code5 SHORT, code6 SHORT  -- 2 to 7: item codes; Null or 255: code 0
);
CREATE TABLE "703" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  entry_name TEXT(12),             -- 1: the entry's name
  code1 SHORT, code2 SHORT, code3 SHORT, code4 SHORT, code5 SHORT, code6 SHORT  -- 2 to 7: item codes; Null or 255: code 0
);

-- MMC 704: one row per position of the dial keys; fields 1 to 12 the keys 0 to 9, * and #.
CREATE TABLE "704" (
  char_no SHORT,                   -- 0: position from 0
  key0 SHORT, key1 SHORT, key2 SHORT, key3 SHORT, key4 SHORT, key5 SHORT, key6 SHORT, key7 SHORT,
  key8 SHORT, key9 SHORT, key_star SHORT, key_hash SHORT  -- 1 to 12: item codes; Null or 255: code 0
);

-- MMC 705: the system speed-dial list, one row per entry (also written by the MMC 606 save).
CREATE TABLE "705" (
  spd_size SHORT,                  -- 0: entries in the list, the same in every row; Null or 255: 200
  spd_no SHORT,                    -- 1: entry number (from 500, or from 50)
  port_no SHORT,                   -- 2: port of the entry's station; 32767: none
  tel_no TEXT(24),                 -- 3: the number dialled
  spd_name TEXT(11)                -- 4: the entry's name
);
CREATE INDEX "705_spd_no" ON "705" (spd_no);

-- MMC 707: the authorisation codes of each tenant.
CREATE TABLE "707" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  tenant_no SHORT,                 -- 1: tenant index
  auth_code TEXT(10),              -- 2: the code; Null only in the placeholder row
  auth_class SHORT                 -- 3: class - 1; Null or 255: class 1
);
CREATE INDEX "707_tenant_no" ON "707" (tenant_no);

-- MMC 708: the account codes of each tenant, one row per position.
CREATE TABLE "708" (
  entry_no SHORT,                  -- 0: position from 0
  tenant_no SHORT,                 -- 1: tenant index
  code TEXT(12)                    -- 2: the code; Null: none
);
CREATE INDEX "708_tenant_no" ON "708" (tenant_no);

-- MMC 709, 7091 and 7092: short texts of each tenant (the tenant comes first here).
CREATE TABLE "709" (
  tenant_no SHORT,                 -- 0: tenant index
  entry_no SHORT,                  -- 1: entry from 0; a list may have gaps
  entry_text TEXT(4)               -- 2: the text; Null only in the placeholder row
);
CREATE TABLE "7091" (
  tenant_no SHORT,                 -- 0: tenant index
  entry_no SHORT,                  -- 1: entry from 0; a list may have gaps
  entry_text TEXT(4)               -- 2: the text; Null only in the placeholder row
);
CREATE TABLE "7092" (
  tenant_no SHORT,                 -- 0: tenant index
  entry_no SHORT,                  -- 1: entry from 0; a list may have gaps
  entry_text TEXT(14)              -- 2: the text; Null only in the placeholder row
);

-- MMC 710: entries of each tenant, a text and two numbers.
CREATE TABLE "710" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  tenant_no SHORT,                 -- 1: tenant index
  entry_text TEXT(10),             -- 2: the text; Null only in the placeholder row
  digit_cnt SHORT,                 -- 3: first number; 255: none
  entry_value SHORT                -- 4: second number - 1 (as shown on models 17 and 18); 255: none
);
CREATE INDEX "710_tenant_no" ON "710" (tenant_no);

-- MMC 711: the weekly time table of each tenant, four time entries a day.
CREATE TABLE "711" (
  tenant_no SHORT,                 -- 0: tenant index
  week_no SHORT,                   -- 1: day from 0
  time_no SHORT,                   -- 2: time entry 0 to 3
  time_hour BYTE,                  -- 3: hour; 255: none
  time_min BYTE,                   -- 4: minute; 255: none
  time_mode BYTE                   -- 5: ring plan - 1; 255: none
);
CREATE INDEX "711_tenant_no" ON "711" (tenant_no);

-- MMC 712: least-cost routing, per tenant, route, zone and LCR class.
CREATE TABLE "712" (
  tenant_no SHORT,                 -- 0: tenant index
  route_no BYTE,                   -- 1: route
  zone_no SHORT,                   -- 2: zone from 0
  lcr_class SHORT,                 -- 3: LCR class 0 to 7
  port_no SHORT,                   -- 4: the chosen port; 32767: none
  lcr_value BYTE                   -- 5: second number - 1; 255: none
);
CREATE INDEX "712_tenant_no" ON "712" (tenant_no);

-- MMC 713 and 7131: entries of each tenant, a number and two texts.
CREATE TABLE "713" (
  entry_no SHORT,                  -- 0: entry from 0 (the tenant comes first in files of models 17 and 18)
  tenant_no SHORT,                 -- 1: tenant index
  entry_value SHORT,               -- 2: the number; 255: none
  text1 TEXT(30),                  -- 3: first text (14 bytes, 30 in country 13)
  text2 TEXT(30)                   -- 4: second text
);
CREATE TABLE "7131" (
  entry_no SHORT,                  -- 0: entry from 0 (the tenant comes first in files of models 17 and 18)
  tenant_no SHORT,                 -- 1: tenant index
  entry_value SHORT,               -- 2: the number; 255: none
  text1 TEXT(30),                  -- 3: first text
  text2 TEXT(30)                   -- 4: second text
);

-- MMC 714: DID translation of each tenant.
CREATE TABLE "714" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  tenant_no SHORT,                 -- 1: tenant index
  digit_del SHORT,                 -- 2: digits to delete; Null or 255: 0
  incom_digit TEXT(16),            -- 3: incoming digits; Null: the row stands for no entry
  sep_port SHORT,                  -- 4: separate destination port; 2000: tone; 32767: none
  dest1 SHORT, dest2 SHORT, dest3 SHORT, dest4 SHORT, dest5 SHORT, dest6 SHORT,  -- 5 to 10: destination numbers; 32767: none
  kind1 SHORT, kind2 SHORT, kind3 SHORT, kind4 SHORT, kind5 SHORT, kind6 SHORT,  -- 11 to 16: destination kinds; 0: none
  ring_plan SHORT,                 -- 17: item code - 19; 255: none
  did_name TEXT(11),               -- 18: the entry's name
  call_cnt SHORT,                  -- 19: call count; Null or 255: 10
  priority SHORT                   -- 20: priority; Null or 255: 1
);
CREATE INDEX "714_tenant_no" ON "714" (tenant_no);

-- MMC 7141: DID translation of model 18.
CREATE TABLE "7141" (
  entry_no SHORT,                  -- 0: entry from 0; a list may have gaps
  tenant_no SHORT,                 -- 1: tenant index
  digit_del SHORT,                 -- 2: the number; Null: 0
  incom_digit TEXT(16),            -- 3: incoming digits; Null: the row stands for no entry
  dest1 SHORT,                     -- 4: first destination port; 137: "B"; 32767: none
  dest2 SHORT,                     -- 5: second destination port
  ring_plan SHORT,                 -- 6: item code; Null or 255: code 0
  did_name TEXT(11)                -- 7: the entry's name
);
CREATE INDEX "7141_tenant_no" ON "7141" (tenant_no);

-- MMC 715: the message texts of each tenant.
CREATE TABLE "715" (
  tenant_no SHORT,                 -- 0: tenant index
  msg_no SHORT,                    -- 1: message from 0
  msg_text TEXT(16)                -- 2: the text
);
CREATE INDEX "715_tenant_no" ON "715" (tenant_no);

-- MMC 716: CCC option (item_no 0), codes with use-PIN (1), codes (2), station PIN numbers (3).
CREATE TABLE "716" (
  tenant_no SHORT,                 -- 0: tenant index
  item_no BYTE,                    -- 1: the view
  port_no SHORT,                   -- 2: view 3: the station's port; else 32767
  entry_data SHORT,                -- 3: view 0 option code, views 1 and 2 entry - 1, view 3 PIN No - 1; 255: none
  ccc_code TEXT(10),               -- 4: views 1 and 2: the code
  pin_use SHORT                    -- 5: view 1: use-PIN code; else 255
);
CREATE INDEX "716_tenant_no" ON "716" (tenant_no);

-- MMC 717: one row of system texts, one field per sheet row.
CREATE TABLE "717" (
  text1 TEXT(16),                  -- 0
  text2 TEXT(16),                  -- 1
  text3 TEXT(16)                   -- 2: offered from version 2.00, country 0, models up to 16
);

-- MMC 718: a station and a text per position of each tenant.
CREATE TABLE "718" (
  entry_no SHORT,                  -- 0: position from 0
  port_no SHORT,                   -- 1: the station's port; 32767: none
  entry_text TEXT(4),              -- 2: the text; Null: none
  tenant_no SHORT,                 -- 3: tenant index
  reserved BYTE                    -- 4: not used by the sheet
);
CREATE INDEX "718_tenant_no" ON "718" (tenant_no);

-- MMC 719: the system's numbered texts.
CREATE TABLE "719" (
  text_no SHORT,                   -- 0: position from 0
  text_kind BYTE,                  -- 1: not written by the sheet
  text_data TEXT(16)               -- 2: the text; Null: none
);
