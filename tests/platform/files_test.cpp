// Folder items and one-byte Boolean streams: reading past the end, the lowest bit, writing
// through a temporary file, only regular files opened or replaced, and the application's folder
// beside its bundle.

#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

#include "platform/files.h"
#include "platform/platform_fixture.h"

namespace {

using platform::BinaryStream;
using platform::FolderItem;
using platform_test::PlatformTest;

// Each test gets its own temporary folder, which is removed with the fixture, so tests can reuse
// the same file names without clashing.
class FilesTest : public PlatformTest {
 protected:
  // An invalid temporary folder is reported but does not stop the test; the file checks that
  // follow would then fail on their own.
  FilesTest() { EXPECT_TRUE(dir.isValid()); }
  QString path(const QString& name) const { return dir.filePath(name); }
  // Creates or truncates the file. The ASSERT_TRUE returns only from this helper, so a failed open
  // leaves the test running without the file.
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A missing or unreadable file gives an empty array, which fails any comparison against expected
  // bytes instead of crashing.
  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden and system entries are listed too, so a leftover temporary file is caught even if its
  // name starts with a dot. entryList sorts by name by default, and the expected lists below
  // depend on that order.
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }
  QTemporaryDir dir;
};

TEST_F(FilesTest, ReadBooleanTakesTheLowestBitAndIsFalsePastTheEnd) {
  // Six bytes feed eight reads, and only the lowest bit of each byte counts: 0x01, 0x03 and 0xFF
  // give true, 0x00, 0x02 and 0xFE give false. The last two reads run past the end and give false.
  write(QStringLiteral("prefs"), QByteArray("\x01\x00\x02\x03\xFF\xFE", 6));
  BinaryStream stream = FolderItem(path(QStringLiteral("prefs"))).openAsBinaryFile();
  ASSERT_TRUE(stream.isOpen());
  const QList<bool> expected = {true, false, false, true, true, false, false, false};
  QList<bool> got;
  for (int i = 0; i < expected.size(); ++i) got << stream.readBoolean();
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(stream.close());
  // After close, a read gives false instead of the next byte.
  EXPECT_FALSE(stream.readBoolean()) << "a closed stream reads false";
}

TEST_F(FilesTest, AnEmptyOrMissingFileReadsFalse) {
  write(QStringLiteral("empty"), QByteArray());
  BinaryStream empty = FolderItem(path(QStringLiteral("empty"))).openAsBinaryFile();
  EXPECT_TRUE(empty.isOpen());
  EXPECT_FALSE(empty.readBoolean());
  BinaryStream missing = FolderItem(path(QStringLiteral("missing"))).openAsBinaryFile();
  EXPECT_FALSE(missing.isOpen());
  EXPECT_FALSE(missing.readBoolean());
  // A default stream has no file: reads give false, writes are dropped and close reports failure.
  BinaryStream none;
  EXPECT_FALSE(none.readBoolean());
  none.writeBoolean(true);
  EXPECT_FALSE(none.close());
}

TEST_F(FilesTest, CreateBinaryFileReplacesTheOldFileOnlyAtClose) {
  write(QStringLiteral("prefs"), QByteArray("\x00\x00\x00\x00", 4));
  FolderItem item(path(QStringLiteral("prefs")));
  BinaryStream stream = item.createBinaryFile(QStringLiteral("pref"));
  ASSERT_TRUE(stream.isOpen());
  stream.writeBoolean(true);
  stream.writeBoolean(false);
  stream.writeBoolean(true);
  // While the stream is open its writes go to another file, so the old four bytes still read back
  // unchanged.
  EXPECT_EQ(read(QStringLiteral("prefs")), QByteArray("\x00\x00\x00\x00", 4)) << "untouched until the close";
  EXPECT_TRUE(stream.close());
  // Each Boolean becomes one byte, 0x01 or 0x00. The new file replaces the old one whole, so it
  // has three bytes, not the old four with the first three overwritten.
  EXPECT_EQ(read(QStringLiteral("prefs")), QByteArray("\x01\x00\x01", 3));
  EXPECT_EQ(entries(), QStringList{"prefs"}) << "no temporary file is left";
}

TEST_F(FilesTest, AStreamThatGoesOutOfScopeIsWritten) {
  {
    BinaryStream stream = FolderItem(path(QStringLiteral("new"))).createBinaryFile(QString());
    stream.writeBoolean(true);
    // The byte written before the move and the one written after it end up in the same file, so
    // the move carries over what was already written.
    BinaryStream moved = std::move(stream);
    moved.writeBoolean(true);
  }
  EXPECT_EQ(read(QStringLiteral("new")), QByteArray("\x01\x01", 2));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileUntouched) {
  write(QStringLiteral("prefs"), QByteArray("\x01\x01\x01\x01", 4));
  // Files may grow to 2 bytes only: the new file cannot be written whole.
  rlimit saved{};
  // The soft file-size limit is lowered to 2 bytes, so writing four bytes fails after the second.
  // SIGXFSZ is ignored first: by default it ends the process, and while it is ignored the write
  // fails with an error instead.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 2;
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  BinaryStream stream = FolderItem(path(QStringLiteral("prefs"))).createBinaryFile(QString());
  // The open state is saved now and checked only after the limit and the handler are back.
  const bool opened = stream.isOpen();
  for (int i = 0; i < 4; ++i) stream.writeBoolean(false);
  const bool closed = stream.close();
  // Restored before the checks, so files written later in the run are not cut to two bytes.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(closed) << "the close reports the failure";
  EXPECT_EQ(read(QStringLiteral("prefs")), QByteArray("\x01\x01\x01\x01", 4));
  EXPECT_EQ(entries(), QStringList{"prefs"}) << "the temporary file is removed";
}

TEST_F(FilesTest, AFileThatCannotBeCreatedGivesAClosedStream) {
  struct Case {
    const char* what;
    QString path;
  };
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  // A file inside the folder shows that a failed create does not replace the folder or anything in
  // it.
  write(QStringLiteral("folder/inside"), QByteArray("\x01", 1));
  // A named pipe; opening one for writing can block until a reader appears, so the stream must not
  // open it at all.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(path(QStringLiteral("fifo")), path(QStringLiteral("link to fifo"))));
  // The target lies in a missing folder, so this is a dangling symbolic link.
  ASSERT_TRUE(QFile::link(path(QStringLiteral("missing/prefs")), path(QStringLiteral("dangling"))));
  const std::vector<Case> cases = {
      {"a folder is in the way", path(QStringLiteral("folder"))},
      {"the folder does not exist", path(QStringLiteral("missing/prefs"))},
      {"no item", QString()},
      // What is no regular file is not replaced, nor what a link leads to.
      {"a FIFO is in the way", path(QStringLiteral("fifo"))},
      {"a link to a FIFO is in the way", path(QStringLiteral("link to fifo"))},
      {"a link into a missing folder", path(QStringLiteral("dangling"))},
  };
  // In every case the stream starts closed, the write is dropped, and close reports failure.
  for (const Case& c : cases) {
    BinaryStream stream = FolderItem(c.path).createBinaryFile(QString());
    EXPECT_FALSE(stream.isOpen()) << c.what;
    stream.writeBoolean(true);
    EXPECT_FALSE(stream.close()) << c.what;
  }
  // Afterwards each obstacle is still what it was: the folder and its file, the FIFO that is not a
  // regular file, and the link that is still a link.
  EXPECT_EQ(read(QStringLiteral("folder/inside")), QByteArray("\x01", 1));
  EXPECT_TRUE(FolderItem(path(QStringLiteral("folder"))).isFolder());
  EXPECT_FALSE(QFileInfo(path(QStringLiteral("fifo"))).isFile());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("link to fifo"))).isSymLink());
  EXPECT_EQ(entries(), (QStringList{"dangling", "fifo", "folder", "link to fifo"})) << "no temporary file is left";
}

TEST_F(FilesTest, OnlyARegularFileOpensAndNothingWaits) {
  write(QStringLiteral("file"), QByteArray("\x01", 1));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("file")), path(QStringLiteral("link to file"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(path(QStringLiteral("fifo")), path(QStringLiteral("link to fifo"))));
  // A character device that can be read forever; it must not open, just as a FIFO must not, whose
  // open for reading would wait for a writer.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("link to zero"))));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("missing/prefs")), path(QStringLiteral("dangling"))));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  struct Case {
    const char* name;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"file", true},          {"link to file", true}, {"fifo", false},   {"link to fifo", false},
      {"link to zero", false}, {"dangling", false},    {"folder", false},
  };
  for (const Case& c : cases) {
    BinaryStream stream = FolderItem(path(QString::fromLatin1(c.name))).openAsBinaryFile();
    EXPECT_EQ(stream.isOpen(), c.opens) << c.name;
    // Only "file" and the link to it open. Both read the byte 0x01, so readBoolean gives true
    // exactly where the stream opened and false for the rest.
    EXPECT_EQ(stream.readBoolean(), c.opens) << c.name;
  }
}

TEST_F(FilesTest, ItemsExistAndGo) {
  FolderItem folder(dir.path());
  EXPECT_TRUE(folder.exists());
  EXPECT_TRUE(folder.isFolder());
  FolderItem file = folder.child(QStringLiteral("x"));
  EXPECT_EQ(file.name(), QStringLiteral("x"));
  EXPECT_FALSE(file.exists());
  // Removing an item that does not exist reports failure.
  EXPECT_FALSE(file.remove());
  write(QStringLiteral("x"), QByteArray("\x01", 1));
  EXPECT_TRUE(file.exists());
  EXPECT_FALSE(file.isFolder());
  EXPECT_EQ(file.parent().path(), folder.path());
  EXPECT_TRUE(file.remove());
  EXPECT_FALSE(file.exists());
  // A null item stays null through child, and it neither exists nor opens as a picture.
  EXPECT_TRUE(FolderItem().child(QStringLiteral("x")).isNull());
  EXPECT_FALSE(FolderItem().exists());
  EXPECT_TRUE(FolderItem().openAsPicture().isNull());
  EXPECT_TRUE(file.openAsPicture().isNull()) << "a missing picture is nil";
}

// An executable in X.app/Contents/MacOS looks in the folder that holds X.app, where the bundle
// itself can also be named. Without a folder ending in .app, as in the last case, the executable's
// own folder is used.
TEST_F(FilesTest, GetFolderItemLooksBesideTheBundle) {
  struct Case {
    const char* executable;
    const char* item;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"/opt/apps/Calcimandarix.app/Contents/MacOS/calcimandarix", "Calcimandarix.app", "/opt/apps/Calcimandarix.app"},
      {"/opt/apps/Calcimandarix.app/Contents/MacOS/calcimandarix", "notes.txt", "/opt/apps/notes.txt"},
      {"/opt/Other.app/Contents/MacOS/x", "y", "/opt/y"},
      {"/usr/local/bin/calcimandarix", "y", "/usr/local/bin/y"},  // outside a bundle: the executable's folder
      {"/opt/NotABundle/Contents/MacOS/x", "y", "/opt/NotABundle/Contents/MacOS/y"},
  };
  for (const Case& c : cases) {
    // The lookup starts from the executable path that the services report, so each case sets that
    // path first.
    services().executable = QString::fromLatin1(c.executable);
    EXPECT_EQ(FolderItem::getFolderItem(QString::fromLatin1(c.item)).path(), QString::fromLatin1(c.expected))
        << c.executable;
  }
}

TEST_F(FilesTest, TheBuiltBundleHoldsItsHelpDocumentsWhereTheApplicationLooks) {
  // The executable of the bundle that the build produced, so this checks the real layout on disk.
  services().executable = QStringLiteral(CALCIMANDARIX_BUNDLE_EXECUTABLE);
  const FolderItem bundle = FolderItem::getFolderItem(QStringLiteral("Calcimandarix.app"));
  EXPECT_TRUE(bundle.isFolder()) << bundle.path().toStdString();
  EXPECT_EQ(FolderItem::bundleResources().path(),
            bundle.child(QStringLiteral("Contents")).child(QStringLiteral("Resources")).path());
  // The help documents live in the Textes folder under the bundle's Contents/Resources.
  EXPECT_TRUE(FolderItem::bundleResources().child(QStringLiteral("Textes")).isFolder());
}

TEST_F(FilesTest, TheResourcesAreThoseOfTheBundleTheExecutableBelongsTo) {
  // The bundle's name does not matter, spaces included: the resources are Contents/Resources of
  // whatever .app folder holds the executable.
  services().executable = QStringLiteral("/opt/Any name.app/Contents/MacOS/calcimandarix");
  EXPECT_EQ(FolderItem::bundleResources().path(), QStringLiteral("/opt/Any name.app/Contents/Resources"));
}

TEST_F(FilesTest, LaunchGoesThroughTheServices) {
  write(QStringLiteral("doc.html"), "<p>");
  // launch hands the path to the services, which record it.
  EXPECT_TRUE(FolderItem(path(QStringLiteral("doc.html"))).launch());
  EXPECT_EQ(services().documents, QStringList{path(QStringLiteral("doc.html"))});
  // A missing file is not handed on and launch gives false, with no message to the user.
  EXPECT_FALSE(FolderItem(path(QStringLiteral("missing.html"))).launch());
  EXPECT_EQ(services().documents.size(), 1);
  EXPECT_TRUE(services().messages.isEmpty());
}

TEST_F(FilesTest, ADocumentTheDesktopCannotOpenIsReportedByName) {
  write(QStringLiteral("doc.html"), "<p>");
  services().desktopOpensNothing = true;
  // launch still gives true when the desktop opens nothing. The failure is shown as a message that
  // names the file only, not its full path.
  EXPECT_TRUE(FolderItem(path(QStringLiteral("doc.html"))).launch());
  EXPECT_EQ(services().messages, QStringList{QStringLiteral("Nothing on this system can open “doc.html”.")});
}

}  // namespace
