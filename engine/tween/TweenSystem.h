#pragma once
// Runs the tweens of one scene, in the frame's animation phase (after the timed sequences, before the
// after-frame steps). Scaled tweens advance by the frame time, real-time tweens by the unscaled real
// frame time, each times its own time scale and the system's.
//
// Tweens created while the system is advancing (in a callback) wait for the next frame. A killed tween
// is only marked dead; the list is compacted after the next advance, so killing is safe anywhere.
//
// Tweens are made in blocks the system recycles: a tween made once another is gone (a mover's next leg)
// takes that one's memory instead of the heap.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem final : public SceneSystem {
  public:
    // Room for the tweens of a busy scene, and for a finished one lingering beside its successor until
    // the list is compacted, so a steady frame does not grow the list.
    explicit TweenSystem(Scene& scene) : SceneSystem(scene) { tweens_.reserve(kReservedTweens); }
    ~TweenSystem() override;

    static TweenSystem& Of(Scene& scene);

    // A new tween core in a recycled block; Add runs it.
    template <class Core, class... Args>
    std::shared_ptr<Core> Make(Args&&... args) {
        return MakePooled<Core>(pool_, std::forward<Args>(args)...);
    }
    void Add(std::shared_ptr<TweenCore> tween);
    void OnAnimate(float dt, float realDt) override;

    // Every live top-level tween that matches (nested tweens belong to their sequence).
    void ForEach(const std::function<bool(const TweenCore&)>& match,
                 const std::function<void(TweenCore&)>& action);
    int KillById(std::string_view id, bool complete);
    int KillById(const void* id, bool complete);
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // A live tween (playing, paused or kept after finishing) belongs to target.
    bool IsTweening(const Object* target) const;
    // Live top-level tweens (those still waiting or playing, and finished ones kept for a restart).
    size_t Count() const;

    // Multiplies the advance of every tween of the scene.
    float timeScale = 1;

  private:
    int Kill(const std::function<bool(const TweenCore&)>& match, bool complete);
    void Compact();

    static constexpr size_t kReservedTweens = 256;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::shared_ptr<BlockPool> pool_ = std::make_shared<BlockPool>();
};

}  // namespace engine
