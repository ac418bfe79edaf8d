/*
 * Turns a profile into the list of actions its window offers, and builds RavoLeader32's profile
 * once. Offered reads the member pointers in actions against a TLeaderActions instance.
 * RavoLeaderProfile fills a function-local static on its first call and returns that same object
 * on every later call.
 */
#include "leader/shell/TLeaderProfile.h"

#include "leader/shell/TLeaderActions.h"

namespace Leader {

QList<QAction *> TLeaderProfile::Offered(const TLeaderActions &all) const
{
    if (actions.isEmpty())
        return all.All();
    QList<QAction *> offered;
    // Each entry is a pointer to a QAction* member, so all.*action picks that member of the given
    // instance, in the order of actions.
    for (QAction *TLeaderActions::*action : actions)
        offered.append(all.*action);
    return offered;
}

const TLeaderProfile &RavoLeaderProfile()
{
    static const TLeaderProfile profile = [] {
        TLeaderProfile p;
        p.appName = QStringLiteral("Ravo Лидер");
        p.ribbonCaption = p.appName;
        p.programLevel = QStringLiteral("RavoLeader32");
        p.settingsFileName = QStringLiteral("leader-settings.xml");
        p.geometryFileName = QStringLiteral("leader-windows.xml");
        p.startSize = QSize(1109, 620);
        p.about.title = p.appName;
        p.about.subtitle = QStringLiteral("«Гонка за Лидером»");
        p.about.versionAt = QPoint(15, 205);
        p.helpCaption = QStringLiteral("Справка");
        p.boundKeys = BoundKeys();
        p.defaultKeys = DefaultKeys();
        return p;
    }();
    return profile;
}

} // namespace Leader
