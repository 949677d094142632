// Sandbox files for the outside-service stand-ins: any text is a sandbox or one error line.
#include "engine/sdk/Sandbox.h"
#include "fuzz/FuzzTarget.h"

RAGFLING_FUZZ_TARGET(sandbox) {
    (void)engine::sdk::Sandbox::Parse(fuzz::Text(data, size), "fuzz input");
    return 0;
}
