/*
 * Maps each timer signal to its pair of settings keys, builds the message about signal files that
 * cannot be read, and reads and writes the countdown values of the three modes together with the
 * writing time.
 */
#include "ravo/shell/TTimerSettings.h"

#include "core/settings/TKelSettings.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <array>

namespace Ravo {

const TSoundKeys &SoundKeys(TTimerSound sound)
{
    // The row is picked by the numeric value of sound, so row i must hold the switch and file keys
    // of the signal whose value is i.
    static const std::array<TSoundKeys, 3> keys = {{
        {RavoKeys::WarnSoundOn, RavoKeys::WarnSoundFile},
        {RavoKeys::TickSoundOn, RavoKeys::TickSoundFile},
        {RavoKeys::EndSoundOn, RavoKeys::EndSoundFile},
    }};
    return keys[size_t(sound)];
}

QString SoundUnreadableMessage(const QStringList &files)
{
    // Only a count of exactly one takes the singular wording; none or two and more take the plural
    // one, and each file name follows on its own line.
    const QString text = files.size() == 1
                             ? QStringLiteral("Не удалось прочитать звуковой сигнал: нужен файл WAV не больше 10 МБ.")
                             : QStringLiteral("Не удалось прочитать звуковые сигналы: нужны файлы WAV не больше 10 МБ.");
    return text + QLatin1Char('\n') + files.join(QLatin1Char('\n'));
}

TTimerValues ReadTimerValues(const TKelSettings &settings)
{
    TTimerValues values;
    // The keys number the modes 1 to 3 while the arrays run 0 to 2, so mode 1 fills index 0 and
    // mode 3 fills index 2.
    for (int mode = 1; mode <= 3; ++mode) {
        values.Time[mode - 1] = settings.GetIntParameter(RavoKeys::Numbered(RavoKeys::TimerTime, mode));
        values.Warn[mode - 1] = settings.GetIntParameter(RavoKeys::Numbered(RavoKeys::TimerWarn, mode));
    }
    values.WriteTime = settings.GetIntParameter(RavoKeys::TimerWriteTime);
    return values;
}

void StoreTimerValues(TKelSettings &settings, const TTimerValues &values)
{
    for (int mode = 1; mode <= 3; ++mode) {
        settings.SetIntParameter(RavoKeys::Numbered(RavoKeys::TimerTime, mode), values.Time[mode - 1]);
        settings.SetIntParameter(RavoKeys::Numbered(RavoKeys::TimerWarn, mode), values.Warn[mode - 1]);
    }
    settings.SetIntParameter(RavoKeys::TimerWriteTime, values.WriteTime);
}

} // namespace Ravo
