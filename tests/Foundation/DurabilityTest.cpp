// Archives against a disk that fails and a process that dies.
#include <csignal>
#include <cstdlib>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Random.h"
#include "Helpers.h"
#include "Support/FaultyFiles.h"

using namespace Engine;
using namespace Foundation::Archive;
using namespace Testing;
using Operation = FaultyFiles::Operation;

namespace {

// Tells its step, and changes its length with nearly every one.
std::string TextOf(int step) {
    // Step 3 gives "3" and 2700 dots; step 7 gives just "7". The number in front lets a check
    // rebuild the whole text and compare it.
    return std::to_string(step) + std::string(step % 7 * 900, '.');
}

// A game's saves, as numbered steps. Each overwrites, appends and deletes, so every few steps compact.
struct Saves {
    std::shared_ptr<IPreferenceArchive> prefs = Reopen<IPreferenceArchive>("prefs");
    std::shared_ptr<IJsonArchive<Note>> note = Reopen<IJsonArchive<Note>>("note");
    std::shared_ptr<IFileArchive> text = Reopen<IFileArchive>("text");

    // The batch deletes the previous slot, so it has to read "step" before overwriting it. The
    // write of "alone" is outside the batch and may reach the disk without it.
    void Write(int step) const {
        prefs->WriteTogether([&] {
            prefs->DeleteKey(fmt::format("slot{}", prefs->GetInt("step")));
            prefs->SetBool(fmt::format("slot{}", step), true);
            prefs->SetInt("step", step);
            prefs->SetText("together", TextOf(step));
        });
        prefs->SetText("alone", TextOf(step));
        note->SetValue(std::make_shared<Note>(step, TextOf(step)));
        note->Save();
        text->SetValue(std::make_shared<std::string>(TextOf(step)));
        text->Save();
    }

    // Everything is whole, and of that step or a later one.
    void ExpectAtLeast(int step) const {
        ASSERT_TRUE(note->Value() && text->Value());
        for (const std::string& stored :
             {prefs->GetText("together"), prefs->GetText("alone"), note->Value()->text, *text->Value()}) {
            // atoi stops at the first dot, so it returns the step alone.
            const int found = std::atoi(stored.c_str());
            EXPECT_GE(found, step);
            // Compared as a bool, so that a failure prints the size and not thousands of dots.
            EXPECT_TRUE(stored == TextOf(found)) << stored.size() << " bytes at step " << found;
        }
        // The batch must have landed as a whole: its text and its slot belong to its step, and the
        // slot before it is gone. The values outside the batch may be of other steps.
        const int batch = prefs->GetInt("step");
        EXPECT_TRUE(prefs->GetText("together") == TextOf(batch));
        EXPECT_TRUE(prefs->HasKey(fmt::format("slot{}", batch)));
        EXPECT_FALSE(prefs->HasKey(fmt::format("slot{}", batch - 1)));
    }
};

void ClearDataFolder() {
    // Pending jobs finish first, or they could write into the folder after it is removed.
    Workers::Settle();
    std::filesystem::remove_all(DataFolder());
}

// Runs the queued jobs one by one, so that their file operations always come in the same order.
void RunWriters() {
    // The main queue goes first, and a worker job is taken when that queue had nothing to run. The
    // loop ends once both are empty. Callers hold the workers beforehand so that jobs stay queued
    // for it.
    while (SyncContext::Main().Drain() || Workers::RunNext()) {}
}

// Fails the operation of that number and, when `lasting`, all that follow. Notes whether it came to that.
FaultyFiles::Rule FailAt(int number, bool lasting, bool& struck) {
    // The counter belongs to the rule and starts at 0, while `struck` is the caller's and must
    // outlive the rule. With number 2 and `lasting`, operations 0 and 1 pass and the rest fail.
    return [=, &struck, count = 0](Operation, const Path&) mutable {
        const bool fails = count++ == number || (lasting && struck);
        struck |= fails;
        return fails;
    };
}

// Whether the fault lasts, whether a restart follows it, and the steps stored before it: after 1 it meets a sync pass,
// after 5 a compaction.
class WriteFault : public testing::TestWithParam<std::tuple<bool, bool, int>> {};

// Repeats the same scenario with the fault one operation later on each round, until a round ends
// without reaching it. So the fault meets each operation of the scenario in turn.
TEST_P(WriteFault, LosesNothingStoredAndSavingResumes) {
    const auto [lasting, restart, stored] = GetParam();
    FaultyFiles files;
    Workers::Hold(true);
    int number = 0;
    for (bool struck = true; struck; ++number) {
        SCOPED_TRACE(number);
        ClearDataFolder();
        const Saves saves;
        for (int step = 1; step <= stored; ++step) saves.Write(step);
        RunWriters();

        const LogCapture log;
        struck = false;
        files.FailWhen(FailAt(number, lasting, struck));
        saves.Write(stored + 1);
        RunWriters();
        // A lasting fault is also met by a second save, made while the disk is still failing.
        if (lasting) saves.Write(stored + 2);
        RunWriters();
        files.FailWhen(nullptr);
        EXPECT_EQ(log.Contains("Failed to save"), struck);

        // Without a restart the same archives must save again once the disk works, so the newest
        // step is required. After a restart, just what was stored before the fault is promised.
        if (!restart) saves.Write(stored + 3);
        RunWriters();
        // Opens fresh archives, so the check reads the disk and not what the earlier ones hold in
        // memory.
        Saves().ExpectAtLeast(restart ? stored : stored + 3);
        RunWriters();
    }
    // Guards against a scenario that ends early and so tries hardly any faults.
    EXPECT_GT(number, 30);
}

INSTANTIATE_TEST_SUITE_P(Durability, WriteFault,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Values(1, 5)));

// Whether some file of the folder holds those bytes.
bool IsKept(const std::string& folder, const std::string& bytes) {
    return std::ranges::any_of(FilesIn(folder), [&](const auto& name) { return Stored(folder + "/" + name) == bytes; });
}

TEST(Durability, WhatCannotBeReadIsNeverOverwritten) {
    const std::string prefsBytes = Hex("07 00 00 00 01 01 00 00 00 62 01");
    const std::string noteBytes = R"({"number":1})";
    FaultyFiles files;
    Workers::Hold(true);
    for (const bool fromBackup : {false, true}) {
        for (const bool lasting : {false, true}) {
            int number = 0;
            for (bool struck = true; struck; ++number) {
                SCOPED_TRACE(fmt::format("operation {}, backup {}, lasting {}", number, fromBackup, lasting));
                ClearDataFolder();
                Store(fromBackup ? "Preferences/prefs.tmp" : "Preferences/prefs.prefs", prefsBytes);
                // When the backup is chosen, the .tmp file is the only copy, and it must be found
                // and protected just like the main file.
                Store(fromBackup ? "ObjectFiles/note.json.tmp" : "ObjectFiles/note.json", noteBytes);

                const LogCapture log;
                struck = false;
                files.FailWhen(FailAt(number, lasting, struck));
                // Opened with the fault already in place, so it strikes the reading.
                const Saves saves;
                RunWriters();
                files.FailWhen(nullptr);
                EXPECT_EQ(!log.Lines(LogType::Error).empty(), struck);
                // Noted now, because the next write replaces the value whether it was read or not.
                const bool noteRead = saves.note->Value() != nullptr;

                saves.Write(2);
                RunWriters();
                const Saves reopened;
                reopened.ExpectAtLeast(2);
                // Either the old content was read and carried along, or its bytes still exist
                // under some name. A failed read followed by a save must not destroy them.
                EXPECT_TRUE(reopened.prefs->GetBool("b") || IsKept("Preferences", prefsBytes));
                EXPECT_TRUE(noteRead || IsKept("ObjectFiles", noteBytes));
            }
            EXPECT_GT(number, 4);
        }
    }
}

TEST(Durability, NothingIsReliedOnBeforeItIsSynced) {
    const Saves saves;
    FaultyFiles files;
    std::set<Path> unsynced;
    int checks = 0;
    // The rule is used as an observer: it returns false, so no operation fails. Written files stay
    // in the set until synced, and the set must be empty whenever something is renamed or removed.
    files.FailWhen([&](Operation operation, const Path& path) {
        if (operation == Operation::Write) unsynced.insert(path);
        if (operation == Operation::Sync) unsynced.erase(path);
        if (operation == Operation::Rename || operation == Operation::Remove) {
            EXPECT_THAT(unsynced, testing::IsEmpty()) << path;
            ++checks;
        }
        return false;
    });
    Workers::Hold(true);
    for (int step = 1; step <= 7; ++step) {
        saves.Write(step);
        RunWriters();
    }
    // Without a single rename or removal the test would pass having checked nothing.
    EXPECT_GT(checks, 0);
}

void KillSelfAfter(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // The extra microsecond matters, because a time of zero would disarm the timer instead of
    // firing it.
    const itimerspec when{.it_value = {0, (microseconds + 1) * 1000L}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) abort();
}

// Checks what the last life left, then saves until it is killed.
[[noreturn]] void LiveAndDie(std::atomic<int>& completed, int microseconds, bool dieLoading) {
    // Set before the archives are opened, with a much shorter delay, so that the kill can land
    // while they load.
    if (dieLoading) KillSelfAfter(microseconds / 40);
    const Saves saves;
    saves.ExpectAtLeast(completed);
    if (testing::Test::HasFailure()) {
        std::fflush(nullptr);
        // The parent takes any end other than SIGKILL as damage. _exit skips the cleanup inherited
        // from the parent, so output is flushed by hand first.
        _exit(EXIT_FAILURE);
    }
    if (!dieLoading) KillSelfAfter(microseconds);
    // The last life may have stored more than it reported, so counting goes on from whichever step
    // is higher.
    for (int step = std::max(completed.load(), saves.prefs->GetInt("step")) + 1;; ++step) {
        saves.Write(step);
        SyncContext::Main().Drain();
        if (step % 3 == 0) {
            Workers::Settle();
            // Set after the workers have finished, so it never promises a step still being
            // written. The two steps between leave writes pending for the kill to interrupt.
            completed = step;
        }
    }
}

// QUILLMERE_KILLS=1000 makes it the long run.
TEST(Durability, AKillAtAnyMomentKeepsWhatWasCompleted) {
    const char* wanted = std::getenv("QUILLMERE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 40;
    // Shared memory keeps the counter across the child's death and lets the next child and the
    // parent read it.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& completed = *new (shared) std::atomic<int>(1);
    RunEarlierProcess([] { Saves().Write(1); });

    int midWrite = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int microseconds = Random::Range(0, 40'000);
        const pid_t child = fork();
        if (child == 0) LiveAndDie(completed, microseconds, kill % 8 == 7);
        // One life in eight is killed while loading, the others while saving.
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Life " << kill << " found damage.";
        // The sum of both folders is compared with 3, and each life that leaves more files than
        // that adds 1.
        midWrite += FilesIn("Preferences").size() + FilesIn("ObjectFiles").size() > 3;
    }
    Saves().ExpectAtLeast(completed);
    std::printf("%d kills, %d of them inside a write; %d steps completed\n", kills, midWrite, completed.load());
}

}  // namespace
