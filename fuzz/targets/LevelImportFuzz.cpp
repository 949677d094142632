// A shared level file from someone else (NAME.ragfling-level), and a saved editor level, read without a
// crash; what reads back is written, and that file reads back to the same file (the first write rounds).
#include "fuzz/FuzzTarget.h"
#include "game/Editor/EditorLevelCodec.h"
#include "game/Editor/LevelShareFile.h"

RAGFLING_FUZZ_TARGET(levelimport) {
    const std::string text(fuzz::Text(data, size));
    game::LevelShare share;
    std::string error;
    if (game::LevelShareFile::Read(text, share, error)) {
        game::LevelShare again;
        if (!game::LevelShareFile::Read(game::LevelShareFile::Write(share), again, error)) __builtin_trap();
    }
    game::EditorLevel level;
    if (game::EditorLevelCodec::FromTemplate(text, level, error)) {
        const std::string written = game::EditorLevelCodec::ToTemplate(level);
        game::EditorLevel again;
        if (!game::EditorLevelCodec::FromTemplate(written, again, error) ||
            game::EditorLevelCodec::ToTemplate(again) != written)
            __builtin_trap();
    }
    return 0;
}
