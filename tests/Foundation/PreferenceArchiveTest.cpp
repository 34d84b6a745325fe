#include "Engine/Core/Random.h"
#include "Foundation/Archive/PreferenceArchive.h"
#include "Helpers.h"

using namespace Engine;
using namespace Foundation::Archive;
using namespace Testing;
using DataClient::Bytes2FileHandle;
using DataClient::ToBytes;
using testing::ElementsAre;

namespace {

const std::string DemoFile = "Preferences/demo.prefs";
const std::string DemoBytes = Hex("0A 00 00 00 02 01 00 00 00 6E 08 00 00 00") +  // n = 8
                              Hex("07 00 00 40 06 01 00 00 00 73 61") +           // s = "a", deleted
                              Hex("07 00 00 00 01 01 00 00 00 62 01") +           // b = true
                              Hex("09 00 00 00 06 01 00 00 00 73 C3 A9 21");      // s = "é!"

std::shared_ptr<IPreferenceArchive> Demo() {
    return Archives::GetArchive<IPreferenceArchive>("demo");
}

std::string Deleted(std::string record) {
    record[3] |= 0x40;
    return record;
}

std::string Garbage(int records) {
    std::string bytes;
    while (records-- > 0) bytes += Deleted(ToBytes("old", 0));
    return bytes;
}

int GarbageOnDisk() {
    Workers::Settle();
    return Bytes2FileHandle(*Stored(DemoFile)).garbageCount;
}

TEST(PreferenceFormat, EveryTypeHasItsBytes) {
    const std::pair<Data, std::string> cases[] = {
        {false, "07 00 00 00 01 01 00 00 00 6B 00"},
        {-2, "0A 00 00 00 02 01 00 00 00 6B FE FF FF FF"},
        {1.0f, "0A 00 00 00 03 01 00 00 00 6B 00 00 80 3F"},
        {std::int64_t{1} << 32, "0E 00 00 00 04 01 00 00 00 6B 00 00 00 00 01 00 00 00"},
        {1.0, "0E 00 00 00 05 01 00 00 00 6B 00 00 00 00 00 00 F0 3F"},
        {std::string(), "06 00 00 00 06 01 00 00 00 6B"},
        {std::vector<std::uint8_t>{0, 255}, "08 00 00 00 07 01 00 00 00 6B 00 FF"},
    };
    for (const auto& [value, digits] : cases) {
        EXPECT_EQ(ToBytes("k", value), Hex(digits));
        EXPECT_EQ(Bytes2FileHandle(Hex(digits)).dataFromFile["k"].data, value) << digits;
    }
    EXPECT_EQ(ErrorOf([] { DataClient::ToDeleteBytes(1 << 30); }), "Value is too long.");
}

TEST(PreferenceFormat, ScanIsLenientWithSoundRecords) {
    FileHandle handle = Bytes2FileHandle(ToBytes("", 1) + ToBytes("", 2) +                // The last one holds.
                                         Hex("02 00 00 40 FF FF") +                       // Deleted nonsense.
                                         Hex("09 00 00 00 01 01 00 00 00 62 02 AA BB"));  // Surplus bytes.
    EXPECT_FALSE(handle.occurError);
    EXPECT_EQ(handle.garbageCount, 1);
    EXPECT_EQ(handle.dataFromFile[""].data, Data(2));
    EXPECT_EQ(handle.dataFromFile["b"].data, Data(true));
}

TEST(PreferenceFormat, ScanStopsAtTheStartOfADamagedRecord) {
    const std::string sound = ToBytes("n", 8);
    for (const char* damage : {
             "0A 00",                                      // Half a header.
             "00 00 00 00",                                // No type.
             "07 00 00 00 08 01 00 00 00 62 01",           // An unknown type.
             "07 00 00 00 01 FF FF FF FF 62 01",           // A negative key length.
             "07 00 00 00 01 FF FF FF 7F 62 01",           // An endless key.
             "07 00 00 00 02 01 00 00 00 62 01",           // A number cut short.
             "FC FF FF FF",                                // A negative length.
             "00 00 20 40 01",                             // Deleted, and past the end.
             "00 00 20 00 02 01 00 00 00 62 01 00 00 00",  // A whole number, but past the end.
         }) {
        const LogCapture log;
        const FileHandle handle = Bytes2FileHandle(sound + Hex(damage));
        EXPECT_TRUE(handle.occurError) << damage;
        EXPECT_EQ(handle.fileLength, std::ssize(sound)) << damage;
        EXPECT_EQ(handle.dataFromFile.size(), 1u) << damage;
        EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre(testing::StartsWith("Load From File failed.")));
    }
}

TEST(PreferenceFormat, DoublesShareTheToleranceOfFloats) {
    EXPECT_TRUE(DataClient::ValueEquals(0.f, 0.00005f));
    EXPECT_FALSE(DataClient::ValueEquals(0.f, 1e-4f));
    EXPECT_TRUE(DataClient::ValueEquals(0.0, 0.00009999999));
    EXPECT_FALSE(DataClient::ValueEquals(0.0, 0.000099999998));
}

TEST(PreferenceArchive, WritesExactBytesThatTheNextProcessReads) {
    RunEarlierProcess([] {
        Demo()->SetInt("n", 7);
        Demo()->SetText("s", "a");
        Demo()->SetBool("b", true);
        Demo()->SetInt("n", 8);
        Demo()->SetText("s", "é!");
    });
    EXPECT_EQ(Stored(DemoFile), DemoBytes);
    EXPECT_THAT(FilesIn("Preferences"), ElementsAre("demo.prefs"));

    EXPECT_EQ(Demo()->GetInt("n"), 8);
    EXPECT_EQ(Demo()->GetText("s"), "é!");
    EXPECT_TRUE(Demo()->GetBool("b"));
    EXPECT_EQ(Demo()->GetLong("absent", 5), 5);
    EXPECT_EQ(ErrorOf([] { Demo()->GetBool("n"); }), "The value type of the key [n] is not matched.");
}

TEST(PreferenceArchive, ACutFileKeepsItsSoundRecordsAndIsSetAsideWhole) {
    const LogCapture log;
    Store(DemoFile, DemoBytes.substr(0, 45));
    EXPECT_FALSE(Demo()->HasKey("s"));
    Await(Demo()->WaitForCompletion());
    EXPECT_EQ(Stored(DemoFile), ToBytes("n", 8) + ToBytes("b", true));
    EXPECT_EQ(Stored(DemoFile + ".bad"), DemoBytes.substr(0, 45));
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(testing::HasSubstr("demo.prefs: it is damaged after 36 bytes")));
}

TEST(PreferenceArchive, OnlyAFinishedBackupWinsOverTheFile) {
    Store(DemoFile, ToBytes("n", 1));
    Store("Preferences/demo.tmp.new", DemoBytes.substr(0, 20));
    EXPECT_EQ(Demo()->GetInt("n"), 1);

    Store("Preferences/demo.tmp", DemoBytes);
    EXPECT_EQ(Reopen<IPreferenceArchive>("demo")->GetInt("n"), 8);
    EXPECT_EQ(Stored(DemoFile), DemoBytes);
    EXPECT_FALSE(Stored("Preferences/demo.tmp"));
}

TEST(PreferenceArchive, RefusedAndNeedlessWritesChangeNothing) {
    Store(DemoFile, DemoBytes);
    const auto demo = Demo();
    demo->SetInt("n", 8);
    EXPECT_FALSE(demo->DeleteKey("absent"));
    EXPECT_EQ(ErrorOf([&] { demo->SetLong("n", 1); }), "The different type of Key n already exist.");
    EXPECT_EQ(ErrorOf([&] { demo->SetText("s", std::string(1 << 20, 'x')); }), "Value is too long.");
    std::thread([&] {
        EXPECT_EQ(ErrorOf([&] { demo->SetInt("n", 1); }), "Method Called required on main thread.");
    }).join();
    demo->Dispose();
    EXPECT_EQ(ErrorOf([&] { demo->DeleteKey("n"); }), "Archive is Disposed!");

    EXPECT_TRUE(demo->WaitForCompletion().IsCompleted());
    EXPECT_EQ(demo->GetInt("n"), 8);
    EXPECT_EQ(demo->GetText("s"), "é!");
}

TEST(PreferenceArchive, TheTwentyFirstAppendOrDeletionCompacts) {
    Demo()->SetText("s", "");
    Demo()->SetInt("n", 0);
    for (int length = 1; length <= 18; ++length) {
        Demo()->SetText("s", std::string(length, 'x'));
        Demo()->SetInt("n", length);  // In place, so it does not count.
    }
    EXPECT_EQ(GarbageOnDisk(), 18);
    Demo()->DeleteKey("s");
    Workers::Settle();
    EXPECT_EQ(Stored(DemoFile), ToBytes("n", 18));
}

TEST(PreferenceArchive, ACompactionAtLoadKeepsTheCounter) {
    Store(DemoFile, Garbage(20) + ToBytes("s", std::string("a")));
    Demo();
    EXPECT_EQ(GarbageOnDisk(), 20);

    Store(DemoFile, Garbage(21) + ToBytes("s", std::string("a")));
    Reopen<IPreferenceArchive>("demo");
    EXPECT_EQ(GarbageOnDisk(), 0);
    Demo()->SetText("s", "bb");
    EXPECT_EQ(GarbageOnDisk(), 0);
    Demo()->SetText("s", "ccc");
    EXPECT_EQ(GarbageOnDisk(), 1);
}

TEST(PreferenceArchive, WritesDuringACompactionAreAppendedOncePerKey) {
    Store(DemoFile, Garbage(21) + ToBytes("a", 1) + ToBytes("b", 1) + ToBytes("c", 1));
    Workers::Hold(true);
    Demo();
    RunFrames();  // The compaction has its snapshot, and waits for a worker.
    Demo()->SetInt("a", 2);
    Demo()->SetInt("new", 1);
    Demo()->DeleteKey("b");
    Demo()->SetInt("brief", 1);
    Demo()->DeleteKey("brief");
    Demo()->SetInt("a", 3);
    Workers::Hold(false);
    Workers::Settle();
    EXPECT_EQ(Stored(DemoFile), Deleted(ToBytes("a", 1)) + Deleted(ToBytes("b", 1)) + ToBytes("c", 1) +
                                    ToBytes("new", 1) + ToBytes("a", 3));
}

TEST(PreferenceArchive, NeverGrowsPastWhatItCanLoad) {
    for (int round = 0; round < 3; ++round) {
        Demo()->SetText("big", std::string(400'000 + round, 'x'));
        EXPECT_EQ(std::ssize(Reopen<IPreferenceArchive>("demo")->GetText("big")), 400'000 + round);
    }
}

TEST(PreferenceArchive, AnOversizeFileIsSetAside) {
    const std::string largest = ToBytes("s", std::string((1 << 20) - 10, 'x'));
    Store(DemoFile, largest);
    EXPECT_TRUE(Demo()->HasKey("s"));

    const LogCapture log;
    Store(DemoFile + ".bad", "from an earlier mishap");
    Store(DemoFile, largest + '\0');
    Reopen<IPreferenceArchive>("demo")->SetInt("n", 1);
    Workers::Settle();
    EXPECT_TRUE(log.Contains("file is too large!=>1048577"));
    EXPECT_EQ(Stored(DemoFile), ToBytes("n", 1));
    EXPECT_EQ(Stored(DemoFile + ".bad"), "from an earlier mishap");
    EXPECT_TRUE(Stored(DemoFile + ".2.bad") == largest + '\0');
}

TEST(PreferenceArchive, APassThatRunsInsideABatchWritesNoneOfIt) {
    Workers::Hold(true);
    Demo()->SetInt("before", 1);
    RunFrames();
    EXPECT_ANY_THROW(Demo()->WriteTogether([] {
        Demo()->WriteTogether([] { Demo()->SetInt("first", 1); });
        EXPECT_TRUE(Workers::RunNext());
        EXPECT_EQ(Stored(DemoFile), ToBytes("before", 1));
        Demo()->SetInt("second", Demo()->GetInt("first") + 1);
        throw std::runtime_error("What was written until here still counts.");
    }));
    Workers::Hold(false);
    Workers::Settle();
    EXPECT_EQ(Stored(DemoFile), ToBytes("before", 1) + ToBytes("first", 1) + ToBytes("second", 2));
}

TEST(PreferenceArchive, WriteAllReplacesEveryKey) {
    Demo()->SetInt("gone", 1);
    Await(std::static_pointer_cast<PreferenceArchive>(Demo())->WriteAllAsync(ToBytes("n", 2)));
    Workers::Settle();
    EXPECT_FALSE(Demo()->HasKey("gone"));
    EXPECT_EQ(Stored(DemoFile), ToBytes("n", 2));
}

// The writer runs freely here, so that writes meet it in every state.
TEST(PreferenceArchive, RandomWritesAgreeWithAPlainMap) {
    std::map<std::string, std::string> model;
    for (int round = 0; round < 10; ++round) {
        for (int write = 0; write < 300; ++write) {
            const std::string key(1, static_cast<char>('a' + Random::Range(0, 8)));
            if (Random::Range(0, 5) == 0) {
                ASSERT_EQ(Demo()->DeleteKey(key), model.erase(key) == 1);
            } else {
                model[key] = std::string(Random::Range(0, 3), static_cast<char>('0' + write % 10));
                Demo()->SetText(key, model[key]);
            }
            if (Random::Range(0, 20) == 0) Workers::WaitIdle();
            SyncContext::Main().Drain();
        }
        Reopen<IPreferenceArchive>("demo");
        for (char letter = 'a'; letter < 'a' + 8; ++letter) {
            const std::string key(1, letter);
            ASSERT_EQ(Demo()->GetText(key, "absent"), model.contains(key) ? model[key] : "absent");
        }
    }
}

}  // namespace
