/*
 * Binds the three output commands on the frame. The print command returns at once for a game with
 * no teams; otherwise it recounts the document and opens the print window. The print window gets
 * the chooser, the opener, and a way to run the document's count again.
 */
#include "leader/shell/LeaderOutputCommands.h"

#include "core/model/RavoFLUnit.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/frame/TMainWindowFrame.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/output/TFormLeaderPrint.h"
#include "leader/output/TFormLeaderResults.h"
#include "leader/shell/TLeaderActions.h"

namespace Leader {

namespace {

void ActOutResultExecute(const TLeaderOutputParts &parts)
{
    TLeaderDocument &document = parts.services.document;
    if (document.Game().GetQT() == 0)
        return;
    // Recounting before the window opens gives the outputs the current answers.
    document.Recount();
    TLeaderOutputEnv env;
    env.chooser = &parts.chooser;
    env.opener = &parts.opener;
    env.runCount = [&document] { document.RunCount(); };
    TFormLeaderPrint form(&parts.frame, parts.services, env);
    form.exec();
}

} // namespace

void BindLeaderOutputCommands(const TLeaderOutputParts &parts)
{
    const TLeaderActions &a = parts.actions;
    TMainWindowFrame &frame = parts.frame;
    // Each lambda copies parts, but the struct holds references. The frame, actions, chooser and
    // opener must therefore outlive the bindings.
    frame.BindCommand(a.ActOutResult, [parts] { ActOutResultExecute(parts); });
    frame.BindCommand(a.ActScrResults, [parts] {
        TFormLeaderResults form(&parts.frame, parts.services, parts.services.document.Tab());
        form.exec();
    });
    frame.BindCommand(a.ActOutputSettings, [&frame] {
        TFormResultOptions form(&frame, frame.Dialogs(), {});
        form.exec();
        // The table is rebuilt after the settings window closes, whatever its result, so changed
        // settings take effect.
        frame.OutTable();
    });
}

} // namespace Leader
