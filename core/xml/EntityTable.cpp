/*
 * Holds the 306 rows of the entity table and answers two lookups over them: symbol to name for
 * writing, and name or code text to symbol for reading. Reading goes through one of two hash maps,
 * keyed by the exact row texts and chosen by latin1Letters. Writing goes through a 65536-entry
 * array indexed by UTF-16 code unit. Both structures are filled in row order with overwriting, so
 * wherever a symbol, name or code repeats, the last row decides. All lookup structures are
 * function-local statics, built on first use and kept for the program's life.
 */
#include "core/xml/EntityTable.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

// Each row is a named reference text, a numeric reference text and a symbol. Names and codes match
// only as the exact texts written here, and many repeat: the Latin-1 names come back in rows
// 159-224 with Cyrillic symbols, so reading "&Agrave;" gives U+0410. A row's symbol need not be
// the character its code text denotes; the "&Agrave;" row at 36 holds 'A' beside "&#191;".
// Reordering, inserting or editing any row changes what both lookups return.
const std::array<URITriplet, kEntityTableRows> kRows = {{
    // rows 0-3: the XML specials
    {"&quot;", "&#34;", u'"'},
    {"&amp;", "&#38;", u'&'},
    {"&lt;", "&#60;", u'<'},
    {"&gt;", "&#62;", u'>'},
    // rows 4-98: Latin-1 names; lossy stand-in symbols, codes shifted from iquest to Egrave
    {"&nbsp;", "&#160;", u' '},
    {"&iexcl;", "&#161;", u'?'},
    {"&cent;", "&#162;", u'?'},
    {"&pound;", "&#163;", u'?'},
    {"&curren;", "&#164;", 0x00A4},
    {"&yen;", "&#165;", u'?'},
    {"&brvbar;", "&#166;", 0x00A6},
    {"&sect;", "&#167;", 0x00A7},
    {"&uml;", "&#168;", u'?'},
    {"&copy;", "&#169;", 0x00A9},
    {"&ordf;", "&#170;", u'?'},
    {"&laquo;", "&#171;", 0x00AB},
    {"&not;", "&#172;", 0x00AC},
    {"&shy;", "&#173;", 0x00AD},
    {"&reg;", "&#174;", 0x00AE},
    {"&macr;", "&#175;", u'?'},
    {"&deg;", "&#176;", 0x00B0},
    {"&plusmn;", "&#177;", 0x00B1},
    {"&sup2;", "&#178;", u'?'},
    {"&sup3;", "&#179;", u'?'},
    {"&acute;", "&#180;", u'?'},
    {"&micro;", "&#181;", 0x00B5},
    {"&para;", "&#182;", 0x00B6},
    {"&middot;", "&#183;", 0x00B7},
    {"&cedil;", "&#184;", u'?'},
    {"&sup1;", "&#185;", u'?'},
    {"&ordm;", "&#186;", u'?'},
    {"&raquo;", "&#187;", 0x00BB},
    {"&frac14;", "&#188;", u'?'},
    {"&frac12;", "&#189;", u'?'},
    {"&frac34;", "&#190;", u'?'},
    {"&iquest;", "&#190;", u'?'},
    {"&Agrave;", "&#191;", u'A'},
    {"&Aacute;", "&#192;", u'A'},
    {"&Acirc;", "&#193;", u'A'},
    {"&Atilde;", "&#194;", u'A'},
    {"&Auml;", "&#195;", u'A'},
    {"&Aring;", "&#196;", u'A'},
    {"&AElig;", "&#197;", u'?'},
    {"&Ccedil;", "&#198;", u'C'},
    {"&Egrave;", "&#199;", u'E'},
    {"&Eacute;", "&#201;", u'E'},
    {"&Ecirc;", "&#202;", u'E'},
    {"&Euml;", "&#203;", u'E'},
    {"&Igrave;", "&#204;", u'I'},
    {"&Iacute;", "&#205;", u'I'},
    {"&Icirc;", "&#206;", u'I'},
    {"&Iuml;", "&#207;", u'I'},
    {"&ETH;", "&#208;", u'?'},
    {"&Ntilde;", "&#209;", u'N'},
    {"&Ograve;", "&#210;", u'O'},
    {"&Oacute;", "&#211;", u'O'},
    {"&Ocirc;", "&#212;", u'O'},
    {"&Otilde;", "&#213;", u'O'},
    {"&Ouml;", "&#214;", u'O'},
    {"&times;", "&#215;", u'?'},
    {"&Oslash;", "&#216;", u'O'},
    {"&Ugrave;", "&#217;", u'U'},
    {"&Uacute;", "&#218;", u'U'},
    {"&Ucirc;", "&#219;", u'U'},
    {"&Uuml;", "&#220;", u'U'},
    {"&Yacute;", "&#221;", u'Y'},
    {"&THORN;", "&#222;", u'?'},
    {"&agrave;", "&#224;", u'a'},
    {"&aacute;", "&#225;", u'a'},
    {"&acirc;", "&#226;", u'a'},
    {"&atilde;", "&#227;", u'a'},
    {"&auml;", "&#228;", u'a'},
    {"&aring;", "&#229;", u'a'},
    {"&aelig;", "&#230;", u'?'},
    {"&ccedil;", "&#231;", u'c'},
    {"&egrave;", "&#232;", u'e'},
    {"&eacute;", "&#233;", u'e'},
    {"&ecirc;", "&#234;", u'e'},
    {"&euml;", "&#235;", u'e'},
    {"&igrave;", "&#236;", u'i'},
    {"&iacute;", "&#237;", u'i'},
    {"&icirc;", "&#238;", u'i'},
    {"&iuml;", "&#239;", u'i'},
    {"&eth;", "&#240;", u'?'},
    {"&ntilde;", "&#241;", u'n'},
    {"&ograve;", "&#242;", u'o'},
    {"&oacute;", "&#243;", u'o'},
    {"&ocirc;", "&#244;", u'o'},
    {"&otilde;", "&#245;", u'o'},
    {"&ouml;", "&#246;", u'o'},
    {"&divide;", "&#247;", u'?'},
    {"&oslash;", "&#248;", u'o'},
    {"&ugrave;", "&#249;", u'u'},
    {"&uacute;", "&#250;", u'u'},
    {"&ucirc;", "&#251;", u'u'},
    {"&uuml;", "&#252;", u'u'},
    {"&yacute;", "&#253;", u'y'},
    {"&thorn;", "&#254;", u'?'},
    {"&yuml;", "&#255;", u'y'},
    // rows 99-158: Latin Extended and Greek
    {"&OElig;", "&#338;", u'?'},
    {"&oelig;", "&#339;", u'?'},
    {"&Scaron;", "&#352;", u'S'},
    {"&scaron;", "&#353;", u's'},
    {"&Yuml;", "&#376;", u'Y'},
    {"&fnof;", "&#402;", u'?'},
    {"&circ;", "&#710;", u'?'},
    {"&tilde;", "&#732;", u'?'},
    {"&Alpha;", "&#913;", u'?'},
    {"&Beta;", "&#914;", u'?'},
    {"&Gamma;", "&#915;", u'?'},
    {"&Delta;", "&#916;", u'?'},
    {"&Epsilon;", "&#917;", u'?'},
    {"&Zeta;", "&#918;", u'?'},
    {"&Eta;", "&#919;", u'?'},
    {"&Theta;", "&#920;", u'?'},
    {"&Iota;", "&#921;", u'?'},
    {"&Kappa;", "&#922;", u'?'},
    {"&Lambda;", "&#923;", u'?'},
    {"&Mu;", "&#924;", u'?'},
    {"&Nu;", "&#925;", u'?'},
    {"&Xi;", "&#926;", u'?'},
    {"&Omicron;", "&#927;", u'?'},
    {"&Pi;", "&#928;", u'?'},
    {"&Rho;", "&#929;", u'?'},
    {"&Sigma;", "&#931;", u'?'},
    {"&Tau;", "&#932;", u'?'},
    {"&Upsilon;", "&#933;", u'?'},
    {"&Phi;", "&#934;", u'?'},
    {"&Chi;", "&#935;", u'?'},
    {"&Psi;", "&#936;", u'?'},
    {"&Omega;", "&#937;", u'?'},
    {"&alpha;", "&#945;", u'?'},
    {"&beta;", "&#946;", u'?'},
    {"&gamma;", "&#947;", u'?'},
    {"&delta;", "&#948;", u'?'},
    {"&epsilon;", "&#949;", u'?'},
    {"&zeta;", "&#950;", u'?'},
    {"&eta;", "&#951;", u'?'},
    {"&theta;", "&#952;", u'?'},
    {"&iota;", "&#953;", u'?'},
    {"&kappa;", "&#954;", u'?'},
    {"&lambda;", "&#955;", u'?'},
    {"&mu;", "&#956;", u'?'},
    {"&nu;", "&#957;", u'?'},
    {"&xi;", "&#958;", u'?'},
    {"&omicron;", "&#959;", u'?'},
    {"&pi;", "&#960;", u'?'},
    {"&rho;", "&#961;", u'?'},
    {"&sigmaf;", "&#962;", u'?'},
    {"&sigma;", "&#963;", u'?'},
    {"&tau;", "&#964;", u'?'},
    {"&upsilon;", "&#965;", u'?'},
    {"&phi;", "&#966;", u'?'},
    {"&chi;", "&#967;", u'?'},
    {"&psi;", "&#968;", u'?'},
    {"&omega;", "&#969;", u'?'},
    {"&thetasym;", "&#977;", u'?'},
    {"&upsih;", "&#978;", u'?'},
    {"&piv;", "&#982;", u'?'},
    // rows 159-224: Cyrillic letters under the Latin-1 name of their Windows-1251 byte
    {"&Agrave;", "&#1040;", 0x0410},
    {"&Aacute;", "&#1041;", 0x0411},
    {"&Acirc;", "&#1042;", 0x0412},
    {"&Atilde;", "&#1043;", 0x0413},
    {"&Auml;", "&#1044;", 0x0414},
    {"&Aring;", "&#1045;", 0x0415},
    {"&uml;", "&#1025;", 0x0401},
    {"&AElig;", "&#1046;", 0x0416},
    {"&Ccedil;", "&#1047;", 0x0417},
    {"&Egrave;", "&#1048;", 0x0418},
    {"&Eacute;", "&#1049;", 0x0419},
    {"&Ecirc;", "&#1050;", 0x041A},
    {"&Euml;", "&#1051;", 0x041B},
    {"&Igrave;", "&#1052;", 0x041C},
    {"&Iacute;", "&#1053;", 0x041D},
    {"&Icirc;", "&#1054;", 0x041E},
    {"&Iuml;", "&#1055;", 0x041F},
    {"&ETH;", "&#1056;", 0x0420},
    {"&Ntilde;", "&#1057;", 0x0421},
    {"&Ograve;", "&#1058;", 0x0422},
    {"&Oacute;", "&#1059;", 0x0423},
    {"&Ocirc;", "&#1060;", 0x0424},
    {"&Otilde;", "&#1061;", 0x0425},
    {"&Ouml;", "&#1062;", 0x0426},
    {"&times;", "&#1063;", 0x0427},
    {"&Oslash;", "&#1064;", 0x0428},
    {"&Ugrave;", "&#1065;", 0x0429},
    {"&Uacute;", "&#1066;", 0x042A},
    {"&Ucirc;", "&#1067;", 0x042B},
    {"&Uuml;", "&#1068;", 0x042C},
    {"&Yacute;", "&#1069;", 0x042D},
    {"&THORN;", "&#1070;", 0x042E},
    {"&szlig;", "&#1071;", 0x042F},
    {"&agrave;", "&#1072;", 0x0430},
    {"&aacute;", "&#1073;", 0x0431},
    {"&acirc;", "&#1074;", 0x0432},
    {"&atilde;", "&#1075;", 0x0433},
    {"&auml;", "&#1076;", 0x0434},
    {"&aring;", "&#1077;", 0x0435},
    {"&cedil;", "&#1105;", 0x0451},
    {"&aelig;", "&#1078;", 0x0436},
    {"&ccedil;", "&#1079;", 0x0437},
    {"&egrave;", "&#1080;", 0x0438},
    {"&eacute;", "&#1081;", 0x0439},
    {"&ecirc;", "&#1082;", 0x043A},
    {"&euml;", "&#1083;", 0x043B},
    {"&igrave;", "&#1084;", 0x043C},
    {"&iacute;", "&#1085;", 0x043D},
    {"&icirc;", "&#1086;", 0x043E},
    {"&iuml;", "&#1087;", 0x043F},
    {"&eth;", "&#1088;", 0x0440},
    {"&ntilde;", "&#1089;", 0x0441},
    {"&ograve;", "&#1090;", 0x0442},
    {"&oacute;", "&#1091;", 0x0443},
    {"&ocirc;", "&#1092;", 0x0444},
    {"&otilde;", "&#1093;", 0x0445},
    {"&ouml;", "&#1094;", 0x0446},
    {"&divide;", "&#1095;", 0x0447},
    {"&oslash;", "&#1096;", 0x0448},
    {"&ugrave;", "&#1097;", 0x0449},
    {"&uacute;", "&#1098;", 0x044A},
    {"&ucirc;", "&#1099;", 0x044B},
    {"&uuml;", "&#1100;", 0x044C},
    {"&yacute;", "&#1101;", 0x044D},
    {"&thorn;", "&#1102;", 0x044E},
    {"&yuml;", "&#1103;", 0x044F},
    // rows 225-305: punctuation, arrows, mathematical and card symbols
    {"&ndash;", "&#8211;", 0x2013},
    {"&mdash;", "&#8212;", 0x2014},
    {"&lsquo;", "&#8216;", 0x2018},
    {"&rsquo;", "&#8217;", 0x2019},
    {"&sbquo;", "&#8218;", 0x201A},
    {"&ldquo;", "&#8220;", 0x201C},
    {"&rdquo;", "&#8221;", 0x201D},
    {"&bdquo;", "&#8222;", 0x201E},
    {"&dagger;", "&#8224;", 0x2020},
    {"&Dagger;", "&#8225;", 0x2021},
    {"&bull;", "&#8226;", 0x2022},
    {"&hellip;", "&#8230;", 0x2026},
    {"&permil;", "&#8240;", 0x2030},
    {"&prime;", "&#8242;", u'?'},
    {"&Prime;", "&#8243;", u'?'},
    {"&lsaquo;", "&#8249;", 0x2039},
    {"&rsaquo;", "&#8250;", 0x203A},
    {"&oline;", "&#8254;", u'?'},
    {"&frasl;", "&#8260;", u'?'},
    {"&euro;", "&#8364;", 0x20AC},
    {"&trade;", "&#8482;", 0x2122},
    {"&larr;", "&#8592;", u'<'},
    {"&uarr;", "&#8593;", u'^'},
    {"&rarr;", "&#8594;", u'>'},
    {"&darr;", "&#8595;", u'v'},
    {"&harr;", "&#8596;", u'-'},
    {"&crarr;", "&#8629;", u'?'},
    {"&lArr;", "&#8656;", u'?'},
    {"&uArr;", "&#8657;", u'?'},
    {"&rArr;", "&#8658;", u'?'},
    {"&dArr;", "&#8659;", u'?'},
    {"&hArr;", "&#8660;", u'?'},
    {"&forall;", "&#8704;", u'?'},
    {"&part;", "&#8706;", u'?'},
    {"&exist;", "&#8707;", u'?'},
    {"&empty;", "&#8709;", u'?'},
    {"&nabla;", "&#8711;", u'?'},
    {"&isin;", "&#8712;", u'?'},
    {"&notin;", "&#8713;", u'?'},
    {"&ni;", "&#8715;", u'?'},
    {"&prod;", "&#8719;", u'?'},
    {"&sum;", "&#8721;", u'?'},
    {"&minus;", "&#8722;", u'?'},
    {"&lowast;", "&#8727;", u'?'},
    {"&radic;", "&#8730;", u'v'},
    {"&prop;", "&#8733;", u'?'},
    {"&infin;", "&#8734;", u'?'},
    {"&ang;", "&#8736;", u'?'},
    {"&and;", "&#8743;", u'?'},
    {"&or;", "&#8744;", u'?'},
    {"&cap;", "&#8745;", u'?'},
    {"&cup;", "&#8746;", u'?'},
    {"&int;", "&#8747;", u'?'},
    {"&there4;", "&#8756;", u'?'},
    {"&sim;", "&#8764;", u'?'},
    {"&cong;", "&#8773;", u'?'},
    {"&asymp;", "&#8776;", u'?'},
    {"&ne;", "&#8800;", u'?'},
    {"&equiv;", "&#8801;", u'?'},
    {"&le;", "&#8804;", u'?'},
    {"&ge;", "&#8805;", u'?'},
    {"&sub;", "&#8834;", u'?'},
    {"&sup;", "&#8835;", u'?'},
    {"&nsub;", "&#8836;", u'?'},
    {"&sube;", "&#8838;", u'?'},
    {"&supe;", "&#8839;", u'?'},
    {"&oplus;", "&#8853;", u'?'},
    {"&otimes;", "&#8855;", u'?'},
    {"&perp;", "&#8869;", u'?'},
    {"&sdot;", "&#8901;", u'?'},
    {"&lceil;", "&#8968;", u'?'},
    {"&rceil;", "&#8969;", u'?'},
    {"&lfloor;", "&#8970;", u'?'},
    {"&rfloor;", "&#8971;", u'?'},
    {"&lang;", "&#9001;", u'?'},
    {"&rang;", "&#9002;", u'?'},
    {"&loz;", "&#9674;", u'?'},
    {"&spades;", "&#9824;", 0x00A6},
    {"&clubs;", "&#9827;", 0x00A6},
    {"&hearts;", "&#9829;", 0x00A6},
    {"&diams;", "&#9830;", 0x00A6},
}};

// Both the length test and the stack buffer in EntitySymbolOfReference rest on this value, so a
// longer name or code added to the rows would be rejected unless this grows with it.
constexpr qsizetype kLongestReference = 10; // "&thetasym;"

using ReferenceMap = std::unordered_map<std::string_view, char16_t>;

// Rows are entered from first to last, so a later row overwrites an earlier one.
ReferenceMap BuildReferenceMap(bool latin1Letters)
{
    // Keys are string_views into the row literals, which have static storage, so the map holds no
    // text of its own.
    ReferenceMap symbols;
    for (const URITriplet &row : kRows) {
        // With the rows as they stand, no symbol is U+00A8, U+00B8 or in U+00C0..U+00FF, so no row
        // is skipped and both maps come out equal; the skip takes effect only for a row with such
        // a symbol.
        if (!latin1Letters && IsLatin1LetterSymbol(QChar(row.symbol)))
            continue;
        // Assignment, not insert, is what lets the later row win: "&Agrave;" is first set to 'A',
        // then row 159 sets it to U+0410.
        symbols[row.name] = row.symbol;
        // Names and code texts share one map without clashing, since every code text starts with
        // "&#" and no name does.
        symbols[row.code] = row.symbol;
    }
    return symbols;
}

const ReferenceMap &ReferenceMapFor(bool latin1Letters)
{
    // Both statics are initialized on the first call, whichever flag that caller passes, and the
    // language makes that one-time initialization thread-safe.
    static const ReferenceMap withLatin1Letters = BuildReferenceMap(true);
    static const ReferenceMap withoutLatin1Letters = BuildReferenceMap(false);
    return latin1Letters ? withLatin1Letters : withoutLatin1Letters;
}

using RowOfSymbol = std::array<qint16, 0x10000>;

const RowOfSymbol &LastRowOfSymbol()
{
    // The 65536 qint16 entries take 128 KiB, so make_unique builds them on the heap rather than on
    // the lambda's stack, and the unique_ptr keeps them to program exit.
    static const std::unique_ptr<RowOfSymbol> rows = [] {
        auto table = std::make_unique<RowOfSymbol>();
        // -1 marks a code unit that no row holds; row indices reach only 305, well inside qint16.
        table->fill(-1);
        // Filling in row order lets a later row overwrite an earlier one: U+00A6 is set at
        // "&brvbar;" and again at each card row, ending at "&diams;", and '?' ends at "&loz;".
        for (int row = 0; row < kEntityTableRows; ++row)
            (*table)[kRows[row].symbol] = static_cast<qint16>(row);
        return table;
    }();
    return *rows;
}

} // namespace

const std::array<URITriplet, kEntityTableRows> &EntityTable()
{
    // The rows have static storage, so the returned reference stays valid for the program's life.
    return kRows;
}

const char *EntityNameOfSymbol(QChar c)
{
    // c.unicode() is 16 bits, so every character indexes inside the 0x10000 entries; a lone
    // surrogate unit holds no row and gives nullptr.
    const qint16 row = LastRowOfSymbol()[c.unicode()];
    return row < 0 ? nullptr : kRows[row].name;
}

std::optional<QChar> EntitySymbolOfReference(QStringView reference, bool latin1Letters)
{
    // A longer text matches no row and would overrun the buffer below, so it is turned away first.
    // An empty reference passes on and simply finds no key.
    if (reference.size() > kLongestReference)
        return std::nullopt;
    // The buffer is not null-terminated: only reference.size() bytes are filled, and the
    // string_view below carries its own length.
    char ascii[kLongestReference];
    for (qsizetype i = 0; i < reference.size(); ++i) {
        // Every row text is ASCII, so any wider unit already rules out a match. This test also
        // keeps the narrowing to char lossless, so a non-ASCII unit cannot be cut down to a byte
        // that matches a key.
        if (reference[i].unicode() >= 0x80)
            return std::nullopt;
        ascii[i] = static_cast<char>(reference[i].unicode());
    }
    const ReferenceMap &symbols = ReferenceMapFor(latin1Letters);
    // Matching is exact and case-sensitive on the whole text: "&Agrave;" and "&agrave;" are
    // different keys. "&#065;" and "&#x41;" find nothing, because only the decimal texts written
    // in the rows are keys.
    const auto found = symbols.find(std::string_view(ascii, reference.size()));
    if (found == symbols.end())
        return std::nullopt;
    return QChar(found->second);
}

bool IsLatin1LetterSymbol(QChar c)
{
    // 0x00A8 and 0x00B8 lie outside the 0xC0..0xFF run, so they are tested one by one; for
    // example, U+00D7 counts and U+00BF does not.
    return c.unicode() == 0x00A8 || c.unicode() == 0x00B8
        || (c.unicode() >= 0x00C0 && c.unicode() <= 0x00FF);
}
