#pragma once
// Draws the rope of the RopeCreator beside it as a line through its segments, from the frame the rope
// is built. Once a segment is gone (a broken rope) the line ends where the rope still hangs together.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "game/Trap/MoveTrap/RopeCreator.h"

namespace game {

class RopeLine : public engine::Component {
  public:
    engine::Ref<RopeCreator> rope;           // found on the same object
    engine::Ref<engine::LineRenderer> line;  // found on the same object

    void Awake() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("rope", &RopeLine::rope);
        f.Field("line", &RopeLine::line);
    }

  private:
    // Segments from the first up to the first one destroyed.
    int IntactCount() const;
};

}  // namespace game
