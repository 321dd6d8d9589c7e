-- Messages of the MMC 701 to 719 savers.
INSERT INTO lang_table (lang_id, english) VALUES (11500, '%1: there is no station %2 in tenant %3. Type a number the tenant has, or leave the cell empty.');
INSERT INTO lang_table (lang_id, english) VALUES (11501, '%1: "%2" is not a number from %3 to %4.');
INSERT INTO lang_table (lang_id, english) VALUES (11502, 'MMC 716: no view is chosen. Choose a view in the list and save again.');
