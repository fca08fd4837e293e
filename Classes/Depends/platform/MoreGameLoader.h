#pragma once

#include "Classes/Depends/SingleTon.h"
#include "engine/net/HttpClient.h"

/// Announces a downloaded icon. Its data is an engine::Image, which is empty when the bytes were no picture.
inline constexpr const char* kMoreGameLoadSucceed = "kMoreGameLoadSucceed";

/// Fetches the more-games list, then one of the icons that it names. Any failure ends that quietly.
class MoreGameLoader : public SingleTon<MoreGameLoader> {
public:
    void loadIcon();
    void httpRequestFinish(const engine::HttpResponse& response);

    /// One, by chance, of the values of that name three levels below the top; empty when there is none.
    static std::string getResultbyJsonKey(const std::string& json, const std::string& key);

private:
    void request(const std::string& address, const char* tag);
    void requestIconFrom(const std::string& list);
};
