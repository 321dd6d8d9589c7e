-- The card configuration: table 999 (the card in every cabinet and slot) and table 9991 (the device
-- on every port). A new file of models 9 to 16 starts without rows; the card configuration sheet adds
-- the rows of the model's slots and ports when it first opens. Byte fields: 255 or Null is none.

-- One row per cabinet and slot: the card in that slot.
CREATE TABLE "999" (
  cabinet_no BYTE,                 -- 0: cabinet, from 0
  slot_no BYTE,                    -- 1: slot, from 0
  card_id BYTE,                    -- 2: card type (card_define); 255 or Null: no card
  action_flag SHORT DEFAULT 0      -- 3: 1 when the slot is marked for the system to act on (from 2.09)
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
