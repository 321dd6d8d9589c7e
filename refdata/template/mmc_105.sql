-- MMC 105: the speed-dial entries of the stations, several rows per station (port_no with spd_no).
-- MMC 606: the speed-dial blocks of ten entries of each station, one row per port, and the system row
-- (port 999, or 9999 on models 30 to 37). The template holds no rows of either.

CREATE TABLE "105" (
  port_no SHORT,                   -- 0: port of the station that owns the entry
  spd_cnt BYTE,                    -- 1: number of entries of the station, the same in all its rows
  spd_no BYTE,                     -- 2: entry number, 0 to spd_cnt - 1
  spd_name TEXT(11),               -- 3: name of the entry, up to 11 bytes
  spd_port SHORT,                  -- 4: the line the entry is dialled on; 32767 or Null: none
  spd_digits TEXT(24)              -- 5: the number to dial, up to 24 bytes
);
CREATE INDEX "105_port_no" ON "105" (port_no);

CREATE TABLE "606" (
  port_no SHORT,                   -- 0: port number; 999 or 9999 the system row
  blocks SHORT                     -- 1: blocks of ten speed-dial entries; Null, 255 or 32767: not set
);
CREATE INDEX "606_port_no" ON "606" (port_no);
