#include "app/notes.h"

#include "io/write_all.h"

namespace zorcast {
namespace {

thread_local NotesTo* current = nullptr;

}  // namespace

void sayNote(const std::string& sentence) {
    if (current == nullptr) return;
    current->said_.push_back(sentence + ".");
    if (current->fd_ < 0) return;
    int ignored = 0;
    writeAll(current->fd_, "zorcast: " + current->said_.back() + "\n", ignored);
}

const std::vector<std::string>& notesSaid() {
    static const std::vector<std::string> none;
    return current != nullptr ? current->said() : none;
}

NotesTo::NotesTo(int fd) : fd_(fd), previous_(current) { current = this; }

NotesTo::~NotesTo() { current = previous_; }

}  // namespace zorcast
