#pragma once
// The requests the PTZ tests expect, written out as the cameras get them, for the test camera
// at 127.0.0.1 with user "admin" and password "secret".
#include <string>

namespace zr8::test {

inline const std::string BasicCamera = "YWRtaW46c2VjcmV0"; // admin:secret
inline const std::string BasicServeur = "cHR6OnNlcnZldXI=";  // ptz:serveur

inline std::string E1(const std::string& chemin, const std::string& basic = BasicCamera)
{
    return "GET " + chemin + " HTTP/1.0\r\nAuthorization: Basic " + basic + "\r\n\r\n";
}

inline std::string E2(const std::string& chemin)
{
    return "POST " + chemin + " HTTP/1.0\r\nAuthorization: Basic " + BasicCamera + "\r\n\r\n";
}

inline std::string E3(const std::string& chemin, const std::string& corps)
{
    return "POST " + chemin + " HTTP/1.0\r\nAuthorization: Basic " + BasicCamera +
           "\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

inline std::string E4(const std::string& chemin, const std::string& cookie)
{
    return "GET " + chemin + " HTTP/1.1\r\nConnection: Close\r\nHost: 127.0.0.1\r\nAuthorization: Basic " +
           BasicCamera + "\r\n" + cookie + "\r\n\r\n";
}

inline std::string E5(const std::string& chemin)
{
    return "GET " + chemin + " HTTP/1.0\r\n\r\n";
}

} // namespace zr8::test
