/*
 * Fetches a picture in two requests: the first brings a JSON list, from which one icon address is
 * drawn at random, and the second brings that icon, which is decoded and posted as an event. Both
 * answers arrive in httpRequestFinish(), where the tag tells them apart. A failed or empty answer
 * ends the chain with a log line and no event.
 */
#include "Classes/Depends/platform/MoreGameLoader.h"

#include "Classes/Depends/platform/ExtensionFunc.h"
#include "engine/Engine.h"

#include <random>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kListTag = "Get_MoreGame";
constexpr const char* kIconTag = "Get_MoreGameIcon";

// What a stranger's server may cost the game.
constexpr auto kConnectTimeout = 30s;
constexpr auto kTransferTimeout = 60s;
constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
constexpr int kMaxIconSide = 512;

// Looks at direct members only. The result points into `entry`, so it is good only as long as the
// parsed tree lives.
const DataNode* findMember(const DataNode& entry, const std::string& key)
{
    for (const DataNode& member : entry.children) {
        logDebug("the json level %s", member.name.c_str());
        if (member.name == key)
            return &member;
    }
    return nullptr;
}

} // namespace

void MoreGameLoader::loadIcon()
{
    const std::string address = ExtensionFunc().getMoregameUrl();
    logDebug("------>url :: %s", address.c_str());
    request(address, kListTag);
}

void MoreGameLoader::request(const std::string& address, const char* tag)
{
    http().get({address, tag, kConnectTimeout, kTransferTimeout, kMaxAnswerBytes},
               std::bind_front(&MoreGameLoader::httpRequestFinish, this));
}

void MoreGameLoader::httpRequestFinish(const HttpResponse& response)
{
    if (!response.succeeded)
        logDebug("error is here %s", response.error.c_str());
    else if (response.body.empty())
        logDebug("ResponseData is null");
    else if (response.tag == kListTag)
        requestIconFrom(response.body);
    else if (response.tag == kIconTag)
        events().post(kMoreGameLoadSucceed, Image::decode(response.body, kMaxIconSide));
}

void MoreGameLoader::requestIconFrom(const std::string& list)
{
    logDebug("recieve data is %s", list.c_str());
    const std::string icon = getResultbyJsonKey(list, "icon");
    // A list without an icon ends the chain here, with no second request.
    if (icon.empty())
        return;
    logDebug("icon url is %s", icon.c_str());
    request(icon, kIconTag);
}

std::string MoreGameLoader::getResultbyJsonKey(const std::string& json, const std::string& key)
{
    // Text that does not parse becomes a node without children, and so gives an empty result.
    const DataNode top = parseJson(json).value_or(DataNode());
    std::vector<std::string> results;
    // Members are sought exactly two levels down: {"games":[{"icon":"a"},{"icon":"b"}]} yields a
    // and b, but an icon directly in the top object is passed over.
    for (const DataNode& group : top.children) {
        for (const DataNode& entry : group.children) {
            if (const DataNode* member = findMember(entry, key))
                results.push_back(member->text);
        }
    }
    // The test for emptiness keeps the remainder from dividing by zero. With three results a
    // random 7 picks index 1.
    return results.empty() ? "" : results[std::mt19937(randomSeed())() % results.size()];
}
