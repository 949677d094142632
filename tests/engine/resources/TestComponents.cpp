/*
 * Registers the test components with the engine and, when asked, a ".txt" loader that turns a
 * file's whole text into a Note.
 */
#include "TestComponents.h"

#include <fstream>
#include <sstream>

namespace engine::test {

ENGINE_REGISTER_COMPONENT(Hiker)
ENGINE_REGISTER_COMPONENT(Beacon)
ENGINE_REGISTER_COMPONENT(Lever)

void RegisterNoteLoader() {
    Resources::RegisterLoader<Note>({".txt"}, [](const ResourceFile& file, std::string& error) {
        std::ifstream in(file.path);
        std::stringstream text;
        text << in.rdbuf();
        // A file that fails to open reads as empty too, so both cases return null with an error.
        if (text.str().empty()) {
            error = "some text in " + file.name;
            return std::shared_ptr<Note>();
        }
        return std::make_shared<Note>(Note{text.str()});
    });
}

}  // namespace engine::test
