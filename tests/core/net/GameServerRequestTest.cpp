/*
 * Tests the parts that build requests to the game server: the password digest, URL joining, the
 * day-number time stamp, the scrambled login token and the form bodies. Each form starts with the
 * envelope of time stamp and token, and the other fields are appended after it in a fixed order.
 * The token test injects a scripted random draw, so the filler and the order of the token's parts
 * are predictable.
 */
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"
#include "tests/support/core/LoopbackHttpServer.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace W = GameServerWire;

// Empty text still has a digest. The Cyrillic case ties the digest to the UTF-8 bytes of the text.
TEST(GameServerRequestTest, Md5IsUpperHexOfTheUtf8Bytes)
{
    const struct
    {
        QString text;
        QString digest;
    } cases[] = {
        {QString(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E")},
        {QStringLiteral("secret"), QStringLiteral("5EF50BDFAEBA5BE9DABDC9804099A663")},
        {QStringLiteral("пароль"), QStringLiteral("E242F36F4F95F12966DA8FA2EFD59992")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MD5(c.text), c.digest) << c.text.toStdString();
}

// Trailing slashes on the base and a leading slash on the path collapse to one separator. The
// update URL adds its own path and passes the stamp as the t value with its comma left as it is.
TEST(GameServerRequestTest, BaseAndPathAreJoinedWithOneSlash)
{
    const QString joined = QStringLiteral("http://h.example/r/online/login");
    EXPECT_EQ(JoinServerUrl(QStringLiteral("http://h.example/r"), W::kLoginPath), joined);
    EXPECT_EQ(JoinServerUrl(QStringLiteral("http://h.example/r//"), W::kLoginPath), joined);
    EXPECT_EQ(JoinServerUrl(QStringLiteral("http://h.example/r/"), QStringLiteral("/online/login")),
              joined);
    EXPECT_EQ(UpdateRequestUrl(QStringLiteral("http://u.example/"), QStringLiteral("36526,5")),
              QStringLiteral("http://u.example/updates/version?t=36526,5"));
}

// The stamp counts days from 1899-12-30, with the time of day as the fraction. For example,
// 2000-01-01 is day 36526, noon adds .5, one second adds 1/86400, and 06:00 on day 0 gives 0.25.
// Whole days have no fraction, and the separator is the one passed in.
TEST(GameServerRequestTest, TimeStampIsTheDayNumberInShortestForm)
{
    const struct
    {
        QDateTime now;
        QString point;
        QString comma;
    } cases[] = {
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QStringLiteral("36526"), QStringLiteral("36526")},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), QStringLiteral("36526.5"),
         QStringLiteral("36526,5")},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)), QStringLiteral("36526.0000115741"),
         QStringLiteral("36526,0000115741")},
        {QDateTime(QDate(2026, 12, 13), QTime(18, 30, 15, 250)), QStringLiteral("46369.771009838"),
         QStringLiteral("46369,771009838")},
        {QDateTime(QDate(1899, 12, 30), QTime(6, 0)), QStringLiteral("0.25"), QStringLiteral("0,25")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ServerTimeStamp(c.now, u'.'), c.point);
        EXPECT_EQ(ServerTimeStamp(c.now, u','), c.comma);
    }
}

namespace {

// The first draw picks the filler length; the filler then alternates between the lowest and
// the highest code; the scrambler's key draw gets a fixed number.
ScrambleKeyDraw ScriptedTokenDraw(int lengthDraw)
{
    // The lambda is mutable so that calls survives between draws and the first draw can be told
    // apart.
    return [lengthDraw, calls = 0](int bound) mutable {
        ++calls;
        if (calls == 1)
            return lengthDraw;
        // Only draws whose bound is the size of the filler code range pick filler codes. The
        // second call is the first of them and returns 1, so the filler starts with the lowest
        // code; any other draw gets 17.
        if (bound == W::kTokenFillerLastCode - W::kTokenFillerFirstCode + 1)
            return calls % 2 == 0 ? 1 : bound;
        return 17;
    };
}

} // namespace

// The filler is two longer than the length draw. An odd filler puts the digest first and the login
// last, and an even one the reverse. The trailing character is the filler length plus 100; for
// example, draw 1 gives filler 3, digest first and code 103.
TEST(GameServerRequestTest, TokenOrdersItsPartsByTheFillerLength)
{
    const QString login = QStringLiteral("Иван");
    const QString digest = MD5(QStringLiteral("secret"));
    for (int lengthDraw = 1; lengthDraw <= W::kTokenFillerLengths; ++lengthDraw) {
        const int fillerLength = lengthDraw + 2;
        const QString plain = UnscrambleText(GenerateLoginPw(login, digest, ScriptedTokenDraw(lengthDraw)));
        ASSERT_EQ(plain.size(), login.size() + digest.size() + fillerLength + 1) << lengthDraw;
        const bool odd = fillerLength % 2 != 0;
        EXPECT_TRUE(plain.startsWith(odd ? digest : login)) << lengthDraw;
        EXPECT_TRUE(plain.chopped(1).endsWith(odd ? login : digest)) << lengthDraw;
        const QString filler = plain.mid((odd ? digest : login).size(), fillerLength);
        for (qsizetype i = 0; i < filler.size(); ++i)
            EXPECT_EQ(filler.at(i).unicode(), i % 2 == 0 ? 33 : 126) << lengthDraw;
        EXPECT_EQ(plain.back().unicode(), fillerLength + 100) << lengthDraw;
    }
}

TEST(GameServerRequestTest, SaveFieldsFollowTheEnvelopeInOrder)
{
    // Every request body begins with this envelope of the t and q fields.
    const QString envelope = RequestEnvelope(QStringLiteral("36526,5"), QStringLiteral("AbC09"));
    EXPECT_EQ(envelope, QStringLiteral("t=36526,5&q=AbC09"));
    const QString fields = SaveRequestFields(envelope, QStringLiteral("g=Zz12"), 2);
    EXPECT_EQ(fields, QStringLiteral("t=36526,5&q=AbC09&g=Zz12&a=2"));
    const auto parsed = LoopbackHttpServer::FormFields(fields.toUtf8());
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("t"), QStringLiteral("36526,5")},
        {QStringLiteral("q"), QStringLiteral("AbC09")},
        {QStringLiteral("g"), QStringLiteral("Zz12")},
        {QStringLiteral("a"), QStringLiteral("2")},
    };
    EXPECT_EQ(parsed, expected);
}

// Each pattern is URL-encoded once more inside the form: decoded as a form field it is still
// encoded, and decoded again it is the text as typed. The dates go only when chosen.
TEST(GameServerRequestTest, SearchFieldsCarryThePatternsEncodedOnce)
{
    // The patterns hold characters that would split or change a form field if they were sent
    // unencoded.
    TGameSearch search;
    search.name = QStringLiteral("*Кубок*");
    search.group = QStringLiteral("a&b");
    search.city = QStringLiteral("*");
    search.presenter = QStringLiteral("?+ %");
    search.competitors = QStringLiteral("=");
    search.access = 2;
    search.owner = 1;
    // The form parser undoes the outer encoding and this undoes the inner one, so each value
    // should come back as typed.
    const auto decoded = [](const QString &fields) {
        std::vector<std::pair<QString, QString>> parsed = LoopbackHttpServer::FormFields(fields.toUtf8());
        for (auto &field : parsed)
            field.second = QUrl::fromPercentEncoding(field.second.toUtf8());
        return parsed;
    };
    const QString envelope = RequestEnvelope(QStringLiteral("1"), QStringLiteral("T"));
    // Access and owner go as plain numbers, between the presenter and the competitors.
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("t"), QStringLiteral("1")},       {QStringLiteral("q"), QStringLiteral("T")},
        {QStringLiteral("n"), search.name},              {QStringLiteral("g"), search.group},
        {QStringLiteral("c"), search.city},              {QStringLiteral("p"), search.presenter},
        {QStringLiteral("a"), QStringLiteral("2")},       {QStringLiteral("o"), QStringLiteral("1")},
        {QStringLiteral("m"), search.competitors},
    };
    EXPECT_EQ(decoded(SearchRequestFields(envelope, search)), expected);

    // With both dates set, df and dt follow as seconds since 1970-01-01. For example, one day is
    // 86400, and 2038-01-19 is 24855 days, 2147472000.
    search.from = QDate(1970, 1, 2);
    search.to = QDate(2038, 1, 19);
    auto dated = expected;
    dated.emplace_back(QStringLiteral("df"), QStringLiteral("86400"));
    dated.emplace_back(QStringLiteral("dt"), QStringLiteral("2147472000"));
    EXPECT_EQ(decoded(SearchRequestFields(envelope, search)), dated);

    // The single-id requests append their fields straight after the envelope.
    EXPECT_EQ(DownloadRequestFields(envelope, 65535), envelope + QStringLiteral("&id=65535"));
    EXPECT_EQ(RemoveRequestFields(envelope, 7), envelope + QStringLiteral("&remove=7"));
    EXPECT_EQ(AccessRequestFields(envelope, 7, 2), envelope + QStringLiteral("&aid=7&mode=2"));
}
