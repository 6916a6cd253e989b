/*
 * Pins the text rules for pane contents, window titles, error reports and system messages. Pane
 * texts run as a parameterised suite, one test per TextCase; the other rules loop over small
 * tables or check single values. The expected strings fix edge cases such as empty input, embedded
 * NULs and mixed line breaks.
 */
#include "platform/TextRules.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct TextCase {
  const char *what;
  std::string fileBytes;
  std::string paneText;
};

class PaneTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PaneTextTest, LineBreaksBecomeCrLfAndTheTextEndsAtTheFirstNul) {
  EXPECT_EQ(TextRules::PaneText(GetParam().fileBytes), GetParam().paneText) << GetParam().what;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TextCase's namespace.
// Failures then show the case's description instead of raw bytes.
void PrintTo(const TextCase &c, std::ostream *out) { *out << c.what; }

// The s suffix keeps the bytes after an embedded NUL; a plain literal would end there and the cut
// would go untested.
INSTANTIATE_TEST_SUITE_P(
    Files, PaneTextTest,
    ::testing::Values(TextCase{"CR LF stays", "ab\r\ncd\r\n", "ab\r\ncd\r\n"},
                      TextCase{"LF alone", "ab\ncd\n", "ab\r\ncd\r\n"},
                      TextCase{"CR alone", "ab\rcd\r", "ab\r\ncd\r\n"},
                      TextCase{"LF CR is two breaks", "ab\n\rcd", "ab\r\n\r\ncd"},
                      TextCase{"CR CR LF", "a\r\r\nb", "a\r\n\r\nb"},
                      TextCase{"empty file", "", ""},
                      TextCase{"NUL cuts", "before\0after"s, "before"},
                      TextCase{"NUL first", "\0text"s, ""},
                      TextCase{"CR before NUL", "a\r\0b"s, "a\r\n"},
                      TextCase{"high bytes kept", "\x80\xe9\xff\n", "\x80\xe9\xff\r\n"}));

TEST(TitleTest, IsTheFileNameUpToItsFirstFullStopWithLaterLettersInLowerCase) {
  // Only full stops in the file name count: the folder "a.b" does not shorten "Demo2Go".
  const std::pair<const char *, const char *> cases[] = {
      {"C:\\Program Files\\Orvane\\Orvane.exe", "Orvane"},
      {"C:\\apps\\ORVANE.EXE", "Orvane"},
      {"C:\\apps\\my.demo.exe", "my"}, // the first letter stays as it is
      {"Z:\\x\\orvane", "orvane"},
      {"C:\\a.b\\Demo2Go.exe", "Demo2go"},
  };
  for (const auto &[path, title] : cases)
    EXPECT_EQ(TextRules::TitleFromExecutablePath(path), title) << path;
}

// The last character is compared by its code: '/' (0x2F) lies just above '.' (0x2E) and gets a
// full stop, ',' (0x2C) does not.
TEST(ErrorReportTest, AppendsAFullStopOnlyAfterCharactersAboveIt) {
  const std::pair<const char *, const char *> cases[] = {
      {"Text exceeds memo capacity", "Text exceeds memo capacity."},
      {"Invalid data type for 'Path'", "Invalid data type for 'Path'"}, // the quote is below it
      {"Ends in a full stop.", "Ends in a full stop."},
      {"Ends in a bang!", "Ends in a bang!"}, // '!' is below '.'
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"", ""},
  };
  for (const auto &[message, report] : cases)
    EXPECT_EQ(TextRules::WithClosingFullStop(message), report) << message;
}

TEST(SystemMessageTest, LosesTrailingFullStopsBlanksAndControlCharacters) {
  EXPECT_EQ(TextRules::TrimSystemMessage("File not found.\r\n"), "File not found");
  // Full stops and blanks alternate here, so the trailing run has to be removed as a mixture, not
  // one kind after the other.
  EXPECT_EQ(TextRules::TrimSystemMessage("Sharing violation. . \t"), "Sharing violation");
  EXPECT_EQ(TextRules::TrimSystemMessage("v1.2 ok"), "v1.2 ok");
}

} // namespace
