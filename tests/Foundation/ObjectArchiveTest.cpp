/*
 * Checks the archives that hold a value in memory and write it to a file through worker jobs.
 * Holding the workers and running their jobs one at a time lets a test place a save, a clear or an
 * open at an exact point between a job and the main thread's reaction to it. Files are prepared
 * and inspected directly in the data folder, and archives are fetched again by name, so a check
 * after Reopen sees what was written and not what was in memory.
 */
#include <deque>

#include "Helpers.h"
#include "Support/FaultyFiles.h"

using namespace Engine;
using namespace Foundation::Archive;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

const std::string NoteFile = "ObjectFiles/note.json";

// Asks by name on each call, so after a release, disposal or deletion it gives the new instance
// and not the old one.
std::shared_ptr<IJsonArchive<Note>> Notes() {
    return Archives::GetJsonArchive<Note>("note");
}

// Not a coroutine: the value is set and the save requested before this returns, and the task is
// that of Save itself.
Task<> SaveNote(int number) {
    Notes()->SetValue(std::make_shared<Note>(number));
    return Notes()->Save();
}

std::string NoteText(int number) {
    return fmt::format(R"({{"number":{},"text":""}})", number);
}

enum class Mood { Calm, Wild = 7 };

struct Everything {
    bool flag = false;
    std::int64_t large = 0;
    float ratio = 0;
    Mood mood = Mood::Calm;
    // The default is not empty, so a stored null that was skipped on reading would show up as
    // "default".
    std::optional<std::string> absent = "default";
    std::vector<std::string> texts;
    std::deque<std::shared_ptr<Note>> notes;

    void Fields(auto& field) {
        field("flag", flag);
        field("large", large);
        field("ratio", ratio);
        field("mood", mood);
        field("absent", absent);
        field("texts", texts);
        field("notes", notes);
    }
};

template <template <class> class Kind>
void ExpectRoundTrip(const std::string& file) {
    // Picked for what formats tend to lose: an integer beyond 32 bits, an enum value with a gap
    // before it, blank texts, markup characters and line ends, and a null pointer within a list.
    const Everything value{true,
                           -(1ll << 60),
                           0.1f,
                           Mood::Wild,
                           std::nullopt,
                           {"", " ", "<é\"&\r\n"},
                           {std::make_shared<Note>(3, "x"), nullptr}};
    const auto archive = Archives::GetArchive<Kind<Everything>>("all");
    archive->SetValue(std::make_shared<Everything>(value));
    Await(archive->Save());
    EXPECT_EQ(archive->FilePath(), DataFolder() / "ObjectFiles" / file);
    // Compared as JSON, since == on the notes would compare pointers and differ for equal
    // contents.
    EXPECT_EQ(ToJson(Reopen<Kind<Everything>>("all")->Value()), ToJson(value)) << file;
}

TEST(ObjectArchive, EveryKindKeepsEveryTypeOfField) {
    ExpectRoundTrip<IJsonArchive>("all.json");
    ExpectRoundTrip<IXmlArchive>("all.xml");
    ExpectRoundTrip<IBinaryArchive>("all.bin");
    ExpectRoundTrip<IDataContractArchive>("all.xxml");
    ExpectRoundTrip<IDataContractJsonArchive>("all.xjson");
    // The five kinds share a name and differ in extension; the list also shows that saving leaves
    // no temporary files behind.
    EXPECT_THAT(FilesIn("ObjectFiles"), ElementsAre("all.bin", "all.json", "all.xjson", "all.xml", "all.xxml"));
    EXPECT_EQ(Stored("ObjectFiles/all.json"),
              R"({"flag":true,"large":-1152921504606846976,"ratio":0.1,"mood":7,"absent":null,)"
              R"("texts":[""," ","<é\"&\r\n"],"notes":[{"number":3,"text":"x"},null]})");

    Store("ObjectFiles/empty.txt", "");
    EXPECT_THAT(Archives::GetArchive<IFileArchive>("empty")->Value(), testing::Pointee(std::string()));
}

TEST(ObjectArchive, ReadsFilesOfOtherVersions) {
    Store(NoteFile, R"({"future":[1],"number":4,"text":null})");
    EXPECT_EQ(Notes()->Value()->number, 4);

    const LogCapture log;
    Store("ObjectFiles/note.xml", "<Record v='2'><future>x</future><number>5</number></Record>");
    EXPECT_EQ(Archives::GetArchive<IXmlArchive<Note>>("note")->Value()->number, 5);
    EXPECT_THAT(log.Lines(), ElementsAre("Unknown attribute v='2'", "Unknown Node:future\tx"));
}

template <template <class> class Kind>
void ExpectRefused(const std::string& extension, const std::string& bytes, LogType type, const std::string& line) {
    const LogCapture log;
    Store("ObjectFiles/bad" + extension, bytes);
    // Reopen drops the instance of the previous case; without that, the same name would give the
    // archive loaded from the earlier bytes.
    EXPECT_EQ(Reopen<Kind<Note>>("bad")->MemoryValue(), nullptr) << bytes.substr(0, 40);
    EXPECT_THAT(log.Lines(type), ElementsAre(StartsWith(line))) << bytes.substr(0, 40);
}

TEST(ObjectArchive, ADamagedFileIsLoggedAndGivesNoValue) {
    // The deep nesting sits in a member that Note does not have, so skipping unknown members has
    // to cope with the depth too.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // 2147483648 is one more than an int can hold.
    for (const std::string& text : std::vector<std::string>{"{", "[]", R"({"number":"1"})", R"({"number":2147483648})",
                                                            R"({"number":1e999})", deep}) {
        ExpectRefused<IJsonArchive>(".json", text, LogType::Error, "Deserialize failed:");
    }
    ExpectRefused<IBinaryArchive>(".bin", std::string(200'000, '\x91'), LogType::Error, "Deserialize failed:");
    const std::string warning = "Failed to serialize. Reason: ";
    ExpectRefused<IXmlArchive>(".xml", "<Record><number>x</number></Record>", LogType::Warning, warning);
    ExpectRefused<IDataContractArchive>(".xxml", "<Other/>", LogType::Warning, warning);
    ExpectRefused<IDataContractJsonArchive>(".xjson", "{", LogType::Warning, warning);
}

TEST(ObjectArchive, ValueIsACopyOfWhatWasSaved) {
    EXPECT_EQ(Notes()->Value(), nullptr);
    Workers::Hold(true);
    SaveNote(1);
    Notes()->MemoryValue()->number = 2;  // The saved value too, but not what the writer was given.
    // Value() gives a copy, so this 3 is lost.
    Notes()->Value()->number = 3;
    Notes()->SetValue(std::make_shared<Note>(4));
    Workers::Hold(false);
    Workers::Settle();
    // Three states remain apart: the file has the 1 that was handed over at the save, the saved
    // value has the 2 changed in place, and memory has the 4 that was set but not saved.
    EXPECT_EQ(Notes()->Value()->number, 2);
    EXPECT_EQ(Notes()->MemoryValue()->number, 4);
    EXPECT_EQ(Stored(NoteFile), NoteText(1));
}

TEST(ObjectArchive, SavesShareOneWriterAndNoneIsLost) {
    Workers::Hold(true);
    // Held workers keep the write queued, so the second save joins it instead of starting its own.
    const Task<> first = SaveNote(1);
    Task<> late;
    first.Then([&] { late = SaveNote(4); });  // Between the resumptions of the joined saves.
    const Task<> joined = SaveNote(2);
    joined.Then([] { SaveNote(5); });

    ASSERT_TRUE(Workers::RunNext());
    // One job serves both saves and writes the newer value.
    EXPECT_EQ(Stored(NoteFile), NoteText(2));
    SaveNote(3);  // The worker has left, and the writer does not know yet.
    SyncContext::Main().Drain();
    // Save 3 came after the job but before the main thread heard of its end, so the writer goes
    // round once more and the waiting saves stay open until that is done.
    EXPECT_FALSE(first.IsCompleted());

    ASSERT_TRUE(Workers::RunNext());
    SyncContext::Main().Drain();
    ASSERT_TRUE(joined.IsCompleted());
    // Completing `first` and `joined` requested saves 4 and 5. They belong to a new round, which
    // one further job writes with the value 5.
    EXPECT_FALSE(late.IsCompleted());

    ASSERT_TRUE(Workers::RunNext());
    EXPECT_FALSE(Workers::RunNext());
    SyncContext::Main().Drain();
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(Stored(NoteFile), NoteText(5));
}

TEST(ObjectArchive, TheBackupIsOnlyAFallback) {
    Store(NoteFile + ".tmp", NoteText(1));
    // An empty file and a broken one both make the archive fall back to the value 1 in the backup.
    for (const char* damaged : {"", "{"}) {
        Store(NoteFile, damaged);
        EXPECT_EQ(Reopen<IJsonArchive<Note>>("note")->Value()->number, 1);
    }
    Store(NoteFile, NoteText(2));
    EXPECT_EQ(Reopen<IJsonArchive<Note>>("note")->Value()->number, 2);
    // Once the main file has loaded well, the backup is gone.
    EXPECT_THAT(FilesIn("ObjectFiles"), ElementsAre("note.json"));
}

TEST(ObjectArchive, TheOnlyGoodCopyStaysUntilAWriteSucceeds) {
    Store(NoteFile, "{");
    Store(NoteFile + ".tmp", NoteText(1));
    FaultyFiles files;
    // The new content goes to note.json.new first. With that failing, the damaged main file and
    // the good backup must stay as they are.
    files.FailWhen([](auto, const Path& path) { return path.filename() == "note.json.new"; });
    // The failed write does not surface as an exception here.
    Await(SaveNote(2));
    EXPECT_EQ(Stored(NoteFile + ".tmp"), NoteText(1));

    files.FailWhen(nullptr);
    // No value is set again: the 2 from the failed save is still in memory and is written now.
    Await(Notes()->Save());
    EXPECT_EQ(Stored(NoteFile), NoteText(2));
    EXPECT_THAT(FilesIn("ObjectFiles"), ElementsAre("note.json"));
}

TEST(ObjectArchive, ADamagedFileWithoutABackupIsNamedAndSetAsideAtTheNextSave) {
    const LogCapture log;
    Store(NoteFile, "{");
    EXPECT_EQ(Notes()->MemoryValue(), nullptr);
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(testing::HasSubstr(NoteFile)));
    Await(SaveNote(2));
    EXPECT_EQ(Stored(NoteFile), NoteText(2));
    // The damaged bytes are kept under another name instead of being overwritten.
    EXPECT_EQ(Stored(NoteFile + ".bad"), "{");
}

TEST(ObjectArchive, ClearRemovesTheBackupAndOvertakesASave) {
    Await(SaveNote(1));
    Store(NoteFile + ".tmp", NoteText(0));
    Notes()->Clear();
    EXPECT_THAT(FilesIn("ObjectFiles"), IsEmpty());

    Await(SaveNote(1));
    Store(NoteFile + ".tmp", NoteText(0));
    Workers::Hold(true);
    const Task<> save = SaveNote(2);
    Notes()->Clear();
    Workers::Hold(false);
    // The save was queued before Clear, yet its task still completes and leaves no file behind.
    Await(save);
    EXPECT_THAT(FilesIn("ObjectFiles"), IsEmpty());
    EXPECT_EQ(Notes()->MemoryValue(), nullptr);
}

TEST(Archives, OneInstanceForEachKindAndName) {
    const auto notes = Notes();
    // The folder and the last extension are dropped, so these names all come down to "note". One
    // extension goes at most: "note.b.c" becomes "note.b".
    for (const char* name : {"note", "note.json", "note.other", "../elsewhere.d/note"}) {
        EXPECT_EQ(Archives::GetJsonArchive<Note>(name), notes) << name;
    }
    EXPECT_EQ(Archives::GetJsonArchive<Note>("note.b.c")->FilePath().filename(), "note.b.json");
    EXPECT_EQ(Archives::GetArchive<ISqliteArchive>("note")->FilePath(), DataFolder() / "SQLite3/note.db");
    EXPECT_THROW(Archives::GetJsonArchive<int>("note"), std::logic_error);

    for (const std::string name : {"", "  ", ".json", "folder/"}) {
        EXPECT_EQ(ErrorOf([&] { Archives::GetJsonArchive<Note>(name); }), "Invalidated archive name :" + name);
    }
    // Off the main thread the open itself returns, and the error comes out of Result. join keeps
    // the thread within the test.
    std::thread([] {
        const auto open = Archives::GetArchiveAsync<IFileArchive>("note");
        EXPECT_EQ(ErrorOf([&] { open.Result(); }), "Method Called required on main thread.");
    }).join();
}

TEST(Archives, DisposingEvictsOnlyThatInstance) {
    const auto old = Notes();
    old->Dispose();
    EXPECT_EQ(ErrorOf([&] { old->Save().Result(); }), "Archive is Disposed!");
    const auto current = Notes();
    EXPECT_NE(current, old);
    // Disposing the old instance again must not evict the current one, which has the same name.
    old->Dispose();
    EXPECT_EQ(Notes(), current);
}

TEST(Archives, OpensThatOverlapShareOneLoad) {
    Store(NoteFile, NoteText(1));
    Workers::Hold(true);
    const auto first = Archives::GetArchiveAsync<IJsonArchive<Note>>("note");
    const auto second = Archives::GetArchiveAsync<IJsonArchive<Note>>("note");
    EXPECT_FALSE(first.IsCompleted());
    // The synchronous call does not wait for the held worker: it loads the 1 at once, and both
    // pending opens end up with this instance.
    EXPECT_EQ(Notes()->Value()->number, 1);
    Notes()->SetValue(std::make_shared<Note>(2));
    Workers::Hold(false);
    EXPECT_EQ(Await(first), Notes());
    EXPECT_EQ(Await(second), Notes());
    // The late load has not overwritten the 2 that was set in the meantime.
    EXPECT_EQ(Notes()->MemoryValue()->number, 2);
}

TEST(Archives, ALateAsynchronousOpenDoesNotTakeItsNameBack) {
    Workers::Hold(true);
    const auto late = Archives::GetArchiveAsync<IJsonArchive<Note>>("note");
    Archives::ReleaseArchive<IJsonArchive<Note>>("note");
    const auto current = Notes();
    Workers::Hold(false);
    // The pending open still gives its caller an instance, but the name stays with the one made
    // after the release.
    EXPECT_NE(Await(late), current);
    EXPECT_EQ(Notes(), current);
}

TEST(Archives, NeitherABackupNorAWaitingWriteBringsADeletedArchiveBack) {
    Store("Preferences/unopened.prefs", "");
    Store("Preferences/unopened.tmp", "");
    // Deleting works without opening the archive first and takes both files.
    Archives::DeleteArchive<IPreferenceArchive>("unopened");

    const auto prefs = Archives::GetArchive<IPreferenceArchive>("prefs");
    prefs->SetInt("early", 1);
    Await(SaveNote(1));
    Workers::Settle();
    Store(NoteFile + ".tmp", NoteText(0));

    Workers::Hold(true);
    SaveNote(2);
    for (int key = 0; key < 25; ++key) prefs->SetInt(std::to_string(key), key);
    RunFrames();  // Now a save and a compaction are queued.
    Archives::DeleteArchive<IJsonArchive<Note>>("note");
    Archives::DeleteArchive<IPreferenceArchive>("prefs");
    Workers::Hold(false);
    // The queued jobs run after the deletions and must not create the files again.
    Workers::Settle();
    EXPECT_THAT(FilesIn("ObjectFiles"), IsEmpty());
    EXPECT_THAT(FilesIn("Preferences"), IsEmpty());
    EXPECT_EQ(Notes()->Value(), nullptr);

    prefs->SetInt("24", 0);  // Whoever holds on to it writes a whole file again.
    // "early" was deleted from disk but still lives in the held instance, so the whole file it
    // writes has the key again.
    EXPECT_EQ(Reopen<IPreferenceArchive>("prefs")->GetInt("early"), 1);
}

}  // namespace
