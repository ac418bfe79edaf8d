/*
 * Declares the parameter record and the store that holds records in file order, addressed by
 * position or by name. A record carries all four content fields, but only the field matching
 * ParamType is read or written. Methods that take a name resolve it through IndexOf to a position
 * and then share the position-based path.
 */
#pragma once

// A program's options: named, typed parameters kept in one XML settings file. Every dialog reads
// and writes its options here by key name; a boolean may mirror a check action on screen.

#include "core/settings/TCheckableAction.h"

#include <QList>
#include <QObject>
#include <QString>

// These numbers are written as the type attribute, so changing them misreads earlier files.
enum TKelParamType : quint8 { kParamString = 0, kParamInteger = 1, kParamFloat = 2, kParamBoolean = 3 };

struct TKelParameter
{
    QString Name;
    quint8 ParamType = kParamString;
    QString StrCont;
    qint32 IntCont = 0;
    double FloatCont = 0.0;
    bool BoolCont = false;
    // Only AssignActionCheck sets this, and only on a boolean.
    TCheckableAction *Action = nullptr; // not owned
};

class TKelSettings : public QObject
{
    Q_OBJECT

public:
    // Add stops at this count, and so does ReadParametersList.
    static constexpr int kMaxParameters = 5000;

    explicit TKelSettings(QObject *AOwner = nullptr);

    QString FileName() const { return FFileName; }
    // An empty name makes WriteParametersList and ReadParametersList return false.
    void SetFileName(const QString &fileName) { FFileName = fileName; }

    // Each returns false when the name exists in any letter case or the store is full.
    bool AddStrParameter(const QString &Name, const QString &Content);
    bool AddIntParameter(const QString &Name, qint32 Content);
    bool AddFloatParameter(const QString &Name, double Content);
    bool AddBoolParameter(const QString &Name, bool Content);

    bool DelParameter(int Index);
    bool DelParameter(const QString &Name);

    // An absent parameter, or one of another type, gives an empty text, zero or false, or Default
    // where one is given.
    QString GetStrParameter(int Index) const;
    QString GetStrParameter(const QString &Name) const;
    QString GetStrParameter(const QString &Name, const QString &Default) const;
    qint32 GetIntParameter(int Index) const;
    qint32 GetIntParameter(const QString &Name) const;
    qint32 GetIntParameter(const QString &Name, qint32 Default) const;
    double GetFloatParameter(int Index) const;
    double GetFloatParameter(const QString &Name) const;
    double GetFloatParameter(const QString &Name, double Default) const;
    bool GetBoolParameter(int Index) const;
    bool GetBoolParameter(const QString &Name) const;
    bool GetBoolParameter(const QString &Name, bool Default) const;

    // By index, a missing parameter fails. By name, a missing parameter is added. Both fail on a
    // type mismatch.
    bool SetStrParameter(int Index, const QString &Content);
    bool SetStrParameter(const QString &Name, const QString &Content);
    bool SetIntParameter(int Index, qint32 Content);
    bool SetIntParameter(const QString &Name, qint32 Content);
    bool SetFloatParameter(int Index, double Content);
    bool SetFloatParameter(const QString &Name, double Content);
    bool SetBoolParameter(int Index, bool Content);
    bool SetBoolParameter(const QString &Name, bool Content);

    bool AssignActionCheck(int Index, TCheckableAction *action);
    bool AssignActionCheck(const QString &Name, TCheckableAction *action);
    bool AssignActionCheck(const QString &Name, TCheckableAction *action, bool Default);

    bool WriteParametersList();
    bool ReadParametersList();
    void ClearParametersList();
    int Count() const { return int(FParamList.size()); }
    bool ParameterExists(const QString &Name) const;
    // The name as stored; empty for an index beyond the last.
    QString GetParameterName(int Index) const;
    // The type of the parameter of that name (TKelParamType); -1 when it is absent.
    int GetParameterType(const QString &Name) const;

private:
    // Position of the parameter of that name, -1 when absent.
    int IndexOf(const QString &Name) const;
    bool ValidIndex(int Index) const { return Index >= 0 && Index < FParamList.size(); }
    bool HasType(int Index, quint8 type) const;

    // The member pointer selects which content field of TKelParameter the call reads or writes.
    template <typename T>
    bool Add(const QString &Name, quint8 type, T TKelParameter::*field, const T &content);
    template <typename T>
    T Get(int Index, quint8 type, T TKelParameter::*field, const T &fallback) const;
    template <typename T>
    bool Set(int Index, quint8 type, T TKelParameter::*field, const T &content);
    template <typename T>
    bool SetByName(const QString &Name, quint8 type, T TKelParameter::*field, const T &content);

    QString FFileName;
    QList<TKelParameter> FParamList;
};
