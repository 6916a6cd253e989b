/*
 * Sets up an engine variant with its engine.cfg in a folder, and turns the text of calls.log there
 * into EngineCall records. Each reading parses the log from its beginning, so a later reading
 * repeats the earlier calls. A line with too few fields still gives a record, which keeps the
 * defaults of EngineCall for the rest.
 */
#include "TestEngine.h"

#include "Paths.h"
#include "TestFolder.h"

#include <cstdlib>
#include <sstream>

namespace e2e {
namespace {

std::vector<std::string> SplitTabs(const std::string &line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t'))
    fields.push_back(field);
  return fields;
}

// Tab-separated fields are function, thread, priority, start button, then name=value pairs. With
// fields F, 12, 0, E and text=a=b, the thread is 12 and args["text"] is "a=b", as only the first
// equals sign splits.
EngineCall ParseCall(const std::string &line) {
  std::vector<std::string> fields = SplitTabs(line);
  EngineCall call;
  call.function = fields.empty() ? "" : fields[0];
  if (call.function == "OVERLAP") {
    // OVERLAP <function> <tid>
    if (fields.size() > 1)
      call.args["function"] = fields[1];
    if (fields.size() > 2)
      call.thread = std::strtoul(fields[2].c_str(), nullptr, 10);
    return call;
  }
  if (fields.size() > 1)
    call.thread = std::strtoul(fields[1].c_str(), nullptr, 10);
  if (fields.size() > 2)
    call.priority = std::atoi(fields[2].c_str());
  if (fields.size() > 3 && !fields[3].empty())
    call.startButton = fields[3][0];
  for (size_t i = 4; i < fields.size(); ++i) {
    size_t equals = fields[i].find('=');
    if (equals != std::string::npos)
      call.args[fields[i].substr(0, equals)] = fields[i].substr(equals + 1);
  }
  return call;
}

} // namespace

void InstallEngine(const std::string &variant, const std::string &folder,
                   const std::string &config) {
  CopyFiles(JoinPath(TestEnginesFolder(), variant), folder);
  // Written after the copy and even when config is empty, so it replaces an engine.cfg that came
  // with the variant.
  WriteBytes(JoinPath(folder, "engine.cfg"), config);
}

std::string EngineCall::Arg(const std::string &name) const {
  auto found = args.find(name);
  return found == args.end() ? "<absent>" : found->second;
}

std::vector<EngineCall> ReadEngineCalls(const std::string &engineFolder) {
  std::vector<EngineCall> calls;
  std::istringstream in(ReadBytes(JoinPath(engineFolder, "calls.log")));
  std::string line;
  while (std::getline(in, line)) {
    // ReadBytes does not translate line ends, so a CR LF line still carries its CR, which would
    // end up in the last field.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      calls.push_back(ParseCall(line));
  }
  return calls;
}

std::vector<std::string> FunctionNames(const std::vector<EngineCall> &calls) {
  std::vector<std::string> names;
  for (const EngineCall &call : calls)
    names.push_back(call.function);
  return names;
}

} // namespace e2e
