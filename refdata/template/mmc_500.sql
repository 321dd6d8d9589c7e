-- The tables of MMC 500 to 515. Fields keep the order the version upgrade copies by position.
-- The template holds no rows: a sheet without a record shows its defaults until it is saved.

-- The system numbers of a tenant: one row per tenant.
CREATE TABLE "500" (
  tenant_no SHORT, -- 0: tenant index, 0 for the first tenant
  entry1 BYTE, -- 1: entry 1; 255 or Null: empty
  entry2 BYTE, -- 2: entry 2; 255 or Null: empty
  entry3 BYTE, -- 3: entry 3; 255 or Null: empty
  entry4 BYTE, -- 4: entry 4; 255 or Null: empty
  entry5 BYTE, -- 5: entry 5; 255 or Null: empty
  entry6 BYTE, -- 6: entry 6; 255 or Null: empty
  entry7 BYTE, -- 7: entry 7; 255 or Null: empty
  entry8 BYTE, -- 8: entry 8; 255 or Null: empty
  entry9 BYTE  -- 9: entry 9; 255 or Null: empty
);
CREATE INDEX "500_tenant_no" ON "500" (tenant_no);

-- Timers: one row per tenant and timer.
CREATE TABLE "501" (
  tenant_no SHORT, -- 0: tenant index
  timer_no SHORT, -- 1: timer number (id of the timer's item_info row)
  timer_value SHORT, -- 2: the timer's value; Null: not set
  timer_flag SHORT  -- 3: kept; 255 for a timer added new
);
CREATE INDEX "501_tenant_no" ON "501" (tenant_no);

-- Timers of each station: one row per port.
CREATE TABLE "502" (
  port_no SHORT, -- 0: the port, the key
  value1 BYTE, -- 1: value 1; 255 or Null: the default
  value2 BYTE, -- 2: value 2; 255 or Null: the default
  value3 BYTE, -- 3: value 3; 255 or Null: the default
  value4 BYTE, -- 4: value 4; 255 or Null: the default
  value5 BYTE  -- 5: value 5; 255 or Null: the default
);
CREATE INDEX "502_port_no" ON "502" (port_no);

-- Timers of each trunk: one row per port.
CREATE TABLE "503" (
  port_no SHORT, -- 0: the port, the key
  value1 BYTE, -- 1: value 1; 255 or Null: the default
  value2 BYTE, -- 2: value 2; 255 or Null: the default
  value3 BYTE, -- 3: value 3; 255 or Null: the default
  value4 BYTE, -- 4: value 4; 255 or Null: the default
  value5 BYTE, -- 5: value 5; 255 or Null: the default
  value6 BYTE, -- 6: value 6; 255 or Null: the default
  value7 BYTE, -- 7: value 7; 255 or Null: the default
  value8 BYTE, -- 8: value 8; 255 or Null: the default
  value9 BYTE, -- 9: value 9; 255 or Null: the default
  value10 BYTE, -- 10: value 10; 255 or Null: the default
  value11 BYTE, -- 11: value 11; 255 or Null: the default
  value12 BYTE, -- 12: value 12; 255 or Null: the default
  value13 BYTE  -- 13: value 13; 255 or Null: the default
);
CREATE INDEX "503_port_no" ON "503" (port_no);

-- Dial pulse: one row.
CREATE TABLE "504" (
  make_ratio BYTE, -- 0: make ratio in percent; 255 or Null: 33
  pulse_speed BYTE  -- 1: item code of MMC 504; 255 or Null: 0 (10 pps)
);

-- The system date and time: one row.
CREATE TABLE "505" (
  year_2000 BYTE, -- 0: year less 2000; 255 or Null: empty
  month_no BYTE, -- 1: month 1 to 12
  day_no BYTE, -- 2: day of the month
  weekday BYTE, -- 3: day of the week, item code of MMC 505 (0 Sunday)
  hour_no BYTE, -- 4: hour 0 to 23
  minute_no BYTE  -- 5: minute 0 to 59
);

-- Tones: one row per tone.
CREATE TABLE "506" (
  tone_no BYTE, -- 0: tone number (id of the tone's item_info row)
  kind BYTE, -- 1: cadence, item code of MMC 506
  time1 SHORT, -- 2: time 1 in 50 ms; Null: empty
  time2 SHORT, -- 3: time 2 in 50 ms; Null: empty
  time3 SHORT, -- 4: time 3 in 50 ms; Null: empty
  time4 SHORT  -- 5: time 4 in 50 ms; Null: empty
);

-- Weekly periods: one row per tenant and weekday.
CREATE TABLE "507" (
  tenant_no SHORT, -- 0: tenant index
  week_no BYTE, -- 1: weekday, 0 Sunday
  p1_start_hour BYTE, -- 2: period 1 start hour; 255 or Null: empty
  p1_start_minute BYTE, -- 3: period 1 start minute; 255 or Null: empty
  p1_end_hour BYTE, -- 4: period 1 end hour; 255 or Null: empty
  p1_end_minute BYTE, -- 5: period 1 end minute; 255 or Null: empty
  p2_start_hour BYTE, -- 6: period 2 start hour; 255 or Null: empty
  p2_start_minute BYTE, -- 7: period 2 start minute; 255 or Null: empty
  p2_end_hour BYTE, -- 8: period 2 end hour; 255 or Null: empty
  p2_end_minute BYTE, -- 9: period 2 end minute; 255 or Null: empty
  p3_start_hour BYTE, -- 10: period 3 start hour; 255 or Null: empty
  p3_start_minute BYTE, -- 11: period 3 start minute; 255 or Null: empty
  p3_end_hour BYTE, -- 12: period 3 end hour; 255 or Null: empty
  p3_end_minute BYTE, -- 13: period 3 end minute; 255 or Null: empty
  p4_start_hour BYTE, -- 14: period 4 start hour; 255 or Null: empty
  p4_start_minute BYTE, -- 15: period 4 start minute; 255 or Null: empty
  p4_end_hour BYTE, -- 16: period 4 end hour; 255 or Null: empty
  p4_end_minute BYTE, -- 17: period 4 end minute; 255 or Null: empty
  p5_start_hour BYTE, -- 18: period 5 start hour; 255 or Null: empty
  p5_start_minute BYTE, -- 19: period 5 start minute; 255 or Null: empty
  p5_end_hour BYTE, -- 20: period 5 end hour; 255 or Null: empty
  p5_end_minute BYTE, -- 21: period 5 end minute; 255 or Null: empty
  p6_start_hour BYTE, -- 22: period 6 start hour; 255 or Null: empty
  p6_start_minute BYTE, -- 23: period 6 start minute; 255 or Null: empty
  p6_end_hour BYTE, -- 24: period 6 end hour; 255 or Null: empty
  p6_end_minute BYTE  -- 25: period 6 end minute; 255 or Null: empty
);
CREATE INDEX "507_tenant_no" ON "507" (tenant_no);

-- Two values of a tenant: one row per tenant.
CREATE TABLE "508" (
  tenant_no SHORT, -- 0: tenant index
  share BYTE, -- 1: shown in column 1; 255 or Null: 100
  call_limit SHORT, -- 2: shown in column 0; 32767 or Null: 100
  value3 BYTE, -- 3: kept (not on the sheet)
  value4 BYTE, -- 4: kept (not on the sheet)
  value5 BYTE, -- 5: kept (not on the sheet)
  value6 BYTE, -- 6: kept (not on the sheet)
  value7 BYTE, -- 7: kept (not on the sheet)
  value8 BYTE, -- 8: kept (not on the sheet)
  value9 BYTE, -- 9: kept (not on the sheet)
  value10 BYTE, -- 10: kept (not on the sheet)
  value11 BYTE, -- 11: kept (not on the sheet)
  value12 BYTE, -- 12: kept (not on the sheet)
  value13 BYTE  -- 13: kept (not on the sheet)
);
CREATE INDEX "508_tenant_no" ON "508" (tenant_no);

-- Ring cadences: one row per ring.
CREATE TABLE "510" (
  ring_no BYTE, -- 0: ring number (id of the ring's item_info row)
  time1 BYTE, -- 1: time 1 in 100 ms; Null: empty
  time2 BYTE, -- 2: time 2 in 100 ms; Null: empty
  time3 BYTE, -- 3: time 3 in 100 ms; Null: empty
  time4 BYTE  -- 4: time 4 in 100 ms; Null: empty
);

-- Music on hold: one row.
CREATE TABLE "511" (
  source BYTE, -- 0: item code of MMC 511; 255 or Null: 0
  repeat_time BYTE, -- 1: interval in s; 255 or Null: 10
  play_time BYTE  -- 2: length in s; 255 or Null: 10
);

-- Holidays: one row per tenant and entry (entry 200: the holiday plan, less 1, in field 2).
CREATE TABLE "512" (
  tenant_no SHORT, -- 0: tenant index
  entry_no BYTE, -- 1: entry 0 to 59, or 200
  month_no BYTE, -- 2: month; 255 or Null: empty
  day_no BYTE  -- 3: day; 255 or Null: empty
);
CREATE INDEX "512_tenant_no" ON "512" (tenant_no);

-- Three times of a tenant: one row per tenant.
CREATE TABLE "513" (
  tenant_no SHORT, -- 0: tenant index
  t1_hour BYTE, -- 1: time 1 hour; 255 or Null: empty
  t1_minute BYTE, -- 2: time 1 minute; 255 or Null: empty
  t2_hour BYTE, -- 3: time 2 hour; 255 or Null: empty
  t2_minute BYTE, -- 4: time 2 minute; 255 or Null: empty
  t3_hour BYTE, -- 5: time 3 hour; 255 or Null: empty
  t3_minute BYTE, -- 6: time 3 minute; 255 or Null: empty
  value7 BYTE, -- 7: kept (not on the sheet)
  value8 BYTE, -- 8: kept (not on the sheet)
  value9 BYTE, -- 9: kept (not on the sheet)
  value10 BYTE, -- 10: kept (not on the sheet)
  value11 BYTE, -- 11: kept (not on the sheet)
  value12 BYTE, -- 12: kept (not on the sheet)
  value13 BYTE, -- 13: kept (not on the sheet)
  value14 BYTE, -- 14: kept (not on the sheet)
  value15 BYTE, -- 15: kept (not on the sheet)
  value16 BYTE, -- 16: kept (not on the sheet)
  value17 BYTE, -- 17: kept (not on the sheet)
  value18 BYTE, -- 18: kept (not on the sheet)
  value19 BYTE, -- 19: kept (not on the sheet)
  value20 BYTE, -- 20: kept (not on the sheet)
  value21 BYTE, -- 21: kept (not on the sheet)
  value22 BYTE, -- 22: kept (not on the sheet)
  value23 BYTE, -- 23: kept (not on the sheet)
  value24 BYTE, -- 24: kept (not on the sheet)
  value25 BYTE, -- 25: kept (not on the sheet)
  value26 BYTE, -- 26: kept (not on the sheet)
  value27 BYTE, -- 27: kept (not on the sheet)
  value28 BYTE, -- 28: kept (not on the sheet)
  value29 BYTE, -- 29: kept (not on the sheet)
  value30 BYTE, -- 30: kept (not on the sheet)
  value31 BYTE, -- 31: kept (not on the sheet)
  value32 BYTE, -- 32: kept (not on the sheet)
  value33 BYTE, -- 33: kept (not on the sheet)
  value34 BYTE, -- 34: kept (not on the sheet)
  value35 BYTE, -- 35: kept (not on the sheet)
  value36 BYTE, -- 36: kept (not on the sheet)
  value37 BYTE, -- 37: kept (not on the sheet)
  value38 BYTE, -- 38: kept (not on the sheet)
  value39 BYTE, -- 39: kept (not on the sheet)
  value40 BYTE, -- 40: kept (not on the sheet)
  value41 BYTE, -- 41: kept (not on the sheet)
  value42 BYTE, -- 42: kept (not on the sheet)
  value43 BYTE  -- 43: kept (not on the sheet)
);
CREATE INDEX "513_tenant_no" ON "513" (tenant_no);

-- The station of each tone: one row per tenant and tone.
CREATE TABLE "514" (
  tenant_no SHORT, -- 0: tenant index
  tone_no BYTE, -- 1: tone 0 to 6
  port_no SHORT  -- 2: port of the station; 2000, 32767 or Null: the tone itself
);
CREATE INDEX "514_tenant_no" ON "514" (tenant_no);

-- Daylight saving periods: one row per entry.
CREATE TABLE "515" (
  entry BYTE, -- 0: entry 0 to 9
  year_2000 BYTE, -- 1: year less 2000; 255 or Null: empty
  start_month BYTE, -- 2: start month
  start_day BYTE, -- 3: start day
  end_month BYTE, -- 4: end month
  end_day BYTE  -- 5: end day
);
