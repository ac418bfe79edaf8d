/*
 * Keeps named, typed parameters in a list in memory and saves or loads them as one XML file, with
 * one "param" element per parameter that holds its name, type number and value as attributes.
 * Every public Add, Get and Set wrapper passes to one of four templates, which pick the content
 * field through a member pointer and refuse any parameter whose stored type differs from the one
 * asked for. Names match without regard to letter case, and names added by code are stored
 * upper-cased. A boolean bound to a TCheckableAction passes each Set to the check on screen, and
 * WriteParametersList reads the check back before it writes. SetFileName must come before reading
 * or writing. Reading appends to the list; it does not replace it.
 */
#include "core/settings/TKelSettings.h"

#include "core/xml/K_XMLParser.h"

#include <QFileInfo>

#include <optional>

namespace {

// These spell the file format, so renaming any of them makes earlier files unreadable.
const QString kRootName = QStringLiteral("config");
const QString kParamName = QStringLiteral("param");
const QString kNameAttribute = QStringLiteral("name");
const QString kTypeAttribute = QStringLiteral("type");
const QString kValueAttribute = QStringLiteral("value");

// Floats go through the C locale, so a file moves between systems with any decimal separator.
QString ValueText(const TKelParameter &param)
{
    switch (param.ParamType) {
    case kParamInteger:
        return QString::number(param.IntCont);
    case kParamFloat:
        // FloatingPointShortest writes the fewest digits that read back to the identical double,
        // so a save and a load keep the value exactly: 0.1 is written as "0.1", not as a 17-digit
        // text.
        return QString::number(param.FloatCont, 'g', QLocale::FloatingPointShortest);
    case kParamBoolean:
        return param.BoolCont ? QStringLiteral("1") : QStringLiteral("0");
    // This branch serves kParamString, and any other type number also writes StrCont.
    default:
        return param.StrCont;
    }
}

// The parameter a file line describes, or nothing when its value does not fit its type.
std::optional<TKelParameter> ParameterFromText(const QString &name, const QString &type,
                                               const QString &value)
{
    bool ok = false;
    TKelParameter param;
    param.Name = name;
    const uint typeNumber = type.toUInt(&ok);
    // The type must be unsigned decimal text from 0 to 3. A negative number, a non-numeric text or
    // a number such as "7" drops the line.
    if (!ok || typeNumber > kParamBoolean)
        return std::nullopt;
    param.ParamType = quint8(typeNumber);
    switch (param.ParamType) {
    case kParamString:
        // Any text is a valid string value, even an empty one, so no check follows.
        param.StrCont = value;
        return param;
    case kParamInteger:
        // "3.5", or a number outside the qint32 range, clears ok and the line is dropped.
        param.IntCont = value.toInt(&ok);
        break;
    case kParamFloat:
        param.FloatCont = value.toDouble(&ok);
        break;
    default:
        // Any integer text is accepted, but only "1" gives true. "0" and "2" both give false, and
        // "yes" fails the line.
        param.BoolCont = value.toInt(&ok) == 1;
        break;
    }
    return ok ? std::optional(param) : std::nullopt;
}

} // namespace

TKelSettings::TKelSettings(QObject *AOwner)
    : QObject(AOwner)
{
}

// A name read from the file stays as the file spells it, so one typed by hand in another case is
// found too.
int TKelSettings::IndexOf(const QString &Name) const
{
    // Both sides are upper-cased, so "Width" finds a stored "WIDTH". The scan is linear, and
    // kMaxParameters bounds its length.
    const QString key = Name.toUpper();
    for (int i = 0; i < FParamList.size(); ++i) {
        if (FParamList[i].Name.toUpper() == key)
            return i;
    }
    return -1;
}

bool TKelSettings::HasType(int Index, quint8 type) const
{
    // ValidIndex comes first so a bad index never touches the list. The -1 that IndexOf returns
    // for a missing name fails here, so every name-based call treats an absent name as a type
    // mismatch.
    return ValidIndex(Index) && FParamList[Index].ParamType == type;
}

bool TKelSettings::ParameterExists(const QString &Name) const
{
    return IndexOf(Name) >= 0;
}

QString TKelSettings::GetParameterName(int Index) const
{
    return ValidIndex(Index) ? FParamList[Index].Name : QString();
}

int TKelSettings::GetParameterType(const QString &Name) const
{
    const int index = IndexOf(Name);
    // A real type is 0 to 3, so -1 cannot be mistaken for one.
    return index >= 0 ? FParamList[index].ParamType : -1;
}

template <typename T>
bool TKelSettings::Add(const QString &Name, quint8 type, T TKelParameter::*field, const T &content)
{
    // The name is refused if it exists in any letter case.
    if (Count() >= kMaxParameters || ParameterExists(Name))
        return false;
    TKelParameter param;
    // Names added from code are stored upper-cased, so AddIntParameter("Width", 5) makes
    // GetParameterName return "WIDTH". Names read from the file keep their spelling.
    param.Name = Name.toUpper();
    param.ParamType = type;
    param.*field = content;
    FParamList.append(param);
    return true;
}

template <typename T>
T TKelSettings::Get(int Index, quint8 type, T TKelParameter::*field, const T &fallback) const
{
    // A type mismatch also gives the fallback and does no conversion. GetIntParameter on a float
    // parameter returns 0.
    return HasType(Index, type) ? FParamList[Index].*field : fallback;
}

template <typename T>
bool TKelSettings::Set(int Index, quint8 type, T TKelParameter::*field, const T &content)
{
    // A value of another type is refused, and the stored parameter stays as it was. It is never
    // retyped.
    if (!HasType(Index, type))
        return false;
    TKelParameter &param = FParamList[Index];
    param.*field = content;
    // HasType has already matched the stored type, so only a boolean reaches its action. This
    // keeps the check on screen in step with a value set from code.
    if (param.Action && type == kParamBoolean)
        param.Action->SetChecked(param.BoolCont);
    return true;
}

template <typename T>
bool TKelSettings::SetByName(const QString &Name, quint8 type, T TKelParameter::*field,
                             const T &content)
{
    const int index = IndexOf(Name);
    // An absent name is added, subject to the limit and to upper-casing. A present name of another
    // type makes Set fail and is not replaced.
    return index >= 0 ? Set(index, type, field, content) : Add(Name, type, field, content);
}

bool TKelSettings::AddStrParameter(const QString &Name, const QString &Content)
{
    return Add(Name, kParamString, &TKelParameter::StrCont, Content);
}

bool TKelSettings::AddIntParameter(const QString &Name, qint32 Content)
{
    return Add(Name, kParamInteger, &TKelParameter::IntCont, Content);
}

bool TKelSettings::AddFloatParameter(const QString &Name, double Content)
{
    return Add(Name, kParamFloat, &TKelParameter::FloatCont, Content);
}

bool TKelSettings::AddBoolParameter(const QString &Name, bool Content)
{
    return Add(Name, kParamBoolean, &TKelParameter::BoolCont, Content);
}

bool TKelSettings::DelParameter(int Index)
{
    if (!ValidIndex(Index))
        return false;
    // Every later parameter moves down by one, so an index a caller kept past this point now names
    // another parameter.
    FParamList.removeAt(Index);
    return true;
}

bool TKelSettings::DelParameter(const QString &Name)
{
    return DelParameter(IndexOf(Name));
}

QString TKelSettings::GetStrParameter(int Index) const
{
    return Get(Index, kParamString, &TKelParameter::StrCont, QString());
}

QString TKelSettings::GetStrParameter(const QString &Name) const
{
    // Overloads that take only a name fall back to an empty text, 0, 0.0 or false. The overloads
    // with Default fall back to the caller's value.
    return GetStrParameter(IndexOf(Name));
}

QString TKelSettings::GetStrParameter(const QString &Name, const QString &Default) const
{
    return Get(IndexOf(Name), kParamString, &TKelParameter::StrCont, Default);
}

qint32 TKelSettings::GetIntParameter(int Index) const
{
    return Get(Index, kParamInteger, &TKelParameter::IntCont, 0);
}

qint32 TKelSettings::GetIntParameter(const QString &Name) const
{
    return GetIntParameter(IndexOf(Name));
}

qint32 TKelSettings::GetIntParameter(const QString &Name, qint32 Default) const
{
    return Get(IndexOf(Name), kParamInteger, &TKelParameter::IntCont, Default);
}

double TKelSettings::GetFloatParameter(int Index) const
{
    return Get(Index, kParamFloat, &TKelParameter::FloatCont, 0.0);
}

double TKelSettings::GetFloatParameter(const QString &Name) const
{
    return GetFloatParameter(IndexOf(Name));
}

double TKelSettings::GetFloatParameter(const QString &Name, double Default) const
{
    return Get(IndexOf(Name), kParamFloat, &TKelParameter::FloatCont, Default);
}

bool TKelSettings::GetBoolParameter(int Index) const
{
    return Get(Index, kParamBoolean, &TKelParameter::BoolCont, false);
}

bool TKelSettings::GetBoolParameter(const QString &Name) const
{
    return GetBoolParameter(IndexOf(Name));
}

bool TKelSettings::GetBoolParameter(const QString &Name, bool Default) const
{
    return Get(IndexOf(Name), kParamBoolean, &TKelParameter::BoolCont, Default);
}

bool TKelSettings::SetStrParameter(int Index, const QString &Content)
{
    return Set(Index, kParamString, &TKelParameter::StrCont, Content);
}

bool TKelSettings::SetStrParameter(const QString &Name, const QString &Content)
{
    return SetByName(Name, kParamString, &TKelParameter::StrCont, Content);
}

bool TKelSettings::SetIntParameter(int Index, qint32 Content)
{
    return Set(Index, kParamInteger, &TKelParameter::IntCont, Content);
}

bool TKelSettings::SetIntParameter(const QString &Name, qint32 Content)
{
    return SetByName(Name, kParamInteger, &TKelParameter::IntCont, Content);
}

bool TKelSettings::SetFloatParameter(int Index, double Content)
{
    return Set(Index, kParamFloat, &TKelParameter::FloatCont, Content);
}

bool TKelSettings::SetFloatParameter(const QString &Name, double Content)
{
    return SetByName(Name, kParamFloat, &TKelParameter::FloatCont, Content);
}

bool TKelSettings::SetBoolParameter(int Index, bool Content)
{
    return Set(Index, kParamBoolean, &TKelParameter::BoolCont, Content);
}

bool TKelSettings::SetBoolParameter(const QString &Name, bool Content)
{
    return SetByName(Name, kParamBoolean, &TKelParameter::BoolCont, Content);
}

bool TKelSettings::AssignActionCheck(int Index, TCheckableAction *action)
{
    if (!action || !HasType(Index, kParamBoolean))
        return false;
    // A second binding replaces the first. The check is set at once from the stored value, so
    // screen and store agree from the start.
    FParamList[Index].Action = action;
    action->SetChecked(FParamList[Index].BoolCont);
    return true;
}

bool TKelSettings::AssignActionCheck(const QString &Name, TCheckableAction *action)
{
    return AssignActionCheck(IndexOf(Name), action);
}

bool TKelSettings::AssignActionCheck(const QString &Name, TCheckableAction *action, bool Default)
{
    if (!action)
        return false;
    // A name present with another type skips the add, and the bind below then fails the boolean
    // type check. A full store also fails here.
    if (!ParameterExists(Name) && !AddBoolParameter(Name, Default))
        return false;
    return AssignActionCheck(Name, action);
}

void TKelSettings::ClearParametersList()
{
    // Action bindings go with the list. The file name stays.
    FParamList.clear();
}

// The check on screen is what the user last chose, so a bound boolean is written from it.
bool TKelSettings::WriteParametersList()
{
    if (FFileName.isEmpty())
        return false;
    // The document is built from scratch and saved over the whole file, so only parameters in the
    // list survive.
    K_XMLParser document;
    document.set_name(kRootName);
    for (TKelParameter &param : FParamList) {
        if (param.ParamType == kParamBoolean && param.Action)
            param.BoolCont = param.Action->GetChecked();
        K_XMLNode *node = document.add_child_node(kParamName);
        node->add_attribute(kNameAttribute, param.Name);
        node->add_attribute(kTypeAttribute, QString::number(param.ParamType));
        node->add_attribute(kValueAttribute, ValueText(param));
    }
    return document.save_to_file(FFileName, true);
}

// A line whose value does not fit its type is passed over, so one damaged value does not cost
// the user the settings after it at the next save.
bool TKelSettings::ReadParametersList()
{
    // A missing file leaves the list as it is and reports false.
    if (FFileName.isEmpty() || !QFileInfo::exists(FFileName))
        return false;
    K_XMLParser document;
    if (!document.load_from_file(FFileName))
        return false;
    // Every child of the root counts as a parameter line, whatever its element name.
    for (const K_XMLNode *line : document.get_child_nodes()) {
        if (Count() >= kMaxParameters)
            break;
        const std::optional<TKelParameter> param =
            ParameterFromText(line->get_attribute_value(kNameAttribute),
                              line->get_attribute_value(kTypeAttribute),
                              line->get_attribute_value(kValueAttribute));
        if (param)
            FParamList.append(*param);
    }
    // The result is still true when lines were skipped.
    return true;
}
