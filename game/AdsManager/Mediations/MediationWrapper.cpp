/*
 * Turns a failed-load count into a wait; attempt 3 gives 8 seconds.
 */
#include "game/AdsManager/Mediations/MediationWrapper.h"

#include <algorithm>
#include <cmath>

namespace game {

float MediationWrapper::RetryDelay(int attempt) {
    return std::pow(2.f, static_cast<float>(std::min(6, attempt)));
}

}  // namespace game
