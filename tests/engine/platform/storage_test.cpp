/*
 * Checks that what is saved survives failed writes, damaged files and a second user of the folder.
 * Failures come from two sources: InjectWriteFailures makes chosen steps of a write fail until it
 * is given null, and FileSizeLimit makes the system refuse larger files. Preferences is a static
 * store tied to the file last opened, so each test opens its own file in a temporary folder before
 * reading or setting.
 */
#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/journal.h"
#include "engine/platform/startup_error.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/resource.h>

namespace Engine {

using Testing::TemporaryFolder;

// While it lives, no file of the process grows beyond the limit, as on a disk that is nearly full.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which is what the code under test has to
    // handle.
    explicit FileSizeLimit(rlim_t bytes) : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit alone. A process without privileges cannot raise its hard limit
        // again, so the destructor could not restore that.
        const rlimit limited{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so no write can meet the low limit with
        // the signal active.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _ignored);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Holds the handler that was in place before, which the destructor puts back.
    void (*_ignored)(int);
    rlimit _before{};
};

TEST(Files, AFailureAtAnyStepLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const auto file = folder.Write("save", "old");
    using enum Files::WriteStep;
    for (const auto failing : {Create, Write, Flush, Rename}) {
        Files::InjectWriteFailures([&](Files::WriteStep step) { return step == failing; });
        // The result is an error, so true means that the write failed.
        EXPECT_TRUE(Files::WriteDurably(file, "new"));
        EXPECT_EQ(folder.Read("save"), "old");
        // One entry means that the failed write left no temporary file beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
    Files::InjectWriteFailures(nullptr);
    EXPECT_FALSE(Files::WriteDurably(file, "new"));
    EXPECT_EQ(folder.Read("save"), "new");
}

// A damaged file that cannot be set aside as it is found, in a read-only folder or on a full disk, is not written over
// before its bytes are kept: the next write keeps them first, and waits while there is no room for them.
TEST(Files, ADamagedFileThatCouldNotBeSetAsideIsKeptBeforeItIsReplaced) {
    // At 64 bytes it does not fit under the limit of 16 set below, while the new content of 3
    // bytes does. A refusal there can come only from the copy that must be kept first.
    const std::string damaged(64, '#');
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> WAYS[] = {
        {"moved", [](const auto& file) { Files::MoveAside(file); }},
        {"copied", [](const auto& file) { Files::CopyAside(file); }},
        {"written as read", [&](const auto& file) { Files::WriteAside(file, damaged); }},
    };
    for (const auto& [way, setAside] : WAYS) {
        SCOPED_TRACE(way);
        const TemporaryFolder folder;
        const auto file = folder.Write("save", damaged);
        // Makes the attempt to set the file aside fail, which leaves the damaged bytes under their
        // own name with a copy still owed.
        Files::InjectWriteFailures([](Files::WriteStep) { return true; });
        setAside(file);
        Files::InjectWriteFailures(nullptr);
        {
            const FileSizeLimit roomForTheNewFileOnly(16);
            EXPECT_EQ(Files::WriteDurably(file, "new"), Files::NotKeptAside());
        }
        EXPECT_EQ(folder.Read("save"), damaged);

        EXPECT_FALSE(Files::WriteDurably(file, "new"));
        // The copy is owed once: a second write adds no further file, so the folder ends with the
        // save and one damaged copy.
        EXPECT_FALSE(Files::WriteDurably(file, "newer"));
        EXPECT_EQ(folder.Read("save.damaged"), damaged);
        EXPECT_EQ(folder.Read("save"), "newer");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    }

    // Of a file that is gone there is nothing left to keep.
    const TemporaryFolder folder;
    const auto file = folder.Write("save", damaged);
    Files::InjectWriteFailures([](Files::WriteStep) { return true; });
    Files::MoveAside(file);
    Files::InjectWriteFailures(nullptr);
    std::filesystem::remove(file);
    EXPECT_FALSE(Files::WriteDurably(file, "new"));
    EXPECT_EQ(folder.Read("save"), "new");
}

TEST(Preferences, EachChangeIsOnDiskAtOnce) {
    const TemporaryFolder folder;
    Preferences::Open(folder.Path() / "preferences.json");
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "한글");

    // Opens a copy under another name, so the values below come from what was on disk and not from
    // memory.
    Preferences::Open(folder.Write("copy.json", folder.Read("preferences.json")));
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "한글");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("missing", "fallback"), "fallback");
}

TEST(Preferences, DamagedFilesAreKeptAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    // The first is cut off and does not parse; the second is valid JSON but not an object. Each is
    // set aside under a free name, so the second does not replace the first.
    for (const char* damaged : {"{\"count\":", "[1]"}) {
        Preferences::Open(folder.Write("preferences.json", damaged));
        EXPECT_FALSE(Preferences::HasKey("count"));
        Preferences::SetInt("count", 1);
    }
    EXPECT_EQ(folder.Read("preferences.json.damaged"), "{\"count\":");
    EXPECT_EQ(folder.Read("preferences.json.damaged2"), "[1]");
}

// A preference that is null or of another type than its reader asks: one line names it, the file is kept as it was
// opened, and it is written again without that preference.
TEST(Preferences, ADamagedPreferenceIsReportedAndTheFileKeptAsOpened) {
    const TemporaryFolder folder;
    const std::string opened = R"({"muted":null,"count":"3","name":7,"list":[1],"kept":2,"also":"yes"})";
    const Testing::LogCapture log;
    Preferences::Open(folder.Write("preferences.json", opened));
    EXPECT_EQ(Preferences::GetInt("muted", 4), 4);
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    Preferences::SetInt("kept", 9);
    // Read after the last SetInt, yet the file compared below no longer has it, so finding a
    // damaged preference must itself write the file.
    EXPECT_EQ(Preferences::GetString("name", "none"), "none");
    EXPECT_EQ(Preferences::GetString("also"), "yes");

    EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith(": muted"), testing::EndsWith(": count"),
                                                 testing::EndsWith(": name")));
    // Holds the text as opened, with "kept" still 2, although SetInt changed it before the last
    // damage was found.
    EXPECT_EQ(folder.Read("preferences.json.damaged"), opened);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged2"));
    EXPECT_EQ(nlohmann::json::parse(folder.Read("preferences.json")),
              nlohmann::json::parse(R"({"list":[1],"kept":9,"also":"yes"})"));
}

// Preferences that the game does not read are no damage, whatever they hold, and are written back as they were.
TEST(Preferences, OthersAreKeptAsTheyAre) {
    const TemporaryFolder folder;
    // The big number is the largest unsigned 64-bit integer, which a signed integer or a double
    // could not give back exactly.
    const std::string others = R"("flag":true,"ratio":1.5,"big":18446744073709551615,"none":null,"list":[1,"a"],)"
                               R"("object":{"deep":[[{"a":-2}]]})";
    const Testing::LogCapture log;
    Preferences::Open(folder.Write("preferences.json", "{\"muted\":1," + others + "}"));
    Preferences::SetInt("muted", 0);

    EXPECT_THAT(log.errors, testing::IsEmpty());
    // Unlike json, ordered_json compares the order of the keys too, so the file must keep the
    // order it was opened with.
    EXPECT_EQ(nlohmann::ordered_json::parse(folder.Read("preferences.json")),
              nlohmann::ordered_json::parse("{\"muted\":0," + others + "}"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged"));
}

// A value that the reader cannot hold costs only the preference that holds it.
TEST(Preferences, AValueTheReaderCannotHoldCostsOnlyItsPreference) {
    // Two numbers beyond the range of a double, a lone half of a surrogate pair, and a byte that
    // is not valid UTF-8.
    for (const char* unheld : {"1e400", "-1e400", R"("\ud800")", "\"\xff\""}) {
        SCOPED_TRACE(unheld);
        const TemporaryFolder folder;
        const std::string opened =
            fmt::format(R"({{"muted":1,"damaged":{0},"name":"yes","within":{{"a":[{0}]}},"ratio":1.5}})", unheld);
        const Testing::LogCapture log;
        Preferences::Open(folder.Write("preferences.json", opened));
        EXPECT_EQ(Preferences::GetInt("muted"), 1);
        EXPECT_EQ(Preferences::GetString("name"), "yes");
        EXPECT_EQ(Preferences::GetInt("damaged", 3), 3);
        Preferences::SetInt("muted", 0);

        EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith(": damaged, within")));
        EXPECT_EQ(folder.Read("preferences.json.damaged"), opened);
        EXPECT_EQ(nlohmann::ordered_json::parse(folder.Read("preferences.json")),
                  nlohmann::ordered_json::parse(R"({"muted":0,"name":"yes","ratio":1.5})"));
    }
}

TEST(DataFolderLock, AdmitsOneHolderAtATime) {
    const TemporaryFolder folder;
    // None of these folders exists, so the lock has to create them before it can be held.
    const auto data = folder.Path() / "not" / "made" / "yet";
    {
        const DataFolderLock first(data);
        EXPECT_THROW(DataFolderLock{data}, StartupError);
    }
    EXPECT_NO_THROW(DataFolderLock{data});
    // A plain file stands where the folder should be, which is reported like a lock already taken.
    EXPECT_THROW(DataFolderLock{folder.Write("file", "")}, StartupError);
}

TEST(Journal, StaysBoundedAndKeepsTheNewestLines) {
    const TemporaryFolder folder;
    Application::Configure({.productName = "Test", .version = "1.0.0", .dataFolder = folder.Path()});
    // Pushes 1.2 million characters through the journal.
    for (int line = 0; line < 400; ++line)
        Services::CrashReport().LogBreadcrumb(std::string(3000, 'x'));
    Services::CrashReport().LogBreadcrumb("last, and not UTF-8: \xff");

    EXPECT_LE(file_size(Journal::File()), Journal::MAX_FILE_BYTES);
    // file_size throws for a missing file, so this also requires that the journal was rotated at
    // least once.
    EXPECT_LE(file_size(Journal::PreviousFile()), Journal::MAX_FILE_BYTES);
    EXPECT_THAT(folder.Read(Journal::File()), testing::HasSubstr("last, and not UTF-8"));
}

} // namespace Engine
