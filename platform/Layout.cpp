/*
 * Turns the text of a layout into a Form and scales design lengths to the font in use. Parse cuts
 * the text into numbered, trimmed lines, checks the form header, then walks the rest, sending each
 * property line through a table that maps property names to setters. The setters write straight
 * into the form or the control being filled, so a table is usable only while its target stays
 * where it is. Bad input ends the parse with a SyntaxError carrying the line number.
 */
#include "platform/Layout.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace Layout {

SyntaxError::SyntaxError(int line, const std::string &what)
    : std::runtime_error("layout line " + std::to_string(line) + ": " + what), Line(line) {}

namespace {

// The casts to unsigned char matter: std::isspace is undefined for negative char values, which
// bytes above 127 can be. A carriage return counts as space, so CR LF files parse too.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
    s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
    s.remove_suffix(1);
  return s;
}

// Text is a view into the string given to Parse, so a Line must not outlive that string.
struct Line {
  int Number;
  std::string_view Text;
};

// from_chars takes a minus sign but no plus sign. An empty value or one too big for int sets ec,
// while trailing characters, as in 12px, leave ptr short of end.
int ParseInt(const Line &line, std::string_view value) {
  int result = 0;
  const char *end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, result);
  if (ec != std::errc() || ptr != end)
    throw SyntaxError(line.Number, "not a whole number: " + std::string(value));
  return result;
}

// "text" with \" and \\ as the only escapes.
std::string ParseString(const Line &line, std::string_view value) {
  // The size check comes first because a lone quote would pass as both the opening and the closing
  // one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"')
    throw SyntaxError(line.Number, "text must stand in double quotes");
  std::string result;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    char c = value[i];
    // A backslash yields the character after it unchanged, so "a\"b" gives a"b. The bound keeps
    // the closing quote from being taken as that character.
    if (c == '\\' && i + 2 < value.size())
      c = value[++i];
    result += c;
  }
  return result;
}

using Setter = std::function<void(const Line &, std::string_view)>;

// The setter holds a reference, not a copy, so target must outlive it and must not move.
Setter IntSetter(int &target) {
  return [&target](const Line &l, std::string_view v) { target = ParseInt(l, v); };
}
Setter StringSetter(std::string &target) {
  return [&target](const Line &l, std::string_view v) { target = ParseString(l, v); };
}
Setter NameSetter(std::string &target) {
  return [&target](const Line &, std::string_view v) { target = std::string(v); };
}

void Assign(const std::map<std::string_view, Setter> &setters, const Line &line) {
  // Splitting at the first equals sign leaves later ones in the value, so a caption may contain
  // them.
  const size_t eq = line.Text.find('=');
  if (eq == std::string_view::npos)
    throw SyntaxError(line.Number, "expected Property = value, or end");
  const std::string_view key = Trim(line.Text.substr(0, eq));
  const std::string_view value = Trim(line.Text.substr(eq + 1));
  auto it = setters.find(key);
  if (it == setters.end())
    throw SyntaxError(line.Number, "unknown property " + std::string(key));
  it->second(line, value);
}

// "kind Name" -> {kind, Name}
std::pair<std::string_view, std::string_view> Header(const Line &line) {
  const size_t space = line.Text.find(' ');
  if (space == std::string_view::npos)
    return {line.Text, {}};
  return {line.Text.substr(0, space), Trim(line.Text.substr(space + 1))};
}

} // namespace

Form Parse(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted before they are dropped, so error numbers match the
    // source text.
    ++number;
    const size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    const std::string_view trimmed = Trim(raw);
    if (!trimmed.empty() && trimmed.front() != '#')
      lines.push_back({number, trimmed});
  }
  if (lines.empty())
    throw SyntaxError(number, "empty layout");

  Form form;
  auto [formKind, formClass] = Header(lines.front());
  if (formKind != "form" || formClass.empty())
    throw SyntaxError(lines.front().Number, "a layout begins with: form ClassName");
  form.ClassName = std::string(formClass);

  const std::map<std::string_view, Setter> formSetters = {
      {"Caption", StringSetter(form.Caption)},
      {"Left", IntSetter(form.Left)},
      {"Top", IntSetter(form.Top)},
      {"ClientWidth", IntSetter(form.ClientWidth)},
      {"ClientHeight", IntSetter(form.ClientHeight)},
      {"FontName", StringSetter(form.FontName)},
      {"FontHeight", IntSetter(form.FontHeight)},
      {"OnCreate", NameSetter(form.OnCreate)},
      {"OnCloseQuery", NameSetter(form.OnCloseQuery)},
      {"OnClose", NameSetter(form.OnClose)},
  };

  // Null while form properties are read, otherwise the control being filled; it decides which
  // table a property goes to and what an end closes.
  Control *control = nullptr;
  std::map<std::string_view, Setter> controlSetters;
  bool ended = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const Line &line = lines[i];
    if (ended)
      throw SyntaxError(line.Number, "text after the form's end");
    if (line.Text == "end") {
      if (control)
        control = nullptr;
      else
        ended = true;
      continue;
    }
    auto [kind, name] = Header(line);
    // A line with an equals sign is left to Assign as a property, even if it starts with a control
    // kind.
    if ((kind == "memo" || kind == "label" || kind == "button") &&
        line.Text.find('=') == std::string_view::npos) {
      if (control)
        throw SyntaxError(line.Number, "controls do not nest: end the one before");
      if (name.empty())
        throw SyntaxError(line.Number, "a control needs a name");
      form.Controls.push_back({std::string(kind), std::string(name)});
      // push_back may move the earlier controls, so the pointer and the setters are made anew for
      // each control. The ban on nesting ensures that no control is still being filled when that
      // happens.
      control = &form.Controls.back();
      controlSetters = {
          {"Left", IntSetter(control->Left)},          {"Top", IntSetter(control->Top)},
          {"Width", IntSetter(control->Width)},        {"Height", IntSetter(control->Height)},
          {"Caption", StringSetter(control->Caption)}, {"TabOrder", IntSetter(control->TabOrder)},
          {"OnClick", NameSetter(control->OnClick)},
      };
      continue;
    }
    Assign(control ? controlSetters : formSetters, line);
  }
  if (control || !ended)
    throw SyntaxError(lines.back().Number, "missing end");
  return form;
}

int Scale(int value, int textHeight) {
  // Rounded like MulDiv: half away from zero.
  const long long product = static_cast<long long>(value) * textHeight;
  // Half of 13 is 6 in whole numbers: 8 at text height 16 gives 128, and (128 + 6) / 13 is 10.
  // Division truncates towards zero, so a negative product is negated, rounded and negated back,
  // making -8 come out as -10.
  const long long half = DesignTextHeight / 2;
  return static_cast<int>(product >= 0 ? (product + half) / DesignTextHeight
                                       : -((-product + half) / DesignTextHeight));
}

} // namespace Layout
