#pragma once
// The last entry of a level list: a cross-promotion slot, shown when the cell first becomes active.
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/CrossAdsEvent.h"
#include "game/UI/ListLevel/CellView.h"

namespace game {

class CrossAdsCellView : public CellView {
  public:
    engine::Ref<CrossAdsEvent> crossAds;

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("crossAds", &CrossAdsCellView::crossAds);
    }
};

}  // namespace game
