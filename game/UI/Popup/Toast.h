#pragma once
// A short line over the bottom of every screen for a few seconds, for what a player would otherwise miss
// (where a shared picture went, why a closed advertisement paid nothing). A new line replaces the one
// showing; the line also goes to the log.
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class Toast : public engine::Component {
  public:
    static constexpr double kShowSeconds = 3;

    engine::Ref<engine::Text> label;

    void Show(const std::string& line);
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("label", &Toast::label);
    }

  private:
    double hideAt_ = 0;  // real time: a paused game still reads its line
};

}  // namespace game
