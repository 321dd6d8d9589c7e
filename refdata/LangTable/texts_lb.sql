-- Messages of the table transfer (request, reply and upload of an MMC's table). A failure says what
-- went wrong; what it left is said apart (2550, 2551), by the failure's own box only: a run or a Save
-- that tells the failure says itself what the file and the system hold.
INSERT INTO lang_table (lang_id, english) VALUES (2311, 'The reply of the system could not be stored.');
INSERT INTO lang_table (lang_id, english) VALUES (2312, 'A value of the table cannot be sent to the system.');
INSERT INTO lang_table (lang_id, english) VALUES (2313, 'The table has no transfer layout for this system.');
-- Why a reply was refused; %1 is the MMC, the others the numbers the program gives.
INSERT INTO lang_table (lang_id, english) VALUES (2314, 'The reply for MMC %1 is not whole records: %2 bytes came, %3 to a record, and %4 are left over. Data were lost or added on the way.');
INSERT INTO lang_table (lang_id, english) VALUES (2315, 'The reply for MMC %1 holds %2 records, more than the system has places for (%3).');
INSERT INTO lang_table (lang_id, english) VALUES (2540, 'The reply for MMC %1 holds the record of %2 more than once: a record came again on the way, or the reply was sent twice.');
INSERT INTO lang_table (lang_id, english) VALUES (2541, 'The reply for MMC %1 holds a record whose %2 is %3, which this system cannot have (it holds %4).');
INSERT INTO lang_table (lang_id, english) VALUES (2542, 'the ports %1');
INSERT INTO lang_table (lang_id, english) VALUES (2543, '%1 to %2');
INSERT INTO lang_table (lang_id, english) VALUES (2544, 'no value');
INSERT INTO lang_table (lang_id, english) VALUES (2317, 'Block %2 of the reply for MMC %1 gives %3 data bytes and ends inside a record of %4 bytes, so the records after it would be read from the wrong bytes.');
INSERT INTO lang_table (lang_id, english) VALUES (2318, 'Block %2 of the reply for MMC %1 came out of sequence (block %3 was expected).');
INSERT INTO lang_table (lang_id, english) VALUES (2319, 'The system answered with the data of MMC %1 instead of MMC %2.');
INSERT INTO lang_table (lang_id, english) VALUES (2373, 'The reply for MMC %1 ended without its last block.');
INSERT INTO lang_table (lang_id, english) VALUES (2374, 'Block %2 of the reply for MMC %1 claims %3 data bytes; a block carries at most %4.');
INSERT INTO lang_table (lang_id, english) VALUES (2375, 'The system answered the request for MMC %1, but its answer could not be read.');
-- What a request or an upload that failed left, when its failure is told on its own.
INSERT INTO lang_table (lang_id, english) VALUES (2550, 'Nothing was changed.');
INSERT INTO lang_table (lang_id, english) VALUES (2551, 'Nothing was sent.');
-- A start-up or log-in table the program could not use: the link is up, and the program logs off.
INSERT INTO lang_table (lang_id, english) VALUES (2552, 'The program has logged off from the system and is not on line.');
