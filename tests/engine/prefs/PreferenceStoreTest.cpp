/*
 * Checks the store's behaviour in memory: defaults, conversions between types, deleting, and what
 * counts as a change. Most tests use a store built without a folder, whose flush still succeeds
 * and clears the dirty flag, so change tracking can be tested without files. The rest cover the
 * process-wide current store, which is registered by pointer and cleared when that store is
 * destroyed, and how the data folder is chosen from the environment.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

TEST(PreferenceStore, AbsentKeysReadAsTheGivenDefault) {
    PreferenceStore store;
    EXPECT_EQ(store.GetInt("a"), 0);
    EXPECT_EQ(store.GetInt("a", 7), 7);
    EXPECT_EQ(store.GetFloat("a"), 0.f);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_EQ(store.GetString("a", "plain"), "plain");
    // Reading with a default doesn't create the key, even after several reads.
    EXPECT_FALSE(store.HasKey("a"));
}

TEST(PreferenceStore, EachTypeReadsBackWhatWasSet) {
    PreferenceStore store;
    store.SetInt("i", -42);
    store.SetFloat("f", 0.1f);
    store.SetString("s", "blue");
    // The defaults passed here differ from the stored values, so a read that wrongly fell back
    // would show.
    EXPECT_EQ(store.GetInt("i", 5), -42);
    EXPECT_EQ(store.GetFloat("f", 5.f), 0.1f);
    EXPECT_EQ(store.GetString("s", "x"), "blue");
    store.SetInt("i", 3);
    EXPECT_EQ(store.GetInt("i"), 3);
}

// A value is converted only if nothing is lost, otherwise the caller's default is returned. Each
// case stores one value, reads it as another type three times and expects a single warning saying
// which of the two happened.
TEST(PreferenceStore, AnotherStoredTypeReadsExactlyOrAsTheDefaultWithOneWarning) {
    using Value = PreferenceStore::Value;
    enum class Read { Int, Float, String };
    struct Case {
        Value stored;
        Read read;
        Value expected;  // the default is -1, -1.5 or "d"
        bool converted;
    };
    // The limits lie at 2^24 for floats: 16777216 fits exactly, while 16777217 would round to it
    // and so gives the default. 3e9f is above the largest int, 2147483647. Text becomes an int
    // only if all of it is a number in range, with a minus but no plus sign. It is not read as a
    // float, and numbers are not read as strings.
    const Case cases[] = {
        {120.f, Read::Int, 120, true},
        {-0.f, Read::Int, 0, true},
        {std::string("120"), Read::Int, 120, true},
        {std::string("-7"), Read::Int, -7, true},
        {3, Read::Float, 3.f, true},
        {16777216, Read::Float, 16777216.f, true},
        {2.5f, Read::Int, -1, false},
        {3e9f, Read::Int, -1, false},
        {std::numeric_limits<float>::quiet_NaN(), Read::Int, -1, false},
        {std::string("12 coins"), Read::Int, -1, false},
        {std::string("+5"), Read::Int, -1, false},
        {std::string(""), Read::Int, -1, false},
        {std::string("99999999999"), Read::Int, -1, false},
        {16777217, Read::Float, -1.5f, false},
        {std::string("2.5"), Read::Float, -1.5f, false},
        {3, Read::String, std::string("d"), false},
        {3.f, Read::String, std::string("d"), false},
    };
    for (const Case& c : cases) {
        PreferenceStore store;
        // Calls the setter that matches the type held by the variant. The branches must be if
        // constexpr, since the lambda is compiled once per type and a string, for example, can't
        // be passed to SetInt.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    store.SetInt("key", v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat("key", v);
                else
                    store.SetString("key", v);
            },
            c.stored);
        LogCapture log;
        for (int again = 0; again < 3; ++again) {
            switch (c.read) {
                case Read::Int:
                    EXPECT_EQ(store.GetInt("key", -1), std::get<int>(c.expected)) << c.stored.index();
                    break;
                case Read::Float:
                    EXPECT_EQ(store.GetFloat("key", -1.5f), std::get<float>(c.expected)) << c.stored.index();
                    break;
                case Read::String:
                    EXPECT_EQ(store.GetString("key", "d"), std::get<std::string>(c.expected));
                    break;
            }
        }
        ASSERT_EQ(log.Lines().size(), 1u) << "one warning, however often it is read";
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("\"key\" is stored as the "));
        // The two phrases exclude each other, so the log always tells whether the stored value or
        // the default was returned.
        EXPECT_EQ(log.Contains("read it as that value"), c.converted) << log.Lines()[0].text;
        EXPECT_EQ(log.Contains("using the default"), !c.converted) << log.Lines()[0].text;
    }
    // Setting with another type replaces the type.
    PreferenceStore store;
    store.SetInt("i", 3);
    // The key has only one value, whatever its type: the int is gone, and the string is read back
    // as stored.
    store.SetString("i", "now a string");
    EXPECT_EQ(store.GetString("i"), "now a string");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetFloat("c", 1.f);
    store.DeleteKey("a");
    // Deleting a key that isn't there does nothing and leaves the others alone.
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.AllValues().empty());
}

TEST(PreferenceStore, OnlyRealChangesMakeTheStoreDirty) {
    PreferenceStore store;
    store.SetInt("i", 1);
    store.SetFloat("f", -0.f);
    // NaN is unequal to itself, so a plain == would see a change each time it is set. Setting it
    // again below must leave the store unchanged.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.FlushIfDirty());
    ASSERT_FALSE(store.IsDirty());

    store.SetInt("i", 1);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.DeleteKey("absent");
    EXPECT_FALSE(store.IsDirty());

    struct Case {
        const char* name;
        void (*change)(PreferenceStore&);
    };
    // The cases run in order on one store, each building on the one before: "i" goes from 1 to 2
    // and then to the float 1. 0.f replaces -0.f although == calls them equal, and the new key
    // counts as a change although its value is empty.
    const Case cases[] = {
        {"new value", [](PreferenceStore& s) { s.SetInt("i", 2); }},
        {"other type", [](PreferenceStore& s) { s.SetFloat("i", 1.f); }},
        {"zero of other sign", [](PreferenceStore& s) { s.SetFloat("f", 0.f); }},
        {"new key", [](PreferenceStore& s) { s.SetString("new", ""); }},
        {"delete", [](PreferenceStore& s) { s.DeleteKey("nan"); }},
        {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }},
    };
    for (const Case& c : cases) {
        c.change(store);
        EXPECT_TRUE(store.IsDirty()) << c.name;
        // Clears the flag, so the next case has to set it by itself.
        store.FlushIfDirty();
    }
    store.DeleteAll();
    EXPECT_FALSE(store.IsDirty()) << "clearing an empty store";
}

// There is no ambient store: none is current until one is set, and a destroyed store stops being current.
TEST(PreferenceStore, NoStoreIsCurrentUntilOneIsSetAndAfterItGoes) {
    // The current store is shared by the whole process, so whatever was set before is remembered
    // and put back at the end.
    PreferenceStore* before = PreferenceStore::CurrentOrNull();
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_EQ(PreferenceStore::CurrentOrNull(), nullptr);
    {
        test::TempFolder folder;
        PreferenceStore store(folder.path());
        // Only the pointer is registered. The store still belongs to this block, and its
        // destructor has to withdraw it, or Current() would lead to a dead object.
        PreferenceStore::SetCurrent(&store);
        PreferenceStore::Current().SetInt("k", 5);
        EXPECT_EQ(store.GetInt("k"), 5);
    }
    EXPECT_EQ(PreferenceStore::CurrentOrNull(), nullptr);
    PreferenceStore::SetCurrent(before);
}

TEST(PreferenceStore, DefaultDataDirFollowsTheBaseDirectoryConvention) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only if it is an absolute path. Unset, empty and relative values all
    // lead to .local/share under HOME, and the application's name is added last.
    const Case cases[] = {
        {"/data", "/home/u", "/data/app"},
        {nullptr, "/home/u", "/home/u/.local/share/app"},
        {"", "/home/u", "/home/u/.local/share/app"},
        {"relative/dir", "/home/u", "/home/u/.local/share/app"},
    };
    for (const Case& c : cases) {
        // A null pointer stands for an unset variable, which is not the same as one set to an
        // empty string, so it needs unsetenv.
        if (c.dataHome)
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(PreferenceStore::DefaultDataDir("app"), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
}
