-- Texts of the MMC 102 family of sheets. %1 the station number typed, %2 the tenant, %3 the station
-- whose row holds it.
INSERT INTO lang_table (lang_id, english) VALUES (2476, 'There is no station %1 in tenant %2 (entry of station %3). Choose a station that exists.');
