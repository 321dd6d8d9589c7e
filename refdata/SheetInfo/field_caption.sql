-- The caption each field of an MMC's table is shown under on its sheet (table, field from 0, the
-- MMC whose mmc_text rows hold the caption, its number, a second caption). Written by
-- scripts/field-captions.sh from what the sheets show; the English caption follows each row.
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (100, 1, 100, 2, NULL); -- Station Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (100, 2, 100, 3, NULL); -- Handset / Headset
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (101, 1, 101, 2, NULL); -- Passcode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 1, 102, 19, NULL); -- All Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 2, 102, 20, NULL); -- Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 3, 102, 21, NULL); -- No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 4, 102, 22, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 5, 102, 23, NULL); -- Follow Me
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 6, 102, 24, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 7, 102, 25, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 8, 102, 24, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 9, 102, 25, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 10, 102, 24, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 11, 102, 25, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 12, 102, 24, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 13, 102, 25, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (102, 14, 102, 2, NULL); -- Forward Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (103, 1, 103, 2, NULL); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (104, 1, 104, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (105, 3, 105, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (105, 4, 105, 2, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (105, 5, 105, 3, NULL); -- Number to Dial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (109, 1, 109, 2, NULL); -- Call Forward
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (109, 2, 109, 3, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (109, 3, 109, 4, NULL); -- Paging
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 1, 110, 4, 5); -- Call Waiting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 2, 110, 6, 7); -- Busy Camp-On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 3, 110, 8, 9); -- Intercom Signal
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 4, 110, 10, 11); -- Executive Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 5, 110, 11, 13); -- Override Protection
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 6, 110, 14, 15); -- Auto Redial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 7, 110, 16, 17); -- Hot Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 8, 110, 18, 19); -- Key Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 9, 110, 20, 21); -- Data Security
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 10, 110, 22, 23); -- Headset Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 11, 110, 24, 25); -- Speaker Phone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 12, 110, 26, 27); -- Message Wait Lamp
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 13, 110, 28, 29); -- Page Receive
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 14, 110, 30, 31); -- Forced Release
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 15, 110, 32, 23); -- Off-Hook Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 16, 110, 14, 35); -- Auto Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 17, 110, 36, 37); -- Caller ID Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (110, 18, 110, 38, 39); -- Voice Mail Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (111, 1, 111, 2, NULL); -- Ring Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 1, 114, 5, NULL); -- Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 2, 114, 7, NULL); -- Speaker
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 3, 114, 9, NULL); -- Handset
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 4, 114, 11, NULL); -- Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 5, 114, 13, NULL); -- Transfer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (114, 6, 114, 15, NULL); -- Camp-On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (115, 2, 115, 5, NULL); -- Hour/Mon
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (119, 1, 119, 2, NULL); -- Forward All
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (119, 2, 119, 3, NULL); -- Forward Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (119, 3, 119, 4, NULL); -- Forward No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 1, 120, 2, NULL); -- AOM Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 2, 120, 3, NULL); -- AOM Keys
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 3, 120, 4, NULL); -- Lamp Flash
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 4, 120, 5, NULL); -- Flash Speed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 5, 120, 6, NULL); -- Busy Lamp
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (120, 6, 120, 7, NULL); -- AOM Cursor
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (121, 1, 121, 2, NULL); -- Display Language
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (122, 1, 122, 2, NULL); -- Forward After (rings)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (125, 1, 125, 2, NULL); -- Announcement
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (125, 2, 125, 3, NULL); -- Caller Hears
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (125, 3, 125, 4, NULL); -- Group Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (125, 4, 125, 5, NULL); -- Note
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 1, 202, 2, NULL); -- Ring Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 2, 202, 3, NULL); -- Tenant Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 3, 202, 4, NULL); -- Night Ring Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 4, 202, 5, NULL); -- Attendant Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 5, 202, 6, NULL); -- Tone Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 6, 202, 7, NULL); -- Front Desk Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (202, 7, 202, 8, NULL); -- Greeting Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (204, 1, 204, 2, NULL); -- Call Waiting Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (205, 1, 205, 2, NULL); -- Secretary Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (206, 1, 206, 0, NULL); -- Night Service Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (207, 1, 207, 2, NULL); -- Ring Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (208, 2, 208, 2, NULL); -- Paging Zone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (209, 1, 209, 2, NULL); -- Overflow Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (209, 2, 209, 3, NULL); -- Overflow Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (210, 2, 210, 2, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 1, 212, 3, NULL); -- Member 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 2, 212, 4, NULL); -- Member 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 3, 212, 5, NULL); -- Member 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 4, 212, 6, NULL); -- Member 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 5, 212, 7, NULL); -- Member 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 6, 212, 8, NULL); -- Member 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (212, 7, 212, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (217, 1, 217, 2, NULL); -- Partner Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (221, 1, 221, 2, NULL); -- Port Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (223, 1, 223, 2, NULL); -- Ring Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (224, 1, 224, 0, NULL); -- Repeat Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (224, 2, 224, 1, NULL); -- Alarm Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (224, 3, 224, 2, NULL); -- Alarm Source
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 1, 300, 4, 5); -- Call Forward
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 2, 300, 6, 7); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 3, 300, 8, 9); -- Camp On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 4, 300, 10, 11); -- Busy Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 5, 300, 12, 13); -- Paging Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 6, 300, 14, 15); -- Conference Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 7, 300, 16, 13); -- Trunk Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 8, 300, 4, 19); -- Call Park
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 9, 300, 4, 21); -- Call Pickup
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 10, 300, 22, 15); -- Intercom Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 11, 300, 24, 25); -- Voice Mail
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 12, 300, 26, 27); -- Hot Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 13, 300, 28, 29); -- Auto Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (300, 14, 300, 30, 31); -- Account Codes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 1, 301, 10, NULL); -- Day
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 2, 301, 11, NULL); -- Night
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 3, 301, 12, NULL); -- Weekend
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 4, 301, 13, NULL); -- Holiday
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 5, 301, 14, NULL); -- Time 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (301, 6, 301, 15, NULL); -- Time 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (302, 1, 302, 2, NULL); -- Pickup Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (303, 0, 303, 0, NULL); -- Key Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (303, 1, 303, 1, NULL); -- Member 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (303, 2, 303, 2, NULL); -- Member 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (303, 3, 303, 3, NULL); -- Member 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (303, 4, 303, 4, NULL); -- Member 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (305, 1, 305, 2, NULL); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (306, 1, 306, 2, NULL); -- Linked Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (306, 2, 306, 3, NULL); -- Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (308, 1, 308, 2, NULL); -- Assigned Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (309, 1, 309, 2, NULL); -- Assigned Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (310, 1, 310, 2, NULL); -- Pair Value
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (312, 1, 312, 2, NULL); -- Ring Volume
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (312, 2, 312, 3, NULL); -- Speaker Volume
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (316, 1, 316, 2, NULL); -- Linked Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (316, 2, 316, 3, NULL); -- Link Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (317, 1, 317, 2, NULL); -- Message Waiting Lamp
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (318, 1, 318, 2, NULL); -- Display Language
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (319, 1, 319, 2, NULL); -- Headset Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (320, 1, 320, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 1, 400, 4, 5); -- Busy Tone Detection
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 2, 400, 6, 7); -- Polarity Reversal
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 3, 400, 8, 5); -- Caller ID Detection
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 4, 400, 10, 11); -- Toll Restriction
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 5, 400, 12, 13); -- Loop Supervision
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 6, 400, 14, 15); -- Direct Outgoing
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 7, 400, 16, 17); -- Hold Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (400, 8, 400, 18, 13); -- Answer Supervision
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (401, 1, 401, 2, NULL); -- Dial Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (402, 1, 402, 2, NULL); -- Outgoing Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 1, 403, 10, NULL); -- Plan 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 2, 403, 11, NULL); -- Plan 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 3, 403, 12, NULL); -- Plan 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 4, 403, 13, NULL); -- Plan 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 5, 403, 14, NULL); -- Plan 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (403, 6, 403, 15, NULL); -- Plan 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (404, 1, 404, 2, NULL); -- Trunk Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (405, 1, 405, 2, NULL); -- Telephone Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 1, 406, 10, NULL); -- Plan 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 2, 406, 11, NULL); -- Plan 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 3, 406, 12, NULL); -- Plan 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 4, 406, 13, NULL); -- Plan 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 5, 406, 14, NULL); -- Plan 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (406, 6, 406, 15, NULL); -- Plan 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (408, 1, 408, 2, NULL); -- Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 1, 410, 10, NULL); -- Plan 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 2, 410, 11, NULL); -- Plan 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 3, 410, 12, NULL); -- Plan 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 4, 410, 13, NULL); -- Plan 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 5, 410, 14, NULL); -- Plan 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (410, 6, 410, 15, NULL); -- Plan 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (411, 1, 411, 2, NULL); -- Line Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (411, 2, 411, 3, NULL); -- Line Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (412, 1, 412, 2, NULL); -- Hold Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (413, 1, 413, 2, 8); -- Incoming Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (413, 2, 413, 3, 8); -- Outgoing Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (413, 3, 413, 4, 10); -- Call Forward
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (413, 4, 413, 5, 11); -- Transfer Out
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (414, 1, 414, 2, NULL); -- Answer Signal
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (415, 1, 415, 1, 5); -- Trunk Status
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (416, 1, 416, 2, NULL); -- Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (416, 2, 416, 3, NULL); -- Followed Trunk
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (417, 1, 417, 3, NULL); -- Night Class
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (417, 2, 417, 2, NULL); -- Day Class
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (418, 1, 418, 3, NULL); -- Outgoing Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (418, 2, 418, 2, NULL); -- Incoming Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (419, 1, 419, 2, NULL); -- Day Destination
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (419, 2, 419, 3, NULL); -- Night Destination
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 2, 420, 1, NULL); -- Area Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 3, 420, 2, NULL); -- Caller ID Sent
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 4, 420, 3, NULL); -- ID Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 5, 420, 4, NULL); -- Trunk Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 6, 420, 5, NULL); -- Caller ID Shown
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 7, 420, 6, NULL); -- Shown Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (420, 8, 420, 7, NULL); -- Country Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 1, 421, 2, NULL); -- Ring Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 2, 421, 3, NULL); -- Hold Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 3, 421, 4, NULL); -- Guard Seconds
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 4, 421, 5, NULL); -- Flash Steps
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 5, 421, 6, NULL); -- Pause Steps
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (421, 6, 421, 7, NULL); -- Retry Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 1, 422, 2, NULL); -- Busy Lamp
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 2, 422, 3, NULL); -- Auto Release
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 3, 422, 4, NULL); -- Call Record
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 4, 422, 5, NULL); -- Music On Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 5, 422, 6, NULL); -- Night Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 6, 422, 7, NULL); -- Toll Check
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 7, 422, 8, NULL); -- Camp On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (422, 8, 422, 9, NULL); -- Privacy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 1, 425, 3, 29); -- Line Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 2, 425, 4, 30); -- Signal Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 3, 425, 5, 30); -- Dial Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 4, 425, 6, 30); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 5, 425, 7, 33); -- Timer 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 6, 425, 7, 34); -- Timer 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 7, 425, 7, 35); -- Timer 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 8, 425, 7, 36); -- Timer 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 9, 425, 7, 37); -- Timer 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 10, 425, 7, 38); -- Timer 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 11, 425, 7, 39); -- Timer 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 12, 425, 7, 40); -- Timer 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 13, 425, 7, 41); -- Timer 9
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 14, 425, 7, 42); -- Timer 10
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 15, 425, 7, 43); -- Timer 11
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 16, 425, 7, 44); -- Timer 12
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 17, 425, 7, 45); -- Timer 13
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 18, 425, 7, 46); -- Timer 14
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 19, 425, 7, 47); -- Timer 15
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 20, 425, 7, 48); -- Timer 16
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 21, 425, 23, 49); -- Ring Cycle
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (425, 22, 425, 24, 50); -- Caller Ident In
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 2, 426, 4, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 3, 426, 5, NULL); -- Second Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 4, 426, 18, NULL); -- Hunt
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 5, 426, 7, NULL); -- Member 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 6, 426, 9, NULL); -- Member 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 7, 426, 11, NULL); -- Member 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 8, 426, 13, NULL); -- Member 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 9, 426, 15, NULL); -- Member 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 10, 426, 17, NULL); -- Member 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 11, 426, 6, NULL); -- Kind 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 12, 426, 8, NULL); -- Kind 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 13, 426, 10, NULL); -- Kind 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 14, 426, 12, NULL); -- Kind 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 15, 426, 14, NULL); -- Kind 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 16, 426, 16, NULL); -- Kind 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (426, 17, 426, 19, NULL); -- Overflow
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (427, 1, 427, 3, NULL); -- Pair Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (428, 1, 428, 2, NULL); -- Assigned Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (429, 2, 429, 3, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 1, 430, 2, 29); -- Line Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 2, 430, 3, 30); -- Signal Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 3, 430, 4, 30); -- Dial Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 4, 430, 5, 30); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 5, 430, 6, 33); -- Gain Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 6, 430, 7, 34); -- Timer 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 7, 430, 7, 35); -- Timer 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 8, 430, 7, 36); -- Timer 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 9, 430, 7, 37); -- Timer 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 10, 430, 7, 38); -- Timer 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 11, 430, 7, 39); -- Timer 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 12, 430, 7, 40); -- Timer 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 13, 430, 7, 41); -- Timer 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 14, 430, 7, 42); -- Timer 9
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 15, 430, 7, 43); -- Timer 10
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 16, 430, 7, 44); -- Timer 11
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 17, 430, 7, 45); -- Timer 12
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 18, 430, 7, 46); -- Timer 13
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 19, 430, 7, 47); -- Timer 14
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 20, 430, 7, 48); -- Timer 15
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 21, 430, 7, 49); -- Timer 16
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 22, 430, 23, 50); -- Ring Cycle
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 23, 430, 24, 30); -- Display Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (430, 24, 430, 25, 52); -- Caller Ident In
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (434, 1, 434, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (435, 1, 435, 2, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 1, 436, 2, NULL); -- Echo Cancel
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 2, 436, 3, NULL); -- Silence Suppress
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 3, 436, 4, NULL); -- Fax Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 4, 436, 5, NULL); -- Modem Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 5, 436, 6, NULL); -- Jitter Buffer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 6, 436, 7, NULL); -- Comfort Noise
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (436, 7, 436, 8, NULL); -- Loop Back
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (437, 1, 437, 2, NULL); -- Short Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (501, 2, 501, 2, NULL); -- Value
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (502, 1, 502, 2, 9); -- Ring No Answer (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (502, 2, 502, 3, 9); -- Hold Recall (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (502, 3, 502, 4, 11); -- Flash Time (10 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (502, 4, 502, 5, 9); -- Off-hook Alarm (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (502, 5, 502, 6, 9); -- Camp-on Recall (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 1, 503, 4, 5); -- Flash (10 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 2, 503, 6, 7); -- Pause (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 3, 503, 8, 9); -- Answer Wait (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 4, 503, 10, 7); -- Dial Delay (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 5, 503, 12, 7); -- Release Guard (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 6, 503, 14, 7); -- Seize Guard (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 7, 503, 16, 7); -- Disconnect (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 8, 503, 18, 7); -- Ring Detect (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 9, 503, 20, 5); -- Metering (10 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 10, 503, 22, 9); -- Ring Off (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 11, 503, 24, 9); -- Busy Detect (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 12, 503, 26, 7); -- Caller ID Wait (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (503, 13, 503, 28, 9); -- Idle Check (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (504, 0, 504, 0, NULL); -- Pulse Make Ratio (%)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (504, 1, 504, 1, NULL); -- Dial Pulse Speed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (505, 0, 505, 0, NULL); -- Year
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (505, 3, 505, 3, NULL); -- Day of Week
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (506, 1, 506, 2, NULL); -- Cadence
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (506, 2, 506, 3, NULL); -- On 1 (50 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (506, 3, 506, 4, NULL); -- Off 1 (50 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (506, 4, 506, 5, NULL); -- On 2 (50 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (506, 5, 506, 6, NULL); -- Off 2 (50 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 2, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 3, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 4, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 5, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 6, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 7, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 8, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 9, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 10, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 11, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 12, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 13, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 14, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 15, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 16, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 17, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 18, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 19, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 20, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 21, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 22, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 23, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 24, 507, 51, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (507, 25, 507, 52, NULL); -- Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (508, 1, 508, 1, NULL); -- Share (%)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (508, 2, 508, 0, NULL); -- Call Limit (0-9999)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (510, 1, 510, 2, NULL); -- On 1 (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (510, 2, 510, 3, NULL); -- Off 1 (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (510, 3, 510, 4, NULL); -- On 2 (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (510, 4, 510, 5, NULL); -- Off 2 (100 ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (511, 0, 511, 3, NULL); -- Source
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (511, 1, 511, 4, NULL); -- Interval (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (511, 2, 511, 5, NULL); -- Length (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (512, 2, 512, 1, NULL); -- Month
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (512, 3, 512, 2, NULL); -- Day
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (513, 3, 513, 1, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (513, 4, 513, 2, NULL); -- Minute
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (513, 5, 513, 1, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (513, 6, 513, 2, NULL); -- Minute
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (514, 2, 514, 1, NULL); -- Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (515, 1, 515, 1, NULL); -- Year
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (515, 2, 515, 2, NULL); -- Start Month
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (515, 3, 515, 3, NULL); -- Start Day
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (515, 4, 515, 4, NULL); -- End Month
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (515, 5, 515, 5, NULL); -- End Day
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (600, 5, 600, 1, NULL); -- Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 2, 601, 3, NULL); -- Group Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 3, 601, 4, NULL); -- Member Log Out
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 4, 601, 5, NULL); -- Next Member Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 5, 601, 6, NULL); -- Overflow Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 6, 601, 7, NULL); -- Overflow Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 55, 601, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 56, 601, 8, NULL); -- Wrap-up Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 57, 601, 9, NULL); -- Auto Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 58, 601, 10, NULL); -- Busy: Next Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (601, 59, 601, 11, NULL); -- Priority Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (603, 101, 603, 2, NULL); -- Hunting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (606, 1, 606, 3, NULL); -- Speed Dial Blocks
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 2, 607, 5, NULL); -- Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 3, 607, 7, NULL); -- Size
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 4, 607, 9, NULL); -- Warning
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 5, 607, 11, NULL); -- Key
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 7, 607, 13, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 8, 607, 5, NULL); -- Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 9, 607, 5, NULL); -- Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 10, 607, 5, NULL); -- Time (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 11, 607, 23, NULL); -- On Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 12, 607, 25, NULL); -- Log In
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 14, 607, 29, NULL); -- Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 15, 607, 31, NULL); -- Start (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 16, 607, 33, NULL); -- Repeat (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 17, 607, 29, NULL); -- Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 18, 607, 31, NULL); -- Start (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 19, 607, 33, NULL); -- Repeat (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 20, 607, 41, NULL); -- Status
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (607, 21, 607, 43, NULL); -- Next
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (608, 1, 608, 2, NULL); -- Allotment (0-50)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (610, 2, 610, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (610, 3, 610, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (611, 1, 611, 2, NULL); -- Assignment
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (612, 1, 612, 2, NULL); -- Assignment
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (614, 1, 614, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (615, 2, 615, 12, NULL); -- Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (701, 3, 701, 2, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 1, 702, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 2, 702, 10, NULL); -- Class B
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 3, 702, 11, NULL); -- Class C
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 4, 702, 12, NULL); -- Class D
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 5, 702, 13, NULL); -- Class E
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 6, 702, 14, NULL); -- Class F
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (702, 7, 702, 15, NULL); -- Class G
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 1, 703, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 2, 703, 10, NULL); -- Class B
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 3, 703, 11, NULL); -- Class C
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 4, 703, 12, NULL); -- Class D
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 5, 703, 13, NULL); -- Class E
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 6, 703, 14, NULL); -- Class F
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (703, 7, 703, 15, NULL); -- Class G
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (707, 2, 707, 1, NULL); -- Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (707, 3, 707, 2, NULL); -- Class
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (708, 2, 708, 1, NULL); -- Account Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (709, 2, 709, 1, NULL); -- Access Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (710, 2, 710, 1, NULL); -- Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (710, 3, 710, 2, NULL); -- Length
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (710, 4, 710, 3, NULL); -- Route
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (713, 2, 713, 1, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (713, 3, 713, 2, NULL); -- First Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (713, 4, 713, 3, NULL); -- Second Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 2, 714, 17, NULL); -- Delete
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 3, 714, 1, NULL); -- Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 4, 714, 16, NULL); -- Separate Dest
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 6, 714, 5, NULL); -- Dest 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 8, 714, 9, NULL); -- Dest 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 10, 714, 13, NULL); -- Dest 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 11, 714, 2, NULL); -- Kind 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 13, 714, 6, NULL); -- Kind 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 15, 714, 10, NULL); -- Kind 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 17, 714, 15, NULL); -- Ring Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 18, 714, 14, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 19, 714, 18, NULL); -- Call Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (714, 20, 714, 19, NULL); -- Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (715, 2, 715, 1, NULL); -- Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (716, 3, 716, 1, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (717, 0, 717, 2, NULL); -- System Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (717, 1, 717, 3, NULL); -- Greeting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (717, 2, 717, 4, NULL); -- Display Banner
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (718, 2, 718, 2, NULL); -- Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (719, 2, 719, 1, NULL); -- Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (722, 3, 722, 2, NULL); -- Extra Value
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (723, 2, 723, 2, NULL); -- Extra Value
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (724, 2, 724, 5, NULL); -- Tenant 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (724, 3, 724, 6, NULL); -- Tenant 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 1, 725, 2, NULL); -- Attendant Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 2, 725, 3, NULL); -- Recall Timer (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 3, 725, 4, NULL); -- Call Waiting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 4, 725, 5, NULL); -- Operator Call Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 5, 725, 6, NULL); -- Night Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 6, 725, 7, NULL); -- Account Code Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 7, 725, 8, NULL); -- Toll Restriction
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 8, 725, 9, NULL); -- Camp-On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 9, 725, 10, NULL); -- Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 10, 725, 11, NULL); -- Station Lock
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 11, 725, 12, NULL); -- DID Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 12, 725, 13, NULL); -- Tenant Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 13, 725, 14, NULL); -- Ring Back Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 14, 725, 15, NULL); -- Dial Tone Timer (s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 15, 725, 16, NULL); -- Music on Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 16, 725, 17, NULL); -- Background Music
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 17, 725, 18, NULL); -- Door Ring Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 18, 725, 19, NULL); -- Caller ID Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 19, 725, 20, NULL); -- Caller ID Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 20, 725, 21, NULL); -- Ring Cadence
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 21, 725, 22, NULL); -- Ring Count Offset
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 22, 725, 23, NULL); -- Ring Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (725, 23, 725, 24, NULL); -- Hold Reminder
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (726, 1, 726, 3, NULL); -- Dial Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (726, 2, 726, 5, NULL); -- Prefix Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (726, 3, 726, 7, NULL); -- Access Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (726, 4, 726, 9, NULL); -- Signal Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (726, 5, 726, 11, NULL); -- Tone Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (728, 1, 728, 1, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (728, 2, 728, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (729, 2, 729, 7, NULL); -- Units
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (729, 3, 729, 8, NULL); -- Seconds
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (729, 4, 729, 7, NULL); -- Units
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (729, 5, 729, 8, NULL); -- Seconds
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (729, 6, 729, 5, NULL); -- Percent
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (730, 2, 730, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (730, 3, 730, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (731, 1, 731, 1, NULL); -- Slot
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (732, 3, 732, 1, NULL); -- Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 2, 733, 1, 27); -- Ring Cycle
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 3, 733, 28, NULL); -- Day
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 4, 733, 29, NULL); -- Night
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 9, 733, 8, 34); -- Overflow Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 10, 733, 34, NULL); -- Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 11, 733, 36, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 12, 733, 37, NULL); -- Target
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 13, 733, 34, NULL); -- Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 14, 733, 36, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 15, 733, 37, NULL); -- Target
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 16, 733, 34, NULL); -- Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 17, 733, 36, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 18, 733, 37, NULL); -- Target
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 19, 733, 34, NULL); -- Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 20, 733, 36, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 21, 733, 37, NULL); -- Target
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 22, 733, 21, 47); -- Retry Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 23, 733, 22, NULL); -- Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 24, 733, 23, 34); -- Hold Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 25, 733, 24, 50); -- Queue Size
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (733, 26, 733, 25, 34); -- Wrap Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (735, 2, 735, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (740, 0, 740, 0, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (741, 2, 741, 2, NULL); -- Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (743, 1, 743, 2, NULL); -- Forward 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (743, 2, 743, 3, NULL); -- Forward 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (743, 3, 743, 4, NULL); -- When
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 1, 744, 0, NULL); -- Option 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 2, 744, 1, NULL); -- Option 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 3, 744, 2, NULL); -- Option 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 4, 744, 3, NULL); -- Option 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 5, 744, 4, NULL); -- Option 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (744, 6, 744, 5, NULL); -- Option 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (746, 1, 746, 0, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (747, 1, 747, 0, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (748, 1, 748, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (749, 1, 749, 2, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (750, 0, 750, 3, NULL); -- Name 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (750, 1, 750, 4, NULL); -- Name 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (752, 1, 752, 1, NULL); -- Slot
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (753, 1, 753, 1, NULL); -- Slot
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (756, 0, 756, 0, NULL); -- Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (761, 1, 761, 1, NULL); -- Kind
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (761, 3, 761, 2, NULL); -- Percent
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (761, 4, 761, 3, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (762, 2, 762, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (765, 1, 765, 1, NULL); -- Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (801, 0, 801, 0, NULL); -- System Passcode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (803, 3, 803, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 0, 804, 1, NULL); -- Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 1, 804, 1, NULL); -- Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 2, 804, 2, NULL); -- Parity
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 3, 804, 3, 12); -- Speed (baud)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 4, 804, 4, 13); -- Data Bits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 5, 804, 5, 13); -- Stop Bits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 6, 804, 6, 15); -- Line Feed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 7, 804, 7, 16); -- Flow Control
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (804, 8, 804, 8, 0); -- Record Port
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 0, 805, 4, NULL); -- Automatic Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 1, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 2, 805, 8, NULL); -- Busy Camp-On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 3, 805, 10, NULL); -- Call Forward Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 4, 805, 12, NULL); -- Call Forward No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 5, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 6, 805, 16, NULL); -- Conference Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 7, 805, 18, NULL); -- Direct Trunk Select
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 8, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 9, 805, 22, NULL); -- Dial Tone on Hook Flash
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 10, 805, 24, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 11, 805, 26, NULL); -- Executive Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 12, 805, 28, NULL); -- Hot Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 13, 805, 30, NULL); -- Intercom Privacy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 14, 805, 32, NULL); -- Last Number Redial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 15, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 16, 805, 36, NULL); -- Music on Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 17, 805, 38, NULL); -- Night Service
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 18, 805, 40, NULL); -- Off-Hook Voice Announce
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 19, 805, 42, NULL); -- Paging Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 20, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 21, 805, 46, NULL); -- Park Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 22, 805, 48, NULL); -- Pickup Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 23, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 24, 805, 52, NULL); -- Privacy Release
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 25, 805, 54, NULL); -- Ring Back Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 26, 805, 56, NULL); -- Speed Dial Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 27, 805, 58, NULL); -- Station Lock
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 28, 805, 60, NULL); -- Toll Restriction
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 29, 805, 62, NULL); -- Transfer Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 30, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 31, 805, 66, NULL); -- Trunk Queuing
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 32, 805, 68, NULL); -- Voice Mail Transfer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 33, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 34, 805, 72, NULL); -- Wake-Up Call
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 35, 805, 74, NULL); -- Account Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 36, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 37, 805, 78, NULL); -- Alarm Report
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 38, 805, 80, NULL); -- Auto Attendant
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 39, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 40, 805, 84, NULL); -- Barge-In Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 41, 805, 86, NULL); -- Call Waiting Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 42, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 43, 805, 90, NULL); -- Caller ID Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 44, 805, 92, NULL); -- Callback
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 45, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 46, 805, 96, NULL); -- Camp-On Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 47, 805, 98, NULL); -- Data Line Security
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 48, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 49, 805, 102, NULL); -- Distinctive Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 50, 805, 104, NULL); -- Door Open
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 51, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 52, 805, 108, NULL); -- Emergency Call
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 53, 805, 110, NULL); -- Group Listening
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 54, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 55, 805, 114, NULL); -- Hold Reminder
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 56, 805, 116, NULL); -- Interrupt Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 57, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 58, 805, 120, NULL); -- Key Lamp Flash
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 59, 805, 122, NULL); -- Message Waiting Lamp
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 60, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 61, 805, 126, NULL); -- Hands-Free Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 62, 805, 128, NULL); -- Headset Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 63, 805, 6, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 64, 805, 132, NULL); -- Hold Recall Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 65, 805, 134, NULL); -- Transfer Recall Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 66, 805, 136, NULL); -- Park Recall Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 67, 805, 138, NULL); -- Camp-On Recall Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 68, 805, 140, NULL); -- Ring Cycles
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 69, 805, 142, NULL); -- Page Timeout Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 70, 805, 144, NULL); -- Queue Length
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 71, 805, 146, NULL); -- Display Contrast
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 72, 805, 148, NULL); -- Digit Timeout Seconds
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 73, 805, 150, NULL); -- Date Format
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 74, 805, 152, NULL); -- Time Format
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (805, 75, 805, 154, NULL); -- Language of Displays
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 1, 807, 26, NULL); -- Digit Length
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 2, 807, 27, NULL); -- Ring Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 3, 807, 28, NULL); -- Retry Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 4, 807, 29, NULL); -- Guard Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 5, 807, 30, NULL); -- Pause Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 6, 807, 31, NULL); -- Answer Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 7, 807, 32, NULL); -- Release Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 8, 807, 33, NULL); -- Tone Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 9, 807, 34, NULL); -- Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (807, 10, 807, 35, NULL); -- Route Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (809, 0, 809, 0, NULL); -- Automatic Night Service
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (810, 0, 810, 3, NULL); -- Status
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (812, 0, 812, 0, NULL); -- Country
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (820, 0, 820, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (821, 2, 821, 2, NULL); -- Clock Source
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 1, 823, 4, NULL); -- Outgoing Trunk Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 2, 823, 6, NULL); -- Incoming Trunk Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 3, 823, 8, NULL); -- Intercom Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 4, 823, 10, NULL); -- Paging
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 5, 823, 12, NULL); -- Call Forward All
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 6, 823, 14, NULL); -- Call Forward Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 7, 823, 16, NULL); -- Call Forward No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 8, 823, 18, NULL); -- Call Forward External
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 9, 823, 20, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 10, 823, 22, NULL); -- Camp-On
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 11, 823, 24, NULL); -- Call Pickup
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 12, 823, 26, NULL); -- Directed Pickup
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 13, 823, 28, NULL); -- Call Park
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 14, 823, 30, NULL); -- Conference
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 15, 823, 32, NULL); -- Executive Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 16, 823, 34, NULL); -- Barge-In
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 17, 823, 36, NULL); -- Speed Dial System
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 18, 823, 38, NULL); -- Speed Dial Personal
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 19, 823, 40, NULL); -- Last Number Redial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 20, 823, 42, NULL); -- Account Code Entry
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 21, 823, 44, NULL); -- Forced Account Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 22, 823, 46, NULL); -- Night Service Change
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 23, 823, 48, NULL); -- Background Music
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 24, 823, 50, NULL); -- Door Open
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 25, 823, 52, NULL); -- Hot Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 26, 823, 54, NULL); -- Off-Hook Voice Announce
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 27, 823, 56, NULL); -- Trunk Queuing
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 28, 823, 58, NULL); -- Callback
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 29, 823, 60, NULL); -- Message Waiting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 30, 823, 62, NULL); -- Voice Mail Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 31, 823, 64, NULL); -- Wake-Up Call Setting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 32, 823, 66, NULL); -- Station Lock
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 33, 823, 68, NULL); -- Caller ID Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 34, 823, 70, NULL); -- Call Waiting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 35, 823, 72, NULL); -- Privacy Release
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 36, 823, 74, NULL); -- Trunk Transfer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 37, 823, 76, NULL); -- Trunk to Trunk Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 38, 823, 78, NULL); -- Emergency Call
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 39, 823, 80, NULL); -- Alarm Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 40, 823, 82, NULL); -- Meet Me Paging
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 41, 823, 84, NULL); -- Group Listening
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 42, 823, 86, NULL); -- Direct Trunk Select
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 43, 823, 88, NULL); -- Busy Lamp Field
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 44, 823, 90, NULL); -- Hold Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 45, 823, 92, NULL); -- Feature Programming
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 46, 823, 94, NULL); -- Remote Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 47, 823, 96, NULL); -- Data Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 48, 823, 98, NULL); -- Fax Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 49, 823, 100, NULL); -- Maximum Call Minutes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 50, 823, 102, NULL); -- Forward Hops
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 51, 823, 104, NULL); -- Toll Restriction
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 52, 823, 106, NULL); -- Queue Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 53, 823, 108, NULL); -- Digits Before Check
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (823, 54, 823, 110, NULL); -- Reserved Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (824, 1, 824, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (824, 2, 824, 3, NULL); -- Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (824, 3, 824, 4, NULL); -- Number 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (824, 4, 824, 5, NULL); -- Number 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (824, 5, 824, 6, NULL); -- Station Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (825, 0, 825, 2, NULL); -- Operator Call Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (825, 1, 825, 3, NULL); -- Overflow
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (825, 2, 825, 4, NULL); -- Overflow Station
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (825, 3, 825, 5, NULL); -- Greeting Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (825, 4, 825, 6, NULL); -- Greeting Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (826, 1, 826, 1, NULL); -- Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (826, 2, 826, 2, NULL); -- Member
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 1, 829, 2, NULL); -- Line Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 2, 829, 3, NULL); -- Service
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 3, 829, 4, NULL); -- Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 8, 829, 6, NULL); -- Local Port
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 9, 829, 7, NULL); -- Remote Port
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 10, 829, 8, NULL); -- Codec Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 11, 829, 9, NULL); -- Jitter Buffer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 12, 829, 10, NULL); -- Packet Size
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 13, 829, 11, NULL); -- Voice Coding
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 14, 829, 12, NULL); -- Echo Control
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 15, 829, 13, NULL); -- Fax Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 16, 829, 14, NULL); -- Silence Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 17, 829, 15, NULL); -- Out Coding
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 18, 829, 16, NULL); -- DTMF Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 19, 829, 17, NULL); -- Clock Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 20, 829, 18, NULL); -- Alarm Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (829, 21, 829, 19, NULL); -- Keep-Alive Seconds
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 2, 832, 2, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 3, 832, 3, NULL); -- Frames
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 4, 832, 4, NULL); -- Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 5, 832, 5, NULL); -- Remark
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 6, 832, 6, NULL); -- Jitter Min
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 7, 832, 7, NULL); -- Jitter Max
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 8, 832, 8, NULL); -- Gain
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (832, 9, 832, 9, NULL); -- Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (833, 2, 833, 1, NULL); -- Part 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (833, 3, 833, 2, NULL); -- Part 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (833, 4, 833, 3, NULL); -- Part 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (833, 5, 833, 4, NULL); -- Part 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 0, 834, 2, NULL); -- Gatekeeper Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 1, 834, 3, NULL); -- DTMF Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 2, 834, 4, NULL); -- Gateway Prefix
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 3, 834, 5, NULL); -- Codec Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 4, 834, 6, NULL); -- Jitter Buffer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 5, 834, 7, NULL); -- Silence Suppression
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 6, 834, 8, NULL); -- Packet Size
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 7, 834, 9, NULL); -- Registration Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 8, 834, 10, NULL); -- Fast Start
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 9, 834, 11, NULL); -- Gatekeeper ID
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 10, 834, 12, NULL); -- Gatekeeper IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 11, 834, 12, NULL); -- Gatekeeper IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 12, 834, 12, NULL); -- Gatekeeper IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 13, 834, 12, NULL); -- Gatekeeper IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 14, 834, 13, NULL); -- Signal Port
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 15, 834, 14, NULL); -- RTP Port Start
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 16, 834, 15, NULL); -- RTP Port End
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 17, 834, 16, NULL); -- RAS Port
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 18, 834, 17, NULL); -- Early H.245
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 19, 834, 18, NULL); -- Virtual Ringback
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 20, 834, 19, NULL); -- No Answer Time (seconds)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 21, 834, 20, NULL); -- ISP Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 22, 834, 21, NULL); -- Facility Message
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 23, 834, 22, NULL); -- Relay Ringback
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 24, 834, 23, NULL); -- Warning Destination (station)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (834, 25, 834, 24, NULL); -- H.245 Tunneling
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 0, 835, 2, NULL); -- Voice Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 1, 835, 3, NULL); -- Voice Activity Detection
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 2, 835, 4, NULL); -- Echo Canceller
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 3, 835, 5, NULL); -- Comfort Noise
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 4, 835, 6, NULL); -- Fax Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 5, 835, 7, NULL); -- Voice Gain (dB)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 6, 835, 8, NULL); -- Listen Gain (dB)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 7, 835, 9, NULL); -- Jitter Buffer (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 8, 835, 10, NULL); -- Packet Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 9, 835, 11, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 10, 835, 12, NULL); -- DTMF Gain (dB)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 11, 835, 13, NULL); -- Fax Gain (dB)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 12, 835, 14, NULL); -- Fax Rate (x 2400 bit/s)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 13, 835, 15, NULL); -- Minimum Jitter (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 14, 835, 16, NULL); -- Maximum Jitter (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 15, 835, 17, NULL); -- Idle Noise Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 16, 835, 18, NULL); -- ECM Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 17, 835, 19, NULL); -- DTMF Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 18, 835, 20, NULL); -- TOS Field (bits 7-0)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (835, 19, 835, 21, NULL); -- Fax Retry Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (839, 2, 839, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (839, 3, 839, 2, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (839, 4, 839, 3, NULL); -- Time (seconds)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (839, 5, 839, 4, NULL); -- Direction
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (839, 6, 839, 5, NULL); -- State
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 0, 841, 3, NULL); -- Main Software Version
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 1, 841, 4, NULL); -- Boot Software Version
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 2, 841, 5, NULL); -- IP Phone Version
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 3, 841, 6, NULL); -- DOB Gateway Version
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 4, 841, 7, NULL); -- Media Card Version
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 5, 841, 8, NULL); -- Software Build Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 6, 841, 9, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 7, 841, 9, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 8, 841, 9, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 9, 841, 9, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 10, 841, 23, NULL); -- System IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 11, 841, 23, NULL); -- System IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 12, 841, 23, NULL); -- System IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 13, 841, 23, NULL); -- System IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 14, 841, 29, NULL); -- IP Assignment
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 15, 841, 37, NULL); -- Maximum IP Phones
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 16, 841, 30, NULL); -- Administrator Passcode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 17, 841, 36, NULL); -- Maintenance Passcode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 18, 841, 43, NULL); -- Remote Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 19, 841, 44, NULL); -- Web Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 21, 841, 45, NULL); -- Keep-Alive Interval (seconds)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 22, 841, 60, NULL); -- Voice Gain Level 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 23, 841, 61, NULL); -- Voice Gain Level 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 24, 841, 62, NULL); -- Voice Gain Level 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 25, 841, 63, NULL); -- Voice Gain Level 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 26, 841, 64, NULL); -- Voice Gain Level 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 27, 841, 65, NULL); -- Voice Gain Level 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 28, 841, 66, NULL); -- Voice Gain Level 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 29, 841, 67, NULL); -- Voice Gain Level 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 30, 841, 73, NULL); -- Speaker Gain Level 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 31, 841, 74, NULL); -- Speaker Gain Level 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 32, 841, 75, NULL); -- Speaker Gain Level 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 33, 841, 76, NULL); -- Speaker Gain Level 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 34, 841, 77, NULL); -- Speaker Gain Level 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 35, 841, 78, NULL); -- Speaker Gain Level 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 36, 841, 79, NULL); -- Speaker Gain Level 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 37, 841, 80, NULL); -- Speaker Gain Level 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 38, 841, 51, NULL); -- Voice Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 39, 841, 52, NULL); -- Secondary Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 40, 841, 53, NULL); -- IP Phone Options (bits 7-0)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 41, 841, 54, NULL); -- Jitter Buffer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 42, 841, 86, NULL); -- Echo Canceller
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 43, 841, 89, NULL); -- Registration Timeout (minutes)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 44, 841, 87, NULL); -- Daily Restart Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 45, 841, 88, NULL); -- Daily Restart Minute
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 46, 841, 90, NULL); -- DOB Alive Time (seconds)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 48, 841, 91, NULL); -- WEL Transmit Gain 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 49, 841, 92, NULL); -- WEL Transmit Gain 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 50, 841, 93, NULL); -- WEL Transmit Gain 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 51, 841, 94, NULL); -- WEL Transmit Gain 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 52, 841, 95, NULL); -- WEL Transmit Gain 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 53, 841, 96, NULL); -- WEL Transmit Gain 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 54, 841, 97, NULL); -- WEL Transmit Gain 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 55, 841, 98, NULL); -- WEL Transmit Gain 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 56, 841, 99, NULL); -- WEL Receive Gain 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 57, 841, 100, NULL); -- WEL Receive Gain 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 58, 841, 101, NULL); -- WEL Receive Gain 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 59, 841, 102, NULL); -- WEL Receive Gain 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 60, 841, 103, NULL); -- WEL Receive Gain 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 61, 841, 104, NULL); -- WEL Receive Gain 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 62, 841, 105, NULL); -- WEL Receive Gain 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 63, 841, 106, NULL); -- WEL Receive Gain 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 64, 841, 107, NULL); -- WEL Receive Gain 9
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 65, 841, 108, NULL); -- WEL Receive Gain 10
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 66, 841, 109, NULL); -- WEL Receive Gain 11
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 67, 841, 110, NULL); -- WEL Receive Gain 12
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 68, 841, 111, NULL); -- WEL Receive Gain 13
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 69, 841, 112, NULL); -- WEL Receive Gain 14
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 70, 841, 113, NULL); -- WEL Receive Gain 15
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (841, 71, 841, 114, NULL); -- WEL Receive Gain 16
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (848, 1, 848, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (848, 2, 848, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (848, 3, 848, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (848, 4, 848, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (848, 5, 848, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (849, 1, 849, 6, 7); -- Access ports only
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (849, 2, 849, 4, 5); -- Wireless LAN ZUB card only
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (852, 0, 852, 0, NULL); -- Entry
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (852, 1, 852, 1, NULL); -- Day Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (852, 2, 852, 2, NULL); -- Night Ring
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (852, 3, 852, 3, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (852, 4, 852, 4, NULL); -- Note
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (854, 0, 854, 1, NULL); -- Hour
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (854, 1, 854, 2, NULL); -- Minute
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (854, 2, 854, 3, NULL); -- Duration
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (854, 3, 854, 4, NULL); -- Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (854, 4, 854, 5, NULL); -- Zone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 0, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 1, 860, 3, NULL); -- Tone Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 2, 860, 4, NULL); -- Dial Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 3, 860, 5, NULL); -- Operator Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 4, 860, 6, NULL); -- Numbering Style
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 5, 860, 7, NULL); -- Hotel Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 6, 860, 8, NULL); -- Night Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 7, 860, 9, NULL); -- Day Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 8, 860, 10, NULL); -- Clock Format
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 9, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 10, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 11, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 12, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 13, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 14, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 15, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 16, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 17, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 18, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 19, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 20, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 21, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 22, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 23, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 24, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 25, 860, 27, NULL); -- Large Numbering
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (860, 26, 860, 2, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 0, 902, 2, NULL); -- Hold Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 1, 902, 3, NULL); -- Transfer Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 2, 902, 4, NULL); -- Park Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 3, 902, 5, NULL); -- Camp-on Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 4, 902, 6, NULL); -- Operator Recall
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 5, 902, 7, NULL); -- Call Forward No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 6, 902, 8, NULL); -- Hunt No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 7, 902, 9, NULL); -- Pickup Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (902, 8, 902, 10, NULL); -- Inter-digit Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (999, 2, 999, 1, NULL); -- Card
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (999, 3, 999, 2, NULL); -- Action
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 1, 1021, 3, NULL); -- All Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 2, 1021, 4, NULL); -- All Calls Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 3, 1021, 5, NULL); -- Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 4, 1021, 6, NULL); -- Busy Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 5, 1021, 7, NULL); -- No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 6, 1021, 8, NULL); -- No Answer Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 7, 1021, 9, NULL); -- Follow Me
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 8, 1021, 10, NULL); -- Follow Me Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 9, 1021, 11, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1021, 10, 1021, 2, NULL); -- Forward Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 1, 1022, 12, NULL); -- All Calls
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 2, 1022, 13, NULL); -- Busy
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 3, 1022, 14, NULL); -- No Answer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 4, 1022, 15, NULL); -- Extra Destination
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 5, 1022, 16, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 6, 1022, 17, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1022, 7, 1022, 2, NULL); -- Forward Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1031, 1, 1031, 2, NULL); -- Auto Answer Tone
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1031, 2, 1031, 3, NULL); -- Voice Announce Allowed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 1, 1101, 4, 5); -- Call Pickup
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 2, 1101, 6, 7); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 3, 1101, 8, 9); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 4, 1101, 10, 11); -- Group Listening
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 5, 1101, 12, 13); -- Mute Allowed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 6, 1101, 4, 15); -- Call Park
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 7, 1101, 16, 13); -- Conference Allowed
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 8, 1101, 18, 19); -- Busy Lamp Field
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 9, 1101, 20, 21); -- Ring Over Page
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 10, 1101, 22, 23); -- Night Service
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (1101, 11, 1101, 24, 25); -- Meter Display
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 1, 2021, 2, NULL); -- Service Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 2, 2021, 3, NULL); -- Trunk Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 3, 2021, 4, NULL); -- Night Trunk Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 4, 2021, 5, NULL); -- Holiday Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 5, 2021, 6, NULL); -- Tone Plan
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 6, 2021, 7, NULL); -- Message 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2021, 7, 2021, 8, NULL); -- Message 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 1, 2101, 2, NULL); -- Music on Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 2, 2101, 3, NULL); -- Call Waiting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 3, 2101, 4, NULL); -- Reserved 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 4, 2101, 5, NULL); -- Reserved 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 5, 2101, 6, NULL); -- Automatic Hold
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 6, 2101, 7, NULL); -- Last Number Redial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 7, 2101, 8, NULL); -- Speed Dial
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 8, 2101, 9, NULL); -- Account Codes
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 9, 2101, 10, NULL); -- Reserved 9
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 10, 2101, 11, NULL); -- Reserved 10
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 11, 2101, 12, NULL); -- Reserved 11
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 12, 2101, 13, NULL); -- Reserved 12
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 13, 2101, 14, NULL); -- Do Not Disturb
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 14, 2101, 15, NULL); -- Call Forward
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 15, 2101, 16, NULL); -- Reserved 15
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 16, 2101, 17, NULL); -- Reserved 16
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 17, 2101, 18, NULL); -- Executive Override
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 18, 2101, 19, NULL); -- Reserved 18
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 19, 2101, 20, NULL); -- Reserved 19
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (2101, 20, 2101, 21, NULL); -- Reserved 20
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 1, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 2, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 3, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 4, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 5, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 6, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 7, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 8, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 9, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 10, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 11, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 12, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 13, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 14, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 15, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 16, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 17, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 18, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 19, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 20, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 21, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 22, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 23, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 24, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 25, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 26, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 27, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 28, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 29, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 30, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 31, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 32, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 33, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 34, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 35, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 36, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 37, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (3141, 38, 3141, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 1, 4251, 3, 27); -- Line Type
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 2, 4251, 4, 28); -- Bearer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 3, 4251, 5, 28); -- Dial Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 4, 4251, 6, 30); -- Timer 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 5, 4251, 6, 31); -- Timer 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 6, 4251, 6, 32); -- Timer 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 7, 4251, 6, 33); -- Timer 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 8, 4251, 6, 34); -- Timer 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 9, 4251, 6, 35); -- Timer 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 10, 4251, 6, 36); -- Timer 7
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 11, 4251, 6, 37); -- Timer 8
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 12, 4251, 6, 38); -- Timer 9
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 13, 4251, 6, 39); -- Timer 10
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 14, 4251, 6, 40); -- Timer 11
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 15, 4251, 6, 41); -- Timer 12
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 16, 4251, 6, 42); -- Timer 13
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 17, 4251, 6, 43); -- Timer 14
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 18, 4251, 6, 44); -- Timer 15
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 19, 4251, 6, 45); -- Timer 16
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4251, 20, 4251, 22, 46); -- Caller Ident In
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 2, 4261, 3, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 3, 4261, 4, NULL); -- Second Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 4, 4261, 7, NULL); -- Hunt
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 5, 4261, 5, NULL); -- Member 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 6, 4261, 6, NULL); -- Member 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (4261, 7, 4261, 8, NULL); -- Overflow
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (6031, 6, 6031, 2, NULL); -- Hunting
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7091, 2, 7091, 1, NULL); -- Special Code
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7092, 2, 7092, 1, NULL); -- Emergency Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7131, 2, 7131, 1, NULL); -- Number
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7131, 3, 7131, 2, NULL); -- First Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7131, 4, 7131, 3, NULL); -- Second Text
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7261, 1, 7261, 3, NULL); -- Dial Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7261, 2, 7261, 5, NULL); -- Prefix Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7261, 3, 7261, 7, NULL); -- Access Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7261, 4, 7261, 9, NULL); -- Signal Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7511, 1, 7511, 2, NULL); -- Line
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7511, 2, 7511, 3, NULL); -- Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (7531, 0, 7531, 0, NULL); -- Cabinet
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 1, 8071, 30, NULL); -- Digit Length
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 2, 8071, 31, NULL); -- Ring Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 3, 8071, 32, NULL); -- Retry Count
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 4, 8071, 33, NULL); -- Guard Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 5, 8071, 34, NULL); -- Pause Time
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 6, 8071, 35, NULL); -- Answer Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 7, 8071, 36, NULL); -- Release Delay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 8, 8071, 37, NULL); -- Tone Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 9, 8071, 38, NULL); -- Priority
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8071, 10, 8071, 39, NULL); -- Route Group
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 0, 8201, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 3, 8201, 2, NULL); -- Address 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 4, 8201, 2, NULL); -- Address 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 5, 8201, 2, NULL); -- Address 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 6, 8201, 2, NULL); -- Address 1
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 7, 8201, 3, NULL); -- Address 2
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 14, 8201, 4, NULL); -- Address 3
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 15, 8201, 5, NULL); -- Address 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 16, 8201, 5, NULL); -- Address 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 17, 8201, 5, NULL); -- Address 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 18, 8201, 5, NULL); -- Address 4
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 21, 8201, 6, NULL); -- Address 5
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 23, 8201, 7, NULL); -- Address 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 24, 8201, 7, NULL); -- Address 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 25, 8201, 7, NULL); -- Address 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8201, 26, 8201, 7, NULL); -- Address 6
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 2, 8321, 1, NULL); -- Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 3, 8321, 2, NULL); -- Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 4, 8321, 3, NULL); -- Min Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 5, 8321, 4, NULL); -- Max Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 6, 8321, 5, NULL); -- Delete Digits
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 7, 8321, 6, NULL); -- Delete Position
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 8, 8321, 7, NULL); -- Insert Position
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8321, 9, 8321, 8, NULL); -- Route
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 0, 8351, 2, NULL); -- Voice Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 1, 8351, 3, NULL); -- Voice Activity Detection
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 2, 8351, 4, NULL); -- Echo Canceller
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 3, 8351, 5, NULL); -- Comfort Noise
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 4, 8351, 6, NULL); -- Fax Relay
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 5, 8351, 7, NULL); -- Voice Gain
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 6, 8351, 8, NULL); -- Listen Gain
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 7, 8351, 9, NULL); -- Multiframe Counter
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 8, 8351, 10, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 9, 8351, 11, NULL); -- Jitter Buffer Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 10, 8351, 12, NULL); -- Minimum Jitter (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 11, 8351, 13, NULL); -- Nominal Jitter (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 12, 8351, 14, NULL); -- Maximum Jitter (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 13, 8351, 10, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 14, 8351, 10, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 15, 8351, 10, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 16, 8351, 10, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 17, 8351, 19, NULL); -- Idle Noise Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 18, 8351, 2, NULL); -- Voice Codec
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 19, 8351, 20, NULL); -- Jitter Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 20, 8351, 9, NULL); -- Multiframe Counter
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 24, 8351, 21, NULL); -- Options (bits 7-0)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 25, 8351, 21, NULL); -- Options (bits 7-0)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 26, 8351, 21, NULL); -- Options (bits 7-0)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 27, 8351, 46, NULL); -- Fax Start (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 28, 8351, 47, NULL); -- Fax End (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 29, 8351, 46, NULL); -- Fax Start (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 30, 8351, 47, NULL); -- Fax End (ms)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 31, 8351, 22, NULL); -- Tone Level
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 32, 8351, 4, NULL); -- Echo Canceller
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8351, 33, 8351, 4, NULL); -- Echo Canceller
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 0, 8361, 2, NULL); -- SIP Server Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 1, 8361, 3, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 2, 8361, 3, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 3, 8361, 5, NULL); -- Outbound Proxy Use
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 7, 8361, 6, NULL); -- SIP Server IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 8, 8361, 7, NULL); -- SIP Server Domain
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 9, 8361, 8, NULL); -- Outbound Proxy IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 10, 8361, 8, NULL); -- Outbound Proxy IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 11, 8361, 8, NULL); -- Outbound Proxy IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 12, 8361, 8, NULL); -- Outbound Proxy IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 13, 8361, 9, NULL); -- Outbound Proxy Domain
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 14, 8361, 10, NULL); -- Authentication Name
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 15, 8361, 11, NULL); -- Registration Expiry (seconds)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 16, 8361, 12, NULL); -- Transport
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 17, 8361, 13, NULL); -- DTMF Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 18, 8361, 3, NULL); -- Reserved
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 19, 8361, 15, NULL); -- Session Timer
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 20, 8361, 16, NULL); -- Session Timer Interval (minutes)
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8361, 21, 8361, 17, NULL); -- PRACK Support
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8480, 2, 8480, 1, NULL); -- Access
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8480, 4, 8480, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8480, 5, 8480, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8480, 6, 8480, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8480, 7, 8480, 2, NULL); -- IP Address
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8511, 0, 8511, 0, NULL); -- Answer Mode
INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (8511, 1, 8511, 1, NULL); -- Transfer Mode
