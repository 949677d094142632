#pragma once
// A rope built on its first frame from `segmentsCount` copies of `hingeTemplate` (a body with a hinge
// joint), laid out evenly from `PointA` toward `PointB` under the rope's own transform. Each segment's
// hinge holds it to the one before; the first keeps the template's own anchor.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/Template.h"

namespace game {

class RopeCreator : public engine::Component {
  public:
    int segmentsCount = 2;
    engine::Ref<engine::SceneObject> PointA, PointB;
    engine::AssetRef<const engine::Template> hingeTemplate;  // e.g. "Prefabs/Traps/RopeSegment"
    std::vector<engine::Ref<engine::SceneObject>> segments;  // built by GenerateRope

    // Where segment `index` stands: index / segmentsCount of the way from PointA to PointB (clamped), so
    // the last segment stops one step short of PointB.
    engine::Vec2 GetSegmentPostition(int index) const;
    void GenerateRope();
    bool built() const { return !segments.empty(); }

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("segmentsCount", &RopeCreator::segmentsCount);
        f.Field("PointA", &RopeCreator::PointA);
        f.Field("PointB", &RopeCreator::PointB);
        f.Field("hingeTemplate", &RopeCreator::hingeTemplate);
        f.Field("segments", &RopeCreator::segments);
    }
};

}  // namespace game
