-- Transfer layouts (db_info) of the tables that the connect, start-up and log-in exchanges carry,
-- and of MMC 100, 101, 103, 104 and 109. One row per message code and applicability range; the
-- widths list the table's fields in order: 1 byte, 2 word, 3 or more text of that many bytes,
-- 0 not carried. Table 601 travels by its fixed layout; its rows give the record size by version.
-- connect reply of the newer protocol: model, software major and minor, country, passcode, idle limit, data major and minor
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, country, System, Version)
  VALUES (254, 20000, 8, 11, 1, 1, 1, 1, 4, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- start-up: country code
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, country, System, Version)
  VALUES (135, 812, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- start-up of ADMIN users: tenant passcodes
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (96, 201, 2, 5, 1, 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- start-up: timers (table 501): its transfer layout comes with the MMC 501 sheet (mmc_500.sql)
-- start-up: software of the boards (field 7 travels as one character)
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, country, System, Version)
  VALUES (121, 727, 8, 8, 1, 1, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- start-up of SUPER users, older protocol: system passcode
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, country, System, Version)
  VALUES (129, 801, 1, 4, 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- start-up of SUPER users, newer protocol: system options
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, width5, width6, width7, width8, width9, width10, width11, width12, width13, width14, width15, width16, width17, width18, width19, width20, width21, width22, width23, width24, width25, width26, country, System, Version)
  VALUES (141, 860, 27, 27, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- log-in: cards per cabinet and slot
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, country, System, Version)
  VALUES (144, 999, 3, 3, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- log-in: card configuration per port
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, width4, country, System, Version)
  VALUES (145, 9991, 5, 6, 2, 1, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- log-in: numbering; the device is not carried (the download fills it in)
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, country, System, Version)
  VALUES (118, 724, 4, 10, 2, 0, 4, 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- log-in: port groups, fixed layout (116, 118 or 120 bytes by version)
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, country, System, Version)
  VALUES (163, 601, 61, 116, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000000105');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, country, System, Version)
  VALUES (163, 601, 61, 118, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0010600205');
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, country, System, Version)
  VALUES (163, 601, 61, 120, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0020699999');
-- log-in: port pairs
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (18, 217, 2, 4, 2, 2, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- log-in: MMCs open to each tenant (MMC number as three characters)
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, country, System, Version)
  VALUES (130, 802, 3, 5, 3, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- MMC 100: port, two coded settings
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, country, System, Version)
  VALUES (1, 100, 3, 4, 2, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- MMC 101: port, passcode
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (2, 101, 2, 6, 2, 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- MMC 103: port, coded setting
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (4, 103, 2, 3, 2, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- MMC 104: port, text of 11 bytes
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, country, System, Version)
  VALUES (5, 104, 2, 13, 2, 11, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- MMC 109: port, three coded settings
INSERT INTO db_info (msg_id, mmc_no, fields_cnt, record_size, width0, width1, width2, width3, country, System, Version)
  VALUES (8, 109, 4, 5, 2, 1, 1, 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
