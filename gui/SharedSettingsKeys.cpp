/*
 * Adds each listed key that the settings store lacks, with its default value; keys already stored
 * keep their values, and the variant's type picks the typed add call.
 */
#include "SharedSettingsKeys.h"

#include "TKelSettings.h"

namespace RavoKeys {

void AddMissingKeys(TKelSettings &settings, const std::vector<TDefaultKey> &keys)
{
    for (const TDefaultKey &key : keys) {
        if (settings.ParameterExists(key.key))
            continue;
        // Only Bool and Int defaults become typed parameters; any other variant type, an invalid
        // one included, is stored as its string form.
        if (key.defaultValue.typeId() == QMetaType::Bool)
            settings.AddBoolParameter(key.key, key.defaultValue.toBool());
        else if (key.defaultValue.typeId() == QMetaType::Int)
            settings.AddIntParameter(key.key, key.defaultValue.toInt());
        else
            settings.AddStrParameter(key.key, key.defaultValue.toString());
    }
}

} // namespace RavoKeys
