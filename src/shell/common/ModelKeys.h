#pragma once
// What a system model decides on its own, with no open file or window: the keys of the reference
// rows (system kind of port_info, card kind of card_define, the card loader family) and whether a
// reference row applies to a country, model and version. The program passes its CountryCode,
// SystemModel and ActiveVersion (IsItemApplicable); the simulated telephone system its own.
#include <QString>
#include <QtGlobal>

#include <optional>

// The port_info key of a model: 1-4 -> 1, 5-8 -> 2, 9-16 -> 3, 17-18 -> 4, 19-20 -> 5, 21 -> 6,
// 30-33 -> 7, 34-37 -> 8; 0 for any other model.
quint8 SystemKindOf(quint8 model);
// The card_define key of a model: 1-8 and 30-37 -> 1, 9-16 -> 2, 17-18 -> 3, 19-20 -> 4, 21 -> 5;
// 0 for any other model.
quint8 CardKindOf(quint8 model);
// The card loader family of a model: 1 for models 1-4 and 30-33, 2 for 5-8 and 34-37, 3 for 9-16,
// 4 for 17-18, 5 for 19-20, 6 for 21; 0 for a model without one.
int SlotPortFamilyOf(int model);

// Where a model's numbering (table 724) keeps its pseudo ports: group G of the station and trunk
// groups at port groupBase + G, up to block B (the trunk groups) at blockBBase, up to the feature codes
// (item n of MMC 724 at featureBase + n); and the model's extra port, which some pick lists offer.
struct NumberingPorts {
    int groupBase;
    int blockBBase;
    int featureBase;
    int extraPort;
};
// The numbering ports of models 1-21 and 30-37; nullopt for any other model.
std::optional<NumberingPorts> NumberingPortsOf(quint8 model);
// A device a LineType row lists, as the model's numbering keeps its ports: on model 21 the ports of
// device 53 are kept as device 39 (nullopt for device 39 itself, which lists none there); on every
// other model the device itself.
std::optional<int> NumberingDeviceOf(quint8 model, int device);

// True when character country + 1 of `countryMask` is "1", character model of `systemMask` is "1",
// and version lies between the number in characters 1 to 5 of `versionRange` and the number in
// characters 6 to 10 (both included; a missing or non-numeric part reads as 0).
bool RowApplies(const QString &countryMask, const QString &systemMask, const QString &versionRange, int country, int model,
                int version);
