-- SheetInfo.mdb: the MMC catalogue, sheet layouts, captions, item texts and defaults per language,
-- transfer layouts, card, port and device definitions, and the cell editing rules.
--
-- The program reads many fields by position, so the order of the columns below is part of the
-- layout: never insert, drop or reorder a column without changing every reader. Fields read by name
-- may move only to a place that no positional reader reaches. The number before each field is its
-- position, counted from 0. README.md in the parent folder explains the conventions.
--
-- No table has a primary key: rows keep the order in which they are inserted, and among several
-- rows for one key the first applicable one wins. The indexes are on single columns only, so a query
-- "WHERE mmc_no = n" still returns the rows of that MMC in their insertion order.

-- The MMC catalogue: one row per MMC (and sub-sheet) and applicability range.
CREATE TABLE TREE_TEXT (
  msg_id BYTE,                     -- 0: message code of the MMC on the link
  mmc_no SHORT,                    -- 1: MMC number, also the name of its table in the system database
  mmc_name TEXT(50),               -- 2: begins with the MMC number; sort key of the list
  mmc_group BYTE,                  -- 3: tree group 1 to 8 (6: shown only on line)
  country TEXT(64),                -- 4: applicability (read by position and by name)
  System TEXT(64),                 -- 5: applicability (read by position and by name)
  Version TEXT(10),                -- 6: applicability
  flag BYTE,                       -- 7: list bits: 1 tree, 2 print file, 4 upload, 8 download, 16 marker
  string_id SHORT,                 -- 8: language text of the MMC's name in the tree and the lists
  send_string_id SHORT             -- 9: language text of the MMC's name in the wait window of an upload
);
CREATE INDEX TREE_TEXT_mmc_no ON TREE_TEXT (mmc_no);
CREATE INDEX TREE_TEXT_msg_id ON TREE_TEXT (msg_id);

-- Sheet layouts: the grid geometry of each MMC sheet; the first applicable row of an MMC is used.
CREATE TABLE sheet_draw (
  mmc_no SHORT,                    -- 0: MMC or sub-sheet number
  selectors TEXT(10),              -- 1: character 1 the tenant selector, 2 the group selector (1-9 shown)
  fixed_cols SHORT,                -- 2: FixedCols
  fixed_rows SHORT,                -- 3: FixedRows
  cols SHORT,                      -- 4: Cols, fixed columns included
  "rows" SHORT,                    -- 5: Rows, fixed rows included
  col_width LONG,                  -- 6: default column width, twips
  row_height LONG,                 -- 7: default row height, twips
  MergeCells TEXT(255),            -- 8: merge mode digit, then one flag per column, then one per row
  note TEXT(50),                   -- 9: free remark, not read by the program
  -- 10 to 30: width of columns 0 to 20 (Null: the default width)
  col_width0 LONG, col_width1 LONG, col_width2 LONG, col_width3 LONG, col_width4 LONG, col_width5 LONG,
  col_width6 LONG, col_width7 LONG, col_width8 LONG, col_width9 LONG, col_width10 LONG, col_width11 LONG,
  col_width12 LONG, col_width13 LONG, col_width14 LONG, col_width15 LONG, col_width16 LONG, col_width17 LONG,
  col_width18 LONG, col_width19 LONG, col_width20 LONG,
  -- 31 to 35: height of fixed rows 0 to 4 (Null: the default height)
  row_height0 LONG, row_height1 LONG, row_height2 LONG, row_height3 LONG, row_height4 LONG,
  country TEXT(64),                -- 36: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 37: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 38: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX sheet_draw_mmc_no ON sheet_draw (mmc_no);

-- Captions of the sheets: text number text_id of an MMC is its own text, or language text lang_id.
CREATE TABLE mmc_text (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: caption number within the MMC
  "text" TEXT(255),                -- 2: the caption's own text
  lang_id SHORT,                   -- 3: language text number, or Null for the own text
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX mmc_text_mmc_no ON mmc_text (mmc_no);

-- Item texts of each language: the display text of every stored code of an MMC's fields.
-- All seven tables share the layout of mmc_text.

CREATE TABLE item_english (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_english_mmc_no ON item_english (mmc_no);

CREATE TABLE item_korea (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_korea_mmc_no ON item_korea (mmc_no);

CREATE TABLE item_danish (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_danish_mmc_no ON item_danish (mmc_no);

CREATE TABLE item_dutch (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_dutch_mmc_no ON item_dutch (mmc_no);

CREATE TABLE item_italy (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_italy_mmc_no ON item_italy (mmc_no);

CREATE TABLE item_spanish (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_spanish_mmc_no ON item_spanish (mmc_no);

CREATE TABLE item_swedish (
  mmc_no SHORT,                    -- 0
  text_id SHORT,                   -- 1: the stored code
  "text" TEXT(255),                -- 2: the display text
  lang_id SHORT,                   -- 3: a number, as a rule a language text number; Null when none
  country TEXT(64),                -- 4: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 5: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 6: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX item_swedish_mmc_no ON item_swedish (mmc_no);

-- Default values of each language: the text shown for a field that holds no value.

CREATE TABLE default_english (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_english_mmc_no ON default_english (mmc_no);

CREATE TABLE default_korea (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_korea_mmc_no ON default_korea (mmc_no);

CREATE TABLE default_danish (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_danish_mmc_no ON default_danish (mmc_no);

CREATE TABLE default_dutch (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_dutch_mmc_no ON default_dutch (mmc_no);

CREATE TABLE default_italy (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_italy_mmc_no ON default_italy (mmc_no);

CREATE TABLE default_spanish (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_spanish_mmc_no ON default_spanish (mmc_no);

CREATE TABLE default_swedish (
  mmc_no SHORT,                    -- 0
  mmc_field_index SHORT,           -- 1: the field (grid column or row) the default serves
  mmc_field_other SHORT,           -- 2: a second index of the field, 1 as a rule
  default_text TEXT(255),          -- 3: the default value as text
  default_value SHORT,             -- 4: a stored value used when the default text is not a number
  country TEXT(64),                -- 5: applicability
  System TEXT(64),                 -- 6: applicability
  Version TEXT(10),                -- 7: applicability
  "option" SHORT                   -- 8: variant of the default, searched only when asked for
);
CREATE INDEX default_swedish_mmc_no ON default_swedish (mmc_no);

-- Items of an MMC that are not field codes: feature lists, timers, tones, rings, key sets, ports of
-- the numbering plan; several rows may share an id.
CREATE TABLE item_info (
  mmc_no SHORT,                    -- 0
  id SHORT,                        -- 1: the item's number
  name TEXT(50),                   -- 2: the item's name
  country TEXT(64),                -- 3: applicability (read by position and by name)
  System TEXT(64),                 -- 4: applicability (read by position and by name)
  item_data TEXT(64),              -- 5: digits whose meaning the MMC gives (defaults, key count and device)
  Version TEXT(10)                 -- 6: applicability (read by position and by name)
);
CREATE INDEX item_info_mmc_no ON item_info (mmc_no);

-- Transfer layouts: per message code, the table it carries and the width on the link of each field
-- (1 byte, 2 word, 3 or more text of that many bytes, 0 not carried, Null counts as 1). There is a
-- width column for every field a record can have (fields_cnt is a byte), so a width position never
-- reaches the applicability fields.
CREATE TABLE db_info (
  msg_id BYTE,                     -- 0: message code
  mmc_no SHORT,                    -- 1: the table number the code carries (20000: the connect reply)
  fields_cnt BYTE,                 -- 2: fields per record
  record_size SHORT,               -- 3: bytes per record, the sum of the widths
  -- 4 to 258: width of fields 0 to 254
  width0 BYTE, width1 BYTE, width2 BYTE, width3 BYTE, width4 BYTE, width5 BYTE, width6 BYTE,
  width7 BYTE, width8 BYTE, width9 BYTE, width10 BYTE, width11 BYTE, width12 BYTE, width13 BYTE,
  width14 BYTE, width15 BYTE, width16 BYTE, width17 BYTE, width18 BYTE, width19 BYTE, width20 BYTE,
  width21 BYTE, width22 BYTE, width23 BYTE, width24 BYTE, width25 BYTE, width26 BYTE, width27 BYTE,
  width28 BYTE, width29 BYTE, width30 BYTE, width31 BYTE, width32 BYTE, width33 BYTE, width34 BYTE,
  width35 BYTE, width36 BYTE, width37 BYTE, width38 BYTE, width39 BYTE, width40 BYTE, width41 BYTE,
  width42 BYTE, width43 BYTE, width44 BYTE, width45 BYTE, width46 BYTE, width47 BYTE, width48 BYTE,
  width49 BYTE, width50 BYTE, width51 BYTE, width52 BYTE, width53 BYTE, width54 BYTE, width55 BYTE,
  width56 BYTE, width57 BYTE, width58 BYTE, width59 BYTE, width60 BYTE, width61 BYTE, width62 BYTE,
  width63 BYTE, width64 BYTE, width65 BYTE, width66 BYTE, width67 BYTE, width68 BYTE, width69 BYTE,
  width70 BYTE, width71 BYTE, width72 BYTE, width73 BYTE, width74 BYTE, width75 BYTE, width76 BYTE,
  width77 BYTE, width78 BYTE, width79 BYTE, width80 BYTE, width81 BYTE, width82 BYTE, width83 BYTE,
  width84 BYTE, width85 BYTE, width86 BYTE, width87 BYTE, width88 BYTE, width89 BYTE, width90 BYTE,
  width91 BYTE, width92 BYTE, width93 BYTE, width94 BYTE, width95 BYTE, width96 BYTE, width97 BYTE,
  width98 BYTE, width99 BYTE, width100 BYTE, width101 BYTE, width102 BYTE, width103 BYTE, width104 BYTE,
  width105 BYTE, width106 BYTE, width107 BYTE, width108 BYTE, width109 BYTE, width110 BYTE, width111 BYTE,
  width112 BYTE, width113 BYTE, width114 BYTE, width115 BYTE, width116 BYTE, width117 BYTE, width118 BYTE,
  width119 BYTE, width120 BYTE, width121 BYTE, width122 BYTE, width123 BYTE, width124 BYTE, width125 BYTE,
  width126 BYTE, width127 BYTE, width128 BYTE, width129 BYTE, width130 BYTE, width131 BYTE, width132 BYTE,
  width133 BYTE, width134 BYTE, width135 BYTE, width136 BYTE, width137 BYTE, width138 BYTE, width139 BYTE,
  width140 BYTE, width141 BYTE, width142 BYTE, width143 BYTE, width144 BYTE, width145 BYTE, width146 BYTE,
  width147 BYTE, width148 BYTE, width149 BYTE, width150 BYTE, width151 BYTE, width152 BYTE, width153 BYTE,
  width154 BYTE, width155 BYTE, width156 BYTE, width157 BYTE, width158 BYTE, width159 BYTE, width160 BYTE,
  width161 BYTE, width162 BYTE, width163 BYTE, width164 BYTE, width165 BYTE, width166 BYTE, width167 BYTE,
  width168 BYTE, width169 BYTE, width170 BYTE, width171 BYTE, width172 BYTE, width173 BYTE, width174 BYTE,
  width175 BYTE, width176 BYTE, width177 BYTE, width178 BYTE, width179 BYTE, width180 BYTE, width181 BYTE,
  width182 BYTE, width183 BYTE, width184 BYTE, width185 BYTE, width186 BYTE, width187 BYTE, width188 BYTE,
  width189 BYTE, width190 BYTE, width191 BYTE, width192 BYTE, width193 BYTE, width194 BYTE, width195 BYTE,
  width196 BYTE, width197 BYTE, width198 BYTE, width199 BYTE, width200 BYTE, width201 BYTE, width202 BYTE,
  width203 BYTE, width204 BYTE, width205 BYTE, width206 BYTE, width207 BYTE, width208 BYTE, width209 BYTE,
  width210 BYTE, width211 BYTE, width212 BYTE, width213 BYTE, width214 BYTE, width215 BYTE, width216 BYTE,
  width217 BYTE, width218 BYTE, width219 BYTE, width220 BYTE, width221 BYTE, width222 BYTE, width223 BYTE,
  width224 BYTE, width225 BYTE, width226 BYTE, width227 BYTE, width228 BYTE, width229 BYTE, width230 BYTE,
  width231 BYTE, width232 BYTE, width233 BYTE, width234 BYTE, width235 BYTE, width236 BYTE, width237 BYTE,
  width238 BYTE, width239 BYTE, width240 BYTE, width241 BYTE, width242 BYTE, width243 BYTE, width244 BYTE,
  width245 BYTE, width246 BYTE, width247 BYTE, width248 BYTE, width249 BYTE, width250 BYTE, width251 BYTE,
  width252 BYTE, width253 BYTE, width254 BYTE,
  country TEXT(64),                -- 259: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 260: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 261: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX db_info_msg_id ON db_info (msg_id);
CREATE INDEX db_info_mmc_no ON db_info (mmc_no);

-- The key of each transfer layout's table: the fields by which its sheets find a record, and what
-- each may hold (record_key.sql says how a row is written). A download refuses a reply that repeats
-- a key, holds a key the system cannot have or more records than the table has places. One row per
-- table of db_info; the first row that applies to the system decides.
CREATE TABLE record_key (
  mmc_no SHORT,                    -- 0: the table (db_info's mmc_no)
  key1 TEXT(30),                   -- 1: the first key field, by name; Null: the table holds one record
  holds1 TEXT(60),                 -- 2: what the first key field may hold
  key2 TEXT(30),                   -- 3: the second key field, or Null
  holds2 TEXT(60),                 -- 4
  key3 TEXT(30),                   -- 5: the third key field, or Null
  holds3 TEXT(60),                 -- 6
  key4 TEXT(30),                   -- 7: the fourth key field, or Null
  holds4 TEXT(60),                 -- 8
  free TEXT(10),                   -- 9: a value of the first key field that marks a free record, which may repeat
  places LONG,                     -- 10: the most records; Null: one for each key the holds allow
  repeats TEXT(255),               -- 11: why the table's records rightly repeat a key; Null: a key comes once
  country TEXT(64),                -- 12: applicability
  System TEXT(64),                 -- 13: applicability
  Version TEXT(10)                 -- 14: applicability
);
CREATE INDEX record_key_mmc_no ON record_key (mmc_no);

-- Line types: the device types whose ports a port-based sheet (or a pick list) lists, in order.
-- There is a column for every count the byte in field 1 can give.
CREATE TABLE LineType (
  mmc_no SHORT,                    -- 0: MMC, sub-sheet or list key
  type_cnt BYTE,                   -- 1: N, the number of device types listed
  -- 2 to 256: the device types, as table 724 stores them; device1 to deviceN are used
  device1 BYTE, device2 BYTE, device3 BYTE, device4 BYTE, device5 BYTE, device6 BYTE, device7 BYTE,
  device8 BYTE, device9 BYTE, device10 BYTE, device11 BYTE, device12 BYTE, device13 BYTE, device14 BYTE,
  device15 BYTE, device16 BYTE, device17 BYTE, device18 BYTE, device19 BYTE, device20 BYTE, device21 BYTE,
  device22 BYTE, device23 BYTE, device24 BYTE, device25 BYTE, device26 BYTE, device27 BYTE, device28 BYTE,
  device29 BYTE, device30 BYTE, device31 BYTE, device32 BYTE, device33 BYTE, device34 BYTE, device35 BYTE,
  device36 BYTE, device37 BYTE, device38 BYTE, device39 BYTE, device40 BYTE, device41 BYTE, device42 BYTE,
  device43 BYTE, device44 BYTE, device45 BYTE, device46 BYTE, device47 BYTE, device48 BYTE, device49 BYTE,
  device50 BYTE, device51 BYTE, device52 BYTE, device53 BYTE, device54 BYTE, device55 BYTE, device56 BYTE,
  device57 BYTE, device58 BYTE, device59 BYTE, device60 BYTE, device61 BYTE, device62 BYTE, device63 BYTE,
  device64 BYTE, device65 BYTE, device66 BYTE, device67 BYTE, device68 BYTE, device69 BYTE, device70 BYTE,
  device71 BYTE, device72 BYTE, device73 BYTE, device74 BYTE, device75 BYTE, device76 BYTE, device77 BYTE,
  device78 BYTE, device79 BYTE, device80 BYTE, device81 BYTE, device82 BYTE, device83 BYTE, device84 BYTE,
  device85 BYTE, device86 BYTE, device87 BYTE, device88 BYTE, device89 BYTE, device90 BYTE, device91 BYTE,
  device92 BYTE, device93 BYTE, device94 BYTE, device95 BYTE, device96 BYTE, device97 BYTE, device98 BYTE,
  device99 BYTE, device100 BYTE, device101 BYTE, device102 BYTE, device103 BYTE, device104 BYTE, device105 BYTE,
  device106 BYTE, device107 BYTE, device108 BYTE, device109 BYTE, device110 BYTE, device111 BYTE, device112 BYTE,
  device113 BYTE, device114 BYTE, device115 BYTE, device116 BYTE, device117 BYTE, device118 BYTE, device119 BYTE,
  device120 BYTE, device121 BYTE, device122 BYTE, device123 BYTE, device124 BYTE, device125 BYTE, device126 BYTE,
  device127 BYTE, device128 BYTE, device129 BYTE, device130 BYTE, device131 BYTE, device132 BYTE, device133 BYTE,
  device134 BYTE, device135 BYTE, device136 BYTE, device137 BYTE, device138 BYTE, device139 BYTE, device140 BYTE,
  device141 BYTE, device142 BYTE, device143 BYTE, device144 BYTE, device145 BYTE, device146 BYTE, device147 BYTE,
  device148 BYTE, device149 BYTE, device150 BYTE, device151 BYTE, device152 BYTE, device153 BYTE, device154 BYTE,
  device155 BYTE, device156 BYTE, device157 BYTE, device158 BYTE, device159 BYTE, device160 BYTE, device161 BYTE,
  device162 BYTE, device163 BYTE, device164 BYTE, device165 BYTE, device166 BYTE, device167 BYTE, device168 BYTE,
  device169 BYTE, device170 BYTE, device171 BYTE, device172 BYTE, device173 BYTE, device174 BYTE, device175 BYTE,
  device176 BYTE, device177 BYTE, device178 BYTE, device179 BYTE, device180 BYTE, device181 BYTE, device182 BYTE,
  device183 BYTE, device184 BYTE, device185 BYTE, device186 BYTE, device187 BYTE, device188 BYTE, device189 BYTE,
  device190 BYTE, device191 BYTE, device192 BYTE, device193 BYTE, device194 BYTE, device195 BYTE, device196 BYTE,
  device197 BYTE, device198 BYTE, device199 BYTE, device200 BYTE, device201 BYTE, device202 BYTE, device203 BYTE,
  device204 BYTE, device205 BYTE, device206 BYTE, device207 BYTE, device208 BYTE, device209 BYTE, device210 BYTE,
  device211 BYTE, device212 BYTE, device213 BYTE, device214 BYTE, device215 BYTE, device216 BYTE, device217 BYTE,
  device218 BYTE, device219 BYTE, device220 BYTE, device221 BYTE, device222 BYTE, device223 BYTE, device224 BYTE,
  device225 BYTE, device226 BYTE, device227 BYTE, device228 BYTE, device229 BYTE, device230 BYTE, device231 BYTE,
  device232 BYTE, device233 BYTE, device234 BYTE, device235 BYTE, device236 BYTE, device237 BYTE, device238 BYTE,
  device239 BYTE, device240 BYTE, device241 BYTE, device242 BYTE, device243 BYTE, device244 BYTE, device245 BYTE,
  device246 BYTE, device247 BYTE, device248 BYTE, device249 BYTE, device250 BYTE, device251 BYTE, device252 BYTE,
  device253 BYTE, device254 BYTE, device255 BYTE,
  country TEXT(64),                -- 257: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 258: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 259: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX LineType_mmc_no ON LineType (mmc_no);

-- Port layout of each system kind: one row per card slot, and from cabinet 200 on one row per
-- special port range of the numbering plan. Only the country mask applies to these rows.
CREATE TABLE port_info (
  syskind BYTE,                    -- 0: system kind 1 to 8 of the model
  cabinet SHORT,                   -- 1: cabinet of the slot; 200 and above: a special port range
  slot BYTE,                       -- 2: slot in the cabinet, 255 for a special range
  "type" SHORT,                    -- 3: device type of the range's ports
  start SHORT,                     -- 4: first port number
  "end" SHORT,                     -- 5: last port number
  country TEXT(64),                -- 6: country mask (read by position and by name)
  system TEXT(50)                  -- 7: display name of a special range (a name, not a model mask)
);
CREATE INDEX port_info_syskind ON port_info (syskind);

-- Card types of each card kind.
CREATE TABLE card_define (
  card_id BYTE,                    -- 0: card type
  name TEXT(50),                   -- 1: the card's display name
  port_cnt BYTE,                   -- 2: number of ports of the card
  country TEXT(64),                -- 3: applicability
  System TEXT(64),                 -- 4: applicability
  device BYTE,                     -- 5: device type the card's ports get by default
  Version TEXT(10),                -- 6: applicability
  syskind BYTE,                    -- 7: card kind 1 to 5 of the model
  kind BYTE,                       -- 8: class of the card in the slot lists
  kind1 BYTE                       -- 9: second class of the card in the slot lists
);
CREATE INDEX card_define_syskind ON card_define (syskind);

-- Device types.
CREATE TABLE device_define (
  device_id BYTE,                  -- 0: device type, as table 724 stores it
  name TEXT(50),                   -- 1: the device's display name
  kind BYTE,                       -- 2: 1 for the devices offered in the port pick list
  country TEXT(64),                -- 3: applicability
  System TEXT(64),                 -- 4: applicability
  port BYTE,                       -- 5: number of keys of the device type
  Version TEXT(10)                 -- 6: applicability
);

-- Group selector rules of the sheets.
CREATE TABLE excep_info (
  mmc_no SHORT,                    -- 0
  list_kind BYTE,                  -- 1: 0 range, 1 stations by line type, 2 grid rows, 3 item texts
  list_param TEXT(10),             -- 2: six digits, first and last number; for 304, 314, 433 a port index
  country TEXT(64),                -- 3: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 4: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 5: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX excep_info_mmc_no ON excep_info (mmc_no);

-- The caption each field of an MMC's table is shown under on its sheet, for the messages that name a
-- field whose value was refused. A field without a row is named by its place in the record.
CREATE TABLE field_caption (
  mmc_no SHORT,                    -- 0: the table of the system file
  field_no SHORT,                  -- 1: the field's place in a record, from 0
  text_mmc SHORT,                  -- 2: the MMC whose mmc_text rows hold the caption
  text_id SHORT,                   -- 3: the caption's number there
  text_id2 SHORT                   -- 4: a second caption that follows the first (a caption of two lines), or Null
);
CREATE INDEX field_caption_mmc_no ON field_caption (mmc_no);

-- Port fields of the MMC tables that the model conversion renumbers.
CREATE TABLE conv_db (
  mmc_no SHORT,                    -- 0
  first_field BYTE,                -- 1: first field position to examine
  last_field BYTE,                 -- 2: last field position to examine
  port_flags TEXT(255)             -- 3: character p + 1 is "1" when field p holds a port number
);
CREATE INDEX conv_db_mmc_no ON conv_db (mmc_no);

-- Cell editing rules, one layout for the three tables. A position is a grid column (RuleAxis 0) or
-- a grid row (any other RuleAxis) plus 1; character p of KindDigits is the kind of position p and
-- column posP its parameter. KindDigits holds at most 255 characters, so there is a parameter
-- column for every position it can name, and the applicability fields come after all of them.

CREATE TABLE AfterEdit (
  mmc_no SHORT,                    -- 0: MMC or sub-sheet number
  RuleAxis BYTE,                   -- 1: 0 positions are columns, otherwise rows
  KindDigits TEXT(255),            -- 2: one kind digit per position
  -- 3 to 257: parameter of positions 1 to 255 (value rule: list number, range, length, port check)
  pos1 TEXT(20), pos2 TEXT(20), pos3 TEXT(20), pos4 TEXT(20), pos5 TEXT(20), pos6 TEXT(20),
  pos7 TEXT(20), pos8 TEXT(20), pos9 TEXT(20), pos10 TEXT(20), pos11 TEXT(20), pos12 TEXT(20),
  pos13 TEXT(20), pos14 TEXT(20), pos15 TEXT(20), pos16 TEXT(20), pos17 TEXT(20), pos18 TEXT(20),
  pos19 TEXT(20), pos20 TEXT(20), pos21 TEXT(20), pos22 TEXT(20), pos23 TEXT(20), pos24 TEXT(20),
  pos25 TEXT(20), pos26 TEXT(20), pos27 TEXT(20), pos28 TEXT(20), pos29 TEXT(20), pos30 TEXT(20),
  pos31 TEXT(20), pos32 TEXT(20), pos33 TEXT(20), pos34 TEXT(20), pos35 TEXT(20), pos36 TEXT(20),
  pos37 TEXT(20), pos38 TEXT(20), pos39 TEXT(20), pos40 TEXT(20), pos41 TEXT(20), pos42 TEXT(20),
  pos43 TEXT(20), pos44 TEXT(20), pos45 TEXT(20), pos46 TEXT(20), pos47 TEXT(20), pos48 TEXT(20),
  pos49 TEXT(20), pos50 TEXT(20), pos51 TEXT(20), pos52 TEXT(20), pos53 TEXT(20), pos54 TEXT(20),
  pos55 TEXT(20), pos56 TEXT(20), pos57 TEXT(20), pos58 TEXT(20), pos59 TEXT(20), pos60 TEXT(20),
  pos61 TEXT(20), pos62 TEXT(20), pos63 TEXT(20), pos64 TEXT(20), pos65 TEXT(20), pos66 TEXT(20),
  pos67 TEXT(20), pos68 TEXT(20), pos69 TEXT(20), pos70 TEXT(20), pos71 TEXT(20), pos72 TEXT(20),
  pos73 TEXT(20), pos74 TEXT(20), pos75 TEXT(20), pos76 TEXT(20), pos77 TEXT(20), pos78 TEXT(20),
  pos79 TEXT(20), pos80 TEXT(20), pos81 TEXT(20), pos82 TEXT(20), pos83 TEXT(20), pos84 TEXT(20),
  pos85 TEXT(20), pos86 TEXT(20), pos87 TEXT(20), pos88 TEXT(20), pos89 TEXT(20), pos90 TEXT(20),
  pos91 TEXT(20), pos92 TEXT(20), pos93 TEXT(20), pos94 TEXT(20), pos95 TEXT(20), pos96 TEXT(20),
  pos97 TEXT(20), pos98 TEXT(20), pos99 TEXT(20), pos100 TEXT(20), pos101 TEXT(20), pos102 TEXT(20),
  pos103 TEXT(20), pos104 TEXT(20), pos105 TEXT(20), pos106 TEXT(20), pos107 TEXT(20), pos108 TEXT(20),
  pos109 TEXT(20), pos110 TEXT(20), pos111 TEXT(20), pos112 TEXT(20), pos113 TEXT(20), pos114 TEXT(20),
  pos115 TEXT(20), pos116 TEXT(20), pos117 TEXT(20), pos118 TEXT(20), pos119 TEXT(20), pos120 TEXT(20),
  pos121 TEXT(20), pos122 TEXT(20), pos123 TEXT(20), pos124 TEXT(20), pos125 TEXT(20), pos126 TEXT(20),
  pos127 TEXT(20), pos128 TEXT(20), pos129 TEXT(20), pos130 TEXT(20), pos131 TEXT(20), pos132 TEXT(20),
  pos133 TEXT(20), pos134 TEXT(20), pos135 TEXT(20), pos136 TEXT(20), pos137 TEXT(20), pos138 TEXT(20),
  pos139 TEXT(20), pos140 TEXT(20), pos141 TEXT(20), pos142 TEXT(20), pos143 TEXT(20), pos144 TEXT(20),
  pos145 TEXT(20), pos146 TEXT(20), pos147 TEXT(20), pos148 TEXT(20), pos149 TEXT(20), pos150 TEXT(20),
  pos151 TEXT(20), pos152 TEXT(20), pos153 TEXT(20), pos154 TEXT(20), pos155 TEXT(20), pos156 TEXT(20),
  pos157 TEXT(20), pos158 TEXT(20), pos159 TEXT(20), pos160 TEXT(20), pos161 TEXT(20), pos162 TEXT(20),
  pos163 TEXT(20), pos164 TEXT(20), pos165 TEXT(20), pos166 TEXT(20), pos167 TEXT(20), pos168 TEXT(20),
  pos169 TEXT(20), pos170 TEXT(20), pos171 TEXT(20), pos172 TEXT(20), pos173 TEXT(20), pos174 TEXT(20),
  pos175 TEXT(20), pos176 TEXT(20), pos177 TEXT(20), pos178 TEXT(20), pos179 TEXT(20), pos180 TEXT(20),
  pos181 TEXT(20), pos182 TEXT(20), pos183 TEXT(20), pos184 TEXT(20), pos185 TEXT(20), pos186 TEXT(20),
  pos187 TEXT(20), pos188 TEXT(20), pos189 TEXT(20), pos190 TEXT(20), pos191 TEXT(20), pos192 TEXT(20),
  pos193 TEXT(20), pos194 TEXT(20), pos195 TEXT(20), pos196 TEXT(20), pos197 TEXT(20), pos198 TEXT(20),
  pos199 TEXT(20), pos200 TEXT(20), pos201 TEXT(20), pos202 TEXT(20), pos203 TEXT(20), pos204 TEXT(20),
  pos205 TEXT(20), pos206 TEXT(20), pos207 TEXT(20), pos208 TEXT(20), pos209 TEXT(20), pos210 TEXT(20),
  pos211 TEXT(20), pos212 TEXT(20), pos213 TEXT(20), pos214 TEXT(20), pos215 TEXT(20), pos216 TEXT(20),
  pos217 TEXT(20), pos218 TEXT(20), pos219 TEXT(20), pos220 TEXT(20), pos221 TEXT(20), pos222 TEXT(20),
  pos223 TEXT(20), pos224 TEXT(20), pos225 TEXT(20), pos226 TEXT(20), pos227 TEXT(20), pos228 TEXT(20),
  pos229 TEXT(20), pos230 TEXT(20), pos231 TEXT(20), pos232 TEXT(20), pos233 TEXT(20), pos234 TEXT(20),
  pos235 TEXT(20), pos236 TEXT(20), pos237 TEXT(20), pos238 TEXT(20), pos239 TEXT(20), pos240 TEXT(20),
  pos241 TEXT(20), pos242 TEXT(20), pos243 TEXT(20), pos244 TEXT(20), pos245 TEXT(20), pos246 TEXT(20),
  pos247 TEXT(20), pos248 TEXT(20), pos249 TEXT(20), pos250 TEXT(20), pos251 TEXT(20), pos252 TEXT(20),
  pos253 TEXT(20), pos254 TEXT(20), pos255 TEXT(20),
  country TEXT(64),                -- 258: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 259: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 260: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX AfterEdit_mmc_no ON AfterEdit (mmc_no);

CREATE TABLE BeforeEdit (
  mmc_no SHORT,                    -- 0: MMC or sub-sheet number
  RuleAxis BYTE,                   -- 1: 0 positions are columns, otherwise rows
  KindDigits TEXT(255),            -- 2: one kind digit per position
  -- 3 to 257: parameter of positions 1 to 255 (pick list: line type key, six-digit range)
  pos1 TEXT(20), pos2 TEXT(20), pos3 TEXT(20), pos4 TEXT(20), pos5 TEXT(20), pos6 TEXT(20),
  pos7 TEXT(20), pos8 TEXT(20), pos9 TEXT(20), pos10 TEXT(20), pos11 TEXT(20), pos12 TEXT(20),
  pos13 TEXT(20), pos14 TEXT(20), pos15 TEXT(20), pos16 TEXT(20), pos17 TEXT(20), pos18 TEXT(20),
  pos19 TEXT(20), pos20 TEXT(20), pos21 TEXT(20), pos22 TEXT(20), pos23 TEXT(20), pos24 TEXT(20),
  pos25 TEXT(20), pos26 TEXT(20), pos27 TEXT(20), pos28 TEXT(20), pos29 TEXT(20), pos30 TEXT(20),
  pos31 TEXT(20), pos32 TEXT(20), pos33 TEXT(20), pos34 TEXT(20), pos35 TEXT(20), pos36 TEXT(20),
  pos37 TEXT(20), pos38 TEXT(20), pos39 TEXT(20), pos40 TEXT(20), pos41 TEXT(20), pos42 TEXT(20),
  pos43 TEXT(20), pos44 TEXT(20), pos45 TEXT(20), pos46 TEXT(20), pos47 TEXT(20), pos48 TEXT(20),
  pos49 TEXT(20), pos50 TEXT(20), pos51 TEXT(20), pos52 TEXT(20), pos53 TEXT(20), pos54 TEXT(20),
  pos55 TEXT(20), pos56 TEXT(20), pos57 TEXT(20), pos58 TEXT(20), pos59 TEXT(20), pos60 TEXT(20),
  pos61 TEXT(20), pos62 TEXT(20), pos63 TEXT(20), pos64 TEXT(20), pos65 TEXT(20), pos66 TEXT(20),
  pos67 TEXT(20), pos68 TEXT(20), pos69 TEXT(20), pos70 TEXT(20), pos71 TEXT(20), pos72 TEXT(20),
  pos73 TEXT(20), pos74 TEXT(20), pos75 TEXT(20), pos76 TEXT(20), pos77 TEXT(20), pos78 TEXT(20),
  pos79 TEXT(20), pos80 TEXT(20), pos81 TEXT(20), pos82 TEXT(20), pos83 TEXT(20), pos84 TEXT(20),
  pos85 TEXT(20), pos86 TEXT(20), pos87 TEXT(20), pos88 TEXT(20), pos89 TEXT(20), pos90 TEXT(20),
  pos91 TEXT(20), pos92 TEXT(20), pos93 TEXT(20), pos94 TEXT(20), pos95 TEXT(20), pos96 TEXT(20),
  pos97 TEXT(20), pos98 TEXT(20), pos99 TEXT(20), pos100 TEXT(20), pos101 TEXT(20), pos102 TEXT(20),
  pos103 TEXT(20), pos104 TEXT(20), pos105 TEXT(20), pos106 TEXT(20), pos107 TEXT(20), pos108 TEXT(20),
  pos109 TEXT(20), pos110 TEXT(20), pos111 TEXT(20), pos112 TEXT(20), pos113 TEXT(20), pos114 TEXT(20),
  pos115 TEXT(20), pos116 TEXT(20), pos117 TEXT(20), pos118 TEXT(20), pos119 TEXT(20), pos120 TEXT(20),
  pos121 TEXT(20), pos122 TEXT(20), pos123 TEXT(20), pos124 TEXT(20), pos125 TEXT(20), pos126 TEXT(20),
  pos127 TEXT(20), pos128 TEXT(20), pos129 TEXT(20), pos130 TEXT(20), pos131 TEXT(20), pos132 TEXT(20),
  pos133 TEXT(20), pos134 TEXT(20), pos135 TEXT(20), pos136 TEXT(20), pos137 TEXT(20), pos138 TEXT(20),
  pos139 TEXT(20), pos140 TEXT(20), pos141 TEXT(20), pos142 TEXT(20), pos143 TEXT(20), pos144 TEXT(20),
  pos145 TEXT(20), pos146 TEXT(20), pos147 TEXT(20), pos148 TEXT(20), pos149 TEXT(20), pos150 TEXT(20),
  pos151 TEXT(20), pos152 TEXT(20), pos153 TEXT(20), pos154 TEXT(20), pos155 TEXT(20), pos156 TEXT(20),
  pos157 TEXT(20), pos158 TEXT(20), pos159 TEXT(20), pos160 TEXT(20), pos161 TEXT(20), pos162 TEXT(20),
  pos163 TEXT(20), pos164 TEXT(20), pos165 TEXT(20), pos166 TEXT(20), pos167 TEXT(20), pos168 TEXT(20),
  pos169 TEXT(20), pos170 TEXT(20), pos171 TEXT(20), pos172 TEXT(20), pos173 TEXT(20), pos174 TEXT(20),
  pos175 TEXT(20), pos176 TEXT(20), pos177 TEXT(20), pos178 TEXT(20), pos179 TEXT(20), pos180 TEXT(20),
  pos181 TEXT(20), pos182 TEXT(20), pos183 TEXT(20), pos184 TEXT(20), pos185 TEXT(20), pos186 TEXT(20),
  pos187 TEXT(20), pos188 TEXT(20), pos189 TEXT(20), pos190 TEXT(20), pos191 TEXT(20), pos192 TEXT(20),
  pos193 TEXT(20), pos194 TEXT(20), pos195 TEXT(20), pos196 TEXT(20), pos197 TEXT(20), pos198 TEXT(20),
  pos199 TEXT(20), pos200 TEXT(20), pos201 TEXT(20), pos202 TEXT(20), pos203 TEXT(20), pos204 TEXT(20),
  pos205 TEXT(20), pos206 TEXT(20), pos207 TEXT(20), pos208 TEXT(20), pos209 TEXT(20), pos210 TEXT(20),
  pos211 TEXT(20), pos212 TEXT(20), pos213 TEXT(20), pos214 TEXT(20), pos215 TEXT(20), pos216 TEXT(20),
  pos217 TEXT(20), pos218 TEXT(20), pos219 TEXT(20), pos220 TEXT(20), pos221 TEXT(20), pos222 TEXT(20),
  pos223 TEXT(20), pos224 TEXT(20), pos225 TEXT(20), pos226 TEXT(20), pos227 TEXT(20), pos228 TEXT(20),
  pos229 TEXT(20), pos230 TEXT(20), pos231 TEXT(20), pos232 TEXT(20), pos233 TEXT(20), pos234 TEXT(20),
  pos235 TEXT(20), pos236 TEXT(20), pos237 TEXT(20), pos238 TEXT(20), pos239 TEXT(20), pos240 TEXT(20),
  pos241 TEXT(20), pos242 TEXT(20), pos243 TEXT(20), pos244 TEXT(20), pos245 TEXT(20), pos246 TEXT(20),
  pos247 TEXT(20), pos248 TEXT(20), pos249 TEXT(20), pos250 TEXT(20), pos251 TEXT(20), pos252 TEXT(20),
  pos253 TEXT(20), pos254 TEXT(20), pos255 TEXT(20),
  country TEXT(64),                -- 258: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 259: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 260: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX BeforeEdit_mmc_no ON BeforeEdit (mmc_no);

CREATE TABLE KeyPressEdit (
  mmc_no SHORT,                    -- 0: MMC or sub-sheet number
  RuleAxis BYTE,                   -- 1: 0 positions are columns, otherwise rows
  KindDigits TEXT(255),            -- 2: one kind digit per position
  -- 3 to 257: parameter of positions 1 to 255 (key filter: maximum length in bytes)
  pos1 BYTE, pos2 BYTE, pos3 BYTE, pos4 BYTE, pos5 BYTE, pos6 BYTE, pos7 BYTE, pos8 BYTE,
  pos9 BYTE, pos10 BYTE, pos11 BYTE, pos12 BYTE, pos13 BYTE, pos14 BYTE, pos15 BYTE, pos16 BYTE,
  pos17 BYTE, pos18 BYTE, pos19 BYTE, pos20 BYTE, pos21 BYTE, pos22 BYTE, pos23 BYTE, pos24 BYTE,
  pos25 BYTE, pos26 BYTE, pos27 BYTE, pos28 BYTE, pos29 BYTE, pos30 BYTE, pos31 BYTE, pos32 BYTE,
  pos33 BYTE, pos34 BYTE, pos35 BYTE, pos36 BYTE, pos37 BYTE, pos38 BYTE, pos39 BYTE, pos40 BYTE,
  pos41 BYTE, pos42 BYTE, pos43 BYTE, pos44 BYTE, pos45 BYTE, pos46 BYTE, pos47 BYTE, pos48 BYTE,
  pos49 BYTE, pos50 BYTE, pos51 BYTE, pos52 BYTE, pos53 BYTE, pos54 BYTE, pos55 BYTE, pos56 BYTE,
  pos57 BYTE, pos58 BYTE, pos59 BYTE, pos60 BYTE, pos61 BYTE, pos62 BYTE, pos63 BYTE, pos64 BYTE,
  pos65 BYTE, pos66 BYTE, pos67 BYTE, pos68 BYTE, pos69 BYTE, pos70 BYTE, pos71 BYTE, pos72 BYTE,
  pos73 BYTE, pos74 BYTE, pos75 BYTE, pos76 BYTE, pos77 BYTE, pos78 BYTE, pos79 BYTE, pos80 BYTE,
  pos81 BYTE, pos82 BYTE, pos83 BYTE, pos84 BYTE, pos85 BYTE, pos86 BYTE, pos87 BYTE, pos88 BYTE,
  pos89 BYTE, pos90 BYTE, pos91 BYTE, pos92 BYTE, pos93 BYTE, pos94 BYTE, pos95 BYTE, pos96 BYTE,
  pos97 BYTE, pos98 BYTE, pos99 BYTE, pos100 BYTE, pos101 BYTE, pos102 BYTE, pos103 BYTE, pos104 BYTE,
  pos105 BYTE, pos106 BYTE, pos107 BYTE, pos108 BYTE, pos109 BYTE, pos110 BYTE, pos111 BYTE, pos112 BYTE,
  pos113 BYTE, pos114 BYTE, pos115 BYTE, pos116 BYTE, pos117 BYTE, pos118 BYTE, pos119 BYTE, pos120 BYTE,
  pos121 BYTE, pos122 BYTE, pos123 BYTE, pos124 BYTE, pos125 BYTE, pos126 BYTE, pos127 BYTE, pos128 BYTE,
  pos129 BYTE, pos130 BYTE, pos131 BYTE, pos132 BYTE, pos133 BYTE, pos134 BYTE, pos135 BYTE, pos136 BYTE,
  pos137 BYTE, pos138 BYTE, pos139 BYTE, pos140 BYTE, pos141 BYTE, pos142 BYTE, pos143 BYTE, pos144 BYTE,
  pos145 BYTE, pos146 BYTE, pos147 BYTE, pos148 BYTE, pos149 BYTE, pos150 BYTE, pos151 BYTE, pos152 BYTE,
  pos153 BYTE, pos154 BYTE, pos155 BYTE, pos156 BYTE, pos157 BYTE, pos158 BYTE, pos159 BYTE, pos160 BYTE,
  pos161 BYTE, pos162 BYTE, pos163 BYTE, pos164 BYTE, pos165 BYTE, pos166 BYTE, pos167 BYTE, pos168 BYTE,
  pos169 BYTE, pos170 BYTE, pos171 BYTE, pos172 BYTE, pos173 BYTE, pos174 BYTE, pos175 BYTE, pos176 BYTE,
  pos177 BYTE, pos178 BYTE, pos179 BYTE, pos180 BYTE, pos181 BYTE, pos182 BYTE, pos183 BYTE, pos184 BYTE,
  pos185 BYTE, pos186 BYTE, pos187 BYTE, pos188 BYTE, pos189 BYTE, pos190 BYTE, pos191 BYTE, pos192 BYTE,
  pos193 BYTE, pos194 BYTE, pos195 BYTE, pos196 BYTE, pos197 BYTE, pos198 BYTE, pos199 BYTE, pos200 BYTE,
  pos201 BYTE, pos202 BYTE, pos203 BYTE, pos204 BYTE, pos205 BYTE, pos206 BYTE, pos207 BYTE, pos208 BYTE,
  pos209 BYTE, pos210 BYTE, pos211 BYTE, pos212 BYTE, pos213 BYTE, pos214 BYTE, pos215 BYTE, pos216 BYTE,
  pos217 BYTE, pos218 BYTE, pos219 BYTE, pos220 BYTE, pos221 BYTE, pos222 BYTE, pos223 BYTE, pos224 BYTE,
  pos225 BYTE, pos226 BYTE, pos227 BYTE, pos228 BYTE, pos229 BYTE, pos230 BYTE, pos231 BYTE, pos232 BYTE,
  pos233 BYTE, pos234 BYTE, pos235 BYTE, pos236 BYTE, pos237 BYTE, pos238 BYTE, pos239 BYTE, pos240 BYTE,
  pos241 BYTE, pos242 BYTE, pos243 BYTE, pos244 BYTE, pos245 BYTE, pos246 BYTE, pos247 BYTE, pos248 BYTE,
  pos249 BYTE, pos250 BYTE, pos251 BYTE, pos252 BYTE, pos253 BYTE, pos254 BYTE, pos255 BYTE,
  country TEXT(64),                -- 258: applicability: character CountryCode + 1 is "1"
  System TEXT(64),                 -- 259: applicability: character SystemModel is "1"
  Version TEXT(10)                 -- 260: applicability: lowest and highest version, 5 digits each
);
CREATE INDEX KeyPressEdit_mmc_no ON KeyPressEdit (mmc_no);
