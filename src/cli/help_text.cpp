#include "cli/help_text.h"

namespace zorcast {

std::string helpText() {
    return R"(zorcast - HF radio propagation forecasts

Without arguments zorcast asks the day's space weather and the paths at the console.

  zorcast forecast --to PLACE [options]   the forecast of one path
  zorcast report [options]                the general report of the path list
  zorcast map [options]                   the coverage map from the home station
  zorcast outlook --outlook FILE --to PLACE --activity N [options]
                                          the path on each day of the 27-day outlook
  zorcast serve [options]                 the forecast as a local web page (zorcast serve --help)
  zorcast --help | --version

A PLACE is LAT,LON in decimal degrees (north and west positive, south and east
negative; latitude -90 to 90, longitude -360 to 360), a Maidenhead locator of
4 or 6 characters (JO01, FN31pr), or a callsign or prefix (JA1ABC, VK9,
EA8/DL1ABC) looked up in the prefix file cty.dat; a callsign names its end by
its DXCC entity.

The day's space weather (required unless a bulletin gives it):
  --flux N        solar flux, 65 to 435
  --a-index N     A index
  --k-index N     polar K index, 0 to 9
  --activity N    solar activity, 0 very low, 1 low, 2 moderate, 3 high, 4 very high
  --field N       geomagnetic field, 0 severe storm, 1 major storm, 2 minor storm,
                  3 active, 4 unsettled, 5 quiet
  --bulletin FILE take flux, A and K (and the activity and field words, if there)
                  from a saved Geophysical Alert Message; options win over it; a
                  field not stated there comes from the A index
  --date MM/DD/YY the forecast date, a date of the calendar (default today)

forecast:
  --from PLACE    the transmitting end (default the home station)
  --to PLACE      the receiving end
  --from-name NAME, --to-name NAME   names for the ends
  --cty FILE      the prefix file for callsigns (default
                  /usr/share/hamradio-files/cty.dat, from Debian's hamradio-files)

report:
  --paths FILE    the path list (default ZOR_PATH.DAT)

map:
  --from PLACE, --from-name NAME      the map's centre (default the home station)
  --hour H        the UTC hour, 0 to 23 (default the current hour)
  --hours all     all 24 hours: 24 frames
  --show S        fot (default), muf, quality, or band with --band
  --band B        160m, 80m, 60m, 40m, 30m, 20m, 17m, 15m, 12m, 10m or 6m: where it
                  is absorbed, good (band low to FOT), marginal (FOT to MUF), closed
  --step DEG      grid spacing, 0.5 to 10 degrees (default 2)
  --projection P  azimuthal (default, centred on the FROM end) or equirectangular
  --format F      terminal (default on a terminal), svg (default otherwise), png,
                  csv or json
  --threads N     threads to compute with (default every core)
  --output FILE   write the map to FILE, which appears only once it is whole

outlook:
  --outlook FILE  NOAA's 27-day outlook table (27DO.txt): a day's flux, A and Kp
  --from PLACE, --to PLACE, --from-name NAME, --to-name NAME, --cty FILE as above
  --format F      text (default; one line a day), csv, json, svg (day by hour)
  --band B        with svg: colour where the band stands, not the FOT

All commands:
  --long-path     the other way round the world (the short path is the default)
  --qth FILE      the home-station file (default ZOR_QTH.DAT)
  --output FILE   append to FILE instead of writing to standard output
  --format F      report (the printer page, default), csv, json, bands, svg,
                  and for report also summary (one line a destination, best first)

Exit status: 0 done, 1 a file could not be read or written, 2 a usage error,
128 + the signal when a signal stopped the run (141: the reader of a pipe left).
)";
}

}  // namespace zorcast
