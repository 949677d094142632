// The game layer's identity; lets the library exist before its first component.
namespace game {
const char* GameName() { return "Ragfling"; }
}  // namespace game
