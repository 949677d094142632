#!/usr/bin/env python3
"""Writes the level editor's screen, assets/Screens/LevelEditor.json.

The level is drawn by the world camera behind the screen; the screen is a toolbar along the top, a see-through
world area in the middle that takes the finger, a status line, and the palette strip along the bottom. The
palette's tabs and piece buttons are not written here: the editor copies them from the two inactive
prototypes below, one per page and one per piece of the game's palette, so the palette has one list of
pieces (game/Editor/EditorPalette.cpp). Toolbar and palette anchor to the top and bottom edges, so a taller
screen (9:19.5) only gives the world area more room. Run from the repository root:
python3 -m tools.screens.editor
"""
from tools.content.jsonfiles import write
from tools.content.ui import button, fill, image, node, rect, rt, text

TOOLBAR = 150
PALETTE = 420  # the tabs' row and three rows of piece buttons
STATUS = 60
TOOLS = [("BACK", "OnClickBack", "#ff6b6b", "#c94848"),
         ("UNDO", "OnClickUndo", "#4aa8ff", "#2c73c0"),
         ("REDO", "OnClickRedo", "#4aa8ff", "#2c73c0"),
         ("DELETE", "OnClickDelete", "#ff9f2e", "#c9761c"),
         ("GRID", "OnClickGrid", "#8a6ad8", "#6a43c4"),
         ("THEME", "OnClickTheme", "#2ec4b6", "#1f8f85"),
         ("SAVE", "OnClickSave", "#3ecf6e", "#23984c"),
         ("PLAY", "OnClickPlay", "#ffc83d", "#c99a1f")]


def toolbar():
    width = 1080 / len(TOOLS)
    buttons = []
    for i, (caption, handler, face, shadow) in enumerate(TOOLS):
        name = "Btn" + caption.capitalize()
        buttons.append(button(name, "LevelEditor." + handler, face, shadow,
                              [round(width * (i + 0.5) - 540, 1), -8], [width - 12, 110], anchor=(0.5, 0.5),
                              label=caption, label_size=26, node_id="editor" + name, pulse=False))
    return node("Toolbar", [rect([0, 1], [1, 1], [0, 0], [0, TOOLBAR], [0.5, 1]),
                            image("#22324ae0", raycast=True)], buttons)


def world_area():
    # Everything between the toolbar and the status line; see-through, but it takes the finger.
    bottom = PALETTE + STATUS
    return node("World", [rect([0, 0], [1, 1], [0, (bottom - TOOLBAR) / 2], [0, -(bottom + TOOLBAR)]),
                          image("#00000000", raycast=True),
                          {"type": "EditorWorldArea", "editor": "#levelEditor:LevelEditor"}], id="editorWorld")


def status_line():
    return node("Status", [rect([0, 0], [1, 0], [0, PALETTE + STATUS / 2], [0, STATUS]), image("#22324aa0")],
                [node("Text", [fill(), text("", 30, outline=3)], id="editorStatus")])


def tab_prototype():
    return node("Tab", [rt((0, 1), (0, 0), (250, 76), pivot=(0, 1)), image("#ffffff", "Sprites/UI/Pill", raycast=True),
                        {"type": "EditorPaletteButton", "editor": "#levelEditor:LevelEditor"}],
                [node("Label", [fill(), text("PAGE", 30, outline=3)])], id="editorTab", active=False)


def piece_prototype():
    return node("Piece", [rt((0, 1), (0, 0), (255, 96), pivot=(0, 1)),
                          image("#ffffff", "Sprites/UI/ButtonFace", raycast=True),
                          {"type": "EditorPaletteButton", "editor": "#levelEditor:LevelEditor"}],
                [node("Label", [rect([0, 0], [1, 1], [0, 2], [-12, 0]), text("PIECE", 26, outline=3)])],
                id="editorPiece", active=False)


def palette():
    return node("Palette", [rect([0, 0], [1, 0], [0, PALETTE / 2], [0, PALETTE]), image("#22324ae0", raycast=True)], [
        node("Tabs", [rect([0, 1], [1, 1], [0, -8], [-20, 76], [0.5, 1])], [tab_prototype()], id="editorTabs"),
        node("Pages", [rect([0, 0], [1, 1], [0, -46], [-20, -112])], [piece_prototype()], id="editorPages"),
    ])


def level_editor():
    return node("LevelEditor", [
        fill(),
        {"type": "BannerInset"},
        {"type": "LevelEditor", "world": "#editorWorld:RectTransform", "status": "#editorStatus:Text",
         "tabs": "#editorTabs", "pages": "#editorPages", "tabPrototype": "#editorTab",
         "piecePrototype": "#editorPiece"},
    ], [world_area(), toolbar(), status_line(), palette()], id="levelEditor", active=False)


if __name__ == "__main__":
    write("Screens/LevelEditor.json", level_editor())
