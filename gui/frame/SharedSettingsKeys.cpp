#include "gui/frame/SharedSettingsKeys.h"

#include "core/settings/TKelSettings.h"

#include <QSet>

namespace RavoKeys {

namespace {

int TypeOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return kParamBoolean;
    return value.typeId() == QMetaType::Int ? kParamInteger : kParamString;
}

// A value of the wrong type reads as empty and takes no setting (a timer of 0 seconds, a dialog
// whose OK changes nothing), so the key goes and its default comes back in its place.
void DropMistyped(TKelSettings &settings, const std::vector<TDefaultKey> &keys)
{
    for (const TDefaultKey &key : keys) {
        while (settings.ParameterExists(key.key) && settings.GetParameterType(key.key) != TypeOf(key.defaultValue))
            settings.DelParameter(key.key);
    }
}

// A number no window offers (a timer of -5 seconds, a style past the last) would run the program
// where nobody tested it, and no dialog could show it: the key takes its default.
void ResetOutOfRange(TKelSettings &settings, const std::vector<TDefaultKey> &keys)
{
    for (const TDefaultKey &key : keys) {
        if (key.range && settings.GetParameterType(key.key) == kParamInteger
            && !key.range->Holds(settings.GetIntParameter(key.key)))
            settings.SetIntParameter(key.key, key.defaultValue.toInt());
    }
}

// A file full of parameters of its own would leave no place for the program's keys, which then
// would never be written.
void MakeRoom(TKelSettings &settings, const std::vector<TDefaultKey> &keys)
{
    QSet<QString> known;
    QSet<QString> missing;
    for (const TDefaultKey &key : keys) {
        known.insert(key.key.toUpper());
        if (!settings.ParameterExists(key.key))
            missing.insert(key.key.toUpper());
    }
    for (int i = settings.Count() - 1; i >= 0 && settings.Count() + missing.size() > TKelSettings::kMaxParameters; --i) {
        if (!known.contains(settings.GetParameterName(i).toUpper()))
            settings.DelParameter(i);
    }
}

} // namespace

void AddMissingKeys(TKelSettings &settings, const std::vector<TDefaultKey> &keys)
{
    DropMistyped(settings, keys);
    ResetOutOfRange(settings, keys);
    MakeRoom(settings, keys);
    for (const TDefaultKey &key : keys) {
        if (settings.ParameterExists(key.key))
            continue;
        if (key.defaultValue.typeId() == QMetaType::Bool)
            settings.AddBoolParameter(key.key, key.defaultValue.toBool());
        else if (key.defaultValue.typeId() == QMetaType::Int)
            settings.AddIntParameter(key.key, key.defaultValue.toInt());
        else
            settings.AddStrParameter(key.key, key.defaultValue.toString());
    }
}

} // namespace RavoKeys
