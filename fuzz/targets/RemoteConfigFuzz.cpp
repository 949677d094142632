// A downloaded remote configuration: values or a problem, never a crash.
#include <map>

#include "engine/sdk/RemoteConfig.h"
#include "fuzz/FuzzTarget.h"

RAGFLING_FUZZ_TARGET(remoteconfig) {
    std::map<std::string, std::string> values;
    std::string problem;
    if (!engine::sdk::RemoteConfig::ParseValues(fuzz::Text(data, size), "fuzz input", values, problem))
        return 0;
    for (const auto& [key, text] : values) (void)engine::sdk::ConfigValue{text}.BooleanValue();
    return 0;
}
