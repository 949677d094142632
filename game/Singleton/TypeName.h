#pragma once
// Readable names of C++ types, for the objects singletons create and for their log lines.
#include <string>
#include <typeinfo>

namespace game {

class TypeName {
  public:
    // With namespaces: "game::AdsManager".
    static std::string Full(const std::type_info& type);
    // Without them: "AdsManager".
    static std::string Short(const std::type_info& type);
};

}  // namespace game
