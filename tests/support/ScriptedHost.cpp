/*
 * Routes method calls and field reads alike through Invoke, which records the request and then
 * looks for a script under the member's name. Answer and Refuse are ready-made scripts, and a
 * later script for the same member replaces the earlier one.
 */
#include "support/ScriptedHost.h"

#include <algorithm>

namespace volleyn {

void ScriptedHost::Answer(const std::string& member, HostValue answer) {
    On(member, [answer](const HostArguments&) { return answer; });
}

void ScriptedHost::Refuse(const std::string& member) {
    On(member, [member](const HostArguments&) -> HostValue { throw HostError(member + " failed"); });
}

std::vector<ScriptedHost::Request> ScriptedHost::RequestsFor(std::string_view member) const {
    std::vector<Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found), [&](const Request& r) { return r.member == member; });
    return found;
}

HostValue ScriptedHost::Invoke(const HostObject& target, std::string_view method, const HostArguments& arguments) {
    // Recorded before the script runs, so that a refused request is listed too.
    requests.push_back({target.name, std::string(method), arguments});
    if (const auto script = scripts.find(method); script != scripts.end()) return script->second(arguments);
    return IsAndroid() ? HostValue{} : AnswerAsDesktop(target, method);
}

}  // namespace volleyn
