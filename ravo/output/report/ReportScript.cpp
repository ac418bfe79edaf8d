#include "ravo/output/report/ReportScript.h"

#include "core/model/RavoWWWUnit.h"
#include "core/xml/K_XMLNode.h"
#include "ravo/output/report/ReportField.h"
#include "ravo/output/report/ReportFormat.h"
#include "ravo/output/report/ReportQuote.h"
#include "ravo/output/report/ReportRun.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Ravo {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kBackslash = u'\\';
constexpr char16_t kPercent = u'%';

// Every piece of a script is read the first time it runs and kept for the rest of the run, so a
// loop body is read once however often it runs.

// A placeholder of a literal, read the first time the literal reaches it and kept by where its
// "%" stands. Whether a "%" opens one depends on the output before it, so a literal is expanded in
// one pass that decides at each candidate; the field's text and end do not depend on it. Nothing
// is kept for a "%" that never opens: a script dense with them costs what its text does.
struct TPlaceholder
{
    TReportField field;
    qsizetype end = 0; // the closing "%", or the literal's size when the literal ends first
    QString unterminated; // the field text of a placeholder that the literal ends in
};

struct TLiteral
{
    QString text;
    std::unordered_map<qsizetype, TPlaceholder> placeholders;
};

struct TScript;

struct TLoop
{
    QString item;
    // The kind is read first: a loop nested where it may not stand is refused before its bounds
    // are read.
    QChar kind;
    qsizetype boundsAt = 0; // where the bounds start in the item
    bool read = false;
    int from = 0;
    int to = 0;
    std::unique_ptr<TScript> body;
};

struct TScript
{
    QString text;
    std::optional<std::vector<std::variant<TLiteral, TLoop>>> items;
};

// A "%" can open a placeholder unless it follows a backslash of the literal: within plain text
// the output ends in the literal's own previous character; right after a placeholder it ends in
// the value, which the caller checks.
bool MayOpen(QStringView text, qsizetype at)
{
    return text[at] == kPercent && (at == 0 || text[at - 1] != kBackslash);
}

qsizetype NextOpening(QStringView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(kPercent, from); at >= 0; at = text.indexOf(kPercent, at + 1)) {
        if (MayOpen(text, at))
            return at;
    }
    return text.size();
}

// The field text runs to the next "%" that is neither its first character nor after a backslash.
TPlaceholder ReadPlaceholder(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && !(text[end] == kPercent && end > at + 1 && text[end - 1] != kBackslash))
        ++end;
    const QString fieldText = text.mid(at + 1, end - at - 1).toString();
    TPlaceholder placeholder;
    placeholder.end = end;
    if (end < text.size())
        placeholder.field = ParseReportField(fieldText);
    else
        placeholder.unterminated = fieldText;
    return placeholder;
}

class TInterpreter
{
public:
    explicit TInterpreter(TReportRun &run) : m_run(run) {}

    bool ExecScript(TScript &script, const TReportContext &context);

private:
    bool SplitItems(TScript &script);
    bool ExecCycle(TLoop &loop, const TReportContext &context);
    bool ReadKind(TLoop &loop);
    bool ReadBounds(TLoop &loop);
    bool FailSyntax(const TLoop &loop);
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
            items.emplace_back(TLiteral{rest.mid(1, end - 1).toString(), {}});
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

bool TInterpreter::FailSyntax(const TLoop &loop)
{
    return m_run.Fail(QStringLiteral("Ошибка в записи цикла: '") + QuoteScript(loop.item) + u'\'');
}

bool TInterpreter::ReadKind(TLoop &loop)
{
    const QStringView item = loop.item;
    QStringView rest = TrimmedView(item.mid(2, item.size() - 3));
    if (rest.isEmpty())
        return FailSyntax(loop);
    const QChar kind = QChar(AsciiUpper(rest.left(1))[0]);
    if (kind != u'Q' && kind != u'T' && kind != u'P')
        return Fail(u"Неизвестный вид цикла (нужен Q, T или P): '", FirstCharacter(rest));
    rest = TrimmedView(rest.mid(1));
    if (rest.isEmpty() || rest[0] != u',')
        return FailSyntax(loop);
    loop.kind = kind;
    loop.boundsAt = rest.data() + 1 - item.data();
    return true;
}

bool TInterpreter::ReadBounds(TLoop &loop)
{
    const QStringView rest = QStringView(loop.item).first(loop.item.size() - 1).sliced(loop.boundsAt);
    const qsizetype fromEnd = rest.indexOf(u',');
    const qsizetype toEnd = fromEnd < 0 ? -1 : rest.indexOf(u',', fromEnd + 1);
    if (toEnd < 0)
        return FailSyntax(loop);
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
    if (loop.kind.isNull() && !ReadKind(loop))
        return false;
    const bool teamLoop = loop.kind != u'Q';
    if (teamLoop && context.t)
        return Fail(u"Цикл по командам или местам внутри цикла по командам: '", loop.item);
    if (!teamLoop && context.q)
        return Fail(u"Цикл по вопросам внутри цикла по вопросам: '", loop.item);
    if (!loop.read && !ReadBounds(loop))
        return false;
    const qint64 count = teamLoop ? m_run.TeamCount() : m_run.QuestionCount();
    const qint64 from = loop.from == 0 ? 1 : loop.from;
    const qint64 to = loop.to == 0 ? count : loop.to;
    const int step = to > from ? 1 : -1;
    TReportContext inner = context;
    if (loop.kind != u'P') {
        // An empty view or tour has nothing to run over from the first to the last.
        if (count == 0 && from == 1 && loop.to == 0)
            return true;
        // The bounds are checked before the body runs, naming the first number beyond them.
        const auto beyond = [count](qint64 number) { return number < 1 || number > count; };
        if (beyond(from) || beyond(to)) {
            const qint64 first = beyond(from) ? from : (to > count ? count + 1 : 0);
            return m_run.Fail((teamLoop ? m_run.TeamBeyond(first) : m_run.QuestionBeyond(first)) + u'\''
                              + QuoteScript(loop.item) + u'\'');
        }
    }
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
    const QStringView text = literal.text;
    QString &out = m_run.Out();
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < text.size();) {
        const bool afterBackslash = out.size() > start && out.back() == kBackslash;
        if (MayOpen(text, i) && !afterBackslash) {
            auto found = literal.placeholders.find(i);
            if (found == literal.placeholders.end()) {
                found = literal.placeholders.emplace(i, ReadPlaceholder(text, i)).first;
                if (!m_run.Spend(found->second.end - i, text))
                    return false;
            }
            const TPlaceholder &placeholder = found->second;
            if (placeholder.end >= text.size())
                return Fail(u"Не закрыто поле знаком %: '", placeholder.unterminated);
            if (!EvalField(m_run, placeholder.field, context) || !m_run.CheckOutput(text))
                return false;
            i = placeholder.end + 1;
            continue;
        }
        // Plain text up to the next "%" that may open a placeholder.
        const qsizetype to = NextOpening(text, i + 1);
        out.append(text.mid(i, to - i));
        if (!m_run.Spend(1, text) || !m_run.CheckOutput(text))
            return false;
        i = to;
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

} // namespace Ravo
