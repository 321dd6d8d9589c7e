-- The port tables of MMC 100, 101, 103, 104 and 109: one record per port, keyed by port_no. The
-- template holds no rows: a port without a record shows the sheet's defaults until it is saved.

-- MMC 100: two settings of a station.
CREATE TABLE "100" (
  port_no SHORT,                   -- 0: port number, the key
  setting1 BYTE,                   -- 1: item code of MMC 100 (0, 1); 255 or Null: code 0
  setting2 BYTE                    -- 2: item code of MMC 100 less 10 (0, 1); 255 or Null: 0
);
CREATE INDEX "100_port_no" ON "100" (port_no);

-- MMC 101: the station passcode.
CREATE TABLE "101" (
  port_no SHORT,                   -- 0: port number, the key
  passcode TEXT(4)                 -- 1: the passcode, 4 digits; Null or blank: none
);
CREATE INDEX "101_port_no" ON "101" (port_no);

-- MMC 103: one coded setting of a station.
CREATE TABLE "103" (
  port_no SHORT,                   -- 0: port number, the key
  setting BYTE                     -- 1: item code of MMC 103; 255 or Null: code 0
);
CREATE INDEX "103_port_no" ON "103" (port_no);

-- MMC 104: the station's name.
CREATE TABLE "104" (
  port_no SHORT,                   -- 0: port number, the key
  name TEXT(11)                    -- 1: up to 11 bytes; Null or blank: none
);
CREATE INDEX "104_port_no" ON "104" (port_no);

-- MMC 109: three coded settings of a station.
CREATE TABLE "109" (
  port_no SHORT,                   -- 0: port number, the key
  setting1 BYTE,                   -- 1: item code of MMC 109 (0, 1); 255 or Null: code 1
  setting2 BYTE,                   -- 2: item code of MMC 109 less 2 (0, 1); 255 or Null: code 2
  setting3 BYTE                    -- 3: item code of MMC 109 less 4 (0, 1); 255 or Null: code 4
);
CREATE INDEX "109_port_no" ON "109" (port_no);
