-- Group selector rules of the sheet framework's own lists. The station, range and item-text rules of
-- the MMC groups come with each group's rows.
--
-- MMC 802: the selector offers 100, 200, ... 900 (a range rule of 1 to 9, taken times 100).
INSERT INTO excep_info (mmc_no, list_kind, list_param, country, System, Version)
VALUES (802, 0, '001009', '11111111111111111111111111111111111111111111111',
        '1111111111111111111111111111111111111', '0000099999');
