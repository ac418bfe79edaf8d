/*
 * Builds the lite program's profile once and hands it to the shared main window. The profile
 * restricts the window to the listed commands and reuses the lite keys. It turns on fixed counting
 * and turns off the clock, the command line, suggestions and the teams of other files.
 */
#include "leaderfill/TFormLeaderFill.h"

#include "leader/shell/TLeaderActions.h"
#include "leaderfill/LeaderFillSettingsKeys.h"

namespace LeaderFill {

const Leader::TLeaderProfile &Profile()
{
    static const Leader::TLeaderProfile profile = [] {
        using A = Leader::TLeaderActions;
        Leader::TLeaderProfile p;
        p.appName = QStringLiteral("Ravo Лидер LITE");
        p.ribbonCaption = QStringLiteral("Ravo Лидер Lite");
        p.programLevel = QStringLiteral("RavoLeaderFill32");
        p.settingsFileName = QStringLiteral("leaderfill-settings.xml");
        p.geometryFileName = QStringLiteral("leaderfill-windows.xml");
        p.startSize = QSize(985, 616);
        p.about.title = QStringLiteral("Ravo Лидер");
        p.about.subtitle = QStringLiteral("Lite: ввод результатов\n«Гонки за Лидером»");
        p.about.versionAt = QPoint(16, 212);
        // RavoLeader32's title: a box without one would carry the program file's name.
        p.helpCaption = QStringLiteral("Справка");
        // Offered returns this order. The ribbon filters by membership, so commands left out here,
        // such as new, merge or count, appear on no bar or menu.
        p.actions = {&A::ActOpenFile, &A::ActSaveFile,  &A::ActSaveAsFile, &A::ActFillData,    &A::ActUndo,
                     &A::ActRedo,     &A::ActOfficialOnly, &A::ActOutNTeam, &A::ActOutTeam,  &A::ActOutTown,
                     &A::ActOutCapt,  &A::ActOutCoach,  &A::ActOutPlace,   &A::ActOutScore,    &A::ActWideHilight,
                     &A::ActAbout,    &A::ActHelp,      &A::ActExit};
        p.boundKeys = BoundKeys();
        p.defaultKeys = DefaultKeys();
        p.fixedCounting = true;
        p.clock = false;
        p.commandLine = false;
        p.suggestions = false;
        p.teamsOfOtherFiles = false;
        return p;
    }();
    return profile;
}

TFormLeaderFill::TFormLeaderFill(Leader::TFormMainEnv env)
    : Leader::TFormLeaderMain(std::move(env), LeaderFill::Profile())
{
}

} // namespace LeaderFill
