#pragma once

// The dialog services a main window lends its dialogs: messages and questions through the
// program's prompter over the window, the stored geometry of the windows, the settings, the style
// shown, the help the program shows and the timer actions it has.

#include "gui/frame/IDialogServices.h"

#include <functional>
#include <memory>

class K_XMLParser;

namespace RavoPlatform {
class IMessagePrompter;
}

class TDialogServices final : public IDialogServices
{
public:
    TDialogServices(QWidget &owner, RavoPlatform::IMessagePrompter *prompter);
    ~TDialogServices() override;

    void OutMessage(const QString &MessageText, const QString &TopicText) override;
    // A message over another window than the main one (a dialog that must stay in sight).
    void OutMessageOver(QWidget *parent, const QString &MessageText, const QString &TopicText);
    RavoPlatform::TAnswer OutDialog(const QString &MessageText, const QString &TopicText,
                                    RavoPlatform::TButtons Buttons) override;
    void StoreWindowDimensions(QWidget *wnd) override;
    void RestoreWindowDimensions(QWidget *wnd) override;
    QString GetFileVersion(const QString &FName) const override;
    TKelSettings &Settings() override { return *m_settings; }
    int StyleIndex() const override { return m_style_index; }
    void ShowHelpTopic(const QString &topic) override;
    const ITimerActionSource *TimerActions() const override { return m_timer; }

    // Reads the stored geometry of the windows; a missing file: none stored yet. Until then the
    // windows open at their own sizes and nothing is stored.
    void LoadWindowGeometry(const QString &fileName);
    K_XMLParser *WindowGeometry() { return m_windows.get(); }
    void SetStyleIndex(int index) { m_style_index = index; }
    // What a help topic shows; none: nothing.
    void SetHelp(std::function<void(const QString &topic)> show) { m_help = std::move(show); }
    void SetTimerActions(const ITimerActionSource *timer) { m_timer = timer; }

private:
    QWidget &m_owner;
    RavoPlatform::IMessagePrompter *m_prompter;
    std::unique_ptr<TKelSettings> m_settings;
    std::unique_ptr<K_XMLParser> m_windows;
    int m_style_index;
    std::function<void(const QString &topic)> m_help;
    const ITimerActionSource *m_timer = nullptr;
};
