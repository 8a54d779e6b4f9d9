#pragma once
// libcurl, loaded when the first transfer needs it. It brings some twenty
// libraries of its own (TLS, LDAP, Kerberos, ...) that the program would
// otherwise map and bind before its first window, for transfers that only
// the update wizard makes.
#include <QString>
#include <curl/curl.h>

namespace vrx::net {

// The functions of libcurl the HTTP client calls.
struct CurlApi {
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL*);
    void (*easyReset)(CURL*);
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);
};

// libcurl loaded and initialised, once per process; null when it cannot be
// loaded or lacks a function (`why`, when given, says what is missing).
const CurlApi* Curl(QString* why = nullptr);

}  // namespace vrx::net
