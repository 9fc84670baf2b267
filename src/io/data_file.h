#pragma once

#include <fstream>
#include <string>

namespace zorcast {

// Opens a data file by its bare name in the current folder for reading.
// Returns an empty text on success, otherwise why it cannot be read
// ("No such file or directory", "it is a folder").
std::string openDataFile(const char* name, std::ifstream& file);

// The current folder, for messages that say where a file is looked for.
std::string currentFolder();

}  // namespace zorcast
