#pragma once
// The slot and port rows of the card configuration (tables 999 and 9991) that every system of a model
// has, with the card and device each gets by default: what the card loader adds when a row is missing
// (CardTables.h), and where the simulated telephone system's factory configuration starts.
#include <QList>
#include <QVariant>

namespace cards {

// One slot of a model with the card it gets when its row is missing or its card is Null.
struct SlotDefault {
    int cabinet = 0;
    int slot = 0;
    quint8 card = 255;
};

// One port row of a model as the loader adds it when it is missing. A main port is held in PortDevices;
// special and virtual ports are only added.
struct PortDefault {
    int port = 0;
    quint8 device = 255;
    QVariant cabinet; // Null: not written
    QVariant slot;
    QVariant position;
    bool main = true;
};

// The slots and ports of a loader family (1 models 1-4 and 30-33, 2 models 5-8 and 34-37, 3 models
// 9-16, 4 models 17-18, 5 models 19-20 (none), 6 model 21) for a model of that family.
QList<SlotDefault> ModelSlots(int model);
QList<PortDefault> ModelPorts(int model);

} // namespace cards
