-- The sheets of MMC 100, 101, 103, 104 and 109: one row per station port (column 0 the port, column 1
-- its number in the selected tenant; both fixed), the MMC's own values from column 2 on. Each MMC has
-- its layout, captions, item texts (codes as its table stores them, plus the column's offset), the
-- device types of its ports and its editing rules: a coded column offers a pick list of its item texts
-- and takes no typing; a text column takes its byte length.

-- MMC 100: station type (codes 0, 1) and handset or headset (codes 10, 11; table value less 10).
-- The second setting exists from version 3.02 on: the layout of older versions hides its column.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, col_width3, row_height0, country, System, Version)
  VALUES (100, '10', 2, 1, 4, 1, 1200, 300, 'before V3.02', 800, 1000, 2000, 0, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000000301');
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, col_width3, row_height0, country, System, Version)
  VALUES (100, '10', 2, 1, 4, 1, 1200, 300, Null, 800, 1000, 2000, 2200, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0030299999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 2, 'Station Type', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 3, 'Handset / Headset', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 0, 'Standard', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 1, 'Executive', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 10, 'Handset', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (100, 11, 'Headset', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (100, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, country, System, Version) VALUES (100, 0, '0022', '000001', '010011', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, country, System, Version) VALUES (100, 0, '0011', 0, 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, country, System, Version) VALUES (100, 0, '0077', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 101: whether a station has a passcode (never the passcode itself); 4 digits may be typed.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, row_height0, country, System, Version)
  VALUES (101, '10', 2, 1, 3, 1, 1200, 300, Null, 800, 1000, 1600, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (101, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (101, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (101, 2, 'Passcode', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (101, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (101, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version) VALUES (101, 0, '002', 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 103: how a station answers an internal call.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, row_height0, country, System, Version)
  VALUES (103, '10', 2, 1, 3, 1, 1200, 300, Null, 800, 1000, 2200, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 2, 'Answer Mode', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 0, 'Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 1, 'Voice Announce', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (103, 2, 'Auto Answer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (103, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version) VALUES (103, 0, '002', '000002', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version) VALUES (103, 0, '001', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, country, System, Version) VALUES (103, 0, '004', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 104: the station's name, up to 11 bytes.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, row_height0, country, System, Version)
  VALUES (104, '10', 2, 1, 3, 1, 1200, 300, Null, 800, 1000, 2000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (104, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (104, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (104, 2, 'Name', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (104, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (104, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version) VALUES (104, 0, '001', 11, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 109: three station features, each allowed or denied; codes 0-1, 2-3 and 4-5 (table values
-- less 0, 2 and 4). A port without a record shows the defaults: codes 1, 2 and 4.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, note, col_width0, col_width1, col_width2, col_width3, col_width4, row_height0, country, System, Version)
  VALUES (109, '10', 2, 1, 5, 1, 1200, 300, Null, 800, 1000, 2000, 2000, 2000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 2, 'Call Forward', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 3, 'Do Not Disturb', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 4, 'Paging', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 0, 'Forward Denied', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 1, 'Forward Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 2, 'DND Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 3, 'DND Denied', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 4, 'Paging Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (109, 5, 'Paging Denied', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (109, 2, 1, 'Forward Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (109, 3, 1, 'DND Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (109, 4, 1, 'Paging Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (109, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, country, System, Version) VALUES (109, 0, '00222', '000001', '002003', '004005', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, country, System, Version) VALUES (109, 0, '00111', 0, 0, 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, country, System, Version) VALUES (109, 0, '00444', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
