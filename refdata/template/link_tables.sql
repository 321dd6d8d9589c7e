-- The tables that the link's connect, start-up and log-in exchanges store into the scratch database
-- workdb.mdb, a copy of this template. The template holds no rows of them; the replies of the
-- connected system fill them. Tables 801, 802 and 812 come with the MMC 800-829 sheets (mmc_800.sql).

-- The connect reply of the newer protocol: one row; a field holding 255 or Null is not given.
CREATE TABLE "20000" (
  model BYTE, -- 0: system model 1 to 37
  ver_major BYTE, -- 1: software version, major
  ver_minor BYTE, -- 2: software version, minor
  country BYTE, -- 3: country code
  passcode TEXT(4), -- 4: system passcode (blanked once the passcode window has read it)
  idle_limit BYTE, -- 5: idle limit in ticks of the lock-out timer
  data_major BYTE, -- 6: version of the system's data, major
  data_minor BYTE  -- 7: version of the system's data, minor
);

-- Tenant passcodes: one row per tenant.
CREATE TABLE "201" (
  tenant_no SHORT, -- 0: tenant index, 0 for the first tenant
  passcode TEXT(4)  -- 1: the tenant's passcode
);

-- System timers: one row per tenant and timer.
CREATE TABLE "501" (
  tenant_no SHORT, -- 0: tenant index
  timer_no SHORT, -- 1: timer number (id of the timer's item_info row)
  timer_value SHORT  -- 2: the timer's value; Null = not set
);

-- Software of the boards: one row per board position.
CREATE TABLE "727" (
  "index" BYTE, -- 0: board position; Null or 255: not shown
  card_id BYTE, -- 1: card type
  year BYTE, -- 2: date, year of two digits
  month BYTE, -- 3: date, month
  day BYTE, -- 4: date, day
  ver_major BYTE, -- 5: version, major
  ver_minor BYTE, -- 6: version, minor
  ver_prefix TEXT(1)  -- 7: prefix of the version text; blank: none
);

-- System options: one row.
CREATE TABLE "860" (
  option0 BYTE, -- 0: system option 0 (read by position); Null or 255: not set
  option1 BYTE, -- 1: system option 1 (read by position); Null or 255: not set
  option2 BYTE, -- 2: system option 2 (read by position); Null or 255: not set
  option3 BYTE, -- 3: system option 3 (read by position); Null or 255: not set
  option4 BYTE, -- 4: system option 4 (read by position); Null or 255: not set
  option5 BYTE, -- 5: system option 5 (read by position); Null or 255: not set
  option6 BYTE, -- 6: system option 6 (read by position); Null or 255: not set
  option7 BYTE, -- 7: system option 7 (read by position); Null or 255: not set
  option8 BYTE, -- 8: system option 8 (read by position); Null or 255: not set
  option9 BYTE, -- 9: system option 9 (read by position); Null or 255: not set
  option10 BYTE, -- 10: system option 10 (read by position); Null or 255: not set
  option11 BYTE, -- 11: system option 11 (read by position); Null or 255: not set
  option12 BYTE, -- 12: system option 12 (read by position); Null or 255: not set
  option13 BYTE, -- 13: system option 13 (read by position); Null or 255: not set
  option14 BYTE, -- 14: system option 14 (read by position); Null or 255: not set
  option15 BYTE, -- 15: system option 15 (read by position); Null or 255: not set
  option16 BYTE, -- 16: system option 16 (read by position); Null or 255: not set
  option17 BYTE, -- 17: system option 17 (read by position); Null or 255: not set
  option18 BYTE, -- 18: system option 18 (read by position); Null or 255: not set
  option19 BYTE, -- 19: system option 19 (read by position); Null or 255: not set
  option20 BYTE, -- 20: system option 20 (read by position); Null or 255: not set
  option21 BYTE, -- 21: system option 21 (read by position); Null or 255: not set
  option22 BYTE, -- 22: system option 22 (read by position); Null or 255: not set
  option23 BYTE, -- 23: system option 23 (read by position); Null or 255: not set
  option24 BYTE, -- 24: system option 24 (read by position); Null or 255: not set
  option25 BYTE, -- 25: system option 25 (read by position); Null or 255: not set
  option26 BYTE  -- 26: system option 26 (read by position); Null or 255: not set
);

-- Port groups: one row per group.
CREATE TABLE "601" (
  setting0 BYTE, -- 0: setting (read by position); 255 or Null: not set
  setting1 BYTE, -- 1: setting (read by position); 255 or Null: not set
  setting2 BYTE, -- 2: setting (read by position); 255 or Null: not set
  setting3 BYTE, -- 3: setting (read by position); 255 or Null: not set
  setting4 BYTE, -- 4: setting (read by position); 255 or Null: not set
  setting5 BYTE, -- 5: setting (read by position); 255 or Null: not set
  member1 SHORT, -- 6: member port 1; 32767 or Null: none
  member2 SHORT, -- 7: member port 2; 32767 or Null: none
  member3 SHORT, -- 8: member port 3; 32767 or Null: none
  member4 SHORT, -- 9: member port 4; 32767 or Null: none
  member5 SHORT, -- 10: member port 5; 32767 or Null: none
  member6 SHORT, -- 11: member port 6; 32767 or Null: none
  member7 SHORT, -- 12: member port 7; 32767 or Null: none
  member8 SHORT, -- 13: member port 8; 32767 or Null: none
  member9 SHORT, -- 14: member port 9; 32767 or Null: none
  member10 SHORT, -- 15: member port 10; 32767 or Null: none
  member11 SHORT, -- 16: member port 11; 32767 or Null: none
  member12 SHORT, -- 17: member port 12; 32767 or Null: none
  member13 SHORT, -- 18: member port 13; 32767 or Null: none
  member14 SHORT, -- 19: member port 14; 32767 or Null: none
  member15 SHORT, -- 20: member port 15; 32767 or Null: none
  member16 SHORT, -- 21: member port 16; 32767 or Null: none
  member17 SHORT, -- 22: member port 17; 32767 or Null: none
  member18 SHORT, -- 23: member port 18; 32767 or Null: none
  member19 SHORT, -- 24: member port 19; 32767 or Null: none
  member20 SHORT, -- 25: member port 20; 32767 or Null: none
  member21 SHORT, -- 26: member port 21; 32767 or Null: none
  member22 SHORT, -- 27: member port 22; 32767 or Null: none
  member23 SHORT, -- 28: member port 23; 32767 or Null: none
  member24 SHORT, -- 29: member port 24; 32767 or Null: none
  member25 SHORT, -- 30: member port 25; 32767 or Null: none
  member26 SHORT, -- 31: member port 26; 32767 or Null: none
  member27 SHORT, -- 32: member port 27; 32767 or Null: none
  member28 SHORT, -- 33: member port 28; 32767 or Null: none
  member29 SHORT, -- 34: member port 29; 32767 or Null: none
  member30 SHORT, -- 35: member port 30; 32767 or Null: none
  member31 SHORT, -- 36: member port 31; 32767 or Null: none
  member32 SHORT, -- 37: member port 32; 32767 or Null: none
  member33 SHORT, -- 38: member port 33; 32767 or Null: none
  member34 SHORT, -- 39: member port 34; 32767 or Null: none
  member35 SHORT, -- 40: member port 35; 32767 or Null: none
  member36 SHORT, -- 41: member port 36; 32767 or Null: none
  member37 SHORT, -- 42: member port 37; 32767 or Null: none
  member38 SHORT, -- 43: member port 38; 32767 or Null: none
  member39 SHORT, -- 44: member port 39; 32767 or Null: none
  member40 SHORT, -- 45: member port 40; 32767 or Null: none
  member41 SHORT, -- 46: member port 41; 32767 or Null: none
  member42 SHORT, -- 47: member port 42; 32767 or Null: none
  member43 SHORT, -- 48: member port 43; 32767 or Null: none
  member44 SHORT, -- 49: member port 44; 32767 or Null: none
  member45 SHORT, -- 50: member port 45; 32767 or Null: none
  member46 SHORT, -- 51: member port 46; 32767 or Null: none
  member47 SHORT, -- 52: member port 47; 32767 or Null: none
  member48 SHORT, -- 53: member port 48; 32767 or Null: none
  member49 SHORT, -- 54: member port 49; 32767 or Null: none
  group_name TEXT(11), -- 55: the group's name
  setting56 BYTE, -- 56: setting (read by position); 255 or Null: not set
  setting57 BYTE, -- 57: setting (read by position); 255 or Null: not set
  setting58 BYTE, -- 58: setting (read by position); 255 or Null: not set
  setting59 BYTE, -- 59: setting (read by position); 255 or Null: not set
  setting60 BYTE  -- 60: setting (read by position); 255 or Null: not set
);

-- Port pairs: one row per port.
CREATE TABLE "217" (
  port_no SHORT, -- 0: the port; key of the row
  partner_port SHORT  -- 1: port_no of the partner; 32767 or Null: none
);
