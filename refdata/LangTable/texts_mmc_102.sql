-- Texts of the MMC 102 family of sheets. %1 the station number typed, %2 the tenant, %3 the station
-- whose row holds it.
INSERT INTO lang_table (lang_id, english) VALUES (2476, 'There is no station %1 in tenant %2 (entry of station %3). Choose a station that exists.');
-- The same where the number stands in a place that is not a station's row: %3 the sheet and its row.
INSERT INTO lang_table (lang_id, english) VALUES (12609, 'There is no station %1 in tenant %2 (%3). Choose a station that exists.');
