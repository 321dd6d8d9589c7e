-- The key label tables of the key label window (Print of the MMC 722 and 723 sheets): the texts of the
-- paper strips laid under a telephone's keys. key_no 0 up holds the label of key row key_no + 1, key_no
-- 100 to 103 the four telephone numbers (Null when blank). The window adds and edits rows, never
-- deletes one; a new file has none.
CREATE TABLE stn_key (
  port_no SHORT,                   -- 0: the station's port (field 0 of its row of table 724)
  key_no SHORT,                    -- 1: key number, or 100-103 for the telephone numbers
  text TEXT(16)                    -- 2: the label or number; Null for a blank number
);
CREATE TABLE sys_key (
  keyset BYTE,                     -- 0: key set number, the position of the key set in the sheet's list
  key_no SHORT,                    -- 1: as in stn_key
  text TEXT(16)                    -- 2: as in stn_key
);
