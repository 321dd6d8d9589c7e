-- LangTable.mdb: every caption and message of the program by number, one column per language, and
-- the lines of the version history.
--
-- The text of language index i (the language menu's order) is column i + 1 of lang_table, so the
-- order of the language columns is part of the layout. Languages without texts of their own keep
-- their column; fill it with the English text or leave it Null. README.md in the parent folder
-- explains the conventions. No primary key: rows keep their insertion order.

CREATE TABLE lang_table (
  lang_id SHORT,                   -- 0: the text number
  english TEXT(255),               -- 1: language index 0
  korea TEXT(255),                 -- 2: language index 1
  german TEXT(255),                -- 3: language index 2
  portugal TEXT(255),              -- 4: language index 3
  norsk TEXT(255),                 -- 5: language index 4
  danish TEXT(255),                -- 6: language index 5
  dutch TEXT(255),                 -- 7: language index 6
  italy TEXT(255),                 -- 8: language index 7
  spanish TEXT(255),               -- 9: language index 8
  swedish TEXT(255)                -- 10: language index 9
);
CREATE INDEX lang_table_lang_id ON lang_table (lang_id);

-- The version history window: one row per line of a block of a version's changes. The lines of a
-- block are shown in insertion order.
CREATE TABLE ver_details (
  nindex SHORT,                    -- 0: position of the version in the history list, from 0
  bindex BYTE,                     -- 1: block 1 to 3
  detail_english LONGTEXT,         -- 2: the line, shown for every language but Korean
  detail_korea LONGTEXT            -- 3: the line in Korean
);
CREATE INDEX ver_details_nindex ON ver_details (nindex);
