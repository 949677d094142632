#pragma once
// One flying reward icon: straight eased flights to a point, and curved flights into a target that may
// move while the icon is on its way (a quadratic curve whose control point swings to alternate sides).
#include <functional>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class ObjFly : public engine::Component {
  public:
    engine::SequenceHandle coFly;  // the running movement
    double value = 0;              // the coins this icon stands for

    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 p);

    // Straight to a world point with an ease-out cubic; 0 s places it at once.
    void FlyTo(engine::Vec3 position, float duration, std::function<void()> done);
    void FlySlowDownTo(engine::Vec3 position, float duration);
    // Curved into `target`; even and odd indices bend to opposite sides.
    void FlyTo(engine::Transform* target, float duration, std::function<void()> done, int index);

    static float GetX(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
    static engine::Vec2 Lefp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }
    static engine::Vec2 QuadraticCurveLerp(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float t) {
        return Lefp(Lefp(a, b, t), Lefp(b, c, t), t);
    }
    // The control point of a curved flight, in coordinates centred on `centre` (the middle of the
    // icon's parent, the screen), so that alternate icons swing out to either side of the screen.
    static engine::Vec2 ControlPoint(engine::Vec2 origin, engine::Vec2 target, int index,
                                     engine::Vec2 centre);

  private:
    engine::Sequence Straight(engine::Vec2 to, float duration, std::function<void()> done);
    engine::Sequence Curved(engine::Ref<engine::Transform> target, float duration, std::function<void()> done,
                            int index);
};

}  // namespace game
