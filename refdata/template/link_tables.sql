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

-- Port pairs: one row per port.
CREATE TABLE "217" (
  port_no SHORT, -- 0: the port; key of the row
  partner_port SHORT  -- 1: port_no of the partner; 32767 or Null: none
);
