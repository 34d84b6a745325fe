/*
 * Writes preferences through one store and reads them back through another on the same file, as a
 * restart would. Changes are written in the background, so tests wait for the workers to settle
 * before they look at the file or make the next change. Faults put into the file operations and
 * files damaged by hand show what is kept when writing or reading fails.
 */
#include <cmath>

#include "Engine/Core/Workers.h"
#include "Engine/Storage/Preferences.h"
#include "Support/FaultyFiles.h"
#include "Support/Support.h"

namespace Engine {
namespace {

Path StoreFile() {
    return Testing::DataFolder() / "store.json";
}

TEST(Preferences, KeepEveryTypeAcrossARestartWithoutBeingSaved) {
    Testing::RunEarlierProcess([] {
        Preferences& store = Preferences::Default();
        store.Set("flag", false);
        store.Set("int", -7);
        // This is 2^53 + 1, the first whole number that a double cannot hold. Passing through one
        // would make it end in 992.
        store.Set("long", std::int64_t{9'007'199'254'740'993});
        store.Set("float", 0.1f);
        // JSON has no number for infinity or for NaN, so these two need a form of their own in the
        // file.
        store.Set("infinite", -INFINITY);
        store.Set("nan", NAN);
        store.Set("text", "螺丝 \"a\"\n");
        store.Set("gone", 1);
        store.Remove("gone");
    });
    const Preferences& store = Preferences::Default();
    EXPECT_EQ(store.Find<bool>("flag"), false);
    EXPECT_EQ(store.Find<int>("int"), -7);
    EXPECT_EQ(store.Find<std::int64_t>("long"), 9'007'199'254'740'993);
    EXPECT_EQ(store.Find<float>("float"), 0.1f);
    EXPECT_EQ(store.Find<float>("infinite"), -INFINITY);
    // NaN is unequal even to itself, so a comparison with Find would fail.
    EXPECT_TRUE(std::isnan(store.Get<float>("nan")));
    EXPECT_EQ(store.Find<std::string>("text"), "螺丝 \"a\"\n");
    EXPECT_FALSE(store.Contains("gone"));
    EXPECT_EQ(store.Get("text", 5), 5) << "another type reads as absent";
}

TEST(Preferences, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    using Operation = Testing::FaultyFiles::Operation;
    Testing::FaultyFiles files;
    Preferences store(StoreFile());
    // Follows what the file should hold, which lags behind the store while writes fail.
    int stored = 0;
    store.Set("count", stored);
    Workers::Settle();

    for (const Operation failing : {Operation::Open, Operation::Write, Operation::Sync, Operation::Rename}) {
        files.FailWhen([=](Operation operation, const Path&) { return operation == failing; });
        store.Set("count", stored + 1);
        // Lets the background write run into the fault first. Save must then still report the
        // failure and not take the change for written.
        Workers::Settle();
        EXPECT_THROW(store.Save(), IoError);
        files.FailWhen(nullptr);
        // A fresh store sees the old count after a failure at any of the four steps, so the old
        // file is not touched before the new one is complete.
        EXPECT_EQ(Preferences(StoreFile()).Find<int>("count"), stored);

        // The value is not set again: the store still remembers that it has to be written. The
        // count thus rises by one a round, from 0 to 4.
        store.Save();
        EXPECT_EQ(Preferences(StoreFile()).Find<int>("count"), ++stored);
    }
}

TEST(Preferences, ADamagedFileIsSetAsideBesideEarlierOnes) {
    // A file cut short, an array where an object belongs, 2^32, which is too large for a 32-bit
    // int, and a value without its type. The files set aside pile up in one folder, hence the
    // rising numbers.
    const std::pair<const char*, const char*> cases[] = {{R"({"a": {"int": 1)", ".damaged"},
                                                         {"[1]", ".2.damaged"},
                                                         {R"({"a": {"int": 4294967296}})", ".3.damaged"},
                                                         {R"({"a": 1})", ".4.damaged"}};
    for (const auto [text, aside] : cases) {
        Files().WriteAll(StoreFile(), text);
        EXPECT_FALSE(Preferences(StoreFile()).Contains("a")) << text;
        // The damaged text is kept unchanged under the new name.
        EXPECT_EQ(Files().ReadAll(StoreFile().string() + aside), text);
    }
}

TEST(Preferences, ChangesFromManyThreadsAllReachTheFile) {
    Preferences store(StoreFile());
    // The key is copied because the loop moves on before the task runs. The store is only referred
    // to, so the tasks have to finish while it is alive.
    for (int key = 0; key < 100; ++key) Workers::Post([&, key] { store.Set(std::to_string(key), key); });
    Workers::Settle();

    const Preferences reread(StoreFile());
    for (int key = 0; key < 100; ++key) EXPECT_EQ(reread.Find<int>(std::to_string(key)), key);
}

}  // namespace
}  // namespace Engine
