#include "vocanto/core/text/Addresses.h"

#include "vocanto/core/pronunciation/WordList.h"
#include "vocanto/core/text/Windows1252.h"

#include <cstring>
#include <initializer_list>

namespace vocanto {

namespace {

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The bytes that end a run of text: spaces, control bytes, brackets and quotes.
struct RunEnds {
  bool ends[256] = {};
  RunEnds() {
    for (int c = 0; c < 256; ++c) {
      CharKind kind = KindOf(static_cast<unsigned char>(c));
      ends[c] = kind == CharKind::Space || kind == CharKind::LineBreak || kind == CharKind::Skipped;
    }
    for (unsigned char c : std::string_view("<>()[]{}\"|\x84\x91\x92\x93\x94\xAB\xBB"))
      ends[c] = true;
  }
};

// Where the run of text ends, and whether it holds an @ or a colon (without either, a run that
// starts with a letter or digit is no address but for www.).
size_t RunEnd(std::string_view text, bool &atOrColon, bool &slash) {
  static const RunEnds table;
  size_t end = 0;
  atOrColon = slash = false;
  while (end < text.size() && end <= MaxAddressLength) {
    unsigned char c = static_cast<unsigned char>(text[end]);
    if (table.ends[c])
      break;
    atOrColon = atOrColon || c == '@' || c == ':';
    slash = slash || c == '/';
    ++end;
  }
  return end;
}

// Without the punctuation that ends a sentence or a clause after it.
size_t WithoutTrailingPunctuation(std::string_view run) {
  size_t end = run.size();
  while (end > 0 && std::strchr(".,;:!?'", run[end - 1]))
    --end;
  return end;
}

bool StartsWithLower(std::string_view text, std::string_view start) {
  if (text.size() < start.size())
    return false;
  for (size_t i = 0; i < start.size(); ++i)
    if (ToLower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(start[i]))
      return false;
  return true;
}

// A domain: labels of ASCII letters, digits and hyphens between dots, at least two, the last
// of letters.
bool IsDomain(std::string_view domain) {
  if (domain.empty() || domain.front() == '.' || domain.back() == '.' ||
      domain.find("..") != domain.npos)
    return false;
  const size_t lastDot = domain.rfind('.');
  if (lastDot == domain.npos || domain.size() - lastDot - 1 < 2)
    return false;
  for (size_t i = 0; i < domain.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(domain[i]);
    if (!IsAsciiLetterOrDigit(c) && c != '-' && c != '.')
      return false;
    if (i > lastDot && !IsLetter(c))
      return false;
  }
  return true;
}

bool IsEmail(std::string_view run) {
  const size_t at = run.find('@');
  if (at == 0 || at == run.npos || !IsAsciiLetterOrDigit(static_cast<unsigned char>(run[0])))
    return false;
  for (size_t i = 0; i < at; ++i) {
    unsigned char c = static_cast<unsigned char>(run[i]);
    if (!IsAsciiLetterOrDigit(c) && !std::strchr("._%+-", c))
      return false;
  }
  return IsDomain(run.substr(at + 1));
}

bool IsPathByte(unsigned char c) { return IsLetterOrDigit(c) || std::strchr("._-/\\~+", c); }

// Folders a source tree or a system names so often that a name after one is a path
// (debian/changelog, etc/hosts), with no extension to tell.
bool IsCommonFolder(std::string_view name) {
  static constexpr std::string_view folders[] = {"bin", "debian", "doc",   "docs", "etc", "include",
                                                 "lib", "man",    "share", "src",  "usr", "var"};
  return IsOneOf(name, folders);
}

// A relative path (docs/index.html, src/main.c, lib/, debian/rules): names between slashes
// that end in a file's extension or a slash, hold two slashes or start with a common folder.
// Words with one slash between them (en/of, km/u, TCP/IP, input/output) and numbers (1/2,
// 22/12/2026) are none.
bool IsRelativePath(std::string_view run) {
  size_t slashes = 0;
  bool letter = false;
  for (size_t i = 0; i < run.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(run[i]);
    if (!IsPathByte(c) || c == '\\' || c == '~')
      return false;
    if (c == '/') {
      if (i == 0 || run[i - 1] == '/')
        return false;
      ++slashes;
    }
    letter = letter || IsLetter(c);
  }
  if (slashes == 0 || !letter)
    return false;
  const std::string_view last = run.substr(run.rfind('/') + 1);
  const size_t dot = last.rfind('.');
  const bool extension = dot != last.npos && dot > 0 && dot + 1 < last.size() &&
                         IsLetter(static_cast<unsigned char>(last[dot + 1])) &&
                         IsLetterOrDigit(static_cast<unsigned char>(last[dot - 1]));
  return extension || last.empty() || slashes >= 2 ||
         (IsCommonFolder(run.substr(0, run.find('/'))) && !last.empty() &&
          IsLetterOrDigit(static_cast<unsigned char>(last[0])));
}

} // namespace

AddressKind FindAddress(std::string_view text, size_t &length) {
  length = 0;
  bool atOrColon = false, slash = false;
  const size_t runEnd = RunEnd(text, atOrColon, slash);
  if (runEnd < 2 || runEnd > MaxAddressLength)
    return AddressKind::None;
  if (IsLetterOrDigit(static_cast<unsigned char>(text[0])) && !atOrColon && !slash &&
      !StartsWithLower(text, "www."))
    return AddressKind::None; // most words: quickly done
  std::string_view run = text.substr(0, runEnd);
  run = run.substr(0, WithoutTrailingPunctuation(run));
  if (run.size() < 2)
    return AddressKind::None;

  for (std::string_view scheme : {"http://", "https://", "ftp://", "sftp://", "file://", "mailto:"})
    if (StartsWithLower(run, scheme) && run.size() > scheme.size()) {
      length = run.size();
      return AddressKind::Url;
    }
  if (StartsWithLower(run, "www.") && run.size() > 4 &&
      IsAsciiLetterOrDigit(static_cast<unsigned char>(run[4]))) {
    length = run.size();
    return AddressKind::Url;
  }
  if (IsEmail(run)) {
    length = run.size();
    return AddressKind::Email;
  }

  const unsigned char first = static_cast<unsigned char>(run[0]);
  const unsigned char second = static_cast<unsigned char>(run[1]);
  const bool rooted = first == '/' && (IsLetterOrDigit(second) || second == '.' || second == '_');
  const bool home = first == '~' && second == '/';
  const bool relative = StartsWithLower(run, "./") || StartsWithLower(run, "../");
  const bool drive = run.size() > 2 && IsLetter(first) && second == ':' && run[2] == '\\';
  if (!rooted && !home && !relative && !drive) {
    if (!IsLetterOrDigit(first) || !IsRelativePath(run))
      return AddressKind::None;
    length = run.size();
    return AddressKind::Path;
  }
  size_t end = drive ? 2 : 0;
  while (end < run.size() && IsPathByte(static_cast<unsigned char>(run[end])))
    ++end;
  end = WithoutTrailingPunctuation(run.substr(0, end));
  if (end <= (drive ? 3u : 1u))
    return AddressKind::None;
  length = end;
  return AddressKind::Path;
}

} // namespace vocanto
