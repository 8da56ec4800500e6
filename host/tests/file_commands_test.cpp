/*
 * Runs FileCommands by command name with JSON arguments against real files in a temporary folder,
 * then checks both the reply and what is left on disk. Each test gets its own folder, ticket store
 * and command object from the fixture; tests about locks or the data folder build a second command
 * object beside it. Error texts are compared in full, so changing their wording breaks tests. The
 * numbers in the system's errors are those of Linux.
 */
#include "file_commands.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

class FileCommandsTest : public testing::Test {
protected:
  // An unknown command fails the test here and is turned into an ordinary failure reply, so
  // callers can read the result without checking for an empty optional.
  CommandReply run(const QString &name, const QJsonObject &args) {
    const auto reply = commands.run(name, args);
    EXPECT_TRUE(reply.has_value()) << name.toStdString();
    return reply.value_or(CommandReply::failure("no such command"));
  }
  QString path(const QString &name) const { return folder.filePath(name); }
  // Replaces any earlier content, and closes the file on return, so the bytes are written out
  // before a command looks at them. A failed ASSERT leaves just this helper, not the test that
  // called it.
  static void put(const QString &file, const QByteArray &bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The marker for a file that cannot be opened keeps a missing file apart from an empty one.
  static QByteArray bytesOf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // Removed with its contents when the fixture is destroyed, after each test.
  QTemporaryDir folder;
  StartupFile startupFile{QString("/home/иван/Дом.tvp")};
  FileTickets tickets;
  FileCommands commands{startupFile, tickets};
};

// --- arguments -------------------------------------------------------------------------

struct ArgumentCase {
  const char *name;
  const char *command;
  QJsonObject args;
  const char *error;
};

const QString missingPath = "invalid args `path` for command `read_text_file`: command "
                            "read_text_file missing required key path";

// Whole numbers and fractions are named differently in the message, as are lists and records. The
// row with only an integer `contents` has two faults, an absent path and a wrong type, and fixes
// that the path is reported first.
const ArgumentCase argumentCases[] = {
    {"missing_path",
     "read_text_file",
     {},
     "invalid args `path` for command `read_text_file`: "
     "command read_text_file missing required key path"},
    {"integer_path",
     "file_exists",
     {{"path", 5}},
     "invalid args `path` for command `file_exists`: invalid type: integer `5`, expected a string"},
    {"negative_integer",
     "file_exists",
     {{"path", -3}},
     "invalid args `path` for command `file_exists`: invalid type: integer `-3`, expected a "
     "string"},
    {"fraction",
     "file_exists",
     {{"path", 1.5}},
     "invalid args `path` for command `file_exists`: invalid type: floating point `1.5`, "
     "expected a string"},
    {"null_path",
     "read_text_file",
     {{"path", QJsonValue::Null}},
     "invalid args `path` for command `read_text_file`: invalid type: null, expected a string"},
    {"boolean_path",
     "read_text_file",
     {{"path", true}},
     "invalid args `path` for command `read_text_file`: invalid type: boolean `true`, "
     "expected a string"},
    {"list_path",
     "read_text_file",
     {{"path", QJsonArray{"a"}}},
     "invalid args `path` for command `read_text_file`: invalid type: sequence, expected a string"},
    {"record_path",
     "read_text_file",
     {{"path", QJsonObject{}}},
     "invalid args `path` for command `read_text_file`: invalid type: map, expected a string"},
    {"missing_contents",
     "write_text_file",
     {{"path", "/tmp/x"}},
     "invalid args `contents` for command `write_text_file`: command write_text_file missing "
     "required key contents"},
    {"path_reported_before_contents",
     "write_text_file",
     {{"contents", 1}},
     "invalid args `path` for command `write_text_file`: command write_text_file missing "
     "required key path"},
    {"missing_new_name",
     "rename_file",
     {{"path", "/tmp/x"}},
     "invalid args `to` for command `rename_file`: command rename_file missing required key to"},
    {"integer_data",
     "write_base64_file",
     {{"path", "/tmp/x"}, {"data", 7}},
     "invalid args `data` for command `write_base64_file`: invalid type: integer `7`, expected "
     "a string"},
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ArgumentErrors : public FileCommandsTest, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrors, EndTheCallWithTheReadersText) {
  const auto reply = run(GetParam().command, GetParam().args);
  EXPECT_EQ(reply.error, QString(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArgumentErrors, testing::ValuesIn(argumentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Calls the object directly, because the fixture's run() treats an unknown command as a test
// failure. Unknown names give no reply at all, which differs from a reply carrying an error.
TEST_F(FileCommandsTest, OnlyTheExactNamesAreCommands) {
  EXPECT_EQ(commands.run("Read_Text_File", {{"path", "x"}}), std::nullopt);
  EXPECT_EQ(commands.run("open", {}), std::nullopt);
}

TEST_F(FileCommandsTest, DataFolderIsMadeOnFirstUse) {
  // Neither `Tarvex` nor `data` exists yet, so the command has to make both levels.
  const QString data = path("Tarvex/data");
  FileCommands withData{startupFile, tickets, data};
  EXPECT_EQ(withData.run("app_data_folder", {})->value, QJsonValue(data));
  EXPECT_TRUE(QDir(data).exists());
  // The fixture's own object was given no data folder, and answers null rather than an error.
  EXPECT_EQ(run("app_data_folder", {}).value, QJsonValue(QJsonValue::Null));
}

TEST_F(FileCommandsTest, ADataFolderThatCannotBeMadeIsAFailureNamingIt) {
  // A plain file stands where the parent folder should be, so making the folder fails whatever
  // rights the user has.
  put(path("file"), "x");
  const QString data = path("file/Tarvex");
  FileCommands blocked{startupFile, tickets, data};
  const auto reply = blocked.run("app_data_folder", {});
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->error, data + ": Not a directory (os error 20)");
}

TEST_F(FileCommandsTest, StartupFileIsTakenOnce) {
  EXPECT_EQ(run("take_startup_file", {}).value, (QJsonObject{{"path", "/home/иван/Дом.tvp"}}));
  EXPECT_EQ(run("take_startup_file", {}).value, QJsonValue(QJsonValue::Null));
}

// --- file_exists -----------------------------------------------------------------------

TEST_F(FileCommandsTest, ExistsForFilesAndFoldersOnly) {
  put(path("Дом.tvp"), "{}");
  // The last path has a NUL after an existing file's name. A C call would stop at the NUL and find
  // that file, so false shows that the full name is judged.
  const std::pair<QString, bool> cases[] = {
      {path("Дом.tvp"), true},
      {folder.path(), true},
      {path("нет.tvp"), false},
      {path("нет/Дом.tvp"), false},
      {"", false},
      {path("Дом.tvp") + QChar(0) + "x", false},
  };
  for (const auto &[file, exists] : cases)
    EXPECT_EQ(run("file_exists", {{"path", file}}).value, QJsonValue(exists)) << file.toStdString();
}

// --- read_text_file --------------------------------------------------------------------

// The reply is a ticket's path, which gives the bytes exactly as stored, once.
TEST_F(FileCommandsTest, ReadsTheTextAsStored) {
  // The byte order mark, the CRLF line ends and a four-byte character would each show a conversion
  // on the way.
  const QByteArray stored = "\xEF\xBB\xBF{\r\n \"name\": \"Дом 🏠\"\r\n}";
  put(path("a.tvp"), stored);
  const auto reply = run("read_text_file", {{"path", path("a.tvp")}});
  ASSERT_FALSE(reply.error) << reply.error->toStdString();
  ASSERT_TRUE(reply.value.isString());
  EXPECT_EQ(tickets.take(reply.value.toString()), stored);
  // The same ticket gives nothing the second time, so the page has one chance to fetch the bytes.
  EXPECT_EQ(tickets.take(reply.value.toString()), std::nullopt);
}

TEST_F(FileCommandsTest, RefusesTextThatIsNotUtf8) {
  const QByteArray cases[] = {
      "\xC4\xEE\xEC",     // a single-byte Cyrillic code page
      "a\xC0\xAF",        // overlong form of "/"
      "\xED\xA0\x80",     // encoded surrogate
      "ok\xE2\x82",       // cut short at the end
      "\xF4\x90\x80\x80", // beyond the last code point
  };
  for (const QByteArray &bytes : cases) {
    put(path("bad.tvp"), bytes);
    EXPECT_EQ(run("read_text_file", {{"path", path("bad.tvp")}}).error,
              QString("stream did not contain valid UTF-8"))
        << bytes.toHex().toStdString();
  }
}

// The check reads the file in pieces of 64 KiB: a character across a piece's end is text,
// one cut short there is not.
TEST_F(FileCommandsTest, ChecksCharactersAcrossThePiecesOfALargeFile) {
  // The last three rows are a four-byte character without its end, a three-byte one without its
  // end, and two continuation bytes without a start.
  const struct {
    QByteArray character;
    bool text;
  } cases[] = {
      {"\xF0\x9F\x8F\xA0", true}, {"\xE2\x82\xAC", true}, {"\xD0\xB6", true},
      {"\xF0\x9F\x8F", false},    {"\xE2\x82", false},    {"\x82\xAC", false},
  };
  for (const auto &[character, text] : cases) {
    // Moves the character's start from 65532 to 65536 around the piece's end at 65536. A four-byte
    // character at 65532 just fits in the first piece, at 65533 it leaves one byte for the next,
    // and at 65536 it lies wholly in the second. The letters after it mean that a cut character is
    // followed by more text, not by the end of the file.
    for (qsizetype before = 64 * 1024 - 4; before <= 64 * 1024; ++before) {
      put(path("big.tvp"), QByteArray(before, 'a') + character + QByteArray(10, 'b'));
      EXPECT_EQ(run("read_text_file", {{"path", path("big.tvp")}}).error.has_value(), !text)
          << character.toHex().toStdString() << " after " << before;
    }
  }
}

TEST_F(FileCommandsTest, ReadFailuresCarryTheSystemsText) {
  // An empty path gets the system's answer for a missing file. A NUL in the name has a text of its
  // own without an error number.
  const std::pair<QString, const char *> cases[] = {
      {path("нет.tvp"), "No such file or directory (os error 2)"},
      {path("нет/a.tvp"), "No such file or directory (os error 2)"},
      {folder.path(), "Is a directory (os error 21)"},
      {"", "No such file or directory (os error 2)"},
      {path("a") + QChar(0), "file name contained an unexpected NUL byte"},
  };
  for (const auto &[file, error] : cases)
    EXPECT_EQ(run("read_text_file", {{"path", file}}).error, QString(error)) << error;
}

// --- write_text_file -------------------------------------------------------------------

TEST_F(FileCommandsTest, WritesExactlyTheNewText) {
  // Longer than the new text, so writing over it without shortening the file would leave a tail of
  // x.
  put(path("a.tvp"), QByteArray(1000, 'x'));
  const auto reply =
      run("write_text_file", {{"contents", "{\r\n \"a\": \"Дом\"\n}"}, {"path", path("a.tvp")}});
  EXPECT_EQ(reply.error, std::nullopt);
  EXPECT_EQ(reply.value, QJsonValue(QJsonValue::Null));
  EXPECT_EQ(bytesOf(path("a.tvp")), QByteArray("{\r\n \"a\": \"Дом\"\n}"));
  // Hidden entries are listed too, so a temporary file left beside the target would be noticed.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"a.tvp"});
}

TEST_F(FileCommandsTest, WriteFailuresCarryTheSystemsText) {
  const std::pair<QString, const char *> cases[] = {
      {path("нет/a.tvp"), "No such file or directory (os error 2)"},
      {folder.path(), "Is a directory (os error 21)"},
      {path("a.tvp") + QChar(0) + "x", "file name contained an unexpected NUL byte"},
  };
  for (const auto &[file, error] : cases)
    EXPECT_EQ(run("write_text_file", {{"path", file}, {"contents", "x"}}).error, QString(error))
        << error;
  // The third path, cut at its NUL, would name this file; its absence shows that the cut name was
  // not written.
  EXPECT_FALSE(QFile::exists(path("a.tvp")));
}

TEST_F(FileCommandsTest, KeepsTheModeOfAReplacedFile) {
  put(path("a.tvp"), "old");
  // Readable by the group but not by others, so a replacement made with common default rights
  // would differ.
  QFile::setPermissions(path("a.tvp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  run("write_text_file", {{"path", path("a.tvp")}, {"contents", "new"}});
  // Owner, group and others; the bits for the current user repeat the owner's.
  EXPECT_EQ(QFile::permissions(path("a.tvp")) & 0xF0FF,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// Putting a new file in place under the given path would turn the link into a plain file and leave
// the real one old. Both are therefore checked: the link is still a link, and its target has the
// new text.
TEST_F(FileCommandsTest, WritesThroughALink) {
  put(path("real.tvp"), "old");
  ASSERT_TRUE(QFile::link(path("real.tvp"), path("link.tvp")));
  run("write_text_file", {{"path", path("link.tvp")}, {"contents", "new"}});
  EXPECT_TRUE(QFileInfo(path("link.tvp")).isSymLink());
  EXPECT_EQ(bytesOf(path("real.tvp")), QByteArray("new"));
}

TEST_F(FileCommandsTest, CreatesTheTargetOfALinkToNoFileYet) {
  // The target is relative to the link's folder, not to the process's working folder, so the new
  // file must appear beside the link.
  ASSERT_TRUE(QFile::link("new.tvp", path("link.tvp"))); // relative, as ln -s makes it
  EXPECT_EQ(run("write_text_file", {{"path", path("link.tvp")}, {"contents", "new"}}).error,
            std::nullopt);
  EXPECT_TRUE(QFileInfo(path("link.tvp")).isSymLink());
  EXPECT_EQ(bytesOf(path("new.tvp")), QByteArray("new"));
}

// A name of 255 bytes is legal; a temporary name made from it would not be.
TEST_F(FileCommandsTest, SavesUnderTheLongestName) {
  const QString name = QString(124, QChar(u'ж')) + "1.tvp"; // 248 + 5 bytes
  // The limit counts bytes, not characters: 124 two-byte letters and 5 ASCII characters make 253.
  // That leaves room for two bytes, so a temporary name with a longer suffix would be refused by
  // the system.
  ASSERT_EQ(QFile::encodeName(name).size(), 253);
  EXPECT_EQ(run("write_text_file", {{"path", path(name)}, {"contents", "x"}}).error, std::nullopt);
  EXPECT_EQ(bytesOf(path(name)), QByteArray("x"));
}

// A pipe would block the window until a writer came, a device would be read for ever or,
// as root, be replaced by a plain file: each is refused at once and left as it was.
TEST_F(FileCommandsTest, RefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
  // /dev/null would otherwise read as an empty text and look like success, while /dev/zero never
  // ends.
  const std::pair<QString, const char *> reads[] = {
      {path("pipe"), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {"/dev/null", "not a regular file"},
  };
  for (const auto &[file, error] : reads)
    EXPECT_EQ(run("read_text_file", {{"path", file}}).error, QString(error)) << error;
  EXPECT_EQ(run("write_text_file", {{"path", path("pipe")}, {"contents", "x"}}).error,
            QString("not a regular file"));
  ASSERT_TRUE(QFile::link(path("pipe"), path("link-to-pipe")));
  // "eA==" is valid and decodes to "x", so the refusal comes from the target, which is reached
  // here through a link.
  EXPECT_EQ(run("write_base64_file", {{"path", path("link-to-pipe")}, {"data", "eA=="}}).error,
            QString("not a regular file"));
  // Looks at the path itself without following links, to show that the pipe was not replaced by a
  // plain file.
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(path("pipe")).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(FileCommandsTest, RefusesAFileOverTheCap) {
  QFile big(path("big.tvp"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // One byte over the cap; the reading of exactly 64 MiB below succeeds, so the cap itself is
  // allowed. The unwritten bytes read as zeros, which are valid UTF-8 and pass the text check.
  ASSERT_TRUE(big.resize(64 * 1024 * 1024 + 1)); // sparse: no disk space taken
  big.close();
  EXPECT_EQ(run("read_text_file", {{"path", path("big.tvp")}}).error,
            QString("file is larger than 64 MiB"));
  ASSERT_TRUE(big.resize(64 * 1024 * 1024));
  EXPECT_EQ(run("read_text_file", {{"path", path("big.tvp")}}).error, std::nullopt);
}

// A write the disk refuses halfway must not cost the file the user already had.
TEST_F(FileCommandsTest, FailedWriteKeepsTheOldContent) {
  put(path("a.tvp"), "old project");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the size limit raises this signal, which by default ends the process. Ignored, it
  // lets the write fail with an error that the command can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lets 16 bytes through, so the write of 100 fails after a start. Only the soft limit is
  // lowered, so it can be raised again without special rights.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const auto reply =
      run("write_text_file", {{"path", path("a.tvp")}, {"contents", QString(100, 'n')}});
  // The limit holds for the whole process, so it is put back before any check, whose output might
  // itself go to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(reply.error, QString("File too large (os error 27)"));
  EXPECT_EQ(bytesOf(path("a.tvp")), QByteArray("old project"));
  // The failed attempt must not leave its partial file behind either.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"a.tvp"});
}

// --- rename_file -----------------------------------------------------------------------

TEST_F(FileCommandsTest, RenamesAFileInItsFolder) {
  // These bytes are not valid UTF-8, so the test also shows that renaming does not depend on the
  // content being text.
  put(path("copy.json"), "\xff{");
  const auto reply =
      run("rename_file", {{"path", path("copy.json")}, {"to", path("copy.json.unreadable-1")}});
  EXPECT_EQ(reply.error, std::nullopt);
  EXPECT_EQ(reply.value, QJsonValue(QJsonValue::Null));
  EXPECT_FALSE(QFile::exists(path("copy.json")));
  EXPECT_EQ(bytesOf(path("copy.json.unreadable-1")), QByteArray("\xff{"));
}

// A name that is taken keeps its file: an earlier copy set aside is never lost.
TEST_F(FileCommandsTest, RenameReplacesNothingAndMovesOnlyFiles) {
  put(path("new"), "new");
  put(path("earlier"), "earlier");
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
  // Each row has one obstacle: a taken name, a missing source, a folder as source, and a NUL in
  // the source's name. None may create the free name `other`, which is checked at the end together
  // with both files' contents.
  const std::tuple<QString, QString, const char *> cases[] = {
      {path("new"), path("earlier"), "File exists (os error 17)"},
      {path("none"), path("other"), "No such file or directory (os error 2)"},
      {path("folder"), path("other"), "Is a directory (os error 21)"},
      {path("new") + QChar(0), path("other"), "file name contained an unexpected NUL byte"},
  };
  for (const auto &[from, to, error] : cases)
    EXPECT_EQ(run("rename_file", {{"path", from}, {"to", to}}).error, QString(error)) << error;
  EXPECT_EQ(bytesOf(path("new")), QByteArray("new"));
  EXPECT_EQ(bytesOf(path("earlier")), QByteArray("earlier"));
  EXPECT_FALSE(QFile::exists(path("other")));
}

// --- lock_file -------------------------------------------------------------------------

TEST_F(FileCommandsTest, ALockIsHeldUntilItsProgramEnds) {
  const QJsonObject lock{{"path", path("copy.json.lock")}};
  {
    // Plays the other program. It lives in the same process as the fixture's object, so the lock
    // has to tell holders apart by object and not just by process.
    FileCommands first{startupFile, tickets};
    EXPECT_EQ(first.run("lock_file", lock)->value, QJsonValue(true));
    // Asking again for a lock already held succeeds and does not count as a conflict.
    EXPECT_EQ(first.run("lock_file", lock)->value, QJsonValue(true));
    EXPECT_EQ(run("lock_file", lock).value, QJsonValue(false));
  }
  // The first holder was destroyed at the end of the block, which released its lock.
  EXPECT_EQ(run("lock_file", lock).value, QJsonValue(true));
}

// A window may run for days: its lock stays its own however old the file.
TEST_F(FileCommandsTest, ALockIsNeverJudgedStaleByItsAge) {
  const QJsonObject lock{{"path", path("copy.json.lock")}};
  FileCommands first{startupFile, tickets};
  ASSERT_EQ(first.run("lock_file", lock)->value, QJsonValue(true));
  QFile file(path("copy.json.lock"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Dates the lock file two days back while its holder still lives. The time can be set only on an
  // open file.
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2),
                               QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(run("lock_file", lock).value, QJsonValue(false));
}

// A program that crashed leaves its lock file behind, naming a process that is gone.
TEST_F(FileCommandsTest, ALockOfAProgramThatIsGoneIsTakenOver) {
  const pid_t child = fork();
  // Leaves at once without the parent's exit handlers or buffered output, which the child has
  // inherited.
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  // Waiting removes the child from the process table. Until then its number would still count as
  // an existing process, and the lock could look held.
  waitpid(child, nullptr, 0);
  // Written by hand as a crashed program would leave it, with the dead child's process number on
  // the first line.
  put(path("copy.json.lock"), QByteArray::number(child) + "\ntarvex\n\n");
  EXPECT_EQ(run("lock_file", {{"path", path("copy.json.lock")}}).value, QJsonValue(true));
}

TEST_F(FileCommandsTest, ALockThatCannotBeMadeIsAFailureNamingIt) {
  // The folder `none` does not exist, and locking does not make it. The reply is an error, not
  // false, which would mean that someone else holds the lock.
  const QString lock = path("none/copy.json.lock");
  EXPECT_EQ(run("lock_file", {{"path", lock}}).error, lock + ": the lock file cannot be made");
}

// --- write_base64_file -----------------------------------------------------------------

TEST_F(FileCommandsTest, WritesTheDecodedBytes) {
  // The rows write to the same file in turn: one byte, then six, then none. The last shows that
  // empty data empties the file and does not leave "foobar" in it.
  const std::pair<const char *, QByteArray> cases[] = {
      {"AA==", QByteArray(1, '\0')}, {"Zm9vYmFy", "foobar"}, {"", QByteArray()}};
  put(path("p.png"), "previous content");
  for (const auto &[data, bytes] : cases) {
    EXPECT_EQ(run("write_base64_file", {{"path", path("p.png")}, {"data", data}}).error,
              std::nullopt);
    EXPECT_EQ(bytesOf(path("p.png")), bytes) << data;
  }
}

// Decoding has to succeed before the target is touched. Each bad text is tried on an existing
// file, which must keep its content, and on a new name, which must not appear.
TEST_F(FileCommandsTest, BadBase64TouchesNoFile) {
  put(path("p.png"), "previous content");
  const std::pair<const char *, const char *> cases[] = {
      {"AA", "Invalid padding"},
      {"AB==", "Invalid last symbol 66, offset 1."},
      {"A", "Invalid input length: 1"},
      {"AAAA\n", "Invalid symbol 10, offset 4."},
  };
  for (const auto &[data, error] : cases) {
    EXPECT_EQ(run("write_base64_file", {{"path", path("p.png")}, {"data", data}}).error,
              QString(error));
    EXPECT_EQ(run("write_base64_file", {{"path", path("new.png")}, {"data", data}}).error,
              QString(error));
  }
  EXPECT_EQ(bytesOf(path("p.png")), QByteArray("previous content"));
  EXPECT_FALSE(QFile::exists(path("new.png")));
}

} // namespace
