/*
 * Runs the team-id lookup through the wait dialog. The teams are written in the service's format
 * to a temporary file, the dialog posts it as a form to the URL from the settings, and the reply
 * is checked before any id is read from it. Each failure (cancel, no connection, an unreadable
 * reply, a line count that does not match the teams) asks whether to try again, looping until a
 * usable reply comes or the user says No. The file lives in a TTeamListFile scope that closes
 * before ids are stored, so the file is removed on every return. Ids are written only into the
 * game passed in.
 */
#include "gui/registration/TeamIdRequest.h"

#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"
#include "core/net/MultipartForm.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormWait.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/frame/StyleColours.h"
#include "gui/registration/TeamIdLookup.h"
#include "platform/MessagePrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

#include <vector>

namespace {

const QString TeamListFileName = QStringLiteral("teamlist.txt");
const QString FormFieldText = QStringLiteral("teamlist");
const QString TeamIdCaption = QStringLiteral("Поиск ID команд");
const QString AllTeamsInfo = QStringLiteral("Поиск ID всех команд...");
const QString OneTeamInfo = QStringLiteral("Поиск ID команды...");
const QString InvalidReplyText = QStringLiteral("Ответ сервиса поиска ID неверен. Повторить запрос?");
const QString NoConnectionText = QStringLiteral(
    "Нет связи с сервисом поиска ID: проверьте подключение к интернету. Повторить запрос?");
const QString CancelledText = QStringLiteral("Поиск ID прерван. Повторить запрос?");
const QString MismatchText = QStringLiteral("Ответ сервиса поиска ID не соответствует списку команд. Повторить запрос?");
const QString TeamsNotFoundText = QStringLiteral("Не найдены ID команд: ");
const QString TeamNotFoundText = QStringLiteral("ID команды не найден.");
const QString NotFoundHint = QStringLiteral("Проверьте название и город команды.");
const QString ListNotWrittenText = QStringLiteral("Не удалось записать список команд в файл ");


// The team list on disk for as long as a lookup may still send it; removed on every way out.
class TTeamListFile
{
public:
    explicit TTeamListFile(QString path) : m_path(std::move(path)) {}
    // Removal runs however the scope is left, the early returns after a failed write or a No
    // included.
    ~TTeamListFile() { QFile::remove(m_path); }
    TTeamListFile(const TTeamListFile &) = delete;
    TTeamListFile &operator=(const TTeamListFile &) = delete;

    bool Write(const QByteArray &bytes) const { return SaveBytesToFile(m_path, bytes); }
    const QString &Path() const { return m_path; }

private:
    QString m_path;
};

// What one request brought: the reply text, or the question to ask when there is no reply to read.
struct TAnswer
{
    QString reply;
    // Empty when reply can be read; otherwise the retry question, with reply empty.
    QString failure;
};

// One modal request per call. A cancel is reported as such before the request's own result is
// looked at, and the reply is checked only after a successful request.
TAnswer Ask(QWidget *owner, IDialogServices &services, const QString &info, const QString &listPath)
{
    const TKelSettings &settings = services.Settings();
    TFormWait wait(owner, services.TimerActions(), StyleGradient(services.StyleIndex()));
    wait.InfoText->setText(info);
    wait.m_url = settings.GetStrParameter(RavoKeys::TeamIdLookupUrl, RavoKeys::DefaultTeamIdLookupUrl);
    wait.init_stream_data();
    // The form is built on the dialog's stream data after init_stream_data: a form field and the
    // list file, each under a name taken from the settings.
    wait.m_stream_data->AddFormField(
        settings.GetStrParameter(RavoKeys::TeamIdFormValue, RavoKeys::DefaultTeamIdFormValue), FormFieldText);
    wait.m_stream_data->AddFile(
        settings.GetStrParameter(RavoKeys::TeamIdUploadField, RavoKeys::DefaultTeamIdUploadField), listPath);
    wait.exec();
    if (wait.m_cancelled)
        return {QString(), CancelledText};
    if (!wait.m_request_ok)
        return {QString(), NoConnectionText};
    if (!TeamIdLookup::IsUsableReply(wait.m_result))
        return {QString(), InvalidReplyText};
    return {wait.m_result, QString()};
}

bool AskAgain(IDialogServices &services, const QString &question)
{
    // Only Yes asks again; any other answer ends the lookup.
    return services.OutDialog(question, TeamIdCaption, RavoPlatform::TButtons::YesNo) == RavoPlatform::TAnswer::Yes;
}

// Writes the list; False, with the message shown, when it cannot be written.
bool WriteList(IDialogServices &services, const TTeamListFile &list, const std::vector<const TTeamData *> &teams)
{
    if (list.Write(TeamIdLookup::TeamListBytes(teams)))
        return true;
    services.OutMessage(ListNotWrittenText + QDir::toNativeSeparators(list.Path()), TeamIdCaption);
    return false;
}

// The reply lines, one per team, or nothing when the user gave up asking.
std::optional<QStringList> AskForAllTeams(QWidget *owner, IDialogServices &services, const QString &listPath,
                                          qsizetype teams)
{
    // Loops until the reply has exactly one line per team or the user declines: 10 teams and a
    // 9-line reply ask again with MismatchText.
    for (;;) {
        const TAnswer answer = Ask(owner, services, AllTeamsInfo, listPath);
        if (!answer.failure.isEmpty()) {
            if (!AskAgain(services, answer.failure))
                return std::nullopt;
            continue;
        }
        const QStringList lines = TeamIdLookup::ReplyLines(answer.reply);
        if (lines.size() == teams)
            return lines;
        if (!AskAgain(services, MismatchText))
            return std::nullopt;
    }
}

} // namespace

QString TeamListPath(IDialogServices &services)
{
    // Without a settings file name, the system's temporary folder is used.
    const QString settingsFile = services.Settings().FileName();
    const QString folder = settingsFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                                  : QFileInfo(settingsFile).absolutePath();
    return QDir(folder).filePath(TeamListFileName);
}

bool LookupAllTeamIds(QWidget *owner, IDialogServices &services, TGameData &game)
{
    const quint16 count = game.GetQTAll();
    if (count == 0)
        return false;
    std::vector<const TTeamData *> teams;
    for (quint16 i = 0; i < count; ++i)
        teams.push_back(game.GetTeamDataAll(i));
    std::optional<QStringList> lines;
    {
        const TTeamListFile list(TeamListPath(services));
        if (!WriteList(services, list, teams))
            return false;
        lines = AskForAllTeams(owner, services, list.Path(), count);
    }
    if (!lines)
        return false;
    int notFound = 0;
    for (quint16 i = 0; i < count; ++i) {
        // Line i belongs to team i, as the count check ensured; a line without a usable id leaves
        // that team's id unchanged and counts as not found.
        if (const std::optional<QString> id = TeamIdLookup::IdOfLine((*lines)[i]))
            game.GetTeamDataAll(i)->m_id = *id;
        else
            ++notFound;
    }
    if (notFound > 0)
        services.OutMessage(TeamsNotFoundText + QString::number(notFound) + QLatin1Char('\n') + NotFoundHint, TeamIdCaption);
    // True when at least one id was stored: with 5 teams, 5 not found gives False and 4 gives
    // True.
    return notFound < count;
}

bool LookupTeamId(QWidget *owner, IDialogServices &services, TGameData &game, int team)
{
    // The bounds check comes before GetTeamDataAll.
    if (team < 0 || team >= game.GetQTAll())
        return false;
    TTeamData *data = game.GetTeamDataAll(quint16(team));
    QString reply;
    {
        const TTeamListFile list(TeamListPath(services));
        if (!WriteList(services, list, {data}))
            return false;
        for (;;) {
            const TAnswer answer = Ask(owner, services, OneTeamInfo, list.Path());
            // No line count is checked here: the whole reply goes to IdOfLine, which takes the
            // trimmed text before its first ";".
            reply = answer.reply;
            if (answer.failure.isEmpty())
                break;
            if (!AskAgain(services, answer.failure))
                return false;
        }
    }
    const std::optional<QString> id = TeamIdLookup::IdOfLine(reply);
    if (!id) {
        // A usable reply without an id is shown as not found, not offered again.
        services.OutMessage(TeamNotFoundText + QLatin1Char('\n') + NotFoundHint, TeamIdCaption);
        return false;
    }
    data->m_id = *id;
    return true;
}
