/*
 * Checks how ReadPaneTextFile and TUntypedFile treat real files: line breaks, sharing with other
 * handles, error texts and record-wise writing. The fixture makes a temporary folder current, so
 * the tests can use bare file names and still predict the full path in an error. Its helpers go
 * straight to the Windows API, so the expected bytes do not depend on the code under test.
 */
#include "platform/Files.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// A working folder of the test's own, made current for the test.
class FilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps test programs that run at the same time out of each other's folder.
    Folder = std::string(temp) + "orvane-files-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(Folder.c_str(), nullptr);
    // Must be read before the switch below, since TearDown returns to it.
    GetCurrentDirectoryA(MAX_PATH, temp);
    Previous = temp;
    ASSERT_TRUE(SetCurrentDirectoryA(Folder.c_str()));
    // The long form, as the system reports full paths.
    char full[MAX_PATH];
    GetFullPathNameA(".", MAX_PATH, full, nullptr);
    Folder = full;
  }
  // Leaves the folder first, because Windows does not remove a process's current folder.
  // RemoveDirectoryA takes empty folders only, so a test that uses another file name must add it
  // to this list.
  void TearDown() override {
    SetCurrentDirectoryA(Previous.c_str());
    for (const char *name : {"Memo1.txt", "Memo1.raw"})
      DeleteFileA((Folder + "\\" + name).c_str());
    RemoveDirectoryA(Folder.c_str());
  }
  static void Write(const char *name, const std::string &bytes) {
    UniqueHandle file(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file.Valid());
    DWORD written = 0;
    WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  // Sharing for writing is needed here: without it the open would fail while a TUntypedFile still
  // holds the file for writing. Reads at most 64 KiB.
  static std::string Read(const char *name) {
    UniqueHandle file(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    std::string bytes(1 << 16, '\0');
    DWORD got = 0;
    ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    bytes.resize(got);
    return bytes;
  }
  static std::string OpenError(DWORD code, const std::string &path) {
    return "Cannot open file \"" + path + "\". " + SystemErrorMessage(code);
  }

  std::string Folder;
  std::string Previous;
};

// A lone LF, a lone CR and a CR LF pair each come out as one CR LF, and the text ends at the first
// NUL, so "rest" is dropped. The s suffix keeps that NUL inside the literal.
TEST_F(FilesTest, APaneFileIsReadFromTheWorkingFolderWithUniformLineBreaks) {
  Write("Memo1.txt", "een\ntwee\rdrie\r\nvier\0rest"s);
  EXPECT_EQ(ReadPaneTextFile("Memo1.txt"), "een\r\ntwee\r\ndrie\r\nvier");
}

TEST_F(FilesTest, AMissingPaneFileNamesItsFullPathAndTheSystemsReason) {
  try {
    ReadPaneTextFile("Memo1.txt");
    // Without this the test would pass when nothing is thrown.
    ADD_FAILURE() << "a missing file was read";
  } catch (const Exception &error) {
    EXPECT_EQ(error.Message(), OpenError(ERROR_FILE_NOT_FOUND, Folder + "\\Memo1.txt"));
  }
}

TEST_F(FilesTest, APaneFileCannotBeReadWhileSomeoneWritesIt) {
  Write("Memo1.txt", "tekst");
  // This handle shares both reading and writing, so the refusal can only come from the sharing
  // mode that ReadPaneTextFile itself asks for.
  UniqueHandle writer(CreateFileA("Memo1.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(writer.Valid());
  try {
    ReadPaneTextFile("Memo1.txt");
    ADD_FAILURE() << "a file open for writing was read";
  } catch (const Exception &error) {
    EXPECT_EQ(error.Message(), OpenError(ERROR_SHARING_VIOLATION, Folder + "\\Memo1.txt"));
  }
}

TEST_F(FilesTest, APaneFileCanBeReadWhileOthersReadIt) {
  Write("Memo1.txt", "tekst");
  // Shares reading only, so the call below succeeds only if it asks for no write access.
  UniqueHandle reader(
      CreateFileA("Memo1.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(reader.Valid());
  EXPECT_EQ(ReadPaneTextFile("Memo1.txt"), "tekst");
}

// The second argument of Rewrite is the record size in bytes and BlockWrite counts records: 3
// records of 2 bytes give 6 bytes, low byte first, so 0x0102 is stored as 02 01. A count of 0 adds
// nothing.
TEST_F(FilesTest, AnOutputFileIsEmptiedAndWrittenInWholeRecords) {
  Write("Memo1.raw", "old contents that must go");
  TUntypedFile output;
  output.Rewrite("Memo1.raw", 2);
  EXPECT_EQ(Read("Memo1.raw"), "");
  const int16_t samples[] = {0x0102, 0x0304, 0x0506};
  output.BlockWrite(samples, 3);
  output.BlockWrite(samples, 0);
  // Others may read and write it while it is open.
  EXPECT_EQ(Read("Memo1.raw"), "\x02\x01\x04\x03\x06\x05"s);
  output.Close();
  EXPECT_FALSE(output.IsOpen());
  EXPECT_EQ(Read("Memo1.raw"), "\x02\x01\x04\x03\x06\x05"s);
}

TEST_F(FilesTest, AnOutputFileThatCannotBeCreatedRaises) {
  // A folder that already has the name makes creating the file fail.
  ASSERT_TRUE(CreateDirectoryA("Memo1.raw", nullptr));
  TUntypedFile output;
  EXPECT_THROW(output.Rewrite("Memo1.raw", 2), Exception);
  EXPECT_FALSE(output.IsOpen());
  // TearDown deletes this name as a file, which does not work on a folder, and the leftover would
  // keep the working folder from being removed.
  RemoveDirectoryA("Memo1.raw");
}

} // namespace
