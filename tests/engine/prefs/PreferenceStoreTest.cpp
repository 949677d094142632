#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>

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
    EXPECT_FALSE(store.HasKey("a"));
}

TEST(PreferenceStore, EachTypeReadsBackWhatWasSet) {
    PreferenceStore store;
    store.SetInt("i", -42);
    store.SetFloat("f", 0.1f);
    store.SetString("s", "blue");
    EXPECT_EQ(store.GetInt("i", 5), -42);
    EXPECT_EQ(store.GetFloat("f", 5.f), 0.1f);
    EXPECT_EQ(store.GetString("s", "x"), "blue");
    store.SetInt("i", 3);
    EXPECT_EQ(store.GetInt("i"), 3);
}

TEST(PreferenceStore, ReadingWithAnotherTypeGivesTheDefault) {
    PreferenceStore store;
    store.SetInt("i", 3);
    store.SetFloat("f", 3.f);
    store.SetString("s", "3");
    EXPECT_EQ(store.GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.f), -1.f);
    // Setting with another type replaces the type.
    store.SetString("i", "now a string");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a string");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetFloat("c", 1.f);
    store.DeleteKey("a");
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
        store.FlushIfDirty();
    }
    store.DeleteAll();
    EXPECT_FALSE(store.IsDirty()) << "clearing an empty store";
}

// There is no ambient store: none is current until one is set, and a destroyed store stops being current.
TEST(PreferenceStore, NoStoreIsCurrentUntilOneIsSetAndAfterItGoes) {
    PreferenceStore* before = PreferenceStore::CurrentOrNull();
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_EQ(PreferenceStore::CurrentOrNull(), nullptr);
    {
        test::TempFolder folder;
        PreferenceStore store(folder.path());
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
    const Case cases[] = {
        {"/data", "/home/u", "/data/app"},
        {nullptr, "/home/u", "/home/u/.local/share/app"},
        {"", "/home/u", "/home/u/.local/share/app"},
        {"relative/dir", "/home/u", "/home/u/.local/share/app"},
    };
    for (const Case& c : cases) {
        if (c.dataHome)
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(PreferenceStore::DefaultDataDir("app"), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
}
