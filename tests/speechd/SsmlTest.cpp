#include "vocanto/speechd/Ssml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vocanto::speechd;

namespace {

// A segment as a line: its text in quotes, then what is not the default.
std::string Describe(const Segment &s) {
  std::string d = "\"" + s.text + "\"";
  if (s.pauseMs)
    d += " pause=" + std::to_string(s.pauseMs);
  const auto factor = [&](const char *name, float f) {
    if (f != 1.0f) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, " %s=%.2f", name, f);
      d += buffer;
    }
  };
  factor("rate", s.rate);
  factor("pitch", s.pitch);
  factor("volume", s.volume);
  if (s.characters)
    d += " characters";
  for (const Mark &m : s.marks)
    d += " mark:" + m.name + "@" + std::to_string(m.offset);
  return d;
}

std::vector<std::string> Read(const std::string &document) {
  std::vector<std::string> lines;
  for (const Segment &s : ReadSsml(document))
    lines.push_back(Describe(s));
  return lines;
}

} // namespace

TEST(Ssml, DocumentsToSegments) {
  const struct {
    const char *document;
    std::vector<std::string> segments;
  } cases[] = {
      {"<speak>Hallo wereld.</speak>", {"\"Hallo wereld.\""}},
      {"Gewone tekst", {"\"Gewone tekst\""}},
      {"<?xml version=\"1.0\"?>\n<!-- een opmerking --><speak>Ja</speak>", {"\"Ja\""}},
      {"<speak>&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos; &#233;&#xE9; &#8364;</speak>",
       {"\"<a> & \"b\" 'c' \xE9\xE9 \x80\""}},
      {"<speak>caf\xC3\xA9</speak>", {"\"caf\xE9\""}}, // UTF-8 to Windows-1252
      // Marks go with the text that follows them, offsets in bytes of Windows-1252.
      {"<speak><mark name=\"a\"/>Een <mark name='b'/>tw\xC3\xA9\xC3\xA9 <mark name=\"c\"/></speak>",
       {"\"Een tw\xE9\xE9 \" mark:a@0 mark:b@4 mark:c@9"}},
      {"<speak><mark name=\"alleen\"/></speak>", {"\"\" mark:alleen@0"}},
      // Sentences and paragraphs are segments of their own; space between them is nothing.
      {"<speak><p><s>Een.</s>\n  <s>Twee.</s></p>\n<p>Drie.</p></speak>",
       {"\"Een.\"", "\"Twee.\"", "\"Drie.\""}},
      {"<speak>Een<break time=\"250ms\"/>twee<break time=\"1.5s\"/>drie<break/>vier"
       "<break strength=\"x-strong\"></break>vijf<break strength=\"none\"/>zes</speak>",
       {"\"Een\"", "\"twee\" pause=250", "\"drie\" pause=1500", "\"vier\" pause=400",
        "\"vijf\" pause=1000", "\"zes\""}},
      {"<speak>Stop.<break time=\"300ms\"/></speak>", {"\"Stop.\"", "\"\" pause=300"}},
      {"<speak>Heel <emphasis>belangrijk</emphasis> dus</speak>",
       {"\"Heel \"", "\"belangrijk\" rate=0.90 pitch=1.06", "\" dus\""}},
      {"<speak><emphasis level=\"strong\">Nu</emphasis></speak>", {"\"Nu\" rate=0.80 pitch=1.12"}},
      {"<speak><prosody rate=\"150%\" pitch=\"+2st\" volume=\"-6dB\">Snel</prosody></speak>",
       {"\"Snel\" rate=1.50 pitch=1.12 volume=0.50"}},
      {"<speak><prosody rate=\"x-slow\" pitch=\"high\" volume=\"soft\">Zacht</prosody>"
       "<prosody rate=\"+20%\" pitch=\"200Hz\" volume=\"bogus\">Rest</prosody></speak>",
       {"\"Zacht\" rate=0.50 pitch=1.15 volume=0.50", "\"Rest\" rate=1.20"}},
      // Nested prosody multiplies, and its end gives back what was before.
      {"<speak><prosody rate=\"2\">A <prosody rate=\"1.5\">B</prosody> C</prosody> D</speak>",
       {"\"A \" rate=2.00", "\"B\" rate=3.00", "\" C\" rate=2.00", "\" D\""}},
      {"<speak>Code <say-as interpret-as=\"characters\">KLM</say-as>.</speak>",
       {"\"Code \"", "\"KLM\" characters", "\".\""}},
      {"<speak><say-as interpret-as=\"date\">1-2-2024</say-as></speak>", {"\"1-2-2024\""}},
      // Unknown elements are left out, their text kept; a stray end tag is nothing.
      {"<speak><voice name=\"x\"><foo:bar a=\"1\">Binnen</foo:bar></voice></zin> uit</speak>",
       {"\"Binnen uit\""}},
      {"<speak><![CDATA[a < b]]></speak>", {"\"a < b\""}},
      {"", {}},
      {"<speak>  \n </speak>", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Read(c.document), c.segments) << c.document;
}

TEST(Ssml, WhatIsNoMarkupIsReadAsPlainText) {
  const char *documents[] = {
      "<speak>Een <b",                   // a tag that never ends
      "<speak>a < b</speak>",            // a bare <
      "<speak>Tom & Jerry</speak>",      // a bare &
      "<speak>&bogus;</speak>",          // an entity we do not know
      "<speak><mark name=\"a/></speak>", // a quote that never ends
      "<speak><mark name=a/></speak>",   // an attribute without quotes
      "<speak><!-- no end </speak>",     // a comment that never ends
      "<speak></ speak>",                // an end tag with no name
  };
  for (const char *document : documents) {
    const auto segments = ReadSsml(document);
    ASSERT_EQ(segments.size(), 1u) << document;
    EXPECT_EQ(segments[0].text, document);
    EXPECT_TRUE(segments[0].marks.empty());
  }
}

TEST(Ssml, LongAndDeepDocumentsAreReadInOnePass) {
  std::string deep = "<speak>";
  for (int i = 0; i < 5000; ++i)
    deep += "<emphasis level=\"none\">";
  deep += "diep";
  std::string marks = "<speak>";
  for (int i = 0; i < 5000; ++i)
    marks += "woord <mark name=\"m" + std::to_string(i) + "\"/>";
  marks += "</speak>";
  const auto deepSegments = ReadSsml(deep);
  ASSERT_EQ(deepSegments.size(), 1u);
  EXPECT_EQ(deepSegments[0].text, "diep");
  const auto markSegments = ReadSsml(marks);
  ASSERT_EQ(markSegments.size(), 1u);
  ASSERT_EQ(markSegments[0].marks.size(), 5000u);
  EXPECT_EQ(markSegments[0].marks[4999].name, "m4999");
  EXPECT_EQ(markSegments[0].marks[4999].offset, 5000u * 6);
}
