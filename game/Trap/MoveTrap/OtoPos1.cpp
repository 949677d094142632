#include "game/Trap/MoveTrap/OtoPos1.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/Trap/MoveTrap/PoolingTrapOto.h"

namespace game {

void OtoPos1::Start() {
    // The attempts booked over the delay and the spent front, at up to 100 frames a second: booking
    // then allocates nothing.
    due_.reserve(ReservedAttempts);
    PoollingOto();
}

void OtoPos1::Update() {
    // Deactivating the object ends the sequence, and with it every booked attempt.
    if (!scene().scheduler().IsRunning(launcher_)) {
        due_.clear();
        dueFrom_ = 0;
        launcher_ = StartSequence(LaunchWhenDue());
    }
    due_.push_back(engine::Time::timeAsDouble() + LaunchDelay);
}

engine::Sequence OtoPos1::LaunchWhenDue() {
    while (true) {
        co_await engine::NextFrame{};
        while (dueFrom_ < due_.size() && engine::Time::timeAsDouble() >= due_[dueFrom_]) {
            ++dueFrom_;
            PoollingOto();
        }
        // Drop the spent front now and then; the vector keeps its capacity.
        if (dueFrom_ > 64 && dueFrom_ * 2 > due_.size()) {
            due_.erase(due_.begin(), due_.begin() + static_cast<long>(dueFrom_));
            dueFrom_ = 0;
        }
    }
}

void OtoPos1::PoollingOto() {
    PoolingTrapOto* pool = PoolingTrapOto::instance.get();
    if (!pool || !pos1) return;
    engine::SceneObject* car = pool->getPoolOb();
    if (!car) return;
    car->transform()->SetPosition(pos1->position());
    car->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(OtoPos1)

}  // namespace game
