#include "report/svg_document.h"

namespace zorcast {

std::string svgDocumentHead(const SvgPage& page) {
    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    if (page.links) head += "xmlns:xlink=\"http://www.w3.org/1999/xlink\" ";
    head += "width=\"" + page.width + "\" height=\"" + page.height + "\" viewBox=\"0 0 " + page.width + " " +
            page.height + "\" ";
    head += page.attributes;
    head += ">\n<rect width=\"100%\" height=\"100%\" fill=\"";
    head += page.background;
    head += "\"/>\n";
    return head;
}

}  // namespace zorcast
