/*
 * Checks what TRegistry's ReadString gives for stored strings, for missing values and keys, and
 * for values of other types. Values are stored through the raw registry API and read back through
 * a new TRegistry each time. The key lies under HKEY_LOCAL_MACHINE, so the tests need an account
 * that may write there.
 */
#include "platform/Registry.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

const char TestKey[] = "Software\\OrvaneTests\\Registry";

// A key of the test's own under HKEY_LOCAL_MACHINE, removed afterwards.
class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears what an interrupted run may have left, so each test starts with a key without values.
    // The result is not checked, as the key is normally absent.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, TestKey);
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, TestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              Key.Receive(), nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    // The handle goes first: a deleted key does not fully disappear while a handle to it is open.
    Key.Reset();
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, TestKey);
  }
  // Stores exactly the given bytes and adds no terminating NUL, so a case decides for itself
  // whether there is one.
  void Store(DWORD type, const std::string &bytes) {
    ASSERT_EQ(RegSetValueExA(Key.Get(), "Path", 0, type,
                             reinterpret_cast<const BYTE *>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
  }
  std::string Read(const char *key = TestKey) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The outcome is not checked here, so with a missing key the call still goes on to ReadString.
    registry.OpenKey(key, false);
    return registry.ReadString("Path");
  }

  UniqueKey Key;
};

// The cut is at the first NUL, not the last: "C:\Vo", NUL, "canto" reads as "C:\Vo". Without a NUL
// the last character must survive, and REG_EXPAND_SZ comes back with %SystemRoot% unexpanded.
TEST_F(RegistryTest, StringValuesReadAsStoredUpToTheirFirstNul) {
  const struct {
    DWORD type;
    std::string stored;
    std::string read;
  } cases[] = {
      {REG_SZ, "C:\\Vocanto\0"s, "C:\\Vocanto"},
      {REG_SZ, "C:\\Vocanto\\\0"s, "C:\\Vocanto\\"},
      {REG_SZ, "C:\\Vo\0canto\0"s, "C:\\Vo"},
      {REG_SZ, "\0C:\\Vocanto\0"s, ""},
      {REG_SZ, "\0"s, ""},
      {REG_SZ, "no terminating NUL"s, "no terminating NUL"},
      {REG_EXPAND_SZ, "%SystemRoot%\\Vocanto\0"s, "%SystemRoot%\\Vocanto"},
  };
  for (const auto &c : cases) {
    Store(c.type, c.stored);
    EXPECT_EQ(Read(), c.read) << c.stored;
  }
}

TEST_F(RegistryTest, AMissingValueOrKeyReadsAsEmpty) {
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(Read("Software\\OrvaneTests\\NoSuchKey"), "");
}

// The type decides, not the contents: REG_BINARY raises even when its bytes are readable text or
// when it is empty.
TEST_F(RegistryTest, ValuesOfOtherTypesRaiseTheInvalidDataTypeError) {
  const struct {
    DWORD type;
    std::string stored;
  } cases[] = {
      {REG_DWORD, "\x01\0\0\0"s},         {REG_BINARY, "C:\\Vocanto"s},     {REG_BINARY, ""s},
      {REG_MULTI_SZ, "C:\\Vocanto\0\0"s}, {REG_QWORD, "\0\0\0\0\0\0\0\0"s},
  };
  for (const auto &c : cases) {
    Store(c.type, c.stored);
    try {
      Read();
      ADD_FAILURE() << "type " << c.type << " read as a string";
    } catch (const Exception &error) {
      EXPECT_STREQ(error.what(), "Invalid data type for 'Path'") << "type " << c.type;
    }
  }
}

} // namespace
