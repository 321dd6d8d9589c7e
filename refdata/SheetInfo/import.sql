-- The Excel import (Option > File Import).
-- LineType 9: the device types of the ports a speed-dial entry (MMC 105, 705) may name as the line to
-- dial through: trunks, trunk groups and line access codes, as the MMC 105 sheet offers them (list 1050).
INSERT INTO LineType (mmc_no, type_cnt, device1, device2, device3, device4, device5, country, System, Version)
VALUES (9, 5, 7, 24, 32, 102, 105,
        '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
-- The caption of the destination fields in the import's field map of MMC 714; the import adds the
-- destination's number (1 to 6).
INSERT INTO mmc_text (mmc_no, text_id, "text", lang_id, country, System, Version)
VALUES (714, 21, 'Destination #', NULL, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
