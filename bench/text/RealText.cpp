// Real text through the front end: each file (UTF-8 or Windows-1252) is read by the text
// analysis; every run of text between spaces, without the punctuation around it, is sorted by
// its shape (a date, a version, an e-mail address, a path, a Roman numeral, capitals...), and
// the words said for it are gathered. Prints per file the kinds met, the speed, and what looks
// unread: runs said letter by letter that are no acronym, and runs with letters or digits of
// which nothing is said. With --details DIR it writes, per file, samples of every kind with
// their readings to DIR/<file>.kinds.txt. With --sample N it prints N different runs that are
// no plain word, picked by a hash of their text (so the same runs whatever the reading), with
// their readings: a sample to judge by hand.
#include "vocanto/core/text/Abbreviations.h"
#include "vocanto/core/text/SignNames.h"
#include "vocanto/core/text/FromUtf8.h"
#include "vocanto/core/text/TextAnalysis.h"
#include "vocanto/core/text/Windows1252.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace vocanto;

namespace {

// Takes Windows-1252, one byte per character, which is what the analysis works on, and makes UTF-8
// for the printed report. Byte 0x80 becomes 0x20AC and leaves as E2 82 AC; 0xE9 stays 0xE9 and
// leaves as C3 A9.
std::string ToUtf8(std::string_view text) {
  static const uint16_t high[32] = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string out;
  for (char c : text) {
    unsigned b = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F need the table; for other bytes the value is already the code point. The
    // five bytes without a character map to themselves.
    unsigned cp = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      // Three bytes are enough: no code point in the table is above 0xFFFF.
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

bool IsSpace(unsigned char c) {
  CharKind kind = KindOf(c);
  return kind == CharKind::Space || kind == CharKind::LineBreak;
}

// The dot is not in this set, since it may belong to an abbreviation; Analyse decides about it.
// Neither are '-' and '/', so "-v" and "/usr" keep the first character KindOfRun goes by.
bool IsOuterPunctuation(unsigned char c) {
  return std::strchr(",;:!?()[]{}\"'", c) != nullptr || (c >= 0x82 && c <= 0x85) ||
         (c >= 0x91 && c <= 0x94) || c == 0x8B || c == 0x9B || c == 0xAB || c == 0xBB;
}

// An empty text fails here, where std::all_of alone would accept it.
bool AllOf(std::string_view s, bool (*test)(unsigned char)) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)); });
}

// strchr also finds the terminating zero of its string, hence the test for c != 0.
bool IsRomanLetter(unsigned char c) { return std::strchr("IVXLCDM", c) && c != 0; }
bool IsUpperLetter(unsigned char c) { return IsLetter(c) && IsUpper(c); }
// Apostrophe and hyphen count, so "auto's" and "zee-egel" are still words.
bool IsWordByte(unsigned char c) { return IsLetter(c) || c == '\'' || c == '-'; }

bool StartsWith(std::string_view s, std::string_view start) {
  return s.substr(0, start.size()) == start;
}

// The shape of a run of digits and separators: every run of digits as 9 ("2.2.4-1" 9.9.9-9).
std::string DigitShape(std::string_view s, std::vector<size_t> &groups) {
  // Adds one length per digit run to groups, which the caller passes in empty: "22-12-2026" gives
  // "9-9-9" and {2, 2, 4}. The shape alone cannot tell a date from other numbers; the lengths can.
  std::string shape;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsDigit(static_cast<unsigned char>(s[i]))) {
      if (shape.empty() || shape.back() != '9') {
        shape += '9';
        groups.push_back(0);
      }
      ++groups.back();
    } else {
      shape += s[i];
    }
  }
  return shape;
}

// What kind of token a run of text is, by its shape alone.
std::string KindOfRun(std::string_view s) {
  const size_t at = s.find('@');
  if (at != s.npos && at > 0 && s.find('.', at) != s.npos && IsLetterOrDigit(s[at + 1]))
    return "e-mail address";
  if (s.find("://") != s.npos || StartsWith(s, "www."))
    return "URL";
  if ((s.size() > 1 && s[0] == '/' && (IsLetter(s[1]) || s[1] == '.')) || StartsWith(s, "~/") ||
      StartsWith(s, "./") || StartsWith(s, "../") ||
      (s.size() > 2 && IsLetter(s[0]) && s[1] == ':' && s[2] == '\\'))
    return "path";
  // "-v" and "--help" are options; "-5" goes on to the numbers, and a bare "--" is no option.
  if (s.size() > 1 && s[0] == '-' && (IsLetter(s[1]) || (s[1] == '-' && s.size() > 2)))
    return "command option";
  if (IsDigit(s[0]) || (s[0] == '-' && s.size() > 1 && IsDigit(s[1]))) {
    std::vector<size_t> groups;
    const std::string shape = DigitShape(s, groups);
    if (shape == "9" || shape == "-9")
      return "number";
    if (shape == "9e" || shape == "9de" || shape == "9ste")
      return "ordinal";
    // Day, month and year by the lengths of the groups: "22-12-2026" has 2, 2, 4 and "2026-12-22"
    // has 4, 2, 2. "2.2.4" ends in a group of one digit, so it goes on and becomes a version or
    // section.
    if ((shape == "9-9-9" || shape == "9/9/9" || shape == "9.9.9") && groups[1] <= 2 &&
        ((groups[0] <= 2 && (groups[2] == 4 || groups[2] == 2)) || (groups[0] == 4 && groups[2] == 2)))
      return "date";
    if ((shape == "9:9" || shape == "9:9:9") && groups[1] == 2)
      return "time";
    // "12.30" may be a time or an amount, and its shape cannot tell which; "3.5" has one digit
    // after the dot and is a decimal.
    if (shape == "9.9" && groups[0] <= 2 && groups[1] == 2)
      return "decimal or time";
    if (shape == "9,9" || shape == "9.9" || shape == "9,-")
      return "decimal";
    // Dots between thousands: in "1.000.000" the groups after the first have three digits each.
    // "1.2.3" fails this and reaches the version test below.
    if (shape.find_first_not_of("9.") == shape.npos &&
        std::all_of(groups.begin() + 1, groups.end(), [](size_t g) { return g == 3; }))
      return "number";
    if (shape == "9-9")
      return "range or score";
    if (shape == "9/9")
      return "fraction";
    if (StartsWith(shape, "9.9") && (shape.find_first_not_of("9.") == shape.npos))
      return "version or section";
    if (StartsWith(shape, "9.9") || StartsWith(shape, "9:9"))
      return "version with revision";
    if (shape.find_first_not_of("9-+") == shape.npos)
      return "phone number or sum";
    return "digits with letters or signs";
  }
  // Takes an ordinal ending off a Roman numeral: "XIXe" leaves "XIX". When no ending fits, head
  // stays the whole run, which the next test uses to see whether one was removed.
  std::string_view head = s;
  for (std::string_view ending : {"ste", "de", "e"})
    if (s.size() > ending.size() && s.substr(s.size() - ending.size()) == ending &&
        AllOf(s.substr(0, s.size() - ending.size()), IsRomanLetter)) {
      head = s.substr(0, s.size() - ending.size());
      break;
    }
  // A single letter without an ending counts only when it is I, V or X, so a lone "C" falls
  // through to "capitalised word". Capitals made up of Roman letters, such as "CD", end here as
  // well, as the name of the kind says.
  if (AllOf(head, IsRomanLetter) && (head.size() > 1 || head != s || std::strchr("IVX", s[0])))
    return "Roman numeral (or capitals)";
  if (AllOf(s, IsUpperLetter) && s.size() >= 2)
    return "capitals";
  // Capitals with a genitive or plural ending, "KLM's", with the straight apostrophe or the curly
  // one of Windows-1252.
  if (s.size() > 2 && AllOf(s.substr(0, s.size() - 2), IsUpperLetter) &&
      (s.substr(s.size() - 2) == "'s" || s.substr(s.size() - 2) == "\x92s"))
    return "capitals";
  if (s.back() == '.' && s.size() > 1) {
    size_t dots = std::count(s.begin(), s.end(), '.');
    if (dots >= 2 || MatchAbbreviation(s, false))
      return "abbreviation";
  }
  // One to four characters may follow the last dot, the first of them a letter: in "readme.txt"
  // the size is 10 and the dot at 6, a difference of 4, within the limit of 5.
  const size_t dot = s.rfind('.');
  if (dot != s.npos && dot > 0 && dot + 1 < s.size() && s.size() - dot <= 5 &&
      IsLetter(s[dot + 1]) && IsLetterOrDigit(s[dot - 1]))
    return "file or domain name";
  for (char c : s)
    if (KindOf(static_cast<unsigned char>(c)) == CharKind::Sign)
      return "with signs";
  if (AllOf(s, IsWordByte)) {
    // A capital after the first letter makes it mixed, as in "USB-kabel". A run that begins with a
    // small letter is a "word" even with capitals later on.
    if (IsUpper(s[0]))
      return s.size() > 1 && std::any_of(s.begin() + 1, s.end(), [](char c) {
               return IsUpper(static_cast<unsigned char>(c));
             })
                 ? "mixed capitals"
                 : "capitalised word";
    return "word";
  }
  // Runs that begin with a digit were settled above, so this catches digits further on, as in
  // "mp3".
  for (char c : s)
    if (IsDigit(c))
      return "digits with letters or signs";
  return "other";
}

// The spellOut flag alone is not enough: the spelling must also equal the name of one of the
// letters a to z.
bool IsLetterNameWord(const Word &word) {
  if (!word.spellOut)
    return false;
  for (char c = 'a'; c <= 'z'; ++c)
    if (word.spelling == LetterName(static_cast<unsigned char>(c)))
      return true;
  return false;
}

// One distinct text: how often it was met, and the first reading of it that was not empty.
struct Sample {
  size_t count = 0;
  std::string reading;
};
using Samples = std::map<std::string, Sample>;

// What Analyse gathers for one file. The kinds count every run, while the samples per kind stop
// taking new texts at a limit, so totals printed from samples can be lower than those in kinds.
struct Report {
  std::map<std::string, size_t> kinds;
  std::map<std::string, Samples> samples; // per kind
  Samples spelledNoAcronym, silent, capitalsSpelled, capitalsAsWords;
  size_t runs = 0;
};

void Add(Samples &samples, const std::string &text, const std::string &reading) {
  Sample &sample = samples[text];
  ++sample.count;
  if (sample.reading.empty())
    sample.reading = reading;
}

void PrintTop(std::FILE *out, const char *title, const Samples &samples, size_t top) {
  // The map hands over its entries in order of text and the stable sort keeps that order among
  // equal counts, so the output is the same on every run. The total covers all entries, not just
  // the top ones printed.
  std::vector<std::pair<std::string, Sample>> sorted(samples.begin(), samples.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto &a, const auto &b) { return a.second.count > b.second.count; });
  size_t total = 0;
  for (const auto &entry : sorted)
    total += entry.second.count;
  std::fprintf(out, "%s: %zu (%zu different)\n", title, total, sorted.size());
  for (size_t i = 0; i < std::min(top, sorted.size()); ++i)
    std::fprintf(out, "  %6zu  %-36s %s\n", sorted[i].second.count, ToUtf8(sorted[i].first).c_str(),
                 ToUtf8(sorted[i].second.reading).c_str());
}

uint64_t Hash(std::string_view text) { // FNV-1a
  uint64_t hash = 14695981039346656037ull;
  // Without the cast, a signed char above 0x7F would extend its sign into the upper bits and
  // change the hash between platforms.
  for (char c : text)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// The runs with the smallest hashes among those that are no plain word.
void PrintSample(const Report &report, size_t size) {
  // The hash is taken of the text alone, not of its reading, so a changed pronunciation does not
  // change the choice. A larger size keeps the runs of a smaller one and adds to them.
  std::vector<std::pair<uint64_t, std::string>> picked;
  for (const auto &[kind, samples] : report.samples) {
    if (kind == "word" || kind == "capitalised word")
      continue;
    for (const auto &[text, sample] : samples)
      picked.push_back({Hash(text), kind + "\t" + ToUtf8(text) + "\t" + ToUtf8(sample.reading)});
  }
  std::sort(picked.begin(), picked.end());
  std::printf("sample of %zu runs that are no plain word (kind, text, reading):\n", size);
  for (size_t i = 0; i < std::min(size, picked.size()); ++i)
    std::printf("  %s\n", picked[i].second.c_str());
}

double WordsPerSecond(const std::string &text, size_t &words) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    // A new analysis for each run, with its setup inside the timing. The word count starts again
    // too, so the caller gets the words of one pass, not of three.
    TextAnalysis analysis;
    analysis.SetText(text.data(), text.size());
    Phrase phrase;
    words = 0;
    while (analysis.NextPhrase(phrase))
      words += phrase.words.size();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  return words / best;
}

void Analyse(const std::string &path, const std::string &details, size_t sampleSize) {
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Converted in place before anything else, because the word positions compared with run
  // boundaries below are offsets into this converted text.
  ToWindows1252(text);

  std::vector<Word> words;
  {
    TextAnalysis analysis;
    analysis.SetText(text.data(), text.size());
    Phrase phrase;
    while (analysis.NextPhrase(phrase))
      for (Word &word : phrase.words)
        words.push_back(std::move(word));
  }

  Report report;
  // Moves only forward through words, so matching words to runs takes one pass; it relies on the
  // words coming in order of position.
  size_t next = 0; // the first word not yet given to a run
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && IsSpace(static_cast<unsigned char>(text[i])))
      ++i;
    size_t end = i;
    while (end < text.size() && !IsSpace(static_cast<unsigned char>(text[end])))
      ++end;
    size_t start = i, stop = end;
    i = end;
    while (start < stop && IsOuterPunctuation(static_cast<unsigned char>(text[start])))
      ++start;
    while (stop > start && IsOuterPunctuation(static_cast<unsigned char>(text[stop - 1])))
      --stop;
    // A final dot belongs to the sentence, unless it ends an abbreviation.
    std::string_view run(text.data() + start, stop - start);
    // "zin." loses its dot and "bijv." keeps it if the abbreviation is known. With more than one
    // dot, as in "d.w.z.", this step leaves the run alone.
    if (!run.empty() && run.back() == '.' && std::count(run.begin(), run.end(), '.') == 1 &&
        !MatchAbbreviation(run, false))
      run.remove_suffix(1);
    while (!run.empty() && run.back() == '.' && run.size() > 1 && run[run.size() - 2] == '.')
      run.remove_suffix(1);
    std::string reading;
    bool letterNames = false;
    // A word belongs to the run in which it starts, even if it starts in the punctuation cut off
    // at the end. Words that start before the run's first kept character are passed over.
    while (next < words.size() && words[next].stretch.position < end) {
      if (words[next].stretch.position >= start) {
        reading += (reading.empty() ? "" : " ") + words[next].spelling;
        letterNames = letterNames || IsLetterNameWord(words[next]);
      }
      ++next;
    }
    if (run.empty())
      continue;
    ++report.runs;
    const std::string kind = KindOfRun(run);
    ++report.kinds[kind];
    const std::string written(run);
    Samples &samples = report.samples[kind];
    // Limits memory on large files: after 5000 different texts of a kind new ones are dropped, but
    // those already held go on being counted.
    if (samples.size() < 5000 || samples.count(written))
      Add(samples, written, reading);
    const bool hasLetterOrDigit =
        std::any_of(run.begin(), run.end(), [](char c) { return IsLetterOrDigit(c); });
    // Punctuation or signs alone may well be silent; only a run with a letter or digit and no
    // reading is suspect.
    if (hasLetterOrDigit && reading.empty())
      Add(report.silent, written, reading);
    // One letter name among the words is enough to count as spelled. Roman numerals and
    // abbreviations are left out of the suspects, since letter names can be right there, as for
    // "CD".
    if (kind == "capitals")
      Add(letterNames ? report.capitalsSpelled : report.capitalsAsWords, written, reading);
    else if (letterNames && kind != "Roman numeral (or capitals)" && kind != "abbreviation")
      Add(report.spelledNoAcronym, written, reading);
  }

  size_t counted = 0;
  const double speed = WordsPerSecond(text, counted);
  std::printf("== %s: %.2f MB, %zu words spoken, %zu runs of text; %.0f words/s (text analysis "
              "alone, best of 3)\n",
              path.c_str(), text.size() / 1e6, counted, report.runs, speed);
  std::vector<std::pair<std::string, size_t>> kinds(report.kinds.begin(), report.kinds.end());
  std::sort(kinds.begin(), kinds.end(),
            [](const auto &a, const auto &b) { return a.second > b.second; });
  // Without any runs there are no kinds either, so the division by report.runs is never reached
  // with zero.
  for (const auto &kind : kinds)
    std::printf("  %-32s %8zu  %6.2f%%\n", kind.first.c_str(), kind.second,
                100.0 * kind.second / report.runs);
  PrintTop(stdout, "said letter by letter, no acronym", report.spelledNoAcronym, 25);
  PrintTop(stdout, "letters or digits, nothing said", report.silent, 15);
  PrintTop(stdout, "capitals spelled", report.capitalsSpelled, 25);
  PrintTop(stdout, "capitals read as a word", report.capitalsAsWords, 25);
  if (sampleSize > 0)
    PrintSample(report, sampleSize);

  if (details.empty())
    return;
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0: the whole path is the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string detailsPath = details + "/" + name + ".kinds.txt";
  // Creates the file but not its directory: DIR must exist, or the details of this file are
  // skipped.
  std::FILE *out = std::fopen(detailsPath.c_str(), "w");
  if (!out)
    return;
  // Each kind was entered in both maps together, so this lookup finds its samples and adds
  // nothing. Kinds come in order of frequency, as on the screen.
  for (const auto &kind : kinds)
    PrintTop(out, kind.first.c_str(), report.samples[kind.first], 60);
  PrintTop(out, "said letter by letter, no acronym", report.spelledNoAcronym, 400);
  PrintTop(out, "letters or digits, nothing said", report.silent, 200);
  PrintTop(out, "capitals spelled", report.capitalsSpelled, 400);
  PrintTop(out, "capitals read as a word", report.capitalsAsWords, 400);
  std::fclose(out);
  std::printf("  (samples of every kind in %s)\n", detailsPath.c_str());
}

} // namespace

int main(int argc, char **argv) {
  std::string details;
  size_t sampleSize = 0;
  int first = 1;
  // Options come in pairs, name and value. An unknown option, or one without a value, stays at
  // first, where the test below sees its '-' and prints the usage. A file whose name starts with
  // '-' has to be given as "./-name".
  for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
    if (std::strcmp(argv[first], "--details") == 0)
      details = argv[first + 1];
    else if (std::strcmp(argv[first], "--sample") == 0)
      sampleSize = std::strtoul(argv[first + 1], nullptr, 10);
    else
      break;
  }
  if (first >= argc || argv[first][0] == '-') {
    std::fprintf(stderr, "usage: realtext [--details DIR] [--sample N] FILE...\n");
    return 2;
  }
  for (int i = first; i < argc; ++i)
    Analyse(argv[i], details, sampleSize);
  return 0;
}
