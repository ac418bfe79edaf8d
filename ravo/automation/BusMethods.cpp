/*
 * Builds the table of automation methods from TApp's member functions and finds entries in it by
 * name. Method reads each member's parameter types: the in-arguments become the D-Bus in-signature
 * through TWire, and a trailing non-const reference becomes the out-value. The invoke function it
 * returns does these steps in order: check the argument count, check text length, refuse control
 * characters, unpack into a tuple, call TApp, and append the value only on success. BusMethods
 * registers the record types before building the table, because the out-signatures of record
 * values are read from that registration.
 */
#include "ravo/automation/BusMethods.h"

#include "core/formats/TByteStream.h"
#include "core/text/LineBreakers.h"
#include "ravo/automation/AutomationWire.h"
#include "ravo/automation/TApp.h"
#include "ravo/automation/TRavoBusObject.h"

#include <QDBusMetaType>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Ravo {

namespace {

// %1 is filled with kMaxStringWideLength.
const QString TooLongText = QStringLiteral("Текст длиннее %1 символов не помещается в файл.");

// A caller's text goes into the game as it stands, so one the game file cannot hold is refused
// before anything changes.
bool TextsFitTheFile(const QVariantList &in)
{
    // Only QString arguments are measured; integers and booleans always pass.
    return std::all_of(in.begin(), in.end(), [](const QVariant &value) {
        return value.metaType() != QMetaType::fromType<QString>() || FitsStringWide(value.toString());
    });
}

const QString ControlCharacterText =
    QStringLiteral("Аргумент %1 содержит управляющий символ (%2): текст должен быть одной строкой, без "
                   "переводов строки, табуляций и служебных знаков.");

// A character as the Unicode tables name it: "U+202E".
QString CodePointName(QChar c)
{
    // Pads to at least four upper-case hex digits: a tab gives "U+0009", and a right-to-left
    // override gives "U+202E".
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

// The names of every method's in-arguments, in order, as the interface file gives them.
const QHash<QString, QStringList> &InArgumentNames()
{
    // Parsed once, on the first call. Each method element starts a fresh list, and only arg
    // elements with direction "in" are added to it, so the out-value's name is never in it. An arg
    // that comes before any method is skipped, because current is still null.
    static const QHash<QString, QStringList> names = [] {
        QHash<QString, QStringList> read;
        QXmlStreamReader xml(TRavoBusObject::InterfaceFile());
        QStringList *current = nullptr;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("method"))
                current = &read[attributes.value(QLatin1String("name")).toString()];
            else if (xml.name() == QLatin1String("arg") && current
                     && attributes.value(QLatin1String("direction")) == QLatin1String("in"))
                current->append(attributes.value(QLatin1String("name")).toString());
        }
        return read;
    }();
    return names;
}

// A caller's text lands in grid cells, file lines and report lines: a line break, tab, bell or
// direction override in one would break them, so such a text is refused, naming the argument.
TAppStatus RefuseControlCharacters(const QString &method, const QVariantList &in)
{
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i).metaType() != QMetaType::fromType<QString>())
            continue;
        const QString text = in.at(i).toString();
        // Only the first offending character of the first offending argument is reported.
        const auto control = std::find_if(text.begin(), text.end(), BreaksOneLine);
        if (control == text.end())
            continue;
        // Falls back to the argument's 1-based position: an unnamed third argument is called "3".
        const QString name = InArgumentNames().value(method).value(i, QString::number(i + 1));
        return TAppStatus::Failure(TAppFault::InvalidArgs, ControlCharacterText.arg(name, CodePointName(*control)));
    }
    return TAppStatus::Success();
}

// How an argument of a call travels: its signature letter and its value.
template <typename T>
struct TWire;

// The primary TWire is never defined, so a TApp parameter of any other type fails to compile
// instead of going onto the bus unchecked.
template <>
struct TWire<QString>
{
    static constexpr char Sig = 's';
    static QString Take(const QVariant &value) { return value.toString(); }
};

template <>
struct TWire<qint32>
{
    static constexpr char Sig = 'i';
    static qint32 Take(const QVariant &value) { return value.toInt(); }
};

template <>
struct TWire<bool>
{
    static constexpr char Sig = 'b';
    static bool Take(const QVariant &value) { return value.toBool(); }
};

// A reading method gives its value through its last parameter, a plain reference.
template <typename... P>
constexpr bool LastIsValue()
{
    if constexpr (sizeof...(P) == 0) {
        return false;
    } else {
        using Last = std::tuple_element_t<sizeof...(P) - 1, std::tuple<P...>>;
        // qint32 & and TeamRec & count as out-values; const QString & does not, because it is a
        // const reference.
        return std::is_lvalue_reference_v<Last> && !std::is_const_v<std::remove_reference_t<Last>>;
    }
}

// Appends one letter per in-argument: for (qint32, QString) the result is "is".
template <typename Values, size_t... I>
QString Signature(std::index_sequence<I...>)
{
    QString signature;
    (signature.append(QLatin1Char(TWire<std::tuple_element_t<I, Values>>::Sig)), ...);
    return signature;
}

// in.at(I) relies on the count check in invoke having confirmed that in has exactly inCount
// elements.
template <typename Values, size_t... I>
void Unpack(Values &values, const QVariantList &in, std::index_sequence<I...>)
{
    ((std::get<I>(values) = TWire<std::tuple_element_t<I, Values>>::Take(in.at(qsizetype(I)))), ...);
}

template <typename... P>
TBusMethod Method(const char *name, TAppStatus (TApp::*call)(P...))
{
    using Values = std::tuple<std::remove_cvref_t<P>...>;
    constexpr bool hasValue = LastIsValue<P...>();
    // Example: GetQuestSign(qint32, qint32, bool &) gives hasValue true, inCount 2, an
    // in-signature of "ii" and an out-signature of "b".
    constexpr size_t inCount = sizeof...(P) - (hasValue ? 1 : 0);
    using Ins = std::make_index_sequence<inCount>;
    TBusMethod method;
    method.name = QString::fromLatin1(name);
    method.inSignature = Signature<Values>(Ins{});
    if constexpr (hasValue) {
        using Value = std::tuple_element_t<sizeof...(P) - 1, Values>;
        // For TeamRec and CountParam this signature comes from the bus registration, which is why
        // it must already have been done.
        method.outSignature = QString::fromLatin1(QDBusMetaType::typeToSignature(QMetaType::fromType<Value>()));
    }
    // The name is copied into the lambda so that RefuseControlCharacters can look up the argument
    // names for this method.
    method.invoke = [call, name = method.name](TApp &app, const QVariantList &in, QVariantList &out) {
        // The count is checked first, so the later checks and Unpack never index past the
        // arguments.
        if (in.size() != qsizetype(inCount))
            return TAppStatus::Failure(TAppFault::InvalidArgs, QStringLiteral("Неверное число аргументов."));
        if (!TextsFitTheFile(in))
            return TAppStatus::Failure(TAppFault::InvalidArgs, TooLongText.arg(kMaxStringWideLength));
        if (const TAppStatus refused = RefuseControlCharacters(name, in); !refused.Ok())
            return refused;
        // The out-value slot starts default-constructed (0, false or empty) and is filled only by
        // the call.
        Values values;
        Unpack(values, in, Ins{});
        // Every tuple element, including the value slot, is passed by reference, so TApp writes
        // its result straight into values.
        const TAppStatus status = std::apply([&app, call](auto &...value) { return (app.*call)(value...); }, values);
        if constexpr (hasValue) {
            if (status.Ok())
                out.append(QVariant::fromValue(std::get<sizeof...(P) - 1>(values)));
        }
        return status;
    };
    return method;
}

} // namespace

// Stringizing the member name makes the bus method name identical to the TApp member it calls.
#define RAVO_BUS_METHOD(name) Method(#name, &TApp::name)

const std::vector<TBusMethod> &BusMethods()
{
    // Runs on every call, but only the first call matters: it must come before the static table
    // below is built, because Method reads record signatures from the registration.
    RegisterAutomationRecords();
    static const std::vector<TBusMethod> methods{
        RAVO_BUS_METHOD(OpenFile),         RAVO_BUS_METHOD(SaveFile),        RAVO_BUS_METHOD(GetTeamCount),
        RAVO_BUS_METHOD(GetQuestionCount), RAVO_BUS_METHOD(ShowWindow),      RAVO_BUS_METHOD(HideWindow),
        RAVO_BUS_METHOD(GetGameName),      RAVO_BUS_METHOD(GetGameDate),     RAVO_BUS_METHOD(GetTeamAtNumber),
        RAVO_BUS_METHOD(GetTeamAtPlace),   RAVO_BUS_METHOD(SetLastQuestion), RAVO_BUS_METHOD(GetLastQuestion),
        RAVO_BUS_METHOD(CountResult),      RAVO_BUS_METHOD(AddTeam),         RAVO_BUS_METHOD(InsertTeam),
        RAVO_BUS_METHOD(DeleteTeam),       RAVO_BUS_METHOD(GetCountParam),   RAVO_BUS_METHOD(SetCountParam),
        RAVO_BUS_METHOD(NewGame),          RAVO_BUS_METHOD(GetPresenter),    RAVO_BUS_METHOD(SetQuestSign),
        RAVO_BUS_METHOD(GetQuestSign),     RAVO_BUS_METHOD(FindTeam),        RAVO_BUS_METHOD(SetTeamName),
        RAVO_BUS_METHOD(SetTeamTown),      RAVO_BUS_METHOD(SetTeamCaptain),  RAVO_BUS_METHOD(SetTeamTrainer),
        RAVO_BUS_METHOD(SetTeamId),        RAVO_BUS_METHOD(SetTeamNumber),   RAVO_BUS_METHOD(SetQuestionCount),
        RAVO_BUS_METHOD(OutResultExcel),   RAVO_BUS_METHOD(OutResultPrinter), RAVO_BUS_METHOD(OutResultFile),
        RAVO_BUS_METHOD(SetPresenter),     RAVO_BUS_METHOD(SetGameDate),     RAVO_BUS_METHOD(SetGameName),
    };
    return methods;
}

#undef RAVO_BUS_METHOD

const TBusMethod *FindBusMethod(const QString &name)
{
    // Linear search over the static table. The returned pointer stays valid for the rest of the
    // program, because the table is never rebuilt.
    for (const TBusMethod &method : BusMethods()) {
        if (method.name == name)
            return &method;
    }
    return nullptr;
}

} // namespace Ravo
