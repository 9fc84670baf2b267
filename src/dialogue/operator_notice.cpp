#include "dialogue/operator_notice.h"

namespace zorcast {

bool showNoticeAndWait(Console& console, std::string_view notice) {
    console.endLine();
    console.write(notice);
    console.writeLine(" PRESS A KEY FOR THE MENU.");
    console.tone();
    return console.readKey().has_value();
}

}  // namespace zorcast
