// The program's main icon, read from Orvane.exe's resources as Explorer would.
#include "Paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <utility>

namespace e2e {
namespace {

#pragma pack(push, 2)
// Packing to 2 bytes makes the structs match the resource data: the header takes 6 bytes and an
// entry 14. With default alignment an entry would grow to 16, and every entry after the first
// would be read from the wrong place.
struct IconGroupHeader {
  WORD reserved;
  WORD type; // 1: icons
  WORD count;
};
struct IconGroupEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

TEST(ProgramIconTest, MainIconHoldsNineImagesOfThreeSizesInThreeDepths) {
  // Loaded as data only, so none of the program's code runs.
  HMODULE exe = LoadLibraryExA(OrvaneExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr) << OrvaneExePath();
  HRSRC group = FindResourceA(exe, "MAINICON", MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */);
  ASSERT_NE(group, nullptr);
  // The pointer refers to the loaded module and stays valid until FreeLibrary, so the entries must
  // be read before that.
  const auto *header = static_cast<const IconGroupHeader *>(LockResource(LoadResource(exe, group)));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->type, 1);
  const auto *entries = reinterpret_cast<const IconGroupEntry *>(header + 1);

  std::set<std::pair<int, int>> images; // size in pixels, bits per pixel
  for (WORD i = 0; i < header->count; ++i) {
    EXPECT_EQ(entries[i].width, entries[i].height);
    images.emplace(entries[i].width, entries[i].bitCount);
    // Every image the group names is there.
    EXPECT_NE(
        FindResourceA(exe, MAKEINTRESOURCEA(entries[i].id), MAKEINTRESOURCEA(3) /* RT_ICON */),
        nullptr);
  }
  EXPECT_EQ(header->count, 9);
  // The set drops duplicates, so together with the count of 9 it shows that each size and depth
  // occurs exactly once.
  const std::set<std::pair<int, int>> expected = {{48, 4},  {48, 8}, {48, 32}, {32, 4}, {32, 8},
                                                  {32, 32}, {16, 4}, {16, 8},  {16, 32}};
  EXPECT_EQ(images, expected);
  FreeLibrary(exe);
}

} // namespace
} // namespace e2e
