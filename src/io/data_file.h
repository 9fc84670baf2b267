#pragma once

#include <fstream>
#include <string>

namespace zorcast {

// Opens a data file by its bare name in the current folder for reading.
// Returns an empty text on success, otherwise why it cannot be read
// ("No such file or directory", "it is a folder").
std::string openDataFile(const char* name, std::ifstream& file);

// Whether the two names lead to one and the same file (device and inode);
// false when either does not exist.
bool sameFile(const std::string& first, const std::string& second);

// The current folder, for messages that say where a file is looked for.
std::string currentFolder();

}  // namespace zorcast
