#pragma once

// What the dialogs and the automation object may ask of Ravo32's main window. Tests give dialogs
// a fake implementation.

#include <QString>

class QWidget;
class TKelSettings;

class IRavoMainServices
{
public:
    virtual ~IRavoMainServices() = default;

    virtual void OutMessage(const QString &MessageText, const QString &TopicText) = 0;
    // Buttons: 3 Yes/No/Cancel, 4 Yes/No; returns 6 Yes, 7 No, 2 Cancel.
    virtual int OutDialog(const QString &MessageText, const QString &TopicText, int Buttons) = 0;
    virtual void StoreWindowDimensions(QWidget *wnd) = 0;
    virtual void RestoreWindowDimensions(QWidget *wnd) = 0;
    virtual QString GetFileVersion(const QString &FName) const = 0;
    virtual TKelSettings &Settings() = 0;
    virtual int StyleIndex() const = 0;
};
