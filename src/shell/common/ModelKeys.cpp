/*
 * Maps a model number to a system kind and uses that kind as an index into small constant tables,
 * so the ranges in SystemKindOf decide the other table keys. A new kind needs an entry in each
 * table, in kind order. RowApplies stands apart and tests one reference row's masks and version
 * range against values passed in.
 */
#include "shell/common/ModelKeys.h"

#include "platform/runtime/Convert.h"

quint8 SystemKindOf(quint8 model)
{
    if (model >= 1 && model <= 4)
        return 1;
    if (model >= 5 && model <= 8)
        return 2;
    if (model >= 9 && model <= 16)
        return 3;
    if (model == 17 || model == 18)
        return 4;
    if (model == 19 || model == 20)
        return 5;
    if (model == 21)
        return 6;
    if (model >= 30 && model <= 33)
        return 7;
    if (model >= 34 && model <= 37)
        return 8;
    return 0;
}

std::optional<NumberingPorts> NumberingPortsOf(quint8 model)
{
    // By system kind; models 19 to 21 (kinds 5 and 6) share theirs.
    static constexpr NumberingPorts ByKind[] = {{296, 326, 337, 339}, {928, 978, 1028, 1030},  {182, 202, 221, 223},
                                                {32, 48, 64, 66},     {39, 49, 53, 55},        {39, 49, 53, 55},
                                                {672, 712, 742, 744}, {1512, 1592, 1622, 1624}};
    const quint8 kind = SystemKindOf(model);
    if (kind == 0)
        return std::nullopt;
    // Kind 0 has no entry here, hence the early return and the minus 1: model 21 is kind 6 and
    // takes entry 5.
    return ByKind[kind - 1];
}

std::optional<int> NumberingDeviceOf(quint8 model, int device)
{
    if (model != 21)
        return device;
    if (device == 39)
        return std::nullopt;
    return device == 53 ? 39 : device;
}

quint8 CardKindOf(quint8 model)
{
    // By system kind: kinds 1, 2, 7 and 8 share the first.
    static constexpr quint8 ByKind[] = {0, 1, 1, 2, 3, 4, 5, 1, 1};
    return ByKind[SystemKindOf(model)];
}

int SlotPortFamilyOf(int model)
{
    // Checked before the cast to a byte, which would turn 257 into model 1.
    if (model < 0 || model > 255)
        return 0;
    // By system kind: kinds 7 and 8 load as kinds 1 and 2.
    static constexpr int ByKind[] = {0, 1, 2, 3, 4, 5, 6, 1, 2};
    return ByKind[SystemKindOf(quint8(model))];
}

bool RowApplies(const QString &countryMask, const QString &systemMask, const QString &versionRange, int country, int model,
                int version)
{
    // The country counts from 0 and the model from 1: model 5 reads index 4, and model 0 gives -1
    // and fails.
    const int countryPos = country; // character country + 1
    const int systemPos = model - 1;
    if (countryPos < 0 || countryPos >= countryMask.size() || countryMask.at(countryPos) != QLatin1Char('1'))
        return false;
    if (systemPos < 0 || systemPos >= systemMask.size() || systemMask.at(systemPos) != QLatin1Char('1'))
        return false;
    // 0010000250 covers versions 100 to 250; a range shorter than six characters has 0 as its
    // upper end.
    const double low = runtime::Val(versionRange.left(5));
    const double high = runtime::Val(versionRange.mid(5, 5));
    return low <= version && version <= high;
}
