-- The tables of MMC 110 to 125 with 1101 and 1151: one record per port keyed by port_no (112 per port
-- and alarm, 117 per port and message, 118 per port and group). The template holds no rows: a port
-- without a record shows the sheet's defaults until it is saved. The fields the version upgrade copies
-- by position come first (110: 0-18, 119: 0-3, 120: 0-4, 125: 0-1).

-- MMC 110: station options, one per sheet column.
CREATE TABLE "110" (
  port_no SHORT,                   -- 0: port number, the key
  option1 BYTE,                    -- 1: option of column 2: item code; 255 or Null: the column's default
  option2 BYTE,                    -- 2: option of column 3: item code; 255 or Null: the column's default
  option3 BYTE,                    -- 3: option of column 4: item code less 5; 255 or Null: the column's default
  option4 BYTE,                    -- 4: option of column 5: item code; 255 or Null: the column's default
  option5 BYTE,                    -- 5: option of column 6: item code; 255 or Null: the column's default
  option6 BYTE,                    -- 6: option of column 7: item code; 255 or Null: the column's default
  option7 BYTE,                    -- 7: option of column 8: item code; 255 or Null: the column's default
  option8 BYTE,                    -- 8: option of column 9: item code; 255 or Null: the column's default
  option9 BYTE,                    -- 9: option of column 10: item code; 255 or Null: the column's default
  option10 BYTE,                   -- 10: option of column 11: item code; 255 or Null: the column's default
  option11 BYTE,                   -- 11: option of column 12: item code; 255 or Null: the column's default
  option12 BYTE,                   -- 12: option of column 13: item code; 255 or Null: the column's default
  option13 BYTE,                   -- 13: option of column 14: item code; 255 or Null: the column's default
  option14 BYTE,                   -- 14: option of column 15: item code; 255 or Null: the column's default
  option15 BYTE,                   -- 15: option of column 16: item code; 255 or Null: the column's default
  option16 BYTE,                   -- 16: option of column 17: item code; 255 or Null: the column's default
  option17 BYTE,                   -- 17: option of column 18: item code; 255 or Null: the column's default
  option18 BYTE                    -- 18: option of column 19: item code; 255 or Null: the column's default
);
CREATE INDEX "110_port_no" ON "110" (port_no);

-- MMC 1101: more station options, one per sheet column.
CREATE TABLE "1101" (
  port_no SHORT,                   -- 0: port number, the key
  option1 BYTE,                    -- 1: option of column 2: item code; 255 or Null: the column's default
  option2 BYTE,                    -- 2: option of column 3: item code; 255 or Null: the column's default
  option3 BYTE,                    -- 3: option of column 4: item code less 5; 255 or Null: the column's default
  option4 BYTE,                    -- 4: option of column 5: item code; 255 or Null: the column's default
  option5 BYTE,                    -- 5: option of column 6: item code; 255 or Null: the column's default
  option6 BYTE,                    -- 6: option of column 7: item code; 255 or Null: the column's default
  option7 BYTE,                    -- 7: option of column 8: item code; 255 or Null: the column's default
  option8 BYTE,                    -- 8: option of column 9: item code; 255 or Null: the column's default
  option9 BYTE,                    -- 9: option of column 10: item code; 255 or Null: the column's default
  option10 BYTE,                   -- 10: option of column 11: item code; 255 or Null: the column's default
  option11 BYTE                    -- 11: option of column 12: item code; 255 or Null: the column's default
);
CREATE INDEX "1101_port_no" ON "1101" (port_no);

-- MMC 111: the ring tone.
CREATE TABLE "111" (
  port_no SHORT,                   -- 0: port number, the key
  ring_tone BYTE                   -- 1: ring tone less 1; 255 or Null: none (shown as 5)
);
CREATE INDEX "111_port_no" ON "111" (port_no);

-- MMC 112: the alarms of a station, one record per port and alarm.
CREATE TABLE "112" (
  port_no SHORT,                   -- 0: port number; the key with alarm_no
  alarm_no BYTE,                   -- 1: alarm 0, 1 or 2
  kind BYTE,                       -- 2: item code of MMC 112; 255 or Null: code 0
  hour BYTE,                       -- 3: 0 to 23; 255 or Null: none
  minute BYTE,                     -- 4: 0 to 59; 255 or Null: none
  alarm_text TEXT(16)              -- 5: up to 16 bytes; Null or blank: none
);
CREATE INDEX "112_port_no" ON "112" (port_no);

-- MMC 114: three volume levels and three recall timers, each less 1.
CREATE TABLE "114" (
  port_no SHORT,                   -- 0: port number, the key
  level1 BYTE,                     -- 1: volume level less 1; 255 or Null: the default
  level2 BYTE,                     -- 2: volume level less 1; 255 or Null: the default
  level3 BYTE,                     -- 3: volume level less 1; 255 or Null: the default
  timer1 BYTE,                     -- 4: recall timer less 1; 255 or Null: the default
  timer2 BYTE,                     -- 5: recall timer less 1; 255 or Null: the default
  timer3 BYTE                      -- 6: recall timer less 1; 255 or Null: the default
);
CREATE INDEX "114_port_no" ON "114" (port_no);

-- MMC 115: the station's programmed message and its time or date entries.
CREATE TABLE "115" (
  port_no SHORT,                   -- 0: port number, the key
  msg_no BYTE,                     -- 1: message of the tenant from 1; 0 cancels; 255 or Null: none
  entry1 TEXT(6),                  -- 2: time "09:05A" or date "Dec/25"; Null or blank: none
  entry2 TEXT(6),                  -- 3: time "09:05A" or date "Dec/25"; Null or blank: none
  entry3 TEXT(6),                  -- 4: time "09:05A" or date "Dec/25"; Null or blank: none
  entry4 TEXT(6),                  -- 5: time "09:05A" or date "Dec/25"; Null or blank: none
  entry5 TEXT(6)                   -- 6: time "09:05A" or date "Dec/25"; Null or blank: none
);
CREATE INDEX "115_port_no" ON "115" (port_no);

-- MMC 1151: as table 115, with the custom message texts of the port.
CREATE TABLE "1151" (
  port_no SHORT,                   -- 0: port number, the key
  msg_no BYTE,                     -- 1: message of the tenant from 1; 0 cancels; 255 or Null: none
  entry1 TEXT(6),                  -- 2: time "09:05A" or date "Dec/25"; Null or blank: none
  entry2 TEXT(6),                  -- 3: time "09:05A" or date "Dec/25"; Null or blank: none
  entry3 TEXT(6),                  -- 4: time "09:05A" or date "Dec/25"; Null or blank: none
  entry4 TEXT(6),                  -- 5: time "09:05A" or date "Dec/25"; Null or blank: none
  entry5 TEXT(6),                  -- 6: time "09:05A" or date "Dec/25"; Null or blank: none
  reserved BYTE,                   -- 7: not used by the sheet
  custom1 TEXT(16),                -- 8: text of custom message 1 (16+0 on models 30-33, 26+0 on 34-37)
  custom2 TEXT(16),                -- 9: text of custom message 2 (16+1 on models 30-33, 26+1 on 34-37)
  custom3 TEXT(16),                -- 10: text of custom message 3 (16+2 on models 30-33, 26+2 on 34-37)
  custom4 TEXT(16),                -- 11: text of custom message 4 (16+3 on models 30-33, 26+3 on 34-37)
  custom5 TEXT(16)                 -- 12: text of custom message 5 (16+4 on models 30-33, 26+4 on 34-37)
);
CREATE INDEX "1151_port_no" ON "1151" (port_no);

-- MMC 117: the text messages of a station, one record per port and message.
CREATE TABLE "117" (
  port_no SHORT,                   -- 0: the station's port; the key with msg_no
  msg_no SHORT,                    -- 1: message from 0
  flag BYTE,                       -- 2: not used by the sheet; kept as stored
  msg_text TEXT(16)                -- 3: up to 16 bytes; Null or blank: none
);
CREATE INDEX "117_port_no" ON "117" (port_no);

-- MMC 118: the conference groups of a station, one record per port and group.
CREATE TABLE "118" (
  port_no SHORT,                   -- 0: the station's port; the key with grp_no
  grp_no SHORT,                    -- 1: group from 0
  flag BYTE,                       -- 2: not used by the sheet; kept as stored
  grp_name TEXT(16),               -- 3: up to 16 bytes; Null or blank: none
  member1_port SHORT,              -- 4: port of member 1; 32767 or Null: none
  member1_text TEXT(18),           -- 5: text of member 1, up to 18 bytes
  member2_port SHORT,              -- 6: port of member 2; 32767 or Null: none
  member2_text TEXT(18),           -- 7: text of member 2, up to 18 bytes
  member3_port SHORT,              -- 8: port of member 3; 32767 or Null: none
  member3_text TEXT(18),           -- 9: text of member 3, up to 18 bytes
  member4_port SHORT,              -- 10: port of member 4; 32767 or Null: none
  member4_text TEXT(18)            -- 11: text of member 4, up to 18 bytes
);
CREATE INDEX "118_port_no" ON "118" (port_no);

-- MMC 119: call forwards a station may set.
CREATE TABLE "119" (
  port_no SHORT,                   -- 0: port number, the key
  forward1 BYTE,                   -- 1: item code of MMC 119; 255 or Null: code 0
  forward2 BYTE,                   -- 2: item code of MMC 119; 255 or Null: code 0
  forward3 BYTE                    -- 3: item code of MMC 119; 255 or Null: code 0
);
CREATE INDEX "119_port_no" ON "119" (port_no);

-- MMC 120: the station's add-on module (AOM).
CREATE TABLE "120" (
  port_no SHORT,                   -- 0: port number, the key
  setting1 BYTE,                   -- 1: item code of MMC 120 less 0; 255 or Null: code 0
  setting2 BYTE,                   -- 2: item code of MMC 120 less 10; 255 or Null: code 10
  setting3 BYTE,                   -- 3: item code of MMC 120 less 20; 255 or Null: code 20
  setting4 BYTE,                   -- 4: item code of MMC 120 less 30; 255 or Null: code 31
  setting5 BYTE,                   -- 5: item code of MMC 120 less 40; 255 or Null: code 40
  aom_cursor BYTE                  -- 6: key the AOM cursor starts on (0 where it was left); 255 or Null: 1
);
CREATE INDEX "120_port_no" ON "120" (port_no);

-- MMC 121: the language of the station's display.
CREATE TABLE "121" (
  port_no SHORT,                   -- 0: port number, the key
  language BYTE                    -- 1: item code of MMC 121; 255 or Null: code 1
);
CREATE INDEX "121_port_no" ON "121" (port_no);

-- MMC 122: rings before an unanswered call is forwarded.
CREATE TABLE "122" (
  port_no SHORT,                   -- 0: port number, the key
  rings BYTE                       -- 1: number of rings; 255 or Null: 3
);
CREATE INDEX "122_port_no" ON "122" (port_no);

-- MMC 125: the announcement of a group's leading station.
CREATE TABLE "125" (
  port_no SHORT,                   -- 0: port number, the key
  announce BYTE,                   -- 1: item code of MMC 125; 255 or Null: code 0
  caller_hears BYTE,               -- 2: item code of MMC 125 less 20; 255 or Null: code 20
  grp_name TEXT(16),               -- 3: up to 16 bytes; Null or blank: none
  note TEXT(16)                    -- 4: up to 16 bytes; Null or blank: none
);
CREATE INDEX "125_port_no" ON "125" (port_no);
