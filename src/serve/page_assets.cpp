#include "serve/page_assets.h"

namespace zorcast {

std::string_view pageStyleSheet() {
    return R"(:root { color-scheme: light; --ink: #1a1a1a; --rule: #c8c8c8; --soft: #f3f3f0; --accent: #7a1f1f; }
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.4 system-ui, sans-serif; color: var(--ink); background: #fff; }
header { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0 1.5em; padding: .6em 1em;
         background: var(--accent); color: #fff; }
header h1 { margin: 0; font-size: 1.3em; letter-spacing: .05em; }
header a { color: #fff; }
header a[aria-current] { font-weight: bold; text-decoration: none; }
main { display: grid; grid-template-columns: minmax(18em, 24em) minmax(0, 1fr); gap: 1em 2em; padding: 1em; }
main > section { grid-column: 2; min-width: 0; }
main > form { grid-column: 1; grid-row: 1 / span 20; align-self: start; }
form fieldset { border: 1px solid var(--rule); margin: 0 0 .8em; padding: .4em .8em .7em; }
form label { display: grid; grid-template-columns: 8.5em 1fr; align-items: center; gap: .5em; margin: .3em 0; }
form label.check { display: flex; }
form input[type=text] { width: 100%; padding: .25em .35em; font: inherit; }
form button { font: inherit; padding: .35em 1.2em; }
.hint { color: #555; font-size: .9em; margin: .2em 0 .6em; }
h2 { font-size: 1.05em; margin: .2em 0 .4em; border-bottom: 1px solid var(--rule); }
pre { font: 13px/1.35 ui-monospace, monospace; background: var(--soft); padding: .6em .8em; overflow-x: auto; margin: 0; }
.problem { border-left: 4px solid #b00020; background: #fdecee; padding: .6em .8em; margin: 0; }
.note { border-left: 4px solid #b07a00; background: #fff6dc; padding: .4em .8em; margin: .2em 0 .6em; }
table { border-collapse: collapse; font: 13px/1.3 ui-monospace, monospace; }
table.hours th, table.hours td { padding: .1em .7em; text-align: right; border-bottom: 1px solid #eee; }
table.hours thead th { border-bottom: 1px solid var(--rule); }
.scroll { overflow-x: auto; }
table.bands th, table.bands td { padding: 0; width: 1.6em; height: 1.4em; text-align: center; border: 1px solid #fff; }
table.bands th[scope=row] { width: 3.5em; text-align: left; padding-right: .4em; }
td.best { background: #2e8b3e; color: #fff; }
td.fair { background: #e7c133; color: #000; }
td.somedays { background: #e0a070; color: #000; }
td.below { background: #d9d9d9; color: #555; }
td.closed { background: #fafafa; color: #bbb; }
td.grey { background: #6e6e8c; color: #fff; }
table.hours tr.now td { background: #fff3c4; font-weight: bold; }
table.bands th.now { background: #fff3c4; outline: 2px solid #7a1f1f; }
td.day { background: #ffe28a; } td.twilight { background: #8aa4c8; } td.dark { background: #243b63; color: #fff; }
.legend span { display: inline-block; margin-right: 1em; }
.legend i { display: inline-block; width: 1em; height: 1em; vertical-align: -.15em; margin-right: .3em; }
.legend i.best { background: #2e8b3e; } .legend i.fair { background: #e7c133; }
.legend i.somedays { background: #e0a070; }
.legend i.below { background: #d9d9d9; } .legend i.closed { background: #fafafa; border: 1px solid #ccc; }
figure { margin: 0; }
figure svg, figure img { display: block; width: 100%; max-width: 800px; height: auto; border: 1px solid var(--rule); }
.slider { display: flex; align-items: center; gap: .8em; margin: .5em 0; }
.slider input { flex: 1; max-width: 40em; }
.links a { margin-right: 1em; }
dl.sun { display: grid; grid-template-columns: max-content 1fr; gap: .1em 1em; margin: 0; }
dl.sun dt { font-weight: bold; }
dl.sun dd { margin: 0; }
#result { white-space: pre-wrap; overflow-wrap: anywhere; }
.narrow-only { display: none; }
@media (max-width: 600px) {
  main { grid-template-columns: minmax(0, 1fr); padding: .6em; }
  main > form, main > section { grid-column: 1; grid-row: auto; }
  form label { grid-template-columns: 7em 1fr; }
  pre { white-space: pre-wrap; overflow-wrap: anywhere; }
  .wide-only { display: none; }
  table.narrow-only { display: table; }
  p.narrow-only { display: block; }
  /* A chart or a map keeps its own size, so its text stays as large as it was drawn, and scrolls. */
  .scroll figure svg, .scroll figure img { width: auto; max-width: none; }
  .scroll-sign { color: #555; font-size: .9em; margin: .3em 0 .6em; }
  .scroll-sign::before { content: "\2194  "; }
  table.hours th, table.hours td { padding: .1em .35em; }
  .legend span { display: block; }
}
)";
}

std::string_view mapSliderScript() {
    return R"(// The slider shows the map of another hour without reloading the page.
(function () {
  var slider = document.getElementById('map-hour');
  var map = document.getElementById('map');
  var label = document.getElementById('map-hour-label');
  var data = document.getElementById('map-json');
  if (!slider || !map) return;
  function withHour(address, hour) {
    var url = new URL(address, document.baseURI);
    url.searchParams.set('hour', hour);
    return url.pathname + url.search;
  }
  slider.addEventListener('input', function () {
    var hour = slider.value;
    map.src = withHour(map.getAttribute('src'), hour);
    map.setAttribute('data-hour', hour);
    if (label) label.textContent = (hour < 10 ? '0' : '') + hour + ':00 UTC';
    if (data) data.href = withHour(data.getAttribute('href'), hour);
  });
})();
)";
}

}  // namespace zorcast
