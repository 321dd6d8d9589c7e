-- The tables of the sheets MMC 420 to 437 (423 has none, 433 comes with the MMC 300 group) and of the
-- sub-sheets 4251, 4261 and 4331. The template holds no rows: a port, card or number without a record
-- shows the sheet's defaults until it is saved. Codes are item codes of the MMC's sheet; a byte of 255
-- or Null is "not set", a port of 32767 or Null "no port".

-- One record per tenant: the port of the tenant's station, the tenant (from 0), two-character texts
-- in fields 2, 5 and 8, codes in fields 3 and 6, digit counts in fields 4 and 7.
CREATE TABLE "420" (
  port_no SHORT,                   -- 0: the port of the tenant's station
  tenant_no BYTE,                  -- 1: the tenant, counted from 0
  area_code TEXT(2),               -- 2: grid column 1
  id_sent BYTE,                    -- 3: grid column 2, item code of MMC 420
  id_digits BYTE,                  -- 4: grid column 3
  trunk_code TEXT(2),              -- 5: grid column 4
  id_shown BYTE,                   -- 6: grid column 5, item code of MMC 420
  shown_digits BYTE,               -- 7: grid column 6
  country_code TEXT(2)             -- 8: grid column 7
);
CREATE INDEX "420_tenant_no" ON "420" (tenant_no);

-- Six numbers of a trunk, counted from 0.
CREATE TABLE "421" (
  port_no SHORT,                   -- 0: the port, the key
  number1 BYTE, number2 BYTE, number3 BYTE, number4 BYTE, number5 BYTE, number6 BYTE  -- 1 to 6
);
CREATE INDEX "421_port_no" ON "421" (port_no);

-- Eight on/off services of a trunk.
CREATE TABLE "422" (
  port_no SHORT,                   -- 0: the port, the key
  service1 BYTE, service2 BYTE, service3 BYTE, service4 BYTE,   -- 1 to 4: grid columns 2 to 5
  service5 BYTE, service6 BYTE, service7 BYTE, service8 BYTE    -- 5 to 8: grid columns 6 to 9
);
CREATE INDEX "422_port_no" ON "422" (port_no);

-- The selected trunk cards, one record each.
CREATE TABLE "424" (
  cabinet_no BYTE,                 -- 0: the card's cabinet, counted from 0
  slot_no BYTE                     -- 1: the card's slot, counted from 0
);

-- The settings of a port of device 24, the same in both ports of a pair.
CREATE TABLE "425" (
  port_no SHORT,                   -- 0: the port, the key
  line_type BYTE, signal_mode BYTE, dial_mode BYTE, answer_mode BYTE,   -- 1 to 4: codes
  timer1 BYTE, timer2 BYTE, timer3 BYTE, timer4 BYTE, timer5 BYTE, timer6 BYTE, timer7 BYTE,
  timer8 BYTE, timer9 BYTE, timer10 BYTE, timer11 BYTE, timer12 BYTE, timer13 BYTE, timer14 BYTE,
  timer15 BYTE, timer16 BYTE,      -- 5 to 20: numbers
  ring_cycle BYTE,                 -- 21: counted from 0
  caller_ident BYTE                -- 22: bits 0-3 incoming, bits 4-7 outgoing
);
CREATE INDEX "425_port_no" ON "425" (port_no);

-- The settings of a port of device 32, the same in both ports of a pair.
CREATE TABLE "4251" (
  port_no SHORT,                   -- 0: the port, the key
  line_type BYTE, bearer BYTE, dial_mode BYTE,                          -- 1 to 3: codes
  timer1 BYTE, timer2 BYTE, timer3 BYTE, timer4 BYTE, timer5 BYTE, timer6 BYTE, timer7 BYTE,
  timer8 BYTE, timer9 BYTE, timer10 BYTE, timer11 BYTE, timer12 BYTE, timer13 BYTE, timer14 BYTE,
  timer15 BYTE, timer16 BYTE,      -- 4 to 19: numbers
  caller_ident BYTE                -- 20: bits 0-3 incoming, bits 4-7 outgoing
);
CREATE INDEX "4251_port_no" ON "4251" (port_no);

-- Per entry and port of a pair (devices 24 and 32): texts, members and codes.
CREATE TABLE "426" (
  port_no SHORT,                   -- 0: the port
  entry_no BYTE,                   -- 1: the entry of the group selector, from 0
  name TEXT(20),                   -- 2: Null for a pair of device 32
  second_name TEXT(20),            -- 3
  hunt BYTE,                       -- 4: item code less 20
  member1 SHORT, member2 SHORT, member3 SHORT, member4 SHORT, member5 SHORT, member6 SHORT,  -- 5 to 10: ports
  kind1 BYTE, kind2 BYTE, kind3 BYTE, kind4 BYTE, kind5 BYTE, kind6 BYTE,                  -- 11 to 16
  overflow BYTE                    -- 17: item code less 30
);
CREATE INDEX "426_entry_no" ON "426" (entry_no);

-- Per entry and port of a pair of device 24.
CREATE TABLE "4261" (
  port_no SHORT,                   -- 0: the port
  entry_no BYTE,                   -- 1: the entry of the group selector, from 0
  name TEXT(20),                   -- 2
  second_name TEXT(20),            -- 3
  hunt BYTE,                       -- 4: item code
  member1 SHORT, member2 SHORT,    -- 5 and 6: ports
  overflow BYTE                    -- 7: item code less 10
);
CREATE INDEX "4261_entry_no" ON "4261" (entry_no);

-- The kind of the pair a port belongs to.
CREATE TABLE "427" (
  port_no SHORT,                   -- 0: the port, the key
  pair_kind BYTE                   -- 1: item code of MMC 427 (0: device 32, else device 24)
);
CREATE INDEX "427_port_no" ON "427" (port_no);

-- The station assigned to a trunk, per tenant.
CREATE TABLE "428" (
  port_no SHORT,                   -- 0: the trunk's port
  station_port SHORT,              -- 1: the port of the assigned station
  tenant_no BYTE                   -- 2: the tenant, counted from 0
);
CREATE INDEX "428_tenant_no" ON "428" (tenant_no);

-- One setting per trunk card position.
CREATE TABLE "429" (
  cabinet_no BYTE,                 -- 0
  slot_no BYTE,                    -- 1
  setting BYTE                     -- 2: item code of MMC 429
);

-- The settings of a port of device 30.
CREATE TABLE "430" (
  port_no SHORT,                   -- 0: the port, the key
  line_type BYTE, signal_mode BYTE, dial_mode BYTE, answer_mode BYTE,   -- 1 to 4: codes
  gain BYTE,                       -- 5
  timer1 BYTE, timer2 BYTE, timer3 BYTE, timer4 BYTE, timer5 BYTE, timer6 BYTE, timer7 BYTE,
  timer8 BYTE, timer9 BYTE, timer10 BYTE, timer11 BYTE, timer12 BYTE, timer13 BYTE, timer14 BYTE,
  timer15 BYTE, timer16 BYTE,      -- 6 to 21: numbers
  ring_cycle BYTE,                 -- 22: counted from 0
  display_mode BYTE,               -- 23: item code less 25
  caller_ident BYTE                -- 24: bits 0-3 incoming, bits 4-7 outgoing
);
CREATE INDEX "430_port_no" ON "430" (port_no);

-- The line type per card position.
CREATE TABLE "431" (
  cabinet_no BYTE,                 -- 0
  slot_no BYTE,                    -- 1
  line_type BYTE                   -- 2: item code of MMC 431
);

-- The trunk records the system reports (shown only).
CREATE TABLE "432" (
  trunk SHORT,                     -- 0
  trunk_group BYTE,                -- 1
  start_hour BYTE,                 -- 2
  end_hour BYTE,                   -- 3
  call_count BYTE,                 -- 4
  state BYTE                       -- 5: item code of MMC 432
);

-- The flags of the numbers 301 to 500, one record per number (fields 0 to 26 stay first: the version
-- upgrade copies them by position).
CREATE TABLE "4331" (
  port_no SHORT,                   -- 0: 300 for number 301 ... 499 for number 500
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE,
  mask9 BYTE, mask10 BYTE, mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE,
  mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE, mask21 BYTE, mask22 BYTE,
  mask23 BYTE, mask24 BYTE, mask25 BYTE,   -- 1 to 25: bit i of field k + 1 is number 301 + 8k + i
  spare BYTE                       -- 26: not used by the sheet
);
CREATE INDEX "4331_port_no" ON "4331" (port_no);

-- One number, one code, seven services and one short text of a trunk.
CREATE TABLE "434" (
  port_no SHORT,                   -- 0: the port, the key
  value BYTE                       -- 1: 0 to 254
);
CREATE INDEX "434_port_no" ON "434" (port_no);
CREATE TABLE "435" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 435
);
CREATE INDEX "435_port_no" ON "435" (port_no);
CREATE TABLE "436" (
  port_no SHORT,                   -- 0: the port, the key
  setting1 BYTE, setting2 BYTE, setting3 BYTE, setting4 BYTE, setting5 BYTE, setting6 BYTE,
  setting7 BYTE                    -- 1 to 7: item codes of MMC 436
);
CREATE INDEX "436_port_no" ON "436" (port_no);
CREATE TABLE "437" (
  port_no SHORT,                   -- 0: the port, the key
  short_text TEXT(4)               -- 1: at most 4 bytes
);
CREATE INDEX "437_port_no" ON "437" (port_no);
