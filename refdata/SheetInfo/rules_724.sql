-- MMC 724, the numbering table: only the station numbers of tenant 1 (column 5) and tenant 2
-- (column 6) are typed, digits only, at most 4.
INSERT INTO KeyPressEdit (mmc_no, RuleAxis, KindDigits, pos6, pos7, country, System, Version) VALUES (724, 0, '0000022', 4, 4, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', '0000099999');
