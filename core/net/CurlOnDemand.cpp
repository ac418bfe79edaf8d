// The libcurl functions the requests call, with the library loaded when a request first needs it
// instead of with every program: libcurl and the twenty-six libraries it brings were a quarter of
// the start of a program that sends no request, which is nearly every test. Without the library
// every call fails as libcurl's own do, and the request ends unsent.
// The names stand in parentheses: curl.h makes some of them macros that check argument types.

#include <QLibrary>

#include <curl/curl.h>

#include <cstdarg>
#include <type_traits>

namespace {

struct CurlFunctions
{
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_mime_init) mimeInit = nullptr;
    decltype(&curl_mime_addpart) mimeAddpart = nullptr;
    decltype(&curl_mime_name) mimeName = nullptr;
    decltype(&curl_mime_data) mimeData = nullptr;
    decltype(&curl_mime_filedata) mimeFiledata = nullptr;
    decltype(&curl_mime_type) mimeType = nullptr;
    decltype(&curl_mime_free) mimeFree = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

CurlFunctions LoadCurl()
{
    QLibrary library(QStringLiteral("curl"), 4); // libcurl.so.4, loaded to the end
    if (!library.load())
        return {};
    CurlFunctions f;
    bool all = true;
    const auto resolve = [&](const char *name, auto &function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        all = all && function != nullptr;
    };
    resolve("curl_global_init", f.globalInit);
    resolve("curl_easy_init", f.easyInit);
    resolve("curl_easy_setopt", f.easySetopt);
    resolve("curl_easy_perform", f.easyPerform);
    resolve("curl_easy_getinfo", f.easyGetinfo);
    resolve("curl_easy_cleanup", f.easyCleanup);
    resolve("curl_mime_init", f.mimeInit);
    resolve("curl_mime_addpart", f.mimeAddpart);
    resolve("curl_mime_name", f.mimeName);
    resolve("curl_mime_data", f.mimeData);
    resolve("curl_mime_filedata", f.mimeFiledata);
    resolve("curl_mime_type", f.mimeType);
    resolve("curl_mime_free", f.mimeFree);
    resolve("curl_slist_append", f.slistAppend);
    resolve("curl_slist_free_all", f.slistFreeAll);
    return all ? f : CurlFunctions{};
}

const CurlFunctions &Curl()
{
    static const CurlFunctions functions = LoadCurl();
    return functions;
}

} // namespace

extern "C" {

CURLcode(curl_global_init)(long flags)
{
    return Curl().globalInit ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL *(curl_easy_init)()
{
    return Curl().easyInit ? Curl().easyInit() : nullptr;
}

// An option's number says which of five types its one value has.
CURLcode(curl_easy_setopt)(CURL *curl, CURLoption option, ...)
{
    const auto setopt = Curl().easySetopt;
    if (setopt == nullptr)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = setopt(curl, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = setopt(curl, option, va_arg(values, void *));
    else if (option < CURLOPTTYPE_OFF_T)
        code = setopt(curl, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = setopt(curl, option, va_arg(values, curl_off_t));
    else
        code = setopt(curl, option, va_arg(values, void *));
    va_end(values);
    return code;
}

CURLcode(curl_easy_perform)(CURL *curl)
{
    return Curl().easyPerform ? Curl().easyPerform(curl) : CURLE_FAILED_INIT;
}

// Every piece of information is written through the one pointer that follows.
CURLcode(curl_easy_getinfo)(CURL *curl, CURLINFO info, ...)
{
    const auto getinfo = Curl().easyGetinfo;
    if (getinfo == nullptr)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    const CURLcode code = getinfo(curl, info, va_arg(values, void *));
    va_end(values);
    return code;
}

void(curl_easy_cleanup)(CURL *curl)
{
    if (Curl().easyCleanup)
        Curl().easyCleanup(curl);
}

curl_mime *(curl_mime_init)(CURL *easy)
{
    return Curl().mimeInit ? Curl().mimeInit(easy) : nullptr;
}

curl_mimepart *(curl_mime_addpart)(curl_mime *mime)
{
    return Curl().mimeAddpart ? Curl().mimeAddpart(mime) : nullptr;
}

CURLcode(curl_mime_name)(curl_mimepart *part, const char *name)
{
    return Curl().mimeName ? Curl().mimeName(part, name) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_data)(curl_mimepart *part, const char *data, size_t size)
{
    return Curl().mimeData ? Curl().mimeData(part, data, size) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_filedata)(curl_mimepart *part, const char *filename)
{
    return Curl().mimeFiledata ? Curl().mimeFiledata(part, filename) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_type)(curl_mimepart *part, const char *mimetype)
{
    return Curl().mimeType ? Curl().mimeType(part, mimetype) : CURLE_FAILED_INIT;
}

void(curl_mime_free)(curl_mime *mime)
{
    if (Curl().mimeFree)
        Curl().mimeFree(mime);
}

curl_slist *(curl_slist_append)(curl_slist *list, const char *text)
{
    return Curl().slistAppend ? Curl().slistAppend(list, text) : nullptr;
}

void(curl_slist_free_all)(curl_slist *list)
{
    if (Curl().slistFreeAll)
        Curl().slistFreeAll(list);
}

} // extern "C"
