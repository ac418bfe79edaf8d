#include "ReportScript.h"

#include "K_XMLNode.h"
#include "ReportField.h"
#include "ReportFormat.h"
#include "ReportQuote.h"
#include "ReportRun.h"
#include "RavoWWWUnit.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kBackslash = u'\\';
constexpr char16_t kPercent = u'%';

// Every piece of a script is read the first time it runs and kept for the rest of the run, so a
// loop body is read once however often it runs.

// A run of plain text, a placeholder, or a placeholder that the literal ends in.
struct TLiteralPart
{
    QString text;
    std::optional<TReportField> field;
    bool unterminated = false;
    // Where the placeholder's "%" stands in the literal, and whether a placeholder comes right
    // before it: its value decides whether this "%" opens a placeholder at all.
    qsizetype at = 0;
    bool afterField = false;
};

struct TLiteral
{
    QString text;
    std::optional<std::vector<TLiteralPart>> parts;
};

struct TScript;

struct TLoop
{
    QString item;
    bool read = false;
    QChar kind;
    int from = 0;
    int to = 0;
    std::unique_ptr<TScript> body;
};

struct TScript
{
    QString text;
    std::optional<std::vector<std::variant<TLiteral, TLoop>>> items;
};

// Reads a literal's text from position from into its parts; a "%" opens a placeholder unless
// the output so far ends in a backslash (afterBackslash at the start).
std::vector<TLiteralPart> ReadLiteral(QStringView text, qsizetype from, bool afterBackslash)
{
    std::vector<TLiteralPart> parts;
    bool afterField = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != kPercent || afterBackslash) {
            if (parts.empty() || parts.back().field)
                parts.emplace_back();
            parts.back().text.append(c);
            afterBackslash = c == kBackslash;
            afterField = false;
            continue;
        }
        TLiteralPart part;
        part.at = i;
        part.afterField = afterField;
        QString fieldText;
        // A "%" first in the field text, or after a backslash in it, belongs to the field.
        for (++i; i < text.size(); ++i) {
            if (text[i] == kPercent && !fieldText.isEmpty() && fieldText.back() != kBackslash)
                break;
            fieldText.append(text[i]);
        }
        if (i >= text.size()) {
            part.unterminated = true;
            part.text = fieldText;
            parts.push_back(std::move(part));
            return parts;
        }
        part.field = ParseReportField(fieldText);
        parts.push_back(std::move(part));
        afterField = true;
    }
    return parts;
}

class TInterpreter
{
public:
    explicit TInterpreter(TReportRun &run) : m_run(run) {}

    bool ExecScript(TScript &script, const TReportContext &context);

private:
    bool SplitItems(TScript &script);
    bool ExecCycle(TLoop &loop, const TReportContext &context);
    bool ReadLoop(TLoop &loop);
    bool RunBody(TLoop &loop, const TReportContext &context);
    bool ExpandText(TLiteral &literal, const TReportContext &context);
    bool Fail(const char16_t *text, QStringView part)
    {
        return m_run.Fail(QString::fromUtf16(text) + QuoteScript(part) + u'\'');
    }

    TReportRun &m_run;
};

bool TInterpreter::SplitItems(TScript &script)
{
    const QStringView whole = TrimmedView(script.text);
    std::vector<std::variant<TLiteral, TLoop>> items;
    if (!whole.isEmpty() && whole[0] != kQuote && whole[0] != u'C')
        return Fail(u"Сценарий должен начинаться с кавычки или с C(: '", whole);
    for (QStringView rest = whole; !rest.isEmpty(); rest = TrimmedView(rest)) {
        if (rest[0] == kQuote) {
            qsizetype end = 1;
            // A quote right after the opening one, or after a backslash, does not close.
            while (end < rest.size() && !(rest[end] == kQuote && end > 1 && rest[end - 1] != kBackslash))
                ++end;
            if (end >= rest.size())
                return Fail(u"Не закрыта кавычка текста: '", rest.mid(1));
            items.emplace_back(TLiteral{rest.mid(1, end - 1).toString(), std::nullopt});
            rest = rest.mid(end + 1);
            continue;
        }
        if (rest.size() <= 2 || (rest[0] != u'C' && rest[0] != u'c') || rest[1] != u'(')
            return Fail(u"Непонятный элемент сценария: '", rest);
        int depth = 1;
        bool quoted = false;
        qsizetype end = 2;
        for (; end < rest.size() && depth > 0; ++end) {
            const QChar c = rest[end];
            if (c == kQuote && rest[end - 1] != kBackslash)
                quoted = !quoted;
            else if (!quoted && c == u'(')
                ++depth;
            else if (!quoted && c == u')')
                --depth;
        }
        if (depth > 0)
            return Fail(u"Не хватает закрывающей скобки цикла: '", rest);
        TLoop loop;
        loop.item = rest.left(end).toString();
        items.push_back(std::move(loop));
        rest = rest.mid(end);
    }
    script.items = std::move(items);
    return true;
}

bool TInterpreter::ExecScript(TScript &script, const TReportContext &context)
{
    if (!script.items && !SplitItems(script))
        return false;
    for (auto &item : *script.items) {
        const bool ok = std::holds_alternative<TLiteral>(item) ? ExpandText(std::get<TLiteral>(item), context)
                                                               : ExecCycle(std::get<TLoop>(item), context);
        if (!ok)
            return false;
    }
    return true;
}

bool TInterpreter::ReadLoop(TLoop &loop)
{
    const QStringView item = loop.item;
    const QString syntax = QStringLiteral("Ошибка в записи цикла: '") + QuoteScript(item) + u'\'';
    QStringView rest = TrimmedView(item.mid(2, item.size() - 3));
    if (rest.isEmpty())
        return m_run.Fail(syntax);
    loop.kind = QChar(AsciiUpper(rest.left(1))[0]);
    if (loop.kind != u'Q' && loop.kind != u'T' && loop.kind != u'P')
        return Fail(u"Неизвестный вид цикла (нужен Q, T или P): '", rest.left(1));
    rest = TrimmedView(rest.mid(1));
    if (rest.isEmpty() || rest[0] != u',')
        return m_run.Fail(syntax);
    rest = rest.mid(1);
    const qsizetype fromEnd = rest.indexOf(u',');
    const qsizetype toEnd = fromEnd < 0 ? -1 : rest.indexOf(u',', fromEnd + 1);
    if (toEnd < 0)
        return m_run.Fail(syntax);
    const QStringView fromText = TrimmedView(rest.left(fromEnd));
    const QStringView toText = TrimmedView(rest.mid(fromEnd + 1, toEnd - fromEnd - 1));
    const std::optional<int> from = ParseReportInt(fromText);
    if (!from)
        return Fail(u"Начало цикла не целое число: '", fromText);
    const std::optional<int> to = ParseReportInt(toText);
    if (!to)
        return Fail(u"Конец цикла не целое число: '", toText);
    loop.from = *from;
    loop.to = *to;
    loop.body = std::make_unique<TScript>();
    loop.body->text = TrimmedView(rest.mid(toEnd + 1)).toString();
    loop.read = true;
    return true;
}

bool TInterpreter::ExecCycle(TLoop &loop, const TReportContext &context)
{
    if (!loop.read && !ReadLoop(loop))
        return false;
    const bool teamLoop = loop.kind != u'Q';
    if (teamLoop && context.t)
        return Fail(u"Цикл по командам или местам внутри цикла по командам: '", loop.item);
    if (!teamLoop && context.q)
        return Fail(u"Цикл по вопросам внутри цикла по вопросам: '", loop.item);
    const qint64 count = teamLoop ? m_run.TeamCount() : m_run.QuestionCount();
    qint64 from = loop.from == 0 ? 1 : loop.from;
    qint64 to = loop.to == 0 ? count : loop.to;
    const int step = to > from ? 1 : -1;
    TReportContext inner = context;
    if (loop.kind == u'P') {
        // Only occupied places add anything: walk those within the range, in its direction.
        const auto &places = m_run.Places();
        const qint64 low = std::min(from, to) - 1;
        const qint64 high = std::max(from, to) - 1;
        const auto first = std::lower_bound(places.begin(), places.end(), low,
                                            [](const auto &place, qint64 value) { return place.first < value; });
        const auto last = std::upper_bound(first, places.end(), high,
                                           [](qint64 value, const auto &place) { return value < place.first; });
        const std::vector<std::pair<qint64, quint16>> chosen(first, last);
        for (size_t k = 0; k < chosen.size(); ++k) {
            inner.t = chosen[step > 0 ? k : chosen.size() - 1 - k].second;
            if (!RunBody(loop, inner))
                return false;
        }
        return true;
    }
    for (qint64 i = from;; i += step) {
        (teamLoop ? inner.t : inner.q) = i - 1;
        if (!RunBody(loop, inner))
            return false;
        if (i == to)
            return true;
    }
}

bool TInterpreter::RunBody(TLoop &loop, const TReportContext &context)
{
    return m_run.Spend(1, loop.item) && ExecScript(*loop.body, context);
}

bool TInterpreter::ExpandText(TLiteral &literal, const TReportContext &context)
{
    if (!literal.parts)
        literal.parts = ReadLiteral(literal.text, 0, false);
    QString &out = m_run.Out();
    const qsizetype start = out.size();
    std::vector<TLiteralPart> reread;
    const std::vector<TLiteralPart> *parts = &*literal.parts;
    for (size_t k = 0; k < parts->size(); ++k) {
        const TLiteralPart &part = (*parts)[k];
        if (part.afterField && out.size() > start && out.back() == kBackslash) {
            // The value before this "%" ends in a backslash, so the "%" is plain text: read the
            // rest of the literal again from there.
            std::vector<TLiteralPart> rest = ReadLiteral(literal.text, part.at, true);
            reread = std::move(rest);
            parts = &reread;
            k = size_t(-1);
            continue;
        }
        if (part.unterminated)
            return Fail(u"Не закрыто поле знаком %: '", part.text);
        if (part.field) {
            if (!EvalField(m_run, *part.field, context))
                return false;
        } else {
            out.append(part.text);
        }
        if (!m_run.CheckOutput(literal.text))
            return false;
    }
    return true;
}

} // namespace

bool GenerateReport(const TWWWGameData &game, const QString &script, quint8 RatingType, QString &result,
                    QString &error, quint8 PlaceMode, const TReportLimits &limits)
{
    result.clear();
    error.clear();
    if (game.GetQQAll() == 0 || game.GetQTAll() == 0) {
        error = QStringLiteral("В игре нет вопросов или команд: отчет построить не из чего.");
        return false;
    }
    TReportRun run(game, PlaceMode, RatingType, limits);
    TScript top;
    top.text = script;
    if (!TInterpreter(run).ExecScript(top, TReportContext{})) {
        error = run.Error();
        return false;
    }
    result = std::move(run.Out());
    return true;
}
