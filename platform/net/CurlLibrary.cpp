/*
 * Loads libcurl at run time with dlopen, binds each function the HTTP client calls into a CurlApi
 * table, and runs libcurl's global initialisation once. Curl() keeps the result in a
 * function-local static, so loading happens at the first call, and the outcome is shared by every
 * later caller: the table, or the reason it could not be made.
 */
#include "CurlLibrary.h"

#include <dlfcn.h>

namespace vrx::net {

namespace {

// The library's name with its interface number (the one the headers
// describe): never a development link that may point elsewhere.
constexpr char kLibrary[] = "libcurl.so.4";

// The bound table, whether every bind and the global initialisation succeeded, and otherwise the
// first reason found.
struct Loaded {
    CurlApi api{};
    bool ok = false;
    QString why;
};

// Looks up one symbol and stores it cast to the member's pointer type, recording the missing name
// on a miss; Load chains these calls with &&, so evaluation stops at the first miss and `why`
// names only that one.
template <class F>
bool Bind(void* handle, const char* name, F& function, QString& why) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (!function)
        why = QStringLiteral("%1 has no %2").arg(QLatin1String(kLibrary), QLatin1String(name));
    return function != nullptr;
}

Loaded Load() {
    Loaded l;
    // Never closed: its own exit handlers run when the process ends.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may return null, and the reason is then just the library's name.
        const char* error = dlerror();
        l.why = QString::fromLocal8Bit(error ? error : kLibrary);
        return l;
    }
    // Needed only once, here, so it is kept out of CurlApi.
    CURLcode (*globalInit)(long) = nullptr;
    CurlApi& a = l.api;
    l.ok = Bind(handle, "curl_global_init", globalInit, l.why) && Bind(handle, "curl_easy_init", a.easyInit, l.why) &&
           Bind(handle, "curl_easy_cleanup", a.easyCleanup, l.why) &&
           Bind(handle, "curl_easy_reset", a.easyReset, l.why) &&
           Bind(handle, "curl_easy_setopt", a.easySetopt, l.why) &&
           Bind(handle, "curl_easy_getinfo", a.easyGetinfo, l.why) &&
           Bind(handle, "curl_easy_strerror", a.easyStrerror, l.why) &&
           Bind(handle, "curl_multi_init", a.multiInit, l.why) &&
           Bind(handle, "curl_multi_cleanup", a.multiCleanup, l.why) &&
           Bind(handle, "curl_multi_add_handle", a.multiAddHandle, l.why) &&
           Bind(handle, "curl_multi_remove_handle", a.multiRemoveHandle, l.why) &&
           Bind(handle, "curl_multi_perform", a.multiPerform, l.why) &&
           Bind(handle, "curl_multi_poll", a.multiPoll, l.why) &&
           Bind(handle, "curl_multi_info_read", a.multiInfoRead, l.why) &&
           Bind(handle, "curl_slist_append", a.slistAppend, l.why) &&
           Bind(handle, "curl_slist_free_all", a.slistFreeAll, l.why);
    // Initialisation runs only when every symbol is bound; if it fails, the whole load fails and
    // no caller gets a table.
    if (l.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.ok = false;
        l.why = QStringLiteral("%1 could not be initialised").arg(QLatin1String(kLibrary));
    }
    return l;
}

}  // namespace

const CurlApi* Curl(QString* why) {
    // Initialised once even under concurrent first calls; a failed load is remembered too and not
    // retried in this process.
    static const Loaded loaded = Load();
    if (!loaded.ok && why)
        *why = loaded.why;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace vrx::net
