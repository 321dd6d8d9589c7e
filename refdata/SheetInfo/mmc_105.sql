-- MMC 105, station speed dial: the numbered speed-dial list of one station. The tenant selector and
-- the group selector (the stations of the tenant) choose the station; the grid has one row per entry:
-- column 0 the entry number (fixed), 1 the name, 2 the line the entry is dialled on (its number in the
-- tenant), 3 the digits to dial. The loader sets the number of rows.

INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note,
                        col_width0, col_width1, col_width2, col_width3, country, System, Version)
VALUES (105, '11', 1, 1, 4, 1, 1200, 300, Null, 'station speed dial', 800, 1800, 1200, 3200,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 0, 'Entry', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 1, 'Name', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 2, 'Line', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 3, 'Number to Dial', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (105, 301, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- The group selector lists the stations of the tenant whose device is one of the LineType row of 105.
INSERT INTO excep_info (mmc_no, list_kind, list_param, country, System, Version)
VALUES (105, 1, Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- Stations.
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9,
                      country, System, Version)
VALUES (105, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- List 1050, the lines a speed-dial entry may use: trunks, trunk groups and line access codes.
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, country, System, Version)
VALUES (1050, 5, 7, 24, 32, 102, 105,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- Editing: the entry number is not edited; the name takes any character up to 11 bytes, the line
-- digits up to 4 and is picked from list 1050, the number to dial digits and # * P F C [ ] up to 24.
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos1, pos2, pos3, pos4, country, System, Version)
VALUES (105, 0, '0124', 0, 11, 4, 24,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
VALUES (105, 0, '0010', '1050',
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos2, pos3, pos4, country, System, Version)
VALUES (105, 0, '0515', '11', '1050', '24',
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- Transfer layouts: table 105 (port, entry count, entry number, name of 11 bytes, line port, number
-- of 24 bytes) and table 606 (port, number of blocks), which the sheet fetches first for its count.
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5,
                     country, System, Version)
VALUES (6, 105, 6, 41, 2, 1, 1, 11, 2, 24,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
VALUES (111, 606, 2, 4, 2, 2,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
