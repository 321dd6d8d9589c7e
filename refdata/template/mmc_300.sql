-- The tables of MMC 300 to 321 with 408, 433, 3041 and 3141. No rows: a port without a record shows
-- the sheet's defaults until it is saved, and a bit-mask sheet shows a station without a row as all set.

-- What a station may use: item codes of MMC 300 (255 or Null: the column's default).
CREATE TABLE "300" (
  port_no SHORT,                    -- 0: the port, the key
  feature1 BYTE,                    -- 1: item code of column 2
  feature2 BYTE,                    -- 2: item code of column 3
  feature3 BYTE,                    -- 3: item code of column 4
  feature4 BYTE,                    -- 4: item code of column 5
  feature5 BYTE,                    -- 5: item code of column 6
  feature6 BYTE,                    -- 6: item code of column 7
  feature7 BYTE,                    -- 7: item code of column 8
  feature8 BYTE,                    -- 8: item code of column 9
  feature9 BYTE,                    -- 9: item code of column 10
  feature10 BYTE,                   -- 10: item code of column 11
  feature11 BYTE,                   -- 11: item code of column 12 (on models 17 and 18 the code of column 9)
  feature12 BYTE,                   -- 12: item code of column 13
  feature13 BYTE,                   -- 13: item code of column 14
  feature14 BYTE                    -- 14: item code of column 15
);
CREATE INDEX "300_port_no" ON "300" (port_no);

-- Six ring plans of a station, stored one lower (255 or Null: none, shown as 1).
CREATE TABLE "301" (
  port_no SHORT,                    -- 0: the port, the key
  plan1 BYTE,                       -- 1: ring plan 1 - 1
  plan2 BYTE,                       -- 2: ring plan 2 - 1
  plan3 BYTE,                       -- 3: ring plan 3 - 1
  plan4 BYTE,                       -- 4: ring plan 4 - 1
  plan5 BYTE,                       -- 5: ring plan 5 - 1
  plan6 BYTE                        -- 6: ring plan 6 - 1
);
CREATE INDEX "301_port_no" ON "301" (port_no);

-- The pickup group of a station, stored one lower.
CREATE TABLE "302" (
  port_no SHORT,                    -- 0: the port, the key
  pickup_group SHORT                -- 1: group - 1; 32767: none
);
CREATE INDEX "302_port_no" ON "302" (port_no);

-- Station lists: the key station (the port heading the record) and four members; 32767: empty.
CREATE TABLE "303" (
  port_no SHORT,                    -- 0: the key station's port
  member1 SHORT,                    -- 1: port of member 1
  member2 SHORT,                    -- 2: port of member 2
  member3 SHORT,                    -- 3: port of member 3
  member4 SHORT                     -- 4: port of member 4
);
CREATE INDEX "303_port_no" ON "303" (port_no);

-- Two masks per station (the second from field N + 1; N by model, at most 75).
CREATE TABLE "304" (
  port_no SHORT,                   -- 0: the station's port (2000: the ports the system lists)
  -- 1 to 150: mask bytes; bit j (value 2^j) of byte i stands for port 8 (i - 1) + j
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE, mask9 BYTE, mask10 BYTE,
  mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE, mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE,
  mask21 BYTE, mask22 BYTE, mask23 BYTE, mask24 BYTE, mask25 BYTE, mask26 BYTE, mask27 BYTE, mask28 BYTE, mask29 BYTE, mask30 BYTE,
  mask31 BYTE, mask32 BYTE, mask33 BYTE, mask34 BYTE, mask35 BYTE, mask36 BYTE, mask37 BYTE, mask38 BYTE, mask39 BYTE, mask40 BYTE,
  mask41 BYTE, mask42 BYTE, mask43 BYTE, mask44 BYTE, mask45 BYTE, mask46 BYTE, mask47 BYTE, mask48 BYTE, mask49 BYTE, mask50 BYTE,
  mask51 BYTE, mask52 BYTE, mask53 BYTE, mask54 BYTE, mask55 BYTE, mask56 BYTE, mask57 BYTE, mask58 BYTE, mask59 BYTE, mask60 BYTE,
  mask61 BYTE, mask62 BYTE, mask63 BYTE, mask64 BYTE, mask65 BYTE, mask66 BYTE, mask67 BYTE, mask68 BYTE, mask69 BYTE, mask70 BYTE,
  mask71 BYTE, mask72 BYTE, mask73 BYTE, mask74 BYTE, mask75 BYTE, mask76 BYTE, mask77 BYTE, mask78 BYTE, mask79 BYTE, mask80 BYTE,
  mask81 BYTE, mask82 BYTE, mask83 BYTE, mask84 BYTE, mask85 BYTE, mask86 BYTE, mask87 BYTE, mask88 BYTE, mask89 BYTE, mask90 BYTE,
  mask91 BYTE, mask92 BYTE, mask93 BYTE, mask94 BYTE, mask95 BYTE, mask96 BYTE, mask97 BYTE, mask98 BYTE, mask99 BYTE, mask100 BYTE,
  mask101 BYTE, mask102 BYTE, mask103 BYTE, mask104 BYTE, mask105 BYTE, mask106 BYTE, mask107 BYTE, mask108 BYTE, mask109 BYTE, mask110 BYTE,
  mask111 BYTE, mask112 BYTE, mask113 BYTE, mask114 BYTE, mask115 BYTE, mask116 BYTE, mask117 BYTE, mask118 BYTE, mask119 BYTE, mask120 BYTE,
  mask121 BYTE, mask122 BYTE, mask123 BYTE, mask124 BYTE, mask125 BYTE, mask126 BYTE, mask127 BYTE, mask128 BYTE, mask129 BYTE, mask130 BYTE,
  mask131 BYTE, mask132 BYTE, mask133 BYTE, mask134 BYTE, mask135 BYTE, mask136 BYTE, mask137 BYTE, mask138 BYTE, mask139 BYTE, mask140 BYTE,
  mask141 BYTE, mask142 BYTE, mask143 BYTE, mask144 BYTE, mask145 BYTE, mask146 BYTE, mask147 BYTE, mask148 BYTE, mask149 BYTE, mask150 BYTE
);
CREATE INDEX "304_port_no" ON "304" (port_no);

-- One mask per station (N by model, at most 108).
CREATE TABLE "314" (
  port_no SHORT,                   -- 0: the station's port (2000: the ports the system lists)
  -- 1 to 108: mask bytes; bit j (value 2^j) of byte i stands for port 8 (i - 1) + j
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE, mask9 BYTE, mask10 BYTE,
  mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE, mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE,
  mask21 BYTE, mask22 BYTE, mask23 BYTE, mask24 BYTE, mask25 BYTE, mask26 BYTE, mask27 BYTE, mask28 BYTE, mask29 BYTE, mask30 BYTE,
  mask31 BYTE, mask32 BYTE, mask33 BYTE, mask34 BYTE, mask35 BYTE, mask36 BYTE, mask37 BYTE, mask38 BYTE, mask39 BYTE, mask40 BYTE,
  mask41 BYTE, mask42 BYTE, mask43 BYTE, mask44 BYTE, mask45 BYTE, mask46 BYTE, mask47 BYTE, mask48 BYTE, mask49 BYTE, mask50 BYTE,
  mask51 BYTE, mask52 BYTE, mask53 BYTE, mask54 BYTE, mask55 BYTE, mask56 BYTE, mask57 BYTE, mask58 BYTE, mask59 BYTE, mask60 BYTE,
  mask61 BYTE, mask62 BYTE, mask63 BYTE, mask64 BYTE, mask65 BYTE, mask66 BYTE, mask67 BYTE, mask68 BYTE, mask69 BYTE, mask70 BYTE,
  mask71 BYTE, mask72 BYTE, mask73 BYTE, mask74 BYTE, mask75 BYTE, mask76 BYTE, mask77 BYTE, mask78 BYTE, mask79 BYTE, mask80 BYTE,
  mask81 BYTE, mask82 BYTE, mask83 BYTE, mask84 BYTE, mask85 BYTE, mask86 BYTE, mask87 BYTE, mask88 BYTE, mask89 BYTE, mask90 BYTE,
  mask91 BYTE, mask92 BYTE, mask93 BYTE, mask94 BYTE, mask95 BYTE, mask96 BYTE, mask97 BYTE, mask98 BYTE, mask99 BYTE, mask100 BYTE,
  mask101 BYTE, mask102 BYTE, mask103 BYTE, mask104 BYTE, mask105 BYTE, mask106 BYTE, mask107 BYTE, mask108 BYTE
);
CREATE INDEX "314_port_no" ON "314" (port_no);

-- One mask per trunk (N by model, at most 75).
CREATE TABLE "433" (
  port_no SHORT,                   -- 0: the station's port (2000: the ports the system lists)
  -- 1 to 75: mask bytes; bit j (value 2^j) of byte i stands for port 8 (i - 1) + j
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE, mask9 BYTE, mask10 BYTE,
  mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE, mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE,
  mask21 BYTE, mask22 BYTE, mask23 BYTE, mask24 BYTE, mask25 BYTE, mask26 BYTE, mask27 BYTE, mask28 BYTE, mask29 BYTE, mask30 BYTE,
  mask31 BYTE, mask32 BYTE, mask33 BYTE, mask34 BYTE, mask35 BYTE, mask36 BYTE, mask37 BYTE, mask38 BYTE, mask39 BYTE, mask40 BYTE,
  mask41 BYTE, mask42 BYTE, mask43 BYTE, mask44 BYTE, mask45 BYTE, mask46 BYTE, mask47 BYTE, mask48 BYTE, mask49 BYTE, mask50 BYTE,
  mask51 BYTE, mask52 BYTE, mask53 BYTE, mask54 BYTE, mask55 BYTE, mask56 BYTE, mask57 BYTE, mask58 BYTE, mask59 BYTE, mask60 BYTE,
  mask61 BYTE, mask62 BYTE, mask63 BYTE, mask64 BYTE, mask65 BYTE, mask66 BYTE, mask67 BYTE, mask68 BYTE, mask69 BYTE, mask70 BYTE,
  mask71 BYTE, mask72 BYTE, mask73 BYTE, mask74 BYTE, mask75 BYTE
);
CREATE INDEX "433_port_no" ON "433" (port_no);

-- Two masks per port number: 50 bytes each below version 1.33, 25 (fields 1-25, 26-50) from it.
CREATE TABLE "3041" (
  port_no SHORT,                   -- 0: the station's port (2000: the ports the system lists)
  -- 1 to 100: mask bytes; bit j (value 2^j) of byte i stands for port 8 (i - 1) + j
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE, mask9 BYTE, mask10 BYTE,
  mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE, mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE,
  mask21 BYTE, mask22 BYTE, mask23 BYTE, mask24 BYTE, mask25 BYTE, mask26 BYTE, mask27 BYTE, mask28 BYTE, mask29 BYTE, mask30 BYTE,
  mask31 BYTE, mask32 BYTE, mask33 BYTE, mask34 BYTE, mask35 BYTE, mask36 BYTE, mask37 BYTE, mask38 BYTE, mask39 BYTE, mask40 BYTE,
  mask41 BYTE, mask42 BYTE, mask43 BYTE, mask44 BYTE, mask45 BYTE, mask46 BYTE, mask47 BYTE, mask48 BYTE, mask49 BYTE, mask50 BYTE,
  mask51 BYTE, mask52 BYTE, mask53 BYTE, mask54 BYTE, mask55 BYTE, mask56 BYTE, mask57 BYTE, mask58 BYTE, mask59 BYTE, mask60 BYTE,
  mask61 BYTE, mask62 BYTE, mask63 BYTE, mask64 BYTE, mask65 BYTE, mask66 BYTE, mask67 BYTE, mask68 BYTE, mask69 BYTE, mask70 BYTE,
  mask71 BYTE, mask72 BYTE, mask73 BYTE, mask74 BYTE, mask75 BYTE, mask76 BYTE, mask77 BYTE, mask78 BYTE, mask79 BYTE, mask80 BYTE,
  mask81 BYTE, mask82 BYTE, mask83 BYTE, mask84 BYTE, mask85 BYTE, mask86 BYTE, mask87 BYTE, mask88 BYTE, mask89 BYTE, mask90 BYTE,
  mask91 BYTE, mask92 BYTE, mask93 BYTE, mask94 BYTE, mask95 BYTE, mask96 BYTE, mask97 BYTE, mask98 BYTE, mask99 BYTE, mask100 BYTE
);
CREATE INDEX "3041_port_no" ON "3041" (port_no);

-- A mask of 300 bits per port number (field 38: bits 296 to 299).
CREATE TABLE "3141" (
  port_no SHORT,                   -- 0: the station's port (2000: the ports the system lists)
  -- 1 to 38: mask bytes; bit j (value 2^j) of byte i stands for port 8 (i - 1) + j
  mask1 BYTE, mask2 BYTE, mask3 BYTE, mask4 BYTE, mask5 BYTE, mask6 BYTE, mask7 BYTE, mask8 BYTE, mask9 BYTE, mask10 BYTE,
  mask11 BYTE, mask12 BYTE, mask13 BYTE, mask14 BYTE, mask15 BYTE, mask16 BYTE, mask17 BYTE, mask18 BYTE, mask19 BYTE, mask20 BYTE,
  mask21 BYTE, mask22 BYTE, mask23 BYTE, mask24 BYTE, mask25 BYTE, mask26 BYTE, mask27 BYTE, mask28 BYTE, mask29 BYTE, mask30 BYTE,
  mask31 BYTE, mask32 BYTE, mask33 BYTE, mask34 BYTE, mask35 BYTE, mask36 BYTE, mask37 BYTE, mask38 BYTE
);
CREATE INDEX "3141_port_no" ON "3141" (port_no);

-- How a station answers: item code of MMC 305 (255 or Null: code 0).
CREATE TABLE "305" (
  port_no SHORT,                    -- 0: the port, the key
  answer_mode BYTE                  -- 1: item code
);
CREATE INDEX "305_port_no" ON "305" (port_no);

-- A linked station and the digits dialled there.
CREATE TABLE "306" (
  port_no SHORT,                    -- 0: the port, the key
  linked_port SHORT,                -- 1: a port; 32767 or Null: none
  digits TEXT(18)                   -- 2: up to 18 bytes
);
CREATE INDEX "306_port_no" ON "306" (port_no);

-- A station assigned to each station. 32767 or Null: none; 2000: the tone.
CREATE TABLE "308" (
  port_no SHORT,                    -- 0: the port, the key
  target_port SHORT                 -- 1: a port, 32767 none, 2000 the tone
);
CREATE INDEX "308_port_no" ON "308" (port_no);

-- A station assigned to each station, or the tone. 32767 or Null: none; 2000: the tone.
CREATE TABLE "309" (
  port_no SHORT,                    -- 0: the port, the key
  target_port SHORT                 -- 1: a port, 32767 none, 2000 the tone
);
CREATE INDEX "309_port_no" ON "309" (port_no);

-- The station that answers each trunk, or the tone. 32767 or Null: none; 2000: the tone.
CREATE TABLE "408" (
  port_no SHORT,                    -- 0: the port, the key
  target_port SHORT                 -- 1: a port, 32767 none, 2000 the tone
);
CREATE INDEX "408_port_no" ON "408" (port_no);

-- A pair value of a station, stored one lower (255 or Null: none, shown as 1).
CREATE TABLE "310" (
  port_no SHORT,                    -- 0: the port, the key
  pair_value BYTE                   -- 1: value - 1
);
CREATE INDEX "310_port_no" ON "310" (port_no);

-- Three coded settings of a station (the third on models 17 and 18 only, stored less 10).
CREATE TABLE "312" (
  port_no SHORT,                    -- 0: the port, the key
  setting1 BYTE,                    -- 1: item code
  setting2 BYTE,                    -- 2: item code
  setting3 BYTE                     -- 3: item code - 10
);
CREATE INDEX "312_port_no" ON "312" (port_no);

-- A linked station and the link mode.
CREATE TABLE "316" (
  port_no SHORT,                    -- 0: the port, the key
  linked_port SHORT,                -- 1: a port; 32767 or Null: none
  link_mode BYTE                    -- 2: item code; 255 or Null: code 2
);
CREATE INDEX "316_port_no" ON "316" (port_no);

-- One coded setting of a station: item code of MMC 317 (255 or Null: code 0).
CREATE TABLE "317" (
  port_no SHORT,                    -- 0: the port, the key
  setting BYTE                      -- 1: item code
);
CREATE INDEX "317_port_no" ON "317" (port_no);

-- One coded setting of a station: item code of MMC 318 (255 or Null: code 0).
CREATE TABLE "318" (
  port_no SHORT,                    -- 0: the port, the key
  setting BYTE                      -- 1: item code
);
CREATE INDEX "318_port_no" ON "318" (port_no);

-- One coded setting of a station: item code of MMC 319 (255 or Null: code 0).
CREATE TABLE "319" (
  port_no SHORT,                    -- 0: the port, the key
  setting BYTE                      -- 1: item code
);
CREATE INDEX "319_port_no" ON "319" (port_no);

-- A number of a station, stored one lower (255 or Null: none).
CREATE TABLE "320" (
  port_no SHORT,                    -- 0: the port, the key
  value BYTE                        -- 1: value - 1
);
CREATE INDEX "320_port_no" ON "320" (port_no);

-- Texts of a station, one record per port and table number.
CREATE TABLE "321" (
  port_no SHORT,                    -- 0: the port
  table_no BYTE,                    -- 1: the table number, from 0
  "text" TEXT(16)                   -- 2: up to 16 bytes
);
CREATE INDEX "321_port_no" ON "321" (port_no);
