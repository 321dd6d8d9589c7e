-- The tables of MMC 102 (call forward of each station), its sub-sheets 1021 and 1022, and 1031 (the
-- second settings sheet of MMC 103). One record per port; a port field holds a port number (32767:
-- none), a digits field the number to dial (at most 18 bytes), a byte field an item code of the MMC
-- (255: not set).

CREATE TABLE "102" (
  port_no SHORT,                   -- 0: the station's port, the key
  dest1 SHORT,                     -- 1: forward destination of all calls
  dest2 SHORT,                     -- 2: forward destination on busy
  dest3 SHORT,                     -- 3: forward destination on no answer
  dest4 SHORT,                     -- 4: forward destination on do not disturb
  dest5 SHORT,                     -- 5: follow-me destination
  line6 SHORT,                     -- 6: line of the outside forward
  digits7 TEXT(18),                -- 7: number of the outside forward
  line8 SHORT,                     -- 8: line of outside forward 2
  digits9 TEXT(18),                -- 9: number of outside forward 2
  line10 SHORT,                    -- 10: line of outside forward 3
  digits11 TEXT(18),               -- 11: number of outside forward 3
  line12 SHORT,                    -- 12: line of outside forward 4
  digits13 TEXT(18),               -- 13: number of outside forward 4
  fwd_type BYTE                    -- 14: forward type (item code of MMC 102)
);
CREATE INDEX "102_port_no" ON "102" (port_no);

CREATE TABLE "1021" (
  port_no SHORT,                   -- 0: the station's port, the key
  dest1 SHORT,                     -- 1: destination of all calls
  digits2 TEXT(18),                -- 2: its digits
  dest3 SHORT,                     -- 3: destination on busy
  digits4 TEXT(18),                -- 4: its digits
  dest5 SHORT,                     -- 5: destination on no answer
  digits6 TEXT(18),                -- 6: its digits
  dest7 SHORT,                     -- 7: follow-me destination
  digits8 TEXT(18),                -- 8: its digits
  dest9 SHORT,                     -- 9: destination on do not disturb
  fwd_type BYTE                    -- 10: forward type (item code of MMC 1021)
);
CREATE INDEX "1021_port_no" ON "1021" (port_no);

CREATE TABLE "1022" (
  port_no SHORT,                   -- 0: the station's port, the key
  dest1 SHORT,                     -- 1: destination of all calls
  dest2 SHORT,                     -- 2: destination on busy
  dest3 SHORT,                     -- 3: destination on no answer
  dest4 SHORT,                     -- 4: extra destination
  line5 SHORT,                     -- 5: line of the outside forward
  digits6 TEXT(18),                -- 6: number of the outside forward
  fwd_type BYTE                    -- 7: forward type (item code of MMC 1022)
);
CREATE INDEX "1022_port_no" ON "1022" (port_no);

CREATE TABLE "1031" (
  port_no SHORT,                   -- 0: the station's port, the key
  setting1 BYTE,                   -- 1: first setting (item code of MMC 1031)
  setting2 BYTE                    -- 2: second setting (item code of MMC 1031)
);
CREATE INDEX "1031_port_no" ON "1031" (port_no);
