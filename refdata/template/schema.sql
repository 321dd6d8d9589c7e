-- daruzez.mdb, the template system database: every new system database file and the scratch
-- database of an on-line session start as a copy of it. Each MMC table comes with the rows of its
-- group (mmc_NNN.sql in this folder); this file holds the tables that belong to no group.
--
-- Fields are read by position, so the order of the columns is part of the layout. README.md in the
-- parent folder explains the conventions.

-- One row per system model and group of countries; the row whose use is True describes the file.
-- The version is ver_major x 100 + ver_minor (3 and 04 give 304).
CREATE TABLE file_info (
  ver_prefix TEXT(10),             -- 0: written in front of the version in the print file header
  ver_major TEXT(5),               -- 1: major version of the database layout, as text
  ver_minor TEXT(5),               -- 2: minor version, as text
  ver_suffix TEXT(20),             -- 3: written after the version in the print file header
  country_id BYTE,                 -- 4: country code of the file (255: none)
  country_name TEXT(50),           -- 5: the country's name when the file was made
  country_mask TEXT(64),           -- 6: character code + 1 is "1" for each country the row serves
  System TEXT(16),                 -- 7: the system model's name
  System_id BYTE,                  -- 8: the system model 1 to 37 (255: none)
  passcode TEXT(4),                -- 9: the file's passcode
  "use" YESNO                      -- 10: True (-1) on the row that describes the file
);
