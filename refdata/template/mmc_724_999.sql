-- The numbering table 724 and the card tables 999 and 9991: the tables that the starting dial-number
-- plan of a new file fills (table 724 for every model; 999 and 9991 for models 17 and 18, 999 also
-- for model 21). The template holds no rows of them: a new file gets its plan when it is made, and
-- the card configuration sheet adds the card and port rows that are still missing when it opens.

-- One row per port: its device type and its numbers in tenant 1 and tenant 2.
CREATE TABLE "724" (
  port_no SHORT,                   -- 0: port number, the key
  device BYTE,                     -- 1: device type (255 none, 104 an MMC 724 item, 107 internal MOH, 108 internal modem)
  tenant1_no TEXT(4),              -- 2: the port's number in tenant 1; Null or blank: none
  tenant2_no TEXT(4)               -- 3: the port's number in tenant 2; Null or blank: none
);
CREATE INDEX "724_port_no" ON "724" (port_no);
