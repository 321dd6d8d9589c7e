-- The sheets of MMC 110 to 125 with 1101 and 1151. The port sheets have one row per station port
-- (column 0 the port, column 1 its number in the selected tenant; both fixed) and the MMC's own values
-- from column 2 on. A coded column offers a pick list of its item texts and takes no typing; a number
-- column takes digits and is held to its range; a text column takes its byte length.

-- MMC 110: station options, one coded option per column (codes 0 Off, 1 On); column 4 offers codes 5 to 7
-- (the table stores the code less 5). Captions in two lines: caption 2c over 2c + 1.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width4, col_width8, row_height0, country, System, Version)
  VALUES (110, '10', 2, 1, 20, 1, 1150, 300, Null, Null, 800, 1000, 1300, 1300, 600, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 1, '', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 2, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 3, '', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 4, 'Call', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 5, 'Waiting', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 6, 'Busy', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 7, 'Camp-On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 8, 'Intercom', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 9, 'Signal', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 10, 'Executive', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 11, 'Override', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 12, 'Override', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 13, 'Protection', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 14, 'Auto', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 15, 'Redial', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 16, 'Hot', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 17, 'Line', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 18, 'Key', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 19, 'Tone', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 20, 'Data', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 21, 'Security', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 22, 'Headset', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 23, 'Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 24, 'Speaker', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 25, 'Phone', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 26, 'Message', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 27, 'Wait Lamp', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 28, 'Page', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 29, 'Receive', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 30, 'Forced', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 31, 'Release', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 32, 'Off-Hook', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 33, 'Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 34, 'Auto', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 35, 'Hold', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 36, 'Caller ID', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 37, 'Display', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 38, 'Voice Mail', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 39, 'Access', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 0, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 5, 'Tone Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 6, 'Voice Call', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (110, 7, 'Auto Answer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 2, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 3, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 4, 1, 'Tone Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 5, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 6, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 7, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 8, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 9, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 10, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 11, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 12, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 13, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 14, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 15, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 16, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 17, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 18, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (110, 19, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (110, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, pos14, pos15, pos16, pos17, pos18, pos19, pos20, country, System, Version)
  VALUES (110, 0, '00222222222222222222', '000001', '000001', '005007', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, pos14, pos15, pos16, pos17, pos18, pos19, pos20, country, System, Version)
  VALUES (110, 0, '00111111111111111111', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 1101: more station options, one coded option per column (codes 0 Off, 1 On); column 4 offers codes 5 to 7
-- (the table stores the code less 5). Captions in two lines: caption 2c over 2c + 1.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width4, col_width8, row_height0, country, System, Version)
  VALUES (1101, '10', 2, 1, 13, 1, 1150, 300, Null, Null, 800, 1000, 1300, 1300, 600, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 1, '', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 2, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 3, '', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 4, 'Call', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 5, 'Pickup', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 6, 'Do Not', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 7, 'Disturb', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 8, 'Answer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 9, 'Mode', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 10, 'Group', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 11, 'Listening', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 12, 'Mute', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 13, 'Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 14, 'Call', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 15, 'Park', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 16, 'Conference', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 17, 'Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 18, 'Busy', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 19, 'Lamp Field', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 20, 'Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 21, 'Over Page', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 22, 'Night', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 23, 'Service', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 24, 'Meter', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 25, 'Display', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 0, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 5, 'Tone Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 6, 'Voice Call', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1101, 7, 'Auto Answer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 2, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 3, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 4, 1, 'Tone Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 5, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 6, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 7, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 8, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 9, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 10, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 11, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (1101, 12, 1, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (1101, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, country, System, Version)
  VALUES (1101, 0, '0022222222222', '000001', '000001', '005007', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, country, System, Version)
  VALUES (1101, 0, '0011111111111', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 111: the station's ring tone, 1 to 8 (the table stores it less 1); 5 when none is set.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width2, row_height0, country, System, Version)
  VALUES (111, '10', 2, 1, 3, 1, 1200, 300, Null, Null, 800, 1000, 1400, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (111, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (111, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (111, 2, 'Ring Tone', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (111, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (111, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
  VALUES (111, 0, '002', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
  VALUES (111, 0, '002', '00010008', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 112: up to three alarms per station (two on models 17 to 29): the alarm's kind, the hour and
-- minute it rings and a text of up to 16 bytes. Two header rows: caption 2c + r in row r, column c.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width2, col_width5, col_width6, col_width9, col_width10, col_width13, row_height0, row_height1, country, System, Version)
  VALUES (112, '10', 2, 2, 14, 2, 900, 300, '51100000000000010', Null, 800, 1000, 1200, 1800, 1200, 1800, 1200, 1800, 350, 350, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 1, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 2, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 3, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 4, 'Alarm 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 5, 'Kind', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 6, 'Alarm 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 7, 'Hour', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 8, 'Alarm 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 9, 'Minute', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 10, 'Alarm 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 11, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 12, 'Alarm 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 13, 'Kind', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 14, 'Alarm 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 15, 'Hour', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 16, 'Alarm 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 17, 'Minute', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 18, 'Alarm 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 19, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 20, 'Alarm 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 21, 'Kind', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 22, 'Alarm 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 23, 'Hour', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 24, 'Alarm 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 25, 'Minute', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 26, 'Alarm 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 27, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 0, 'None', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 1, 'Once', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 2, 'Every Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (112, 3, 'Weekdays', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (112, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, pos14, country, System, Version)
  VALUES (112, 0, '00122112211221', 0, 2, 2, 16, 0, 2, 2, 16, 0, 2, 2, 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos7, pos11, country, System, Version)
  VALUES (112, 0, '00200020002', '000003', '000003', '000003', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos4, pos5, pos8, pos9, pos12, pos13, country, System, Version)
  VALUES (112, 0, '0002200220022', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 114: three volume levels (1 to 8, 5 when none is set) and three recall timers in seconds
-- (1 to 60, 14 when none is set); the table stores each value less 1. Two header rows.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, row_height0, row_height1, country, System, Version)
  VALUES (114, '10', 2, 2, 8, 2, 1200, 300, '51100000010', Null, 800, 1000, 350, 350, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 1, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 2, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 3, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 4, 'Volume', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 5, 'Ring', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 6, 'Volume', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 7, 'Speaker', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 8, 'Volume', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 9, 'Handset', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 10, 'Recall Timer (s)', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 11, 'Hold', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 12, 'Recall Timer (s)', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 13, 'Transfer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 14, 'Recall Timer (s)', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 15, 'Camp-On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (114, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 2, 1, '5', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 3, 1, '5', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 4, 1, '5', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 5, 1, '14', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 6, 1, '14', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO default_english (mmc_no, mmc_field_index, mmc_field_other, default_text, default_value, country, System, Version, "option") VALUES (114, 7, 1, '14', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999', Null);
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (114, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, country, System, Version)
  VALUES (114, 0, '00222222', 1, 1, 1, 2, 2, 2, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, country, System, Version)
  VALUES (114, 0, '00222222', '00010008', '00010008', '00010008', '00010060', '00010060', '00010060', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 115 (models 1 to 29) and 1151 (models 30 to 37): the station's programmed message (0 cancels it)
-- with its text, and up to five time or date entries, each a mark ("/" a date, A or P a time of
-- day, None no entry), then the hour or month and the minutes or day.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width2, col_width3, col_width5, col_width8, col_width11, col_width14, col_width17, row_height0, country, System, Version)
  VALUES (115, '10', 2, 1, 19, 1, 900, 300, Null, Null, 800, 1000, 1000, 2000, 1050, 1050, 1050, 1050, 1050, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111100000000', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 2, 'Message', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 3, 'Message Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 4, 'Mark 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 5, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 6, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 7, 'Mark 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 8, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 9, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 10, 'Mark 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 11, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 12, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 13, 'Mark 4', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 14, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 15, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 16, 'Mark 5', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 17, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 18, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 0, 'None', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 1, '/', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 2, 'A', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (115, 3, 'P', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (115, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111100000000', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, pos14, pos15, pos16, pos17, pos18, pos19, country, System, Version)
  VALUES (115, 0, '0020122122122122122', 3, 0, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos5, pos6, pos8, pos9, pos11, pos12, pos14, pos15, pos17, pos18, country, System, Version)
  VALUES (115, 0, '000023023023023023', '000003', '001012', '000003', '001012', '000003', '001012', '000003', '001012', '000003', '001012', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos3, pos7, pos10, pos13, pos16, pos19, country, System, Version)
  VALUES (115, 0, '0020002002002002002', '00000255', '00000059', '00000059', '00000059', '00000059', '00000059', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width2, col_width3, col_width5, col_width8, col_width11, col_width14, col_width17, row_height0, country, System, Version)
  VALUES (1151, '10', 2, 1, 19, 1, 900, 300, Null, Null, 800, 1000, 1000, 2000, 1050, 1050, 1050, 1050, 1050, 420, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 2, 'Message', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 3, 'Message Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 4, 'Mark 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 5, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 6, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 7, 'Mark 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 8, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 9, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 10, 'Mark 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 11, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 12, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 13, 'Mark 4', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 14, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 15, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 16, 'Mark 5', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 17, 'Hour/Mon', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 18, 'Min/Day', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 0, 'None', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 1, '/', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 2, 'A', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (1151, 3, 'P', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (1151, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, pos11, pos12, pos13, pos14, pos15, pos16, pos17, pos18, pos19, country, System, Version)
  VALUES (1151, 0, '0021122122122122122', 3, 16, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos5, pos6, pos8, pos9, pos11, pos12, pos14, pos15, pos17, pos18, country, System, Version)
  VALUES (1151, 0, '000023023023023023', '000003', '001012', '000003', '001012', '000003', '001012', '000003', '001012', '000003', '001012', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos3, pos7, pos10, pos13, pos16, pos19, country, System, Version)
  VALUES (1151, 0, '0020002002002002002', '00000255', '00000059', '00000059', '00000059', '00000059', '00000059', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 117: ten text messages of the station chosen in the group selector (stations enabled in
-- MMC 611), each up to 16 bytes.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, row_height0, country, System, Version)
  VALUES (117, '11', 1, 1, 2, 11, 1200, 300, Null, Null, 800, 2600, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (117, 0, 'No.', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (117, 1, 'Message Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (117, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (117, 301, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (117, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO excep_info (mmc_no, list_kind, list_param, country, System, Version) VALUES (117, 1, Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos2, country, System, Version)
  VALUES (117, 0, '01', 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 118: five conference groups of the station chosen in the group selector (stations enabled in
-- MMC 612): a name of up to 16 bytes and four members, each a station of the tenant and a text of up
-- to 18 bytes. Two header rows.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width3, col_width5, col_width7, col_width9, row_height0, row_height1, country, System, Version)
  VALUES (118, '11', 1, 2, 10, 7, 1100, 300, '511000000001000000', Null, 800, 1800, 1600, 1600, 1600, 1600, 350, 350, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 0, 'Group', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 1, 'Group Name', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 2, 'Member 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 3, 'Member 1', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 4, 'Member 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 5, 'Member 2', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 6, 'Member 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 7, 'Member 3', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 8, 'Member 4', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 9, 'Member 4', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 10, 'Group', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 11, 'Group Name', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 12, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 13, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 14, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 15, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 16, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 17, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 18, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 19, 'Text', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (118, 301, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (118, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO excep_info (mmc_no, list_kind, list_param, country, System, Version) VALUES (118, 1, Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10, country, System, Version)
  VALUES (118, 0, '0121212121', 16, 4, 18, 4, 18, 4, 18, 4, 18, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos5, pos7, pos9, country, System, Version)
  VALUES (118, 0, '001010101', '118', '118', '118', '118', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO AfterEdit (mmc_no, RuleAxis, KindDigits, pos3, pos5, pos7, pos9, country, System, Version)
  VALUES (118, 0, '001010101', '118', '118', '118', '118', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 119: which call forwards a station may set; one list of choices shared by every column.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width4, row_height0, country, System, Version)
  VALUES (119, '10', 2, 1, 5, 1, 1700, 300, Null, Null, 800, 1000, 2300, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 2, 'Forward All', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 3, 'Forward Busy', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 4, 'Forward No Answer', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 0, 'Denied', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (119, 1, 'Allowed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (119, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, country, System, Version)
  VALUES (119, 0, '00111', 0, 0, 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, country, System, Version)
  VALUES (119, 0, '00222', '000001', '000001', '000001', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 120: the station's add-on module (AOM). Each coded column has its block of ten item codes
-- (column 2 + k the codes 10k to 10k + 9; the table stores the code less 10k); column 7 the key
-- the AOM cursor starts on, 0 for the position it was left at.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width2, row_height0, country, System, Version)
  VALUES (120, '10', 2, 1, 8, 1, 1500, 300, Null, Null, 800, 1000, 2000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 2, 'AOM Display', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 3, 'AOM Keys', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 4, 'Lamp Flash', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 5, 'Flash Speed', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 6, 'Busy Lamp', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 7, 'AOM Cursor', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 0, 'Numbers', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 1, 'Names', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 2, 'Numbers and Names', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 10, 'Stations', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 11, 'Lines', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 12, 'Features', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 20, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 21, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 30, 'Slow', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 31, 'Normal', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 32, 'Fast', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 33, 'Double', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 34, 'Triple', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 40, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (120, 41, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (120, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, pos8, country, System, Version)
  VALUES (120, 0, '00111112', 0, 0, 0, 0, 0, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, pos7, country, System, Version)
  VALUES (120, 0, '0022222', '000002', '010012', '020021', '030034', '040041', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 121: the language of the station's display; a station without a setting shows English
-- (Greek in Greece, country 18).
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, row_height0, country, System, Version)
  VALUES (121, '10', 2, 1, 3, 1, 2100, 300, Null, Null, 800, 1000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 2, 'Display Language', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 0, 'Korean', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 1, 'English', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 2, 'German', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 3, 'Portuguese', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 4, 'Norwegian', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 5, 'Danish', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 6, 'Dutch', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 7, 'Italian', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 8, 'Greek', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (121, 9, 'Swedish', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (121, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
  VALUES (121, 0, '001', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
  VALUES (121, 0, '002', '000009', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 122: the rings before an unanswered call to the station is forwarded; 3 when none is set.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, row_height0, country, System, Version)
  VALUES (122, '10', 2, 1, 3, 1, 2600, 300, Null, Null, 800, 1000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (122, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (122, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (122, 2, 'Forward After (rings)', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (122, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, device6, device7, device8, device9, country, System, Version)
  VALUES (122, 9, 0, 5, 26, 30, 39, 49, 50, 53, 19, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, country, System, Version)
  VALUES (122, 0, '002', 3, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- MMC 125: the announcement of each group's leading station (the ports that head MMC 303): whether
-- it plays (codes 0, 1), what a waiting caller hears (codes 20 to 23, stored less 20), the group's
-- name and a note of up to 16 bytes.
INSERT INTO sheet_draw (mmc_no, selectors, fixed_cols, fixed_rows, cols, "rows", col_width, row_height, MergeCells, note, col_width0, col_width1, col_width4, col_width5, row_height0, country, System, Version)
  VALUES (125, '10', 2, 1, 6, 1, 1600, 300, Null, Null, 800, 1000, 2000, 2000, 420, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 0, 'Port', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 1, 'Station', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 2, 'Announcement', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 3, 'Caller Hears', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 4, 'Group Name', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 5, 'Note', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 300, 'Tenant', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 0, 'Off', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 1, 'On', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 20, 'Busy Tone', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 21, 'Ring Back', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 22, 'Music', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO item_english (mmc_no, text_id, "text", lang_id, country, System, Version) VALUES (125, 23, 'Announcement', Null, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, pos5, pos6, country, System, Version)
  VALUES (125, 0, '001111', 0, 0, 16, 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO BeforeEdit (mmc_no, RuleAxis, KindDigits, pos3, pos4, country, System, Version)
  VALUES (125, 0, '0022', '000001', '020023', '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');

-- Transfer layouts: Byte for codes, Integer for ports and 16-bit numbers, texts at their byte sizes.
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, width8, width9, width10, width11, width12, width13, width14, width15, width16, width17, width18, country, System, Version)
  VALUES (9, 110, 19, 20, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, width8, width9, width10, width11, country, System, Version)
  VALUES (233, 1101, 12, 13, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (10, 111, 2, 3, 2, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, country, System, Version)
  VALUES (11, 112, 6, 22, 2, 1, 1, 1, 1, 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, country, System, Version)
  VALUES (13, 114, 7, 8, 2, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, country, System, Version)
  VALUES (12, 115, 7, 33, 2, 1, 6, 6, 6, 6, 6, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111100000000', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, width8, width9, width10, width11, width12, country, System, Version)
  VALUES (12, 1151, 13, 114, 2, 1, 6, 6, 6, 6, 6, 1, 16, 16, 16, 16, 16, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, country, System, Version)
  VALUES (46, 117, 4, 21, 2, 2, 1, 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, width8, width9, width10, width11, country, System, Version)
  VALUES (47, 118, 12, 101, 2, 2, 1, 16, 2, 18, 2, 18, 2, 18, 2, 18, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, country, System, Version)
  VALUES (14, 119, 4, 5, 2, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, country, System, Version)
  VALUES (16, 120, 7, 8, 2, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (17, 121, 2, 3, 2, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (19, 122, 2, 3, 2, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, country, System, Version)
  VALUES (95, 125, 5, 36, 2, 1, 1, 16, 16, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
