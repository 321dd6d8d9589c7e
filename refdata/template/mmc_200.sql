-- The tables of MMC 202 to 224 with the sub-sheets 2021 and 2101 (201 and 217 come with the link
-- tables). The template holds no rows: a tenant or port without a record shows the sheet's defaults
-- until it is saved.

-- Seven text settings per tenant.
CREATE TABLE "202" (
  tenant_no SHORT,                 -- 0: tenant index, 0 for the first tenant
  setting1 TEXT(12), setting2 TEXT(12), setting3 TEXT(12), setting4 TEXT(12),  -- 1 to 4
  setting5 TEXT(12), setting6 TEXT(12), setting7 TEXT(12)                      -- 5 to 7; Null or blank: none
);
CREATE INDEX "202_tenant_no" ON "202" (tenant_no);
CREATE TABLE "2021" (
  tenant_no SHORT,                 -- 0: tenant index
  setting1 TEXT(12), setting2 TEXT(12), setting3 TEXT(12), setting4 TEXT(12),  -- 1 to 4
  setting5 TEXT(12), setting6 TEXT(12), setting7 TEXT(12)                      -- 5 to 7; Null or blank: none
);
CREATE INDEX "2021_tenant_no" ON "2021" (tenant_no);

-- The operator station of each tenant (the tenant is the second field).
CREATE TABLE "203" (
  port_no SHORT,                   -- 0: the port; 32767 or Null: none
  tenant_no SHORT                  -- 1: tenant index
);
CREATE INDEX "203_tenant_no" ON "203" (tenant_no);

-- One coded setting of a station.
CREATE TABLE "204" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 204; 255 or Null: code 0
);
CREATE INDEX "204_port_no" ON "204" (port_no);

-- A second port of a station.
CREATE TABLE "205" (
  port_no SHORT,                   -- 0: the port, the key
  second_port SHORT                -- 1: a port; 32767 or Null: none
);
CREATE INDEX "205_port_no" ON "205" (port_no);

-- One coded setting of a tenant.
CREATE TABLE "206" (
  tenant_no SHORT,                 -- 0: tenant index
  setting BYTE                     -- 1: item code of MMC 206; 255 or Null: code 0
);
CREATE INDEX "206_tenant_no" ON "206" (tenant_no);

-- One coded setting of a trunk.
CREATE TABLE "207" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 207; 255 or Null: code 0
);
CREATE INDEX "207_port_no" ON "207" (port_no);

-- A coded setting of a station in the third field.
CREATE TABLE "208" (
  port_no SHORT,                   -- 0: the port, the key
  setting1 BYTE,                   -- 1: not shown by the sheet
  setting2 BYTE                    -- 2: item code of MMC 208; 255 or Null: code 0
);
CREATE INDEX "208_port_no" ON "208" (port_no);

-- A second port and a code of a station.
CREATE TABLE "209" (
  port_no SHORT,                   -- 0: the port, the key
  second_port SHORT,               -- 1: a port; 32767 or Null: none
  setting BYTE                     -- 2: item code of MMC 209; 255 or Null: none
);
CREATE INDEX "209_port_no" ON "209" (port_no);

-- One record per tenant and item.
CREATE TABLE "210" (
  tenant_no SHORT,                 -- 0: tenant index
  item_no SHORT,                   -- 1: the item number (item_info id of MMC 210)
  setting SHORT,                   -- 2: item code of MMC 210; 255 or Null: the item's default
  extra SHORT DEFAULT 255          -- 3: not shown by the sheet
);
CREATE INDEX "210_tenant_no" ON "210" (tenant_no);

-- Twenty coded settings per tenant.
CREATE TABLE "2101" (
  tenant_no SHORT,                 -- 0: tenant index
  setting1 BYTE, setting2 BYTE, setting3 BYTE, setting4 BYTE, setting5 BYTE,        -- 1 to 5
  setting6 BYTE, setting7 BYTE, setting8 BYTE, setting9 BYTE, setting10 BYTE,       -- 6 to 10
  setting11 BYTE, setting12 BYTE, setting13 BYTE, setting14 BYTE, setting15 BYTE,   -- 11 to 15
  setting16 BYTE, setting17 BYTE, setting18 BYTE, setting19 BYTE, setting20 BYTE,   -- 16 to 20: codes of rows 1 to 20; 255 or Null: default
  setting21 BYTE                   -- 21: not shown by the sheet
);
CREATE INDEX "2101_tenant_no" ON "2101" (tenant_no);

-- Six ports per station.
CREATE TABLE "211" (
  port_no SHORT,                   -- 0: the port, the key
  port1 SHORT, port2 SHORT, port3 SHORT, port4 SHORT, port5 SHORT, port6 SHORT  -- 1 to 6; 32767 or Null: none
);
CREATE INDEX "211_port_no" ON "211" (port_no);

-- Six ports and a name per station.
CREATE TABLE "212" (
  port_no SHORT,                   -- 0: the port, the key
  port1 SHORT, port2 SHORT, port3 SHORT, port4 SHORT, port5 SHORT, port6 SHORT,  -- 1 to 6; 32767 or Null: none
  name TEXT(16)                    -- 7: up to 16 bytes; Null or blank: none
);
CREATE INDEX "212_port_no" ON "212" (port_no);

-- Ring stations per tenant (models 17 and 18: two per ring plan, ring3 in field 2).
CREATE TABLE "214" (
  port1 SHORT,                     -- 0
  port2 SHORT,                     -- 1
  ring3 SHORT,                     -- 2: models 17 and 18 the ring plan, other models the third port
  port4 SHORT, port5 SHORT, port6 SHORT,  -- 3 to 5; 32767 or Null: none
  tenant_no SHORT                  -- 6: tenant index (not on models 17 and 18)
);

-- The device choice of each door phone port.
CREATE TABLE "218" (
  port_no SHORT,                   -- 0: the port, the key
  device BYTE                      -- 1: item code of MMC 218; 255 or Null: code 3
);
CREATE INDEX "218_port_no" ON "218" (port_no);

-- Day and night switching per tenant: times are four digits, hours then minutes.
CREATE TABLE "219" (
  tenant_no SHORT,                 -- 0: tenant index
  mode BYTE,                       -- 1: item code of MMC 219; 255 or Null: code 0
  day_start TEXT(4),               -- 2
  rings TEXT(2),                   -- 3: two digits
  start1 TEXT(4), end1 TEXT(4),    -- 4, 5
  start2 TEXT(4), end2 TEXT(4),    -- 6, 7
  start3 TEXT(4), end3 TEXT(4)     -- 8, 9
);
CREATE INDEX "219_tenant_no" ON "219" (tenant_no);

-- The use of each station port.
CREATE TABLE "221" (
  port_no SHORT,                   -- 0: the port, the key
  "type" BYTE                      -- 1: item code of MMC 221; 255 or Null: code 0
);
CREATE INDEX "221_port_no" ON "221" (port_no);

-- The message station of each voice mail or attendant port.
CREATE TABLE "222" (
  port_no SHORT,                   -- 0: the port, the key
  message_port SHORT               -- 1: a port; 32767 or Null: none
);
CREATE INDEX "222_port_no" ON "222" (port_no);

-- The ring tone of each station.
CREATE TABLE "223" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 223; 255 or Null: code 0
);
CREATE INDEX "223_port_no" ON "223" (port_no);

-- The alarm of each tenant.
CREATE TABLE "224" (
  tenant_no SHORT,                 -- 0: tenant index
  repeat_count BYTE,               -- 1: counted from 0; 255 or Null: none
  alarm_port SHORT,                -- 2: a port; 32767 or Null: none
  source_port SHORT                -- 3: a port, 2000 the tone; 32767 or Null: none
);
CREATE INDEX "224_tenant_no" ON "224" (tenant_no);
