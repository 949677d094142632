#pragma once
// Opening a web page or a store page: the stand-in writes the address to the log instead of starting a
// browser. Only http and https addresses are opened; anything else is refused with a log line.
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
};

}  // namespace engine::sdk
