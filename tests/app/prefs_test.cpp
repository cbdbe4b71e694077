// The preferences file: its four bytes; what is no regular file reads as no file and is never
// replaced; a save that fails is told, keeps the old file whole and leaves the flags as they are.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#endif

#include "strings/langues.h"
#include "support/app_fixture.h"

namespace {

// ---- What may lie in the file's place instead of a regular file ----

bool makeFolder(const QString& path) { return QDir().mkpath(path); }

// Fails, returning false, if anything already lies at the path; the mode is only the FIFO's
// permission bits.
bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

bool makeSocket(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  // The address is zero-filled, so a name must leave at least one byte for the terminating NUL; a
  // path too long for the socket address makes the item fail to be made rather than be cut short.
  if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding is what puts the socket's entry in the folder; a failed socket() short-circuits, so
  // bind never sees a negative descriptor.
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor leaves the bound entry on disk, which is all the tests need.
  if (fd >= 0) ::close(fd);
  return bound;
}

// Followed, the link leads to a character device, not a regular file.
bool makeLinkToDevZero(const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

// A link into a folder that does not exist.
bool makeDanglingLink(const QString& path) {
  // The target lies inside a folder that is never made, so following the link finds nothing and no
  // write through it can create the file.
  return QFile::link(QFileInfo(path).dir().filePath(QStringLiteral("missing/Calcimandarix prefs")), path);
}

// A link to a FIFO in another folder.
bool makeLinkToFifo(const QString& path) {
  // Each step runs only if the one before succeeded, so a false return may leave the folder or the
  // FIFO behind.
  const QString elsewhere = QFileInfo(path).dir().filePath(QStringLiteral("elsewhere"));
  return QDir().mkpath(elsewhere) && makeFifo(QDir(elsewhere).filePath(QStringLiteral("fifo"))) &&
         QFile::link(QDir(elsewhere).filePath(QStringLiteral("fifo")), path);
}

bool removeItem(const QString& path) {
  // isDir follows links, so a link to a folder is removed with QFile::remove, which takes away the
  // link and not its target; only a real folder goes through rmdir.
  return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir().rmdir(path) : QFile::remove(path);
}

// The name becomes the test's suffix and its printout; make returns false when the item could not
// be put in place, which the tests turn into a failed assertion.
struct OddItem {
  const char* name;
  bool (*make)(const QString& path);
};
void PrintTo(const OddItem& item, std::ostream* os) { *os << item.name; }

// ---- Reading ----

class OddPrefsItemTest : public AppFixture, public ::testing::WithParamInterface<OddItem> {};

// The odd item is in place before the start, so the start reads through it and falls back to the
// four flags being all true, as for a missing file.
TEST_P(OddPrefsItemTest, ReadsAsNoFileTheWelcomeWindowShowsAndTheStartGoesOn) {
  ASSERT_TRUE(GetParam().make(prefsPath()));
  bool shown = false;
  onNextModal([&](platform::Window& window) {
    shown = true;
    App& a = application();
    EXPECT_TRUE(a.preflueafficherbienvenue);
    EXPECT_TRUE(a.prefluedefaut);
    EXPECT_TRUE(a.prefluesimplifie);
    EXPECT_TRUE(a.preflueusuelle);
    // The save at the close then finds the place free.
    EXPECT_TRUE(removeItem(prefsPath()));
    window.close();
  });
  startWithPrefsAsTheyAre();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(fpr().visible());
  EXPECT_EQ(fpr().key(QStringLiteral("BB104"))->caption(), QStringLiteral("万"));
  // The save at the close wrote the four flags the start fell back to.
  EXPECT_EQ(readPrefs(), prefsBytes(true, true, true, true));
  EXPECT_TRUE(services().messages.isEmpty());
}

// The third argument names each instance after its item, so a failure shows which kind of item
// caused it.
INSTANTIATE_TEST_SUITE_P(Items, OddPrefsItemTest,
                         ::testing::Values(OddItem{"Folder", makeFolder}, OddItem{"Fifo", makeFifo},
                                           OddItem{"Socket", makeSocket}, OddItem{"LinkToDevZero", makeLinkToDevZero},
                                           OddItem{"DanglingLink", makeDanglingLink},
                                           OddItem{"LinkToFifo", makeLinkToFifo}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Writing ----

QString unsavedMessage(const QString& path) {
  // The expected text of the report, with the file's path put in at %1 and \r between its two
  // sentences.
  return QStringLiteral(
             "Your preferences could not be saved in “%1”.\rYour choice is kept while Calcimandarix runs, but will be "
             "lost when you quit.")
      .arg(path);
}

class SavePrefsTest : public AppFixture {
 protected:
  // The order of the arguments is the order of the bytes in the file and of prefsBytes' arguments.
  void setFlags(bool welcome, bool defaults, bool simplified, bool usual) {
    App& a = application();
    a.preflueafficherbienvenue = welcome;
    a.prefluedefaut = defaults;
    a.prefluesimplifie = simplified;
    a.preflueusuelle = usual;
  }
  // The names in the preferences folder, hidden ones included: a write leaves no temporary file.
  QStringList folderEntries() const {
    // Hidden and system entries are listed too, so a leftover temporary file or odd entry changes
    // the list, which the tests compare with the file's name alone.
    return QDir(QFileInfo(prefsPath()).path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

TEST_F(SavePrefsTest, WritesFourBytesInTheOrderOfTheFlags) {
  start();
  // Every combination, the stored table included when the default characters are asked for.
  for (int mask = 0; mask < 16; ++mask) {
    // Bit 3 is the first flag and bit 0 the last: mask 9 (binary 1001) sets welcome and usual,
    // giving the bytes 1, 0, 0, 1.
    const bool flags[4] = {(mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0};
    setFlags(flags[0], flags[1], flags[2], flags[3]);
    application().sauverpref();
    EXPECT_EQ(readPrefs(), prefsBytes(flags[0], flags[1], flags[2], flags[3])) << "flags " << mask;
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Calcimandarix prefs")}) << "flags " << mask;
  }
}

TEST_F(SavePrefsTest, ReplacesALongerFileWhole) {
  // Eight bytes before the save; after it only the four new ones may remain, so nothing of the old
  // tail survives.
  writePrefs(QByteArray("\0\1\1\1\1\1\1\1", 8));
  start();
  setFlags(true, false, false, true);
  application().sauverpref();
  EXPECT_EQ(readPrefs(), QByteArray("\1\0\0\1", 4));
}

TEST_F(SavePrefsTest, GivesTheFlagsBackAtTheNextStart) {
  struct Case {
    bool welcome, simplified, usual;
  };
  start();
  for (const Case& c : {Case{false, false, false}, Case{false, true, false}, Case{false, false, true},
                        Case{true, true, true}, Case{true, false, false}}) {
    // The second flag stays false in every case; the next start is expected to read it back false.
    setFlags(c.welcome, false, c.simplified, c.usual);
    application().sauverpref();
    // With the first flag on, the restart shows the welcome window modally, and the test must
    // close it for the restart to finish.
    if (c.welcome) onNextModal([](platform::Window& window) { window.close(); });
    restart();
    EXPECT_EQ(application().preflueafficherbienvenue, c.welcome);
    EXPECT_FALSE(application().prefluedefaut);
    EXPECT_EQ(application().prefluesimplifie, c.simplified);
    EXPECT_EQ(application().preflueusuelle, c.usual);
  }
}

TEST_F(SavePrefsTest, MakesAMissingPreferencesFolder) {
  start();
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("config/deeper"));
  // Two levels of folder that do not exist yet; the save must make both. QTemporaryDir removes
  // everything when it goes out of scope.
  services().prefsFolder = folder;
  setFlags(false, true, false, false);
  application().sauverpref();
  QFile file(QDir(folder).filePath(QStringLiteral("Calcimandarix prefs")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("\0\1\0\0", 4));
}

TEST_F(SavePrefsTest, WritesThroughALinkIntoItsTarget) {
  start();
  const QString elsewhere = QFileInfo(prefsPath()).dir().filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const QString target = QDir(elsewhere).filePath(QStringLiteral("prefs"));
  // A link to a file that is not there yet, then to the file the first save made.
  QFile::remove(prefsPath());
  ASSERT_TRUE(QFile::link(target, prefsPath()));
  for (bool welcome : {false, true}) {
    setFlags(welcome, false, false, true);
    application().sauverpref();
    EXPECT_TRUE(QFileInfo(prefsPath()).isSymLink());
    EXPECT_EQ(QFileInfo(prefsPath()).symLinkTarget(), target);
    EXPECT_EQ(readPrefs(), prefsBytes(welcome, false, false, true));
  }
  // The save leaves the target alone in the other folder, with no temporary file beside it.
  EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("prefs")});
  EXPECT_TRUE(services().messages.isEmpty());
}

// What a path is, and what it leads to once links are followed.
struct ItemKind {
  // lstat gives the type of the path itself, so a link reads as a link.
  mode_t itself = 0;
  // stat follows links; when it fails, as for a dangling link, the type stays 0.
  mode_t followed = 0;  // 0: leads nowhere
  QString linkTarget;
  // The defaulted comparison checks all three members, so a save that replaced a link, or what it
  // leads to, makes two kinds unequal.
  bool operator==(const ItemKind&) const = default;
};
ItemKind kindOf(const QString& path) {
  ItemKind kind;
  struct stat status {};
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &status) == 0) kind.itself = status.st_mode & S_IFMT;
  if (::stat(name.constData(), &status) == 0) kind.followed = status.st_mode & S_IFMT;
  // For a path that is no link this is an empty string, the same before and after.
  kind.linkTarget = QFileInfo(path).symLinkTarget();
  return kind;
}

// Reuses SavePrefsTest's helpers, with an odd item as the parameter.
class UnsavablePrefsItemTest : public SavePrefsTest, public ::testing::WithParamInterface<OddItem> {};

// A link to a device would do as well, but a fault would then replace the device itself.
TEST_P(UnsavablePrefsItemTest, IsToldAndLeftAsItIsWithTheFlags) {
  // The item is made after the start, so only the save meets it, never the reading.
  start();
  QFile::remove(prefsPath());
  ASSERT_TRUE(GetParam().make(prefsPath()));
  const ItemKind before = kindOf(prefsPath());
  const QStringList entriesBefore = folderEntries();
  // A choice unlike the defaults, so the checks below show that the failed save left the flags as
  // they were set.
  setFlags(false, false, false, true);
  application().sauverpref();
  EXPECT_EQ(services().messages, QStringList{unsavedMessage(prefsPath())});
  EXPECT_TRUE(kindOf(prefsPath()) == before);
  EXPECT_EQ(folderEntries(), entriesBefore) << "no temporary file is left";
  App& a = application();
  EXPECT_FALSE(a.preflueafficherbienvenue);
  EXPECT_FALSE(a.prefluedefaut);
  EXPECT_FALSE(a.prefluesimplifie);
  EXPECT_TRUE(a.preflueusuelle);
}

INSTANTIATE_TEST_SUITE_P(Items, UnsavablePrefsItemTest,
                         ::testing::Values(OddItem{"Folder", makeFolder}, OddItem{"Fifo", makeFifo},
                                           OddItem{"Socket", makeSocket},
                                           OddItem{"DanglingLinkIntoAMissingFolder", makeDanglingLink},
                                           OddItem{"LinkToFifo", makeLinkToFifo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavePrefsTest, APreferencesFolderThatCannotBeMadeIsTold) {
  start();
  // A file where the folder should be.
  QTemporaryDir root;
  // A regular file named where the folder should be, so making the folder fails.
  const QString notAFolder = root.filePath(QStringLiteral("config"));
  {
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  services().prefsFolder = notAFolder;
  application().sauverpref();
  // The file keeps its place and stays empty: the save neither replaced it nor wrote into it.
  EXPECT_TRUE(QFileInfo(notAFolder).isFile());
  EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
  // The message names the path the file would have had inside the folder.
  EXPECT_EQ(services().messages,
            QStringList{unsavedMessage(QDir(notAFolder).filePath(QStringLiteral("Calcimandarix prefs")))});
}

#ifdef __linux__

// Makes writing into a folder fail, also for root: read-only for an ordinary user, and the
// immutable attribute where the file system and the user allow it. Undone when it goes.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const QString& path) : path_(path) {
    ::chmod(path_.toLocal8Bit().constData(), 0555);
    if (!writable()) return;
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      // Only a success is recorded, so the destructor clears just the attribute this object set.
      immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
  }
  // The attribute must be cleared first: while it is set, the chmod below is refused.
  ~UnwritableFolder() {
    if (immutable_) {
      const int fd = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    ::chmod(path_.toLocal8Bit().constData(), 0755);
  }
  bool writable() const {
    // Writability is tested by creating and then removing a file, as a save would have to.
    QFile probe(QDir(path_).filePath(QStringLiteral(".probe")));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok) probe.remove();
    return ok;
  }

 private:
  QString path_;
  bool immutable_ = false;
};

TEST_F(SavePrefsTest, AnUnwritableFolderIsToldAndKeepsTheOldFile) {
  writePrefs(QByteArray("\0\1\1\1", 4));
  start();
  setFlags(true, false, false, false);
  {
    UnwritableFolder locked(QFileInfo(prefsPath()).path());
    // Neither the mode nor the attribute took effect here, so nothing could be told apart.
    if (locked.writable()) GTEST_SKIP() << "cannot make a folder unwritable here";
    // The save runs inside the block; the folder is restored when it ends, before any check.
    application().sauverpref();
  }
  EXPECT_EQ(readPrefs(), QByteArray("\0\1\1\1", 4));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Calcimandarix prefs")});
  EXPECT_EQ(services().messages, QStringList{unsavedMessage(prefsPath())});
  EXPECT_TRUE(application().preflueafficherbienvenue);
}

// No byte can be written, as on a full disk: the write itself fails, and the old file stays as
// it was.
TEST_F(SavePrefsTest, AFailedWriteIsToldAndKeepsTheOldFile) {
  writePrefs(QByteArray("\0\0\1\0", 4));
  start();
  setFlags(true, true, false, true);
  // The current limit is kept so that it can be put back right after the save.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the file size limit raises SIGXFSZ, which by default ends the process; ignored,
  // the write just fails.
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = saved;
  // A limit of zero bytes lets the save open files but not write a single byte into them.
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  application().sauverpref();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(readPrefs(), QByteArray("\0\0\1\0", 4));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Calcimandarix prefs")});
  EXPECT_EQ(services().messages, QStringList{unsavedMessage(prefsPath())});
  EXPECT_TRUE(application().prefluedefaut);
}

// A file that cannot be read: the defaults (only an ordinary user can be kept from reading).
TEST_F(SavePrefsTest, AnUnreadableFileStartsWithTheDefaults) {
  // The mode 0 below does not stop root from reading.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  writePrefs(QByteArray("\0\0\0\0", 4));
  ::chmod(prefsPath().toLocal8Bit().constData(), 0);
  onNextModal([](platform::Window& window) { window.close(); });
  start();
  ::chmod(prefsPath().toLocal8Bit().constData(), 0644);
  EXPECT_TRUE(application().preflueafficherbienvenue);
  EXPECT_TRUE(application().prefluedefaut);
  EXPECT_TRUE(application().prefluesimplifie);
  EXPECT_TRUE(application().preflueusuelle);
}

#endif

}  // namespace
