/*
 * Adds the request for a key to its own copy of the notice, so callers leave that sentence out.
 */
#include "dialogue/operator_notice.h"

namespace zorcast {

bool showNoticeAndWait(Console& console, Message notice) {
    console.endLine();
    notice.push_back(words(" PRESS A KEY FOR THE MENU."));
    console.writeMessage(notice);
    console.endLine();
    console.tone();
    return console.readKey().has_value();
}

}  // namespace zorcast
