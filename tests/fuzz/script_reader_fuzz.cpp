// Scenario scripts are read from files: any bytes must give commands or errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include "ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    scenario::Script script = scenario::readScript(std::string(reinterpret_cast<const char*>(data), size));
    for (const scenario::Command& c : script.commands) {
        if (c.name == "wait" && (c.number < 0 || c.number > scenario::MAX_WAIT_SECONDS)) __builtin_trap();
        (void)scenario::describe(c);
    }
    return 0;
}
