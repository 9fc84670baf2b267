#pragma once

#include "report/map_classes.h"
#include "report/outlook_days.h"

#include <span>
#include <string>
#include <vector>

namespace zorcast {

// The outlook's days as text (a line a day: the figures, the quality, the
// best FOT and the hours each band is usable), csv, json, or an svg
// calendar strip (a row a day, a column an hour, coloured by the FOT or by
// where a band stands). A csv appended to rows already written leaves out
// its header.
std::string outlookText(const std::vector<OutlookLine>& lines, const PathEnds& ends, PathKind kind);
std::string outlookCsv(const std::vector<OutlookLine>& lines, bool withHeader, PathKind kind);
std::string outlookJson(const std::vector<OutlookLine>& lines, const PathEnds& ends, float activity, PathKind kind,
                        std::span<const std::string> notes);
std::string outlookSvg(const std::vector<OutlookLine>& lines, const MapShow& show, const PathEnds& ends, PathKind kind);

}  // namespace zorcast
