#pragma once

#include <string>
#include <vector>

namespace zorcast {

// What a run says beside its output, which is no failure (how a text that
// could be read two ways was read, which kept bulletin is used and how old
// it is). The command line sends the notes of its run to its error
// descriptor; the server keeps them for its answer. Either way a JSON
// document of the run carries them.
void sayNote(const std::string& sentence);

// The notes said on this thread while the innermost NotesTo stands, in
// order, each a sentence with its full stop and without the program's name;
// none outside one.
const std::vector<std::string>& notesSaid();

// While it stands, this thread's notes are kept and, where fd is not -1,
// written to the descriptor as "zorcast: SENTENCE." lines.
class NotesTo {
public:
    explicit NotesTo(int fd);
    ~NotesTo();
    NotesTo(const NotesTo&) = delete;
    NotesTo& operator=(const NotesTo&) = delete;

    const std::vector<std::string>& said() const { return said_; }

private:
    friend void sayNote(const std::string& sentence);
    int fd_;
    NotesTo* previous_;
    std::vector<std::string> said_;
};

}  // namespace zorcast
