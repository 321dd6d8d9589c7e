-- The card tables 999 and 9991 (the numbering table 724 is in mmc_720.sql): tables that the starting
-- dial-number plan of a new file fills (999 and 9991 for models 17 and 18, 999 also for model 21).
-- The template holds no rows of them: a new file gets its plan when it is made, and the card
-- configuration sheet adds the card and port rows that are still missing when it opens.

-- One row per cabinet and slot: the card in that slot.
CREATE TABLE "999" (
  cabinet_no BYTE,                 -- 0: cabinet, from 0
  slot_no BYTE,                    -- 1: slot, from 0
  card_id BYTE                     -- 2: card type (card_define); 255 or Null: no card
);

-- One row per port of the card configuration.
CREATE TABLE "9991" (
  port_no SHORT,                   -- 0: port number over the whole system
  device_id BYTE,                  -- 1: device type on the port; 255 or Null: none
  cabinet BYTE,                    -- 2: cabinet of the port's card (255: none)
  slot BYTE,                       -- 3: slot of the port's card
  port BYTE                        -- 4: the port's number on its card, from 0
);
CREATE INDEX "9991_port_no" ON "9991" (port_no);
