#include "services/sdk/reward.h"

#include "platform/device.h"
#include "platform/log.h"

namespace qv::QZ {

void Reward::connect(const std::string& uuid, const std::string& gameid,
                     std::function<void(const std::string&)> callback) {
    std::string server = Device().settings.addresses.rewardServer;
    if (server.empty()) return Remove();
    if (server.ends_with('/')) server.pop_back();

    const HttpRequest request{.url = server + "/TavrinGameData/GameReward.aspx",
                              .form = {{"idx", uuid}, {"gameid", gameid}},
                              .timeout = std::chrono::seconds(5)};
    _call = Device().http.Send(request, Owned(this, [this, callback](const HttpResponse& response) {
                                   if (!response.Ok()) LogError("connection error : {}", response.error);
                                   if (response.Ok() && callback) callback(response.body);
                                   Remove();
                               }));
}

}  // namespace qv::QZ
