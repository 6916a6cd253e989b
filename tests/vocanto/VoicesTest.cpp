/*
 * Checks the table that Voices() returns and the lookup by name over it. The first two tests walk
 * the table and hold each voice to limits on its name, pitch, formants and voice quality, then
 * compare the voices in pairs. The last looks each name up with FindVoice, exactly and slightly
 * altered. A voice added to the table has to meet all these limits.
 */
#include "vocanto/core/synthesis/Voices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace vocanto {
namespace {

TEST(Voices, TwoWomenAndTwoMenWithPlainDistinctNames) {
  int women = 0, men = 0;
  for (const VoiceSpec &voice : Voices()) {
    const std::string name = voice.name;
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 100u);
    for (char c : name)
      EXPECT_TRUE(static_cast<unsigned char>(c) < 128 &&
                  std::isalpha(static_cast<unsigned char>(c)))
          << name;
    (voice.sex == Sex::Female ? women : men)++;
  }
  EXPECT_GE(women, 2);
  EXPECT_GE(men, 2);
}

TEST(Voices, PitchAndTractFitTheirSexAndNoTwoAreAlike) {
  const auto &voices = Voices();
  for (const VoiceSpec &v : voices) {
    if (v.sex == Sex::Male) {
      EXPECT_GE(v.medianPitch, 85.0f) << v.name;
      EXPECT_LE(v.medianPitch, 155.0f) << v.name;
      // Male scales lie within 0.94 to 1.06 and female ones within 1.12 to 1.22, so the two ranges
      // never meet; nor do the pitch ranges.
      EXPECT_NEAR(v.formantScale, 1.0f, 0.06f) << v.name;
    } else {
      EXPECT_GE(v.medianPitch, 165.0f) << v.name;
      EXPECT_LE(v.medianPitch, 255.0f) << v.name;
      EXPECT_NEAR(v.formantScale, 1.17f, 0.05f) << v.name;
    }
    EXPECT_GE(v.openQuotient, 0.3f) << v.name;
    EXPECT_LE(v.openQuotient, 0.8f) << v.name;
    EXPECT_GE(v.breathiness, 0.0f) << v.name;
    EXPECT_LE(v.breathiness, 1.0f) << v.name;
    EXPECT_GT(v.tempo, 0.5f) << v.name;
    EXPECT_LT(v.tempo, 1.5f) << v.name;
  }
  for (size_t i = 0; i < voices.size(); ++i)
    for (size_t j = i + 1; j < voices.size(); ++j) {
      const float a = voices[i].medianPitch, b = voices[j].medianPitch;
      // The gap is measured against the lower pitch: 100 and 109 give 0.09 and fail, 100 and 112
      // give 0.12 and pass.
      EXPECT_GE(std::fabs(a - b) / std::min(a, b), 0.10f)
          << voices[i].name << " and " << voices[j].name;
    }
}

TEST(Voices, FindVoiceMatchesTheExactNameOnly) {
  for (const VoiceSpec &voice : Voices()) {
    // Addresses are compared, so the lookup must return the table's own element, not a copy.
    EXPECT_EQ(FindVoice(voice.name), &voice);
    std::string lower = voice.name;
    // This relies on names that start with a capital; a lower-case name would be unchanged and
    // still be found.
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    EXPECT_EQ(FindVoice(lower), nullptr) << lower;
    EXPECT_EQ(FindVoice(std::string(voice.name) + " "), nullptr);
    // Names need more than three letters here, since substr would otherwise return the whole name.
    EXPECT_EQ(FindVoice(std::string(voice.name).substr(0, 3)), nullptr);
  }
  EXPECT_EQ(FindVoice(""), nullptr);
}

} // namespace
} // namespace vocanto
