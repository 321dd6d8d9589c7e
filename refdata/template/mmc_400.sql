-- The tables of the trunk sheets MMC 400 to 419 (408 comes with the MMC 300 group). One record per
-- port keyed by port_no, except 407 (a list of ports) and 409 (the trunk overview, one record per
-- trunk). The template holds no rows: a port without a record shows the sheet's defaults until it is
-- saved. Codes are item codes of the MMC's sheet; a byte of 255 or Null is "not set".

-- Eight on/off trunk options (fields 0 to 7 stay first: the version upgrade copies them by position).
CREATE TABLE "400" (
  port_no SHORT,                   -- 0: the port, the key
  option1 BYTE, option2 BYTE, option3 BYTE, option4 BYTE,   -- 1 to 4: grid columns 2 to 5
  option5 BYTE, option6 BYTE, option7 BYTE, option8 BYTE    -- 5 to 8: grid columns 6 to 9
);
CREATE INDEX "400_port_no" ON "400" (port_no);

-- One coded setting of a trunk each.
CREATE TABLE "401" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 401 (dial type)
);
CREATE INDEX "401_port_no" ON "401" (port_no);
CREATE TABLE "402" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 402 (outgoing restriction)
);
CREATE INDEX "402_port_no" ON "402" (port_no);

-- The ring mode of a trunk in each of the six ring plans.
CREATE TABLE "403" (
  port_no SHORT,                   -- 0: the port, the key
  plan1 BYTE, plan2 BYTE, plan3 BYTE, plan4 BYTE, plan5 BYTE, plan6 BYTE  -- 1 to 6: item codes of MMC 403
);
CREATE INDEX "403_port_no" ON "403" (port_no);

-- The name and the telephone number of a trunk (at most 11 bytes; Null or blanks: none).
CREATE TABLE "404" (
  port_no SHORT,                   -- 0: the port, the key
  name TEXT(11)                    -- 1: the trunk's name
);
CREATE INDEX "404_port_no" ON "404" (port_no);
CREATE TABLE "405" (
  port_no SHORT,                   -- 0: the port, the key
  number TEXT(11)                  -- 1: the trunk's own telephone number
);
CREATE INDEX "405_port_no" ON "405" (port_no);

-- The station a trunk rings in each of the six ring plans.
CREATE TABLE "406" (
  port_no SHORT,                   -- 0: the port, the key
  port1 SHORT, port2 SHORT, port3 SHORT, port4 SHORT, port5 SHORT, port6 SHORT  -- 1 to 6; 32767 or Null: none
);
CREATE INDEX "406_port_no" ON "406" (port_no);

-- The trunks of the list, in list order.
CREATE TABLE "407" (
  port_no SHORT                    -- 0: a listed port
);

-- The trunk overview as the system reports it (fields 0 to 37 stay first: the version upgrade copies
-- them by position).
CREATE TABLE "409" (
  port_no SHORT,                   -- 0: the trunk's port
  device BYTE,                     -- 1: device type (device_define)
  cabinet BYTE, slot BYTE, port BYTE, tenant BYTE,           -- 2 to 5: counted from 0; 255: none
  pbx_line BYTE,                   -- 6: item 10 + code of MMC 409
  dial_type BYTE,                  -- 7: item 20 + code
  toll1 BYTE, toll2 BYTE, toll3 BYTE, toll4 BYTE, toll5 BYTE, toll6 BYTE,  -- 8 to 13: item 30 + code
  name TEXT(11),                   -- 14: the trunk's name
  number TEXT(11),                 -- 15: the trunk's telephone number
  cid_type BYTE,                   -- 16: item 40 + code
  ring1 SHORT, ring2 SHORT, ring3 SHORT, ring4 SHORT, ring5 SHORT, ring6 SHORT,  -- 17 to 22: ports; 32767: none
  moh SHORT,                       -- 23: MOH port; 2000 the tone; 32767: none
  disa1 BYTE, disa2 BYTE, disa3 BYTE, disa4 BYTE, disa5 BYTE, disa6 BYTE,  -- 24 to 29: DISA status codes
  groups0 BYTE, groups8 BYTE, groups16 BYTE, groups24 BYTE, groups32 BYTE, groups40 BYTE,  -- 30 to 35: trunk groups, bit 7 first
  groups48 BYTE,                   -- 36: trunk groups 48 (bit 7) and 49 (bit 6)
  reserved BYTE                    -- 37: not shown
);

-- Ring service of a trunk in each ring plan (models 17 and 18: field 1 packs plans 1 and 2 as bits).
CREATE TABLE "410" (
  port_no SHORT,                   -- 0: the port, the key
  plan1 BYTE, plan2 BYTE, plan3 BYTE, plan4 BYTE, plan5 BYTE, plan6 BYTE  -- 1 to 6: item codes of MMC 410
);
CREATE INDEX "410_port_no" ON "410" (port_no);

-- The line kind of a port and its sub-setting (read by other sheets: kinds 2 and 3 are line ports).
CREATE TABLE "411" (
  port_no SHORT,                   -- 0: the port, the key
  line BYTE,                       -- 1: line kind, item code of MMC 411
  sub_setting BYTE                 -- 2: item 10 + n or 20 + n of MMC 411; 255: none for the kind
);
CREATE INDEX "411_port_no" ON "411" (port_no);
CREATE INDEX "411_line" ON "411" (line);

CREATE TABLE "412" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 412 (hold recall)
);
CREATE INDEX "412_port_no" ON "412" (port_no);

-- Four on/off services of a trunk.
CREATE TABLE "413" (
  port_no SHORT,                   -- 0: the port, the key
  service1 BYTE, service2 BYTE, service3 BYTE, service4 BYTE  -- 1 to 4: item codes of MMC 413
);
CREATE INDEX "413_port_no" ON "413" (port_no);

CREATE TABLE "414" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 414 (answer signal)
);
CREATE INDEX "414_port_no" ON "414" (port_no);

CREATE TABLE "415" (
  port_no SHORT,                   -- 0: the port, the key
  setting BYTE                     -- 1: item code of MMC 415 (in service); Null or 255: code 1
);
CREATE INDEX "415_port_no" ON "415" (port_no);

-- How a trunk or line port rings, and the trunk whose ring it follows.
CREATE TABLE "416" (
  port_no SHORT,                   -- 0: the port, the key
  ring BYTE,                       -- 1: item code of MMC 416
  followed BYTE                    -- 2: the number of the trunk followed, 0 to 254
);
CREATE INDEX "416_port_no" ON "416" (port_no);

-- Two coded settings of a trunk; the sheet shows field 2 before field 1 (fields 0 to 2 stay first).
CREATE TABLE "417" (
  port_no SHORT,                   -- 0: the port, the key
  night_class BYTE,                -- 1: item code of MMC 417, grid column 3
  day_class BYTE                   -- 2: item code of MMC 417, grid column 2
);
CREATE INDEX "417_port_no" ON "417" (port_no);
CREATE TABLE "418" (
  port_no SHORT,                   -- 0: the port, the key
  outgoing_group BYTE,             -- 1: item code of MMC 418, grid column 3
  incoming_group BYTE              -- 2: item code of MMC 418, grid column 2
);
CREATE INDEX "418_port_no" ON "418" (port_no);

-- Two destination numbers of a trunk, counted from 0 (255: none, shown "F-STN").
CREATE TABLE "419" (
  port_no SHORT,                   -- 0: the port, the key
  day_number BYTE,                 -- 1: grid column 2
  night_number BYTE                -- 2: grid column 3
);
CREATE INDEX "419_port_no" ON "419" (port_no);
