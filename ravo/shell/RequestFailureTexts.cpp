/*
 * Turns a failed server request into text for the user, at two lengths. RequestFailureText gives a
 * full sentence for a message box, and RequestFailureStatus gives a short phrase for a status
 * panel. Both switch over the same failure kinds, and only ServerError puts the HTTP status into
 * its text.
 */
#include "ravo/shell/RequestFailureTexts.h"

namespace Ravo {

// httpStatus is read only in the ServerError case. For example, a status of 503 gives a sentence
// that ends in "ошибкой 503.".
QString RequestFailureText(TRequestFailure failure, long httpStatus)
{
    switch (failure) {
    case TRequestFailure::NoConnection:
        return QStringLiteral("Нет соединения с сервером: его адрес не найден. Проверьте подключение к интернету "
                              "и адрес сервера в настройках соединения.");
    case TRequestFailure::Refused:
        return QStringLiteral("Сервер отказал в соединении: по этому адресу запросы сейчас не принимаются.");
    case TRequestFailure::Unreachable:
        return QStringLiteral("Нет соединения с сервером: его компьютер недоступен по сети. Проверьте подключение к "
                              "интернету и адрес сервера в настройках соединения.");
    case TRequestFailure::TimedOut:
        return QStringLiteral("Сервер не ответил вовремя: время ожидания истекло.");
    case TRequestFailure::Broken:
        return QStringLiteral("Соединение с сервером прервалось, ответ не получен целиком.");
    case TRequestFailure::ServerError:
        return QStringLiteral("Сервер ответил ошибкой %1.").arg(httpStatus);
    case TRequestFailure::TooLarge:
        return QStringLiteral("Ответ сервера слишком велик, поэтому он не принят.");
    // None, and any value the switch does not list, falls through to the general "request failed"
    // sentence after the switch.
    case TRequestFailure::None:
        break;
    }
    return QStringLiteral("Запрос к серверу не удался.");
}

QString RequestFailureStatus(TRequestFailure failure, long httpStatus)
{
    // NoConnection and Unreachable share one short phrase here; only the long texts tell them
    // apart.
    switch (failure) {
    case TRequestFailure::NoConnection:
    case TRequestFailure::Unreachable:
        return QStringLiteral("Нет соединения");
    case TRequestFailure::Refused:
        return QStringLiteral("Сервер отказал");
    case TRequestFailure::TimedOut:
        return QStringLiteral("Время ожидания истекло");
    case TRequestFailure::Broken:
        return QStringLiteral("Связь прервалась");
    case TRequestFailure::ServerError:
        return QStringLiteral("Ошибка сервера %1").arg(httpStatus);
    case TRequestFailure::TooLarge:
        return QStringLiteral("Слишком большой ответ");
    // As in RequestFailureText, None ends in the general phrase after the switch.
    case TRequestFailure::None:
        break;
    }
    return QStringLiteral("Ошибка запроса");
}

} // namespace Ravo
