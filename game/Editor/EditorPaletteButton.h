#pragma once
// A button of the editor's palette, copied by the editor from the screen's prototype: a page's tab (a tap
// shows the page) or a piece (a tap places it in the middle of the view; a drag carries it to where the
// finger lets go).
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class LevelEditor;

class EditorPaletteButton : public engine::Component,
                            public engine::PointerClickHandler,
                            public engine::DragHandler {
  public:
    engine::Ref<LevelEditor> editor;
    std::string kind;  // the piece it places, or empty on a tab
    std::string page;  // the page a tab shows

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("editor", &EditorPaletteButton::editor);
        f.Field("kind", &EditorPaletteButton::kind);
        f.Field("page", &EditorPaletteButton::page);
    }
};

}  // namespace game
