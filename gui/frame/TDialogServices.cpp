/*
 * Forwards the dialog calls to the prompter over the owner window, owns the settings and the XML
 * tree of window geometry, and keeps the style index, help callback and timer source that the main
 * window sets. Geometry is stored only after LoadWindowGeometry has created the tree.
 */
#include "gui/frame/TDialogServices.h"

#include "core/settings/TKelSettings.h"
#include "core/xml/K_XMLParser.h"
#include "gui/frame/WindowGeometry.h"
#include "platform/FileVersion.h"
#include "platform/MessagePrompter.h"
#include "platform/StyleTable.h"

#include <QFileInfo>

TDialogServices::TDialogServices(QWidget &owner, RavoPlatform::IMessagePrompter *prompter)
    : m_owner(owner)
    , m_prompter(prompter)
    , m_settings(std::make_unique<TKelSettings>())
    , m_style_index(RavoPlatform::DefaultStyleIndex)
{
}

TDialogServices::~TDialogServices() = default;

void TDialogServices::OutMessage(const QString &MessageText, const QString &TopicText)
{
    OutMessageOver(&m_owner, MessageText, TopicText);
}

void TDialogServices::OutMessageOver(QWidget *parent, const QString &MessageText, const QString &TopicText)
{
    // The prompter pointer is used as given for every message and question.
    m_prompter->Message(parent, MessageText, TopicText);
}

RavoPlatform::TAnswer TDialogServices::OutDialog(const QString &MessageText, const QString &TopicText,
                                                 RavoPlatform::TButtons Buttons)
{
    return m_prompter->Dialog(&m_owner, MessageText, TopicText, Buttons);
}

void TDialogServices::StoreWindowDimensions(QWidget *wnd)
{
    // Before the geometry is loaded there is no tree, and nothing is stored.
    if (m_windows)
        WindowGeometry::StoreWindowDimensions(*m_windows, *wnd);
}

void TDialogServices::RestoreWindowDimensions(QWidget *wnd)
{
    // The tree is passed even when it is null, for the restore to handle.
    WindowGeometry::RestoreWindowDimensions(m_windows.get(), *wnd);
}

QString TDialogServices::GetFileVersion(const QString &FName) const
{
    return RavoPlatform::GetFileVersion(FName);
}

void TDialogServices::ShowHelpTopic(const QString &topic)
{
    if (m_help)
        m_help(topic);
}

// Each call starts a new, empty tree and drops any earlier one. The root is named after loading,
// so a file read in also ends up under the expected name.
void TDialogServices::LoadWindowGeometry(const QString &fileName)
{
    m_windows = std::make_unique<K_XMLParser>();
    // A missing file leaves the tree empty, and it is written out later as new.
    if (QFileInfo::exists(fileName))
        m_windows->load_from_file(fileName);
    m_windows->set_name(WindowGeometry::RootName);
}
