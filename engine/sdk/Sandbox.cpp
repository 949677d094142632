/*
 * Turns a JSON description into a Sandbox and holds the one in use for the run. Parse starts from
 * Default and lets the Read functions overwrite what the text names, so absent members keep their
 * defaults. Problems are recorded in one SandboxReader, and if there is one at the end Parse logs
 * it and answers nullopt, so a partly read sandbox is not handed out. Load passes a file through
 * Parse and calls SetCurrent only on success; SetCurrent and Current share one mutex.
 */
#include "engine/sdk/Sandbox.h"

#include <cassert>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"
#include "engine/core/TextFile.h"
#include "engine/sdk/SandboxReader.h"

namespace engine::sdk {
namespace {

using json = nlohmann::ordered_json;

// In USD per impression: far above any real price, far below what sums of them could overflow.
constexpr double kMaxRevenue = 1000;

// The last return also catches keys not listed above, so a key added to NetworkKeys needs its own
// line here or its test ads carry the native name.
const char* DefaultName(std::string_view key) {
    if (key == "unitMediation") return "Unit Mediation";
    if (key == "appKeyMediation") return "App Key Mediation";
    if (key == "headerBidding") return "Header Bidding";
    if (key == "appOpenAds") return "App Open Ads";
    if (key == "fallbackAds") return "Fallback Ads";
    return "Native Ads";
}

// Names must match exactly: "Complete" gives nullopt, which the caller turns into an error that
// lists the accepted words.
std::optional<ShowOutcome> ShowOutcomeNamed(const std::string& name) {
    if (name == "complete") return ShowOutcome::Complete;
    if (name == "skip") return ShowOutcome::Skip;
    if (name == "fail") return ShowOutcome::Fail;
    return std::nullopt;
}

std::optional<StepOutcome> StepOutcomeNamed(const std::string& name) {
    if (name == "completed") return StepOutcome::Completed;
    if (name == "faulted") return StepOutcome::Faulted;
    if (name == "canceled") return StepOutcome::Canceled;
    return std::nullopt;
}

// Reads one member by the type of the optional. The limit applies only to doubles and is the
// longest allowed time unless the caller passes another, as is done for revenue.
template <class T>
void ReadOptional(SandboxReader& r, const json& j, const std::string& path, const char* key,
                  std::optional<T>& out, double highest = SandboxReader::kMaxSeconds) {
    // Leaving the optional unset keeps "not given" apart from zero: {"revenue": 0} sets 0, while
    // {} sets nothing and leaves the choice to the network's random settings.
    if (!j.contains(key)) return;
    T value{};
    // Only the branch for T is compiled; with a plain if, each reader call would have to accept
    // every T.
    if constexpr (std::is_same_v<T, bool>)
        r.Boolean(j, path, key, value);
    else if constexpr (std::is_same_v<T, int>)
        r.Integer(j, path, key, value);
    else if constexpr (std::is_same_v<T, double>)
        r.Number(j, path, key, value, 0, highest);
    else
        r.Text(j, path, key, value);
    out = value;
}

// Can run twice on the same script, first with the "default" object and then with the network's
// own. Each read therefore has to leave its field alone when the member is absent, or the second
// pass would wipe out what the first one set.
void ReadNetwork(SandboxReader& r, const json& j, const std::string& path, NetworkScript& n) {
    r.RejectUnknown(
        j, path,
        {"name", "adSource", "initSeconds", "initFails", "fillRate", "loadSeconds", "revenue", "failureCode",
         "failureMessage", "showFailureRate", "showFailureCode", "showFailureMessage", "showSeconds",
         "skipRate", "skipAfterSeconds", "threadedNotifications", "loads", "shows"});
    r.Text(j, path, "name", n.name);
    r.Text(j, path, "adSource", n.adSource);
    r.Seconds(j, path, "initSeconds", n.initSeconds);
    r.Boolean(j, path, "initFails", n.initFails);
    r.Number(j, path, "fillRate", n.fillRate, 0, 1);
    // One member fills two fields: [1, 3] gives a minimum of 1 and a maximum of 3.
    r.Range(j, path, "loadSeconds", n.loadSecondsMin, n.loadSecondsMax, 0, SandboxReader::kMaxSeconds);
    r.Range(j, path, "revenue", n.revenueMin, n.revenueMax, 0, kMaxRevenue);
    r.Integer(j, path, "failureCode", n.failureCode);
    r.Text(j, path, "failureMessage", n.failureMessage);
    r.Number(j, path, "showFailureRate", n.showFailureRate, 0, 1);
    r.Integer(j, path, "showFailureCode", n.showFailureCode);
    r.Text(j, path, "showFailureMessage", n.showFailureMessage);
    r.Seconds(j, path, "showSeconds", n.showSeconds);
    r.Number(j, path, "skipRate", n.skipRate, 0, 1);
    r.Seconds(j, path, "skipAfterSeconds", n.skipAfterSeconds);
    r.Boolean(j, path, "threadedNotifications", n.threadedNotifications);
    if (auto it = j.find("loads"); it != j.end()) {
        if (!it->is_array()) return r.Fail(SandboxReader::Join(path, "loads"), "an array of load outcomes");
        // A list replaces the one taken from "default" instead of extending it. With two default
        // loads and one of its own, a network ends up with one; an empty array leaves it with
        // random answers only.
        n.loads.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            std::string at = SandboxReader::Join(path, "loads[" + std::to_string(i) + "]");
            // Entries read before this one stay in n, but the recorded failure makes Parse discard
            // the whole sandbox.
            if (!e.is_object()) return r.Fail(at, "an object such as {\"fill\": false, \"code\": 204}");
            r.RejectUnknown(e, at, {"fill", "seconds", "revenue", "code", "message"});
            LoadOutcome o;
            ReadOptional(r, e, at, "fill", o.fill);
            ReadOptional(r, e, at, "seconds", o.seconds);
            ReadOptional(r, e, at, "revenue", o.revenue, kMaxRevenue);
            ReadOptional(r, e, at, "code", o.code);
            ReadOptional(r, e, at, "message", o.message);
            n.loads.push_back(o);
        }
    }
    if (auto it = j.find("shows"); it != j.end()) {
        if (!it->is_array()) return r.Fail(SandboxReader::Join(path, "shows"), "an array of show outcomes");
        n.shows.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            // Stays empty both for a value that is no string and for an unknown word, so the two
            // share one error.
            std::optional<ShowOutcome> o;
            if ((*it)[i].is_string()) o = ShowOutcomeNamed((*it)[i].get<std::string>());
            if (!o)
                return r.Fail(path + ".shows[" + std::to_string(i) + "]",
                              "\"complete\", \"skip\" or \"fail\"");
            n.shows.push_back(*o);
        }
    }
}

void ReadTextPairs(SandboxReader& r, const json& j, const std::string& path,
                   std::vector<std::pair<std::string, std::string>>& out) {
    out.clear();
    // ordered_json iterates in the order of the file, and the vector of pairs keeps that order
    // where a map would sort by key.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_string()) return r.Fail(SandboxReader::Join(path, it.key()), "a text value");
        out.emplace_back(it.key(), it->get<std::string>());
    }
}

void ReadRemoteConfig(SandboxReader& r, const json& j, const std::string& path, RemoteConfigScript& c) {
    r.RejectUnknown(j, path, {"values", "url", "fetch", "fetchSeconds", "throttleSeconds"});
    if (const json* values = r.Object(j, path, "values"))
        ReadTextPairs(r, *values, path + ".values", c.values);
    r.Text(j, path, "url", c.url);
    // Read into an empty text first, so an absent member and an empty one both leave c.fetch as it
    // was.
    std::string fetch;
    r.Text(j, path, "fetch", fetch);
    if (!fetch.empty()) {
        static const std::pair<const char*, FetchOutcome> kNames[] = {{"success", FetchOutcome::Success},
                                                                      {"error", FetchOutcome::Error},
                                                                      {"throttled", FetchOutcome::Throttled},
                                                                      {"pending", FetchOutcome::Pending},
                                                                      {"canceled", FetchOutcome::Canceled}};
        bool found = false;
        for (auto& [name, outcome] : kNames)
            if (fetch == name) c.fetch = outcome, found = true;
        if (!found)
            r.Fail(path + ".fetch", "\"success\", \"error\", \"throttled\", \"pending\" or \"canceled\"");
    }
    r.Seconds(j, path, "fetchSeconds", c.fetchSeconds);
    r.Seconds(j, path, "throttleSeconds", c.throttleSeconds);
}

// Reads one step outcome; absent or empty text keeps the value already in out, and an unknown word
// is recorded as a failure.
void ReadStep(SandboxReader& r, const json& j, const std::string& path, const char* key, StepOutcome& out) {
    std::string name;
    r.Text(j, path, key, name);
    if (name.empty()) return;
    if (auto o = StepOutcomeNamed(name))
        out = *o;
    else
        r.Fail(SandboxReader::Join(path, key), "\"completed\", \"faulted\" or \"canceled\"");
}

void ReadMessaging(SandboxReader& r, const json& j, const std::string& path, MessagingScript& m) {
    r.RejectUnknown(j, path, {"token", "tokenSeconds", "threaded", "subscribe", "permission", "messages"});
    r.Text(j, path, "token", m.token);
    r.Seconds(j, path, "tokenSeconds", m.tokenSeconds);
    r.Boolean(j, path, "threaded", m.threaded);
    ReadStep(r, j, path, "subscribe", m.subscribe);
    ReadStep(r, j, path, "permission", m.permission);
    auto it = j.find("messages");
    // Leaves the function when no messages are given, so a member added to this section has to be
    // read above this point.
    if (it == j.end()) return;
    if (!it->is_array()) return r.Fail(path + ".messages", "an array of messages");
    for (size_t i = 0; i < it->size(); ++i) {
        std::string at = path + ".messages[" + std::to_string(i) + "]";
        const json& e = (*it)[i];
        if (!e.is_object()) return r.Fail(at, "an object");
        r.RejectUnknown(e, at, {"at", "from", "title", "body", "channel", "link", "data"});
        // Made anew for each entry, so a field missing in one message gets its default and not the
        // text of the message before. Messages are kept in the order of the file and are not
        // sorted by their time.
        PushMessage msg;
        r.Seconds(e, at, "at", msg.at);
        r.Text(e, at, "from", msg.from);
        r.Text(e, at, "title", msg.title);
        r.Text(e, at, "body", msg.body);
        r.Text(e, at, "channel", msg.channel);
        r.Text(e, at, "link", msg.link);
        // The data object is optional; a null result leaves msg.data empty.
        if (const json* data = r.Object(e, at, "data")) ReadTextPairs(r, *data, at + ".data", msg.data);
        m.messages.push_back(std::move(msg));
    }
}

// The sandbox in use and the mutex that guards it. The optional stays empty until SetCurrent
// stores a sandbox or Current has to make the default.
struct CurrentSandbox {
    std::mutex mutex;
    std::optional<Sandbox> sandbox;
};

CurrentSandbox& Shared() {
    // A local static is built on the first call, so it is ready even for a static object elsewhere
    // that asks for the sandbox before main.
    static CurrentSandbox shared;
    return shared;
}

}  // namespace

// The one list of network keys: Default creates an entry for each, and Parse accepts no other name
// under "networks" except "default".
const std::vector<std::string>& Sandbox::NetworkKeys() {
    static const std::vector<std::string> keys = {"unitMediation", "appKeyMediation", "headerBidding",
                                                  "appOpenAds",    "fallbackAds",     "nativeAds"};
    return keys;
}

NetworkScript& Sandbox::network(std::string_view key) {
    // The map compares with std::less<>, which lets find take the string_view without building a
    // std::string.
    auto it = networks.find(key);
    assert(it != networks.end() && "unknown sandbox network key");
    return it->second;
}

const NetworkScript& Sandbox::network(std::string_view key) const {
    auto it = networks.find(key);
    assert(it != networks.end() && "unknown sandbox network key");
    return it->second;
}

// Gives each network key an entry, which network() relies on. Apart from the name, the settings
// are the member initializers of NetworkScript.
Sandbox Sandbox::Default() {
    Sandbox s;
    for (const std::string& key : NetworkKeys()) {
        NetworkScript n;
        n.name = DefaultName(key);
        s.networks.emplace(key, n);
    }
    return s;
}

std::optional<Sandbox> Sandbox::Parse(std::string_view text, const std::string& origin) {
    json j;
    std::string problem;
    if (!OutsideJson::Parse(text, j, problem)) {
        Log::Error(origin + ": expected a JSON object (" + problem + ")");
        return std::nullopt;
    }
    SandboxReader r(origin);
    Sandbox s = Default();
    if (!j.is_object()) {
        r.Fail("", "a JSON object");
    } else {
        r.RejectUnknown(j, "",
                        {"seed", "online", "networks", "remoteConfig", "analytics", "messaging", "social"});
        // The reader works on an int, so the unsigned seed goes through a copy that also carries
        // the present value when the member is absent. The lower bound of 0 keeps the cast back
        // from turning -1 into a huge seed.
        int seed = static_cast<int>(s.seed);
        r.Integer(j, "", "seed", seed, 0);
        s.seed = static_cast<unsigned>(seed);
        r.Boolean(j, "", "online", s.online);
        if (const json* networks = r.Object(j, "", "networks")) {
            // Names and types are checked for the whole object before any network is read, because
            // ReadNetwork expects an object.
            for (auto it = networks->begin(); it != networks->end(); ++it) {
                bool known = it.key() == "default";
                for (const std::string& key : NetworkKeys()) known = known || key == it.key();
                if (!known)
                    r.Fail("networks." + it.key(), "a network key (default or one of the stand-ins)");
                else if (!it->is_object())
                    r.Fail("networks." + it.key(), "an object");
            }
            // "default" has to reach all networks before any of them reads its own object,
            // wherever it stands in the file. With a default fillRate of 0.5 and a nativeAds
            // fillRate of 1, nativeAds ends at 1 and the other five at 0.5.
            if (r.ok() && networks->contains("default"))
                for (auto& [key, n] : s.networks)
                    ReadNetwork(r, (*networks)["default"], "networks.default", n);
            // ok() is asked again for each network, so after the first faulty one the rest are not
            // read.
            for (auto& [key, n] : s.networks)
                if (r.ok() && networks->contains(key)) ReadNetwork(r, (*networks)[key], "networks." + key, n);
        }
        if (const json* c = r.Object(j, "", "remoteConfig"))
            ReadRemoteConfig(r, *c, "remoteConfig", s.remoteConfig);
        if (const json* a = r.Object(j, "", "analytics")) {
            r.RejectUnknown(*a, "analytics", {"dependencies", "seconds"});
            r.Text(*a, "analytics", "dependencies", s.dependencies);
            r.Seconds(*a, "analytics", "seconds", s.dependencySeconds);
        }
        if (const json* m = r.Object(j, "", "messaging")) ReadMessaging(r, *m, "messaging", s.messaging);
        if (const json* so = r.Object(j, "", "social")) {
            r.RejectUnknown(*so, "social", {"initializes", "seconds"});
            r.Boolean(*so, "social", "initializes", s.socialInitializes);
            r.Seconds(*so, "social", "seconds", s.socialSeconds);
        }
    }
    // Failures from all the sections above meet here, which is why the Read functions can return
    // early without a result of their own.
    if (!r.ok()) {
        Log::Error(r.error());
        return std::nullopt;
    }
    return s;
}

const Sandbox& Sandbox::Current() {
    CurrentSandbox& shared = Shared();
    std::lock_guard lock(shared.mutex);
    // Made on first use and under the lock, so two threads asking at once cannot both create it.
    if (!shared.sandbox) shared.sandbox = Default();
    return *shared.sandbox;
}

void Sandbox::SetCurrent(Sandbox sandbox) {
    CurrentSandbox& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.sandbox = std::move(sandbox);
}

bool Sandbox::Load(const std::string& path) {
    std::string text, problem;
    if (!TextFile::Read(path, text, problem)) {
        Log::Error("sandbox " + path + ": expected a readable JSON file (" + problem + ")");
        return false;
    }
    std::optional<Sandbox> sandbox = Parse(text, "sandbox " + path);
    // Parse has already logged the reason, so nothing more is written here.
    if (!sandbox) return false;
    SetCurrent(std::move(*sandbox));
    Log::Info("sandbox " + path + " loaded");
    return true;
}

}  // namespace engine::sdk
