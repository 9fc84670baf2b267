#pragma once

#include <string>
#include <vector>

namespace zorcast {

// A message to the operator in parts: the program's own words, and names
// (of files, devices, folders, places) that stand exactly as they are. A
// terminal shows the words in the screens' capitals and wraps the message
// at blanks; a transcript gets the parts as they are, one after the other.
struct MessagePart {
    std::string text;
    bool isName = false;
};

using Message = std::vector<MessagePart>;

inline MessagePart words(std::string text) { return {std::move(text), false}; }
inline MessagePart shownName(std::string text) { return {std::move(text), true}; }

}  // namespace zorcast
