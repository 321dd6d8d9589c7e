-- The station overview tables 108 and 1081: one record per station as the telephone system reports
-- it. The program only reads them (MMC 108 and the two views of the MMC 1081 window); a download
-- fills them. Byte fields: 255 or Null is not set; 16-bit fields: 32767 or Null is not set; in the
-- station group bytes Null reads as no member.

CREATE TABLE "108" (
  port_no SHORT,                   -- 0: port of the station, the key
  device BYTE,                     -- 1: device type (device_define); 255 or Null: none
  cabinet BYTE,                    -- 2: cabinet of the port, from 0
  slot BYTE,                       -- 3: slot of the port, from 0
  port BYTE,                       -- 4: port on its card, from 0
  tenant BYTE,                     -- 5: tenant, from 0
  stn_name TEXT(11),               -- 6: station name
  cos1 BYTE,                       -- 7: class of service 1, from 0
  cos2 BYTE,                       -- 8: class of service 2, from 0
  cos3 BYTE,                       -- 9: class of service 3, from 0
  cos4 BYTE,                       -- 10: class of service 4, from 0
  cos5 BYTE,                       -- 11: class of service 5, from 0
  cos6 BYTE,                       -- 12: class of service 6, from 0
  pickup_grp SHORT,                -- 13: pickup group, from 0
  pair_port SHORT,                 -- 14: port of the paired station
  bgm_port SHORT,                  -- 15: port of the background music source; 2000 the tone
  moh_port SHORT,                  -- 16: port of the music-on-hold source; 2000 the tone
  lcr_class BYTE,                  -- 17: LCR class, from 0
  language BYTE,                   -- 18: display language (an item text of the sheet)
  spd_block BYTE,                  -- 19: speed-dial block, in tens
  cid_block BYTE,                  -- 20: caller-ID block
  log_block BYTE,                  -- 21: log block
  int_page0 BYTE,                  -- 22: internal paging zone 0
  int_page1 BYTE,                  -- 23: internal paging zone 1
  int_page2 BYTE,                  -- 24: internal paging zone 2
  int_page3 BYTE,                  -- 25: internal paging zone 3
  int_page4 BYTE,                  -- 26: internal paging zone 4
  stn_grp0 BYTE,                   -- 27: station groups 0 to 7, one bit each, group 0 in bit 7
  stn_grp1 BYTE,                   -- 28: station groups 8 to 15, one bit each, group 8 in bit 7
  stn_grp2 BYTE,                   -- 29: station groups 16 to 23, one bit each, group 16 in bit 7
  stn_grp3 BYTE,                   -- 30: station groups 24 to 31, one bit each, group 24 in bit 7
  stn_grp4 BYTE,                   -- 31: station groups 32 to 39, one bit each, group 32 in bit 7
  stn_grp5 BYTE,                   -- 32: station groups 40 to 47, one bit each, group 40 in bit 7
  stn_grp6 BYTE                    -- 33: bit 7 station group 48, bit 6 group 49
);
CREATE INDEX "108_port_no" ON "108" (port_no);

CREATE TABLE "1081" (
  port_no SHORT,                   -- 0: port of the station, the key
  device BYTE,                     -- 1: device type (device_define); 255 or Null: none
  cabinet BYTE,                    -- 2: cabinet of the port, from 0
  slot BYTE,                       -- 3: slot of the port, from 0
  port BYTE,                       -- 4: port on its card, from 0
  tenant BYTE,                     -- 5: tenant, from 0
  stn_name TEXT(11),               -- 6: station name
  cos1 BYTE,                       -- 7: class of service 1, from 0
  cos2 BYTE,                       -- 8: class of service 2, from 0
  cos3 BYTE,                       -- 9: class of service 3, from 0
  cos4 BYTE,                       -- 10: class of service 4, from 0
  cos5 BYTE,                       -- 11: class of service 5, from 0
  cos6 BYTE,                       -- 12: class of service 6, from 0
  pickup_grp SHORT,                -- 13: pickup group, from 0
  pair_port SHORT,                 -- 14: port of the paired station
  bgm_port SHORT,                  -- 15: port of the background music source; 2000 the tone
  moh_port SHORT,                  -- 16: port of the music-on-hold source; 2000 the tone
  lcr_class BYTE,                  -- 17: LCR class, from 0
  language BYTE,                   -- 18: display language (an item text of the sheet)
  spd_block BYTE,                  -- 19: speed-dial block, in tens
  cid_block BYTE,                  -- 20: caller-ID block
  log_block BYTE,                  -- 21: log block
  int_page0 BYTE,                  -- 22: internal paging zone 0
  int_page1 BYTE,                  -- 23: internal paging zone 1
  int_page2 BYTE,                  -- 24: internal paging zone 2
  int_page3 BYTE,                  -- 25: internal paging zone 3
  int_page4 BYTE,                  -- 26: internal paging zone 4
  stn_grp0 BYTE,                   -- 27: station groups 0 to 7, one bit each, group 0 in bit 7
  stn_grp1 BYTE,                   -- 28: station groups 8 to 15, one bit each, group 8 in bit 7
  stn_grp2 BYTE,                   -- 29: station groups 16 to 23, one bit each, group 16 in bit 7
  stn_grp3 BYTE,                   -- 30: station groups 24 to 31, one bit each, group 24 in bit 7
  stn_grp4 BYTE,                   -- 31: station groups 32 to 39, one bit each, group 32 in bit 7
  stn_grp5 BYTE,                   -- 32: station groups 40 to 47, one bit each, group 40 in bit 7
  stn_grp6 BYTE,                   -- 33: station groups 48 to 55, one bit each, group 48 in bit 7
  stn_grp7 BYTE,                   -- 34: station groups 56 to 63, one bit each, group 56 in bit 7
  stn_grp8 BYTE,                   -- 35: station groups 64 to 71, one bit each, group 64 in bit 7
  stn_grp9 BYTE                    -- 36: station groups 72 to 79, one bit each, group 72 in bit 7
);
CREATE INDEX "1081_port_no" ON "1081" (port_no);
