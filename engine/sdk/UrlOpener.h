#pragma once
// Opening a web page or a store page: every accepted address is written to the log and kept (tests read
// it), and handed to the system's browser when a window run has set one (tests and headless runs never
// start a browser). Only http and https addresses are opened; anything else is refused with a log line.
#include <functional>
#include <string>
#include <vector>

namespace engine::sdk {

class UrlOpener {
  public:
    // True when the address was accepted (and logged as opened).
    static bool Open(const std::string& url);
    // Addresses opened so far in this process (tests).
    static std::vector<std::string> Opened();
    static void ClearOpened();
    // What hands an address to the system (empty: nothing does). False from it is logged.
    static void SetSystemOpener(std::function<bool(const std::string&)> open);
};

}  // namespace engine::sdk
