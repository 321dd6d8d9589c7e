#pragma once
// The card sheet's pieces on the small sheet of the value rules, with empty working copies: no card
// in any slot, every port's device `device`.
#include "sheet/values/ValuesFixture.h"

#include "mmc/900/CardTables.h"

class CardCopiesTest : public ValuesFixture {
protected:
    void EmptyCopies(quint8 device)
    {
        for (auto &cabinet : SlotCards)
            cabinet.fill(255);
        PortDevices.fill(device);
    }
};
