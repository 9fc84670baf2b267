#include "cli/notes.h"

#include "io/write_all.h"

namespace zorcast {
namespace {

thread_local int notesFd = -1;

}  // namespace

void sayNote(const std::string& sentence) {
    if (notesFd < 0) return;
    int ignored = 0;
    writeAll(notesFd, "zorcast: " + sentence + ".\n", ignored);
}

NotesTo::NotesTo(int fd) : previous_(notesFd) { notesFd = fd; }

NotesTo::~NotesTo() { notesFd = previous_; }

}  // namespace zorcast
