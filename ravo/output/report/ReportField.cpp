/*
 * Parses one field of a report script and evaluates it against a running report. ParseReportField
 * cuts out the bracketed index part, lets the format take its part and classifies what is left by
 * name. A parse error is stored in the field and reported only when EvalField runs. EvalField
 * charges the run one unit through Spend; then TFieldEval picks the question and team from the
 * field's indices or from the loop context, and the format appends the value to the run's output.
 * Every failure goes through the run's Fail with the field's placeholder attached and returns
 * false.
 */
#include "ravo/output/report/ReportField.h"

#include "core/model/RavoWWWUnit.h"
#include "ravo/output/report/ReportQuote.h"
#include "ravo/output/report/ReportRun.h"

#include <QHash>

namespace Ravo {

namespace {

// The names stored in users' report scripts: they never change.
const QHash<QString, TReportFieldKind> &FieldNames()
{
    // Looked up by the ASCII upper-cased name, so scripts may write these names in any ASCII case.
    static const QHash<QString, TReportFieldKind> names = {
        {QStringLiteral("NL"), TReportFieldKind::NewLine},
        {QStringLiteral("TAB"), TReportFieldKind::Tab},
        {QStringLiteral("QQ"), TReportFieldKind::QuestionCount},
        {QStringLiteral("QT"), TReportFieldKind::TeamCount},
        {QStringLiteral("GAME"), TReportFieldKind::GameName},
        {QStringLiteral("TOURNAMENT"), TReportFieldKind::Tournament},
        {QStringLiteral("PRESENTER"), TReportFieldKind::Presenter},
        {QStringLiteral("CITY"), TReportFieldKind::City},
        {QStringLiteral("DATE"), TReportFieldKind::Date},
        {QStringLiteral("QNUM"), TReportFieldKind::QuestionNumber},
        {QStringLiteral("QRATING"), TReportFieldKind::QuestionRating},
        {QStringLiteral("TINDEX"), TReportFieldKind::TeamIndex},
        {QStringLiteral("TEAM"), TReportFieldKind::TeamName},
        {QStringLiteral("TNUM"), TReportFieldKind::TeamNumber},
        {QStringLiteral("PLACE"), TReportFieldKind::TeamPlace},
        {QStringLiteral("TOWN"), TReportFieldKind::Town},
        {QStringLiteral("TRAINER"), TReportFieldKind::Trainer},
        {QStringLiteral("CAPTAIN"), TReportFieldKind::Captain},
        {QStringLiteral("TID"), TReportFieldKind::TeamId},
        {QStringLiteral("GROUP"), TReportFieldKind::TeamGroup},
        {QStringLiteral("TAKEN"), TReportFieldKind::Taken},
    };
    return names;
}

QString Placeholder(const TReportField &field)
{
    // Appended to every error, so the message shows the field as the script wrote it, quoted.
    return QStringLiteral("'%") + QuoteScript(field.text) + QStringLiteral("%'");
}

// Cuts the bracketed index part out of text and reads its up to three integers.
std::optional<QString> TakeIndices(QString &text, TReportField &field)
{
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(u']', open + 1);
    const QStringView contents = QStringView(text).mid(open + 1, close < 0 ? -1 : close - open - 1);
    const QString error = QStringLiteral("Неверный индекс в поле: '") + QuoteScript(contents) + QStringLiteral("]'");
    // An opening bracket with no closing one is an error; contents then runs to the end of the
    // text.
    if (close < 0)
        return error;
    const QList<QStringView> parts = contents.split(u',');
    // More integers than index slots is an error. For example, "[2,5]" sets the first index to 1
    // and the second to 4, and "[0]" means the same as "[1]".
    if (parts.size() > qsizetype(field.index.size()))
        return error;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = ParseReportInt(parts[i]);
        if (!value)
            return error;
        // 1-based, with 0 as the first too; a negative index leaves the context in charge.
        if (*value >= 0)
            field.index[size_t(i)] = *value > 0 ? *value - 1 : 0;
    }
    // Removes the brackets with their contents, so only the name and the format remain; only the
    // first bracketed part is handled.
    text.remove(open, close - open + 1);
    return std::nullopt;
}

TReportFieldKind KindOf(const QString &name, const TFieldFormat &format)
{
    const QString upper = AsciiUpper(name);
    // The brackets belong to the index part: they never serve as signs.
    if (upper.startsWith(QStringLiteral("QS")) && name.size() <= 4 && !name.contains(u'[') && !name.contains(u']'))
        return TReportFieldKind::Sign;
    if (name.isEmpty())
        return format.minWidth >= 1 ? TReportFieldKind::Spaces : TReportFieldKind::Unknown;
    return FieldNames().value(upper, TReportFieldKind::Unknown);
}

// What a team field is called in the error that it stands outside every team loop.
QString TeamFieldTitle(TReportFieldKind kind)
{
    switch (kind) {
    case TReportFieldKind::TeamIndex:
        return QStringLiteral("позиция команды");
    case TReportFieldKind::TeamName:
        return QStringLiteral("название команды");
    case TReportFieldKind::TeamNumber:
    case TReportFieldKind::TeamPlace:
        return QStringLiteral("номер или место команды");
    case TReportFieldKind::Town:
        return QStringLiteral("город команды");
    case TReportFieldKind::Trainer:
        return QStringLiteral("тренер команды");
    case TReportFieldKind::Captain:
        return QStringLiteral("капитан команды");
    case TReportFieldKind::TeamId:
        return QStringLiteral("код команды");
    case TReportFieldKind::TeamGroup:
        return QStringLiteral("группа команды");
    default:
        // Covers the taken count, the only other kind that needs a team.
        return QStringLiteral("число взятых вопросов");
    }
}

class TFieldEval
{
public:
    TFieldEval(TReportRun &run, const TReportField &field, const TReportContext &context)
        : m_run(run), m_field(field), m_context(context)
    {
    }

    bool Value(QString &value);

private:
    bool Question(const std::optional<qint64> &index, qint64 &question);
    bool TeamAt(const std::optional<qint64> &index, const TWWWTeamData *&team);
    // The error of a field that needs a loop's question or team and has neither it nor an index.
    QString MissingContext() const;
    bool TeamValue(QString &value);
    bool SignValue(QString &value);
    bool TakenValue(QString &value);
    bool Fail(const QString &text) { return m_run.Fail(text + Placeholder(m_field)); }

    TReportRun &m_run;
    const TReportField &m_field;
    const TReportContext &m_context;
};

QString TFieldEval::MissingContext() const
{
    switch (m_field.kind) {
    case TReportFieldKind::Sign: {
        // The sign needs both a team and a question: name the one that is missing.
        const bool noTeam = !m_field.index[0] && !m_context.t;
        const bool noQuestion = !m_field.index[1] && !m_context.q;
        if (noTeam && noQuestion)
            return QStringLiteral("Поле QS стоит вне циклов по командам и вопросам и без их номеров: ");
        if (noTeam)
            return QStringLiteral("Поле QS стоит вне цикла по командам и без номера команды: ");
        return QStringLiteral("Поле QS стоит вне цикла по вопросам и без номера вопроса: ");
    }
    case TReportFieldKind::QuestionNumber:
    case TReportFieldKind::QuestionRating:
        return QStringLiteral("Поле вопроса стоит вне цикла по вопросам и без номера вопроса: ");
    default:
        return QStringLiteral("Поле «%1» стоит вне цикла по командам и без номера команды: ")
            .arg(TeamFieldTitle(m_field.kind));
    }
}

bool TFieldEval::Question(const std::optional<qint64> &index, qint64 &question)
{
    // An explicit index overrides the loop's question.
    const std::optional<qint64> chosen = index ? index : m_context.q;
    if (!chosen)
        return Fail(MissingContext());
    question = *chosen;
    if (question >= 0 && question < m_run.QuestionCount())
        return true;
    // The error gives the question as a 1-based number.
    return Fail(m_run.QuestionBeyond(question + 1));
}

bool TFieldEval::TeamAt(const std::optional<qint64> &index, const TWWWTeamData *&team)
{
    // An explicit index overrides the loop's team; the error below also reports a 1-based number.
    const std::optional<qint64> chosen = index ? index : m_context.t;
    if (!chosen)
        return Fail(MissingContext());
    if (*chosen < 0 || *chosen >= m_run.TeamCount())
        return Fail(m_run.TeamBeyond(*chosen + 1));
    team = &m_run.Team(*chosen);
    return true;
}

bool TFieldEval::Value(QString &value)
{
    const TWWWGameData &game = m_run.Game();
    qint64 question = 0;
    switch (m_field.kind) {
    case TReportFieldKind::Unknown:
        return m_run.Fail(QStringLiteral("Неизвестное поле: ") + Placeholder(m_field));
    case TReportFieldKind::Spaces:
        return true;
    case TReportFieldKind::NewLine:
        // A new line is written as a carriage return, the separator ReportScript also uses.
        value = QStringLiteral("\r");
        return true;
    case TReportFieldKind::Tab:
        value = QStringLiteral("\t");
        return true;
    case TReportFieldKind::QuestionCount:
        value = QString::number(m_run.QuestionCount());
        return true;
    case TReportFieldKind::TeamCount:
        value = QString::number(m_run.TeamCount());
        return true;
    case TReportFieldKind::GameName:
        value = game.GetGameName();
        return true;
    case TReportFieldKind::Tournament:
        value = game.GetGameGroupName();
        return true;
    case TReportFieldKind::Presenter:
        value = game.GetGamePresenter();
        return true;
    case TReportFieldKind::City:
        value = game.GetGameCity();
        return true;
    case TReportFieldKind::Date:
        value = game.DateAsStr();
        return true;
    case TReportFieldKind::QuestionNumber:
    case TReportFieldKind::QuestionRating: {
        if (!Question(m_field.index[0], question))
            return false;
        // The question number is shown 1-based; the rating comes from the run.
        value = m_field.kind == TReportFieldKind::QuestionNumber ? QString::number(question + 1)
                                                                 : m_run.QuestionRating(question);
        return true;
    }
    case TReportFieldKind::Sign:
        return SignValue(value);
    case TReportFieldKind::Taken:
        return TakenValue(value);
    default:
        return TeamValue(value);
    }
}

bool TFieldEval::TeamValue(QString &value)
{
    const TWWWTeamData *team = nullptr;
    if (!TeamAt(m_field.index[0], team))
        return false;
    switch (m_field.kind) {
    case TReportFieldKind::TeamIndex:
        // Reached only after TeamAt succeeded, so either the index or the loop's team is set.
        value = QString::number(m_field.index[0] ? *m_field.index[0] + 1 : *m_context.t + 1);
        break;
    case TReportFieldKind::TeamName:
        value = team->Team;
        break;
    case TReportFieldKind::TeamNumber:
        value = QString::number(team->NTeam);
        break;
    case TReportFieldKind::TeamPlace:
        value = team->GetPlace(m_run.PlaceMode());
        break;
    case TReportFieldKind::Town:
        value = team->Town;
        break;
    case TReportFieldKind::Trainer:
        value = team->Trainer;
        break;
    case TReportFieldKind::Captain:
        value = team->Capt;
        break;
    case TReportFieldKind::TeamId:
        value = team->m_id;
        break;
    default:
        // A team with no group gives an empty value.
        value = team->GetGroup() ? team->GetGroup()->GetName() : QString();
        break;
    }
    return true;
}

bool TFieldEval::SignValue(QString &value)
{
    const TWWWTeamData *team = nullptr;
    qint64 question = 0;
    if (!TeamAt(m_field.index[0], team) || !Question(m_field.index[1], question))
        return false;
    const bool taken = team->GetQuest(quint16(question));
    const QString &name = m_field.name;
    // "QS" gives a plus or a minus. "QS#" gives the team number when taken. "QSx" gives x when
    // taken and nothing otherwise. "QSxy" gives x when taken and y otherwise, keeping the case the
    // script used.
    if (name.size() == 2)
        value = taken ? QStringLiteral("+") : QStringLiteral("-");
    else if (name.size() == 3 && name[2] == u'#')
        value = taken ? QString::number(team->NTeam) : QString();
    else if (name.size() == 3)
        value = taken ? QString(name[2]) : QString();
    else
        value = QString(taken ? name[2] : name[3]);
    return true;
}

bool TFieldEval::TakenValue(QString &value)
{
    // By default the range is the whole tour; the first two indices bound it and the third picks
    // the team. For example, "[3,5]" counts questions 3 to 5.
    const qint64 last = qint64(m_run.QuestionCount()) - 1;
    const qint64 from = m_field.index[0].value_or(0);
    const qint64 to = m_field.index[1].value_or(last);
    // With no questions, last is -1, so the default range already fails here.
    if (from > to || to > last)
        return Fail(QStringLiteral("Неверный диапазон вопросов %1-%2 (в туре %3 вопросов): ")
                        .arg(from + 1).arg(to + 1).arg(m_run.QuestionCount()));
    const TWWWTeamData *team = nullptr;
    // The range length is charged in addition to the one unit EvalField spent.
    if (!TeamAt(m_field.index[2], team) || !m_run.Spend(to - from + 1, m_field.text))
        return false;
    int taken = 0;
    for (qint64 q = from; q <= to; ++q)
        taken += team->GetQuest(quint16(q)) ? 1 : 0;
    value = QString::number(taken);
    return true;
}

} // namespace

QString AsciiUpper(QStringView text)
{
    QString upper = text.toString();
    for (QChar &c : upper) {
        // Only a to z are raised, so Cyrillic letters keep their case and names match regardless
        // of case only for ASCII.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

TReportField ParseReportField(const QString &text)
{
    TReportField field;
    field.text = text;
    QString rest = text;
    // Indices go first, so brackets never reach the format parser; any error stops the parse with
    // the kind left unset.
    if (std::optional<QString> error = TakeIndices(rest, field)) {
        field.error = *error;
        return field;
    }
    if (std::optional<QString> error = field.format.TakeFrom(rest)) {
        field.error = *error;
        return field;
    }
    field.kind = KindOf(rest, field.format);
    field.name = rest;
    return field;
}

bool EvalField(TReportRun &run, const TReportField &field, const TReportContext &context)
{
    // A parse error surfaces only when the field is evaluated.
    if (!field.error.isEmpty())
        return run.Fail(field.error);
    // The run's budget is charged before evaluation, so a run that has spent it all stops at this
    // field.
    if (!run.Spend(1, field.text))
        return false;
    QString value;
    if (!TFieldEval(run, field, context).Value(value))
        return false;
    field.format.AppendTo(run.Out(), value);
    return true;
}

} // namespace Ravo
