#pragma once

#include <string>

namespace zorcast {

// What a run says on standard error beside its output, which is no failure
// (how a text that could be read two ways was read). The command line sends
// the notes of its run to its error descriptor; elsewhere (the server) they
// are not said.
void sayNote(const std::string& sentence);

// While it stands, this thread's notes go to the descriptor.
class NotesTo {
public:
    explicit NotesTo(int fd);
    ~NotesTo();
    NotesTo(const NotesTo&) = delete;
    NotesTo& operator=(const NotesTo&) = delete;

private:
    int previous_;
};

}  // namespace zorcast
