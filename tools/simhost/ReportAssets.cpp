/*
 * Holds the report's stylesheet and its two scripts as constant text to be embedded in the page.
 * They depend on the generated markup through class names and data attributes: the styles pick
 * elements by class, and the main script reads times and positions from attributes and writes back
 * the cursor, the active bars and the readout. Renaming a class or attribute on one side silently
 * breaks the other. The error script has to run before the main one, and the main one after the
 * composition sections, because it looks them up as soon as it runs.
 */
#include "ReportAssets.h"

namespace simhost_cli {

// Rule order matters among the bar styles: selectors of equal weight are settled by the later one,
// so a missing layer's red replaces the colour of its kind, and the active outline, which sets
// only the stroke, replaces either outline but keeps the fill. The variable --c is not defined
// here; camera paths, camera views, object paths and legend swatches take their colour from it, so
// the markup must set it on them or on an ancestor. The last rule shows a banner once the error
// script has set its attribute on the root element. The text must not contain the raw string's
// closing sequence.
const char kReportStyle[] = R"css(
:root { color-scheme: light; --ink: #212529; --muted: #6c757d; --line: #dee2e6; --card: #ffffff;
  --page: #f1f3f5; --accent: #1971c2; --bad: #c92a2a; --good: #2b8a3e; }
* { box-sizing: border-box; }
body { margin: 0; background: var(--page); color: var(--ink);
  font: 14px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", "Liberation Sans",
  Arial, sans-serif; }
main { max-width: 1220px; margin: 0 auto; padding: 20px 24px 40px; }
header h1 { font-size: 22px; margin: 0 0 4px; font-weight: 650; }
header h1 .file { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: 19px; }
.outcome { display: inline-block; margin: 6px 0; padding: 4px 10px; border-radius: 4px;
  font-weight: 600; }
.outcome.ok { background: #ebfbee; color: var(--good); }
.outcome.failed { background: #fff5f5; color: var(--bad); }
.meta { color: var(--muted); margin: 2px 0; overflow-wrap: anywhere; }
section { background: var(--card); border: 1px solid var(--line); border-radius: 8px;
  padding: 14px 18px 16px; margin: 16px 0; }
section h2 { font-size: 17px; margin: 0 0 10px; }
section h3 { font-size: 14px; margin: 14px 0 6px; color: #495057; }
.none { color: var(--muted); font-style: italic; margin: 4px 0; }
.columns { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }
.columns > section { flex: 1 1 420px; margin: 0; }
ul.tree, ul.tree ul { list-style: none; margin: 0; padding-left: 18px; }
ul.tree { padding-left: 0; }
ul.tree li { margin: 3px 0; }
.entry { display: flex; gap: 6px; align-items: baseline; }
.entry > .kind { flex: none; width: 84px; }
.kind { font-size: 11px; text-transform: uppercase; letter-spacing: .04em; color: var(--muted); }
.item-folder > .entry .name { font-weight: 600; }
a.name { color: var(--accent); text-decoration: none; font-weight: 600; }
a.name:hover { text-decoration: underline; }
.detail { color: var(--muted); font-size: 12.5px; }
.path { font-family: ui-monospace, "DejaVu Sans Mono", monospace; overflow-wrap: anywhere; }
.badge { display: inline-block; font-size: 11px; padding: 0 6px; border-radius: 8px;
  background: #e7f5ff; color: var(--accent); }
.badge.missing { background: #fff0f0; color: var(--bad); font-weight: 600; }
.messages { margin: 0; padding-left: 22px; }
.debug-log { margin: 0; padding-left: 22px; list-style: none; }
.message { white-space: pre-wrap; margin: 2px 0; }
.problems li { color: var(--bad); }
.comp-details { color: var(--muted); margin: -6px 0 10px; }
figure { margin: 0; }
.timeline svg, .scene-view svg { display: block; max-width: 100%; height: auto; }
.timeline-chart { font-size: 11px; fill: var(--ink); }
.timeline-chart .row { fill: #ffffff; }
.timeline-chart .row.odd { fill: #f8f9fa; }
.timeline-chart .row-label { font-size: 12px; }
.timeline-chart .row-label .kind { fill: var(--muted); font-size: 10px; text-transform: uppercase; }
.timeline-chart .axis { stroke: #868e96; }
.timeline-chart .tick line { stroke: #e9ecef; }
.timeline-chart .tick text, .timeline-chart .axis-name { fill: #495057; }
.timeline-chart .frames { fill: var(--muted); }
.bar { fill: #adb5bd; stroke: #868e96; stroke-width: .6; }
.bar.kind-av { fill: #a5d8ff; stroke: #4dabf7; }
.bar.kind-camera { fill: #ffa94d; stroke: #e8590c; }
.bar.kind-camera.even { fill: #ffd8a8; }
.bar.kind-light { fill: #ffe066; stroke: #f08c00; }
.bar.kind-null { fill: #ced4da; stroke: #495057; }
.bar.kind-solid { fill: #96f2d7; stroke: #0ca678; }
.bar.untimed { stroke-dasharray: 4 3; fill-opacity: .55; }
.bar.missing { fill: #ffe3e3; stroke: #e03131; stroke-width: 1.2; }
.track.missing .row-label .kind { fill: #c92a2a; font-weight: 700; }
.missing-list td, .missing-list th { text-align: left; padding: 2px 10px 2px 0; vertical-align: top; }
ul.tried { margin: 0; padding-left: 16px; }
.bar.active { stroke: #212529; stroke-width: 1.6; }
.bar-label { fill: #7c2d12; font-size: 10px; font-weight: 700; pointer-events: none; }
.keyframe { fill: #495057; pointer-events: none; }
.comp-marker line { stroke: #c92a2a; stroke-dasharray: 3 2; }
.comp-marker path { fill: #c92a2a; }
.comp-marker text { fill: #a61e4d; font-weight: 600; }
.comp-end { stroke: #212529; stroke-dasharray: 2 2; }
.cursor { stroke: #1971c2; stroke-width: 1.5; pointer-events: none; }
.readout { color: var(--muted); margin: 6px 0 0; font-variant-numeric: tabular-nums; }
.scene-views { display: flex; flex-wrap: wrap; gap: 14px; margin-top: 14px; }
.scene-view { flex: 1 1 480px; max-width: 580px; }
.scene-view figcaption { font-weight: 600; margin-bottom: 4px; }
svg.scene { background: #fcfcfd; border: 1px solid var(--line); border-radius: 6px;
  font-size: 11px; }
.scene .plot-area { fill: #ffffff; stroke: #ced4da; }
.scene .tick line { stroke: #eef0f2; }
.scene .tick text { fill: #6c757d; }
.scene .axis-name { fill: #343a40; font-weight: 600; }
.comp-frame rect { fill: #e9ecef; fill-opacity: .55; stroke: #868e96; stroke-width: 1.5; }
.comp-frame-label { fill: #868e96; paint-order: stroke; stroke: #ffffff; stroke-width: 3px; }
.labels .label { fill: #212529; font-weight: 600; paint-order: stroke; stroke: #ffffff;
  stroke-width: 3px; }
.camera-path, .object .path { fill: none; stroke: var(--c); stroke-width: 1.6; }
.object .path { stroke-dasharray: 5 3; }
.camera-view { stroke: var(--c); stroke-width: 1.5; fill: none; }
.camera-key circle { stroke-width: 1.5; }
.light-cone { fill: #ffd43b; fill-opacity: .35; stroke: #f08c00; stroke-width: 1; }
.light-ray { fill: none; stroke: #f08c00; stroke-width: 1.4; }
.light-body { fill: #fcc419; stroke: #e67700; stroke-width: 1.2; }
.null-key path { stroke: #343a40; stroke-width: 1.5; }
.null-key rect { fill: #ffffff; stroke: #343a40; stroke-width: 1.2; }
.solid-outline { fill-opacity: .28; stroke-width: 1.2; }
.solid-key rect { stroke: #212529; stroke-width: 1; }
.now { fill: none; stroke: #1971c2; stroke-width: 1.5; stroke-dasharray: 3 2;
  pointer-events: none; }
.legend { list-style: none; padding: 0; margin: 10px 0 0; display: flex; flex-wrap: wrap;
  gap: 4px 18px; }
.legend li { display: flex; align-items: center; gap: 6px; }
.legend li.note { flex-basis: 100%; color: var(--muted); font-size: 12.5px; }
.legend .unaimed { color: var(--bad); }
.swatch { flex: none; }
.swatch .camera-path { stroke: var(--c); }
.swatch circle:not([class]) { fill: var(--c); }
.pictures { display: flex; flex-wrap: wrap; gap: 18px; }
.picture .frame { border: 1px solid var(--line); display: inline-block; line-height: 0; }
.picture .checker { background-color: #ffffff;
  background-image: linear-gradient(45deg, #ced4da 25%, transparent 25%, transparent 75%,
    #ced4da 75%), linear-gradient(45deg, #ced4da 25%, transparent 25%, transparent 75%,
    #ced4da 75%);
  background-size: 16px 16px; background-position: 0 0, 8px 8px; }
.picture img { image-rendering: pixelated; }
.picture figcaption { color: var(--muted); font-size: 12.5px; margin-top: 4px; }
table.facts { border-collapse: collapse; margin: 14px 0 4px; }
table.facts th { text-align: left; font-weight: 600; padding: 3px 16px 3px 0; color: #495057;
  vertical-align: top; white-space: nowrap; }
table.facts td { padding: 3px 0; overflow-wrap: anywhere; }
pre.chunk-tree { background: #f8f9fa; border: 1px solid var(--line); border-radius: 6px;
  padding: 10px 12px; margin: 0; max-height: 420px; overflow: auto; font-size: 12.5px; }
footer { color: var(--muted); font-size: 12px; text-align: center; }
html[data-script-error] body::before { content: "Script error: " attr(data-script-error);
  display: block; background: #c92a2a; color: #fff; padding: 6px 12px; }
)css";

// Puts an uncaught script error on the root element, where the stylesheet turns it into a visible
// banner and a reader of the page's markup can find it. It catches only what fails after it has
// run, and it should sit in a script element of its own: a syntax error in the main script would
// otherwise stop this handler from being installed as well. A later error overwrites the earlier
// text. Nothing is returned, so the browser still logs the error in its console.
const char kReportErrorScript[] = R"js(
window.onerror = function (message, source, line) {
  document.documentElement.setAttribute('data-script-error', String(message) + ' (line ' + line + ')');
};
)js";

// Pointer pixels are scaled to viewBox units first, since the stylesheet may shrink the chart: 250
// px on a 1000-unit chart shown 500 px wide is 500. That maps to a time clamped to t0..t1, which
// must differ. Markers are interpolated: keys at 0 s, x 10 and 2 s, x 30 give x 25 at 1.5 s. At
// 23.976 fps, 10 s is frame 239, timecode 00:00:09:23; the first-frame number shifts only the
// frame count. The 1e-6 absorbs rounding just below a whole frame. A bar's out time is exclusive,
// as in LayerSpan::Contains. Each chart needs a cursor and a readout.
const char kReportScript[] = R"js(
(function () {
  'use strict';
  function num(element, name) { return parseFloat(element.getAttribute(name)); }
  // Where a keyframe marker sits: its translate(x y).
  function placeOf(element) {
    var list = element.transform.baseVal;
    var m = list.numberOfItems ? list.consolidate().matrix : null;
    return m ? { x: m.e, y: m.f } : { x: 0, y: 0 };
  }
  // The straight-line position between the keyframes around t, or the nearer end.
  function positionAt(keys, t) {
    if (t <= keys[0].t) return keys[0];
    for (var k = 1; k < keys.length; ++k) {
      if (t <= keys[k].t) {
        var a = keys[k - 1], b = keys[k];
        var f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 0;
        return { x: a.x + f * (b.x - a.x), y: a.y + f * (b.y - a.y) };
      }
    }
    return keys[keys.length - 1];
  }
  function setUp(section) {
    var chart = section.querySelector('svg.timeline-chart');
    if (!chart) return;
    var t0 = num(chart, 'data-t0'), t1 = num(chart, 'data-t1');
    var x0 = num(chart, 'data-x0'), x1 = num(chart, 'data-x1');
    var fps = num(chart, 'data-fps');
    var first = num(chart, 'data-first-frame');
    if (!isFinite(first)) first = 0;
    var width = chart.viewBox.baseVal.width;
    function two(n) { return (n < 10 ? '0' : '') + n; }
    // The whole frame shown at t in the document's numbering, its time and its timecode
    // (hours:minutes:seconds:frames at the nominal rate, 24 for 23.976).
    function when(t) {
      if (!(isFinite(fps) && fps > 0)) return 't = ' + t.toFixed(3) + ' s';
      var n = Math.floor(t * fps + 1e-6);
      var rate = Math.round(fps);
      var s = Math.floor(n / rate);
      return 'frame ' + (n + first) + ' \u00b7 ' + t.toFixed(3) + ' s \u00b7 ' +
          two(Math.floor(s / 3600)) + ':' + two(Math.floor(s / 60) % 60) + ':' + two(s % 60) +
          ':' + two(n % rate);
    }
    var cursor = chart.querySelector('.cursor');
    var readout = section.querySelector('.readout');
    var bars = chart.querySelectorAll('.bar');
    var cameras = chart.querySelectorAll('.bar.kind-camera').length;
    var tracks = [];
    var objects = section.querySelectorAll('.scene-view .object');
    for (var i = 0; i < objects.length; ++i) {
      var marks = objects[i].querySelectorAll('.key');
      var keys = [];
      for (var k = 0; k < marks.length; ++k) {
        var p = placeOf(marks[k]);
        keys.push({ t: num(marks[k], 'data-time'), x: p.x, y: p.y });
      }
      keys.sort(function (a, b) { return a.t - b.t; });
      var now = objects[i].querySelector('.now');
      if (keys.length && now) tracks.push({ keys: keys, now: now });
    }
    function show(t) {
      var x = x0 + (t - t0) / (t1 - t0) * (x1 - x0);
      cursor.setAttribute('x1', x);
      cursor.setAttribute('x2', x);
      cursor.setAttribute('visibility', 'visible');
      var active = [];
      for (var b = 0; b < bars.length; ++b) {
        var on = t >= num(bars[b], 'data-in') && t < num(bars[b], 'data-out');
        bars[b].classList.toggle('active', on);
        if (on && bars[b].getAttribute('data-kind') === 'camera') {
          active.push(bars[b].getAttribute('data-label'));
        }
      }
      for (var i = 0; i < tracks.length; ++i) {
        var p = positionAt(tracks[i].keys, t);
        tracks[i].now.setAttribute('cx', p.x);
        tracks[i].now.setAttribute('cy', p.y);
        tracks[i].now.setAttribute('visibility', 'visible');
      }
      readout.textContent = when(t) + (cameras ?
          ' \u00b7 camera showing: ' + (active.length ? active.join(', ') : 'none') : '');
    }
    chart.addEventListener('pointermove', function (event) {
      var box = chart.getBoundingClientRect();
      var x = (event.clientX - box.left) * width / box.width;
      var t = t0 + (x - x0) / (x1 - x0) * (t1 - t0);
      show(Math.max(t0, Math.min(t1, t)));
    });
    show(t0);
  }
  var sections = document.querySelectorAll('section.comp');
  for (var s = 0; s < sections.length; ++s) setUp(sections[s]);
  document.documentElement.setAttribute('data-script', 'done');
  window.addEventListener('load', function () {
    var images = document.images, loaded = 0;
    for (var i = 0; i < images.length; ++i) {
      if (images[i].complete && images[i].naturalWidth > 0) ++loaded;
    }
    document.documentElement.setAttribute('data-images', loaded + ' of ' + images.length);
  });
})();
)js";

}  // namespace simhost_cli
