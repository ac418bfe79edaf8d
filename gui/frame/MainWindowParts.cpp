#include "gui/frame/MainWindowParts.h"

#include "core/model/RavoBaseUnit.h"
#include "core/settings/TSuggestRavoData.h"
#include "core/xml/K_XMLParser.h"
#include "gui/dialogs/TElidedLabel.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>

namespace MainWindowParts {

QString GameCaption(const QString &appName, const QString &gameName, const QString &fileName)
{
    QString caption = appName;
    // A game without a name still shows its tournament, after one blank, not two.
    if (const QString name = gameName.trimmed(); !name.isEmpty())
        caption += QStringLiteral(" - ") + name;
    if (!fileName.isEmpty())
        caption += QStringLiteral(" (") + fileName + QLatin1Char(')');
    return caption;
}

QList<QLabel *> AddStatusPanels(QStatusBar &bar, std::span<const int> widths, bool centred)
{
    QList<QLabel *> panels;
    for (int width : widths) {
        auto *label = new TElidedLabel(&bar);
        if (centred)
            label->setAlignment(Qt::AlignCenter);
        bar.addWidget(label, width);
        panels.append(label);
    }
    return panels;
}

void FeedSuggestions(TSuggestRavoData &suggestions, const TGameData &data)
{
    for (quint16 t = 0; t < data.GetQTAll(); ++t) {
        const TTeamData *team = data.GetTeamDataAll(t);
        suggestions.AddTeam(team->Team, team->Town, team->Capt, team->Trainer, team->m_id);
    }
    suggestions.StoreData();
}

void ClearSuggestions(TSuggestRavoData &suggestions, const QString &path)
{
    // The buffer stays the same object, which the open dialogs may hold: its changes are written
    // before its file goes, and it reads the missing file as empty.
    suggestions.StoreData();
    QFile::remove(path);
    suggestions.LoadData();
}

void ForgetGeometry(K_XMLParser &document, const QString &fileName)
{
    QFile::remove(fileName);
    while (K_XMLNode *element = document.get_child_node(0))
        document.remove_child_node(element);
}

} // namespace MainWindowParts
