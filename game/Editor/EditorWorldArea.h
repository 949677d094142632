#pragma once
// The see-through middle of the editor's screen: the finger on it edits the level behind it (a tap
// selects, a drag moves, turns or scales), handed to the editor in screen pixels.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class LevelEditor;

class EditorWorldArea : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::DragHandler {
  public:
    engine::Ref<LevelEditor> editor;

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("editor", &EditorWorldArea::editor);
    }
};

}  // namespace game
