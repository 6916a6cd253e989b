// Files as the window and the workers use them: a text file read whole into a
// pane's text, and an untyped file written in records.
#pragma once

#include "platform/Handles.h"

#include <cstdint>
#include <string>

// Reads fileName (relative to the working directory) for a pane: opened for
// reading, others may read but not write it meanwhile. Raises
// "Cannot open file "<full path>". <system message>" when it cannot be opened.
// Returns the text with uniform CR LF line breaks, cut at the first NUL.
std::string ReadPaneTextFile(const std::string &fileName);

// An output file of fixed-size records, written without buffering.
class TUntypedFile {
public:
  TUntypedFile() = default;
  TUntypedFile(const TUntypedFile &) = delete;
  TUntypedFile &operator=(const TUntypedFile &) = delete;
  ~TUntypedFile() = default; // an open file is closed by its handle's owner

  // Creates fileName, or empties it when it exists; open for reading and
  // writing, others may read and write it too.
  void Rewrite(const std::string &fileName, uint32_t recordSize);
  // Writes count records from data in one write; raises when fewer were written.
  void BlockWrite(const void *data, uint32_t count);
  // Raises when the system reports a failure; the file is closed in any case.
  void Close();
  bool IsOpen() const { return Handle_.Valid(); }

private:
  UniqueHandle Handle_;
  uint32_t RecordSize_ = 1;
};
