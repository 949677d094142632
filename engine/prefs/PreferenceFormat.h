#pragma once
// The text of the settings file: a JSON object mapping each key to {"int": n}, {"float": x} or
// {"string": "s"}, one key per line so the file diffs well.
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PreferenceFormat {
  public:
    // Floats are written so they read back bit for bit (non-finite ones as "NaN", "Infinity",
    // "-Infinity"); bytes that are not UTF-8 are written as U+FFFD.
    static std::string Encode(const PreferenceStore::Values& values);

    // Fills `values` from a whole file. Returns false with `problem` set when the text is not a JSON
    // object (or nests too deep, or holds a NUL byte). An entry of another shape, or holding bytes that are
    // not UTF-8, is skipped with one warning naming it and `source`, and `dropped` is set; a value held
    // in another JSON type than its tag says is read when that is exact ({"int": "3"}), with one warning.
    static bool Decode(std::string_view text, std::string_view source, PreferenceStore::Values& values,
                       std::string& problem, bool& dropped);
};

}  // namespace engine
