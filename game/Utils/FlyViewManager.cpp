#include "game/Utils/FlyViewManager.h"

#include <cmath>

namespace game {

void FlyViewManager::Collect(double n, engine::Vec3, std::function<void()> done) {
    const int value = static_cast<int>(std::floor(n));
    const int icons = value <= flyCount ? value : flyCount;
    StartSequence(Flight(icons, std::move(done)));
}

engine::Sequence FlyViewManager::Flight(int icons, std::function<void()> done) {
    ++inFlight_;
    for (int i = 1; i < icons; ++i) co_await engine::WaitSeconds(launchDelay);
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds(flightDuration);
    --inFlight_;
    // Overlapping flights: each one's completion waits for every icon in the air.
    while (inFlight_ > 0) co_await engine::NextFrame{};
    if (done) done();
}

ENGINE_REGISTER_COMPONENT(FlyViewManager)

}  // namespace game
