/*
 * Projects a scene's cameras, lights, nulls and solids onto two flat SVG plots, one from above and
 * one from the side, and ends with one legend for both. For each view the bounds of everything to
 * be shown are gathered first, the plot's scale is built from them, and every mark then goes
 * through that one projection. SVG paints in document order, so axes, frame, objects and names are
 * written from back to front. Keys carry their times and scene positions as data attributes, and
 * each object gets a hidden ring for the page's script to move. Every object needs at least one
 * key, because its first position is read without a check.
 */
#include "ReportSceneView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "HtmlText.h"
#include "SvgPlot.h"

namespace simhost_cli {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The size of one view and the plot inside it.
constexpr double kViewWidth = 560;
constexpr double kViewHeight = 440;
// The margins hold the axis text: tick values and the rotated axis name on the left, tick values
// and the axis name below. What remains for the plot is 560 - 62 - 14 = 484 wide and 440 - 14 - 52
// = 374 high.
constexpr double kPlotLeft = 62;
constexpr double kPlotTop = 14;
constexpr double kPlotWidth = kViewWidth - kPlotLeft - 14;
constexpr double kPlotHeight = kViewHeight - kPlotTop - 52;

// On-page lengths of the direction marks, before foreshortening.
constexpr double kViewArrow = 34;
// Length of a spot light's cone sides, and also the largest radius of the ring drawn when the cone
// is seen along its axis.
constexpr double kConeLength = 56;
constexpr double kRayLength = 40;
constexpr double kLabelCharWidth = 6.5;  // about, for the bold 11 px labels

// Taken in turn by the cameras and reused from the start when they run out, so a seventh camera
// has the first one's colour.
constexpr const char* kCameraColours[] = {"#e8590c", "#1971c2", "#2f9e44",
                                          "#9c36b5", "#c2255c", "#0c8599"};
constexpr const char* kLightColour = "#f08c00";
constexpr const char* kNullColour = "#343a40";

// One way of flattening the scene: u is the scene axis drawn across the page, v the one drawn
// along its height, and the third is dropped. v_down makes v's values grow down the page instead
// of up.
struct ViewLayout {
    const char* id;
    const char* caption;
    int u;  // 0 x, 1 y, 2 z
    int v;
    bool v_down;
};

// From above the viewer looks down the host's y axis: x to the right, z up the page. From the
// side the viewer looks along -x: z to the right, y down the page.
constexpr ViewLayout kViews[] = {
    {"top", "From above: x across, z up the page", 0, 2, false},
    {"side", "From the side: z across, y down the page (the host's y runs down)", 2, 1, true},
};

const char* AxisName(int axis) { return axis == 0 ? "x" : axis == 1 ? "y" : "z"; }

double Component(const Vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

struct Point {
    double x = 0;
    double y = 0;
};

// Projection without perspective: a point's page position does not depend on its depth along the
// dropped axis. The layout and the plot are held by reference, so both must outlive the view.
class View {
  public:
    View(const ViewLayout& layout, const PlotTransform& plot) : layout_(layout), plot_(plot) {}

    Point At(const Vec3& p) const {
        return {plot_.X(Component(p, layout_.u)), plot_.Y(Component(p, layout_.v))};
    }
    // A scene direction on the page: its unit page vector and how much of it lies in the view's
    // plane (1 for a direction across the page, 0 for one straight into it).
    bool Direction(const Vec3& from, const Vec3& to, Point* unit, double* share) const {
        const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Written as a negation so that a NaN length fails too, since NaN compares false with
        // everything. On failure neither output is written, so callers must test the result first.
        if (!(length > 0) || !std::isfinite(length)) return false;
        const Vec3 d{dx / length, dy / length, dz / length};
        // Dividing by the plot's scale turns page lengths back into parts of the unit direction.
        // For (3, 0, 4), of length 5, the view from above shows x and z, 0.6 and 0.8, and the
        // share is 1; the side view shows only z's 0.8, and the share is 0.8.
        const double px = plot_.DX(Component(d, layout_.u)) / plot_.Scale();
        const double py = plot_.DY(Component(d, layout_.v)) / plot_.Scale();
        *share = std::sqrt(px * px + py * py);
        // A direction straight into the page has no page direction, and dividing by its share
        // would give huge or NaN values. This still counts as success, so a caller must look at
        // share before it draws along unit.
        if (*share < 1e-9) {
            *unit = {0, 0};
        } else {
            *unit = {px / *share, py / *share};
        }
        return true;
    }
    const ViewLayout& Layout() const { return layout_; }
    const PlotTransform& Plot() const { return plot_; }

  private:
    const ViewLayout& layout_;
    const PlotTransform& plot_;
};

std::string Translate(Point p) {
    return " transform=\"translate(" + SvgNumber(p.x) + " " + SvgNumber(p.y) + ")\"";
}

// Names placed beside what they name where they cover neither another name nor a keyframe mark:
// the first free place of a few around the point, else the first inside the view.
class Labels {
  public:
    // Reserves a square around a point. It affects only names added afterwards, so all marks have
    // to be blocked before the first Add.
    void Block(Point p, double radius) {
        taken_.push_back({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
    }
    // Each name added is recorded as taken, so earlier calls get the better places. The text comes
    // in unescaped: its width is measured from the characters the reader sees, where an escaped
    // ampersand would count as five.
    void Add(const std::string& text, Point p, const char* cls) {
        const double width = kLabelCharWidth * CharCount(text);
        struct Place {
            double dx, dy;
            const char* anchor;
        };
        // Offsets of the text's anchor point and baseline from the named point, in order of
        // preference: right, left, then centred, each tried above before below.
        const Place places[] = {{8, -8, "start"}, {8, 16, "start"},   {-8, -8, "end"},
                                {-8, 16, "end"},  {0, -14, "middle"}, {0, 24, "middle"}};
        const Box* chosen = nullptr;
        const Place* where = nullptr;
        // Kept outside the loop because chosen points into it after the loop has ended.
        Box boxes[std::size(places)];
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const Place& c = places[i];
            // The anchor's first letter tells which part of the text sits at the offset. A name of
            // 10 characters is taken as 65 px wide, so with "end" and a point at x = 100 its box
            // runs from 27 to 92.
            const double left = c.anchor[0] == 's'   ? p.x + c.dx
                                : c.anchor[0] == 'e' ? p.x + c.dx - width
                                                     : p.x - width / 2;
            boxes[i] = {left, p.y + c.dy - 10, left + width, p.y + c.dy + 2};
            if (!Inside(boxes[i])) continue;
            // The first place inside the view is kept as a fallback even when something is already
            // there; the test below replaces it if a free place turns up.
            if (where == nullptr) {
                chosen = &boxes[i];
                where = &c;
            }
            if (Free(boxes[i])) {
                chosen = &boxes[i];
                where = &c;
                break;
            }
        }
        // No place lies wholly inside the view, as with a name near a corner that is too long: the
        // first is used anyway, so the name is still written.
        if (where == nullptr) {
            chosen = &boxes[0];
            where = &places[0];
        }
        // Recorded even when it overlaps something, so that later names keep clear of this one
        // too.
        taken_.push_back(*chosen);
        texts_ += "<text class=\"" + std::string(cls) + "\"" + NumAttr("x", p.x + where->dx) +
                  NumAttr("y", p.y + where->dy) + " text-anchor=\"" + where->anchor + "\">" +
                  EscapeHtml(text) + "</text>";
    }
    const std::string& Svg() const { return texts_; }

  private:
    struct Box {
        double x0, y0, x1, y1;
    };
    // Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits
    // are 10. An accented letter stored in two bytes counts once.
    static std::size_t CharCount(const std::string& text) {
        std::size_t n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n;
    }
    // Tested against the whole view with a 2 px border, not against the plot, so a name may reach
    // into the axis margins.
    static bool Inside(const Box& b) {
        return b.x0 >= 2 && b.x1 <= kViewWidth - 2 && b.y0 >= 2 && b.y1 <= kViewHeight - 2;
    }
    // Two boxes overlap only if they do so both across and down. The comparisons are strict, so
    // boxes that merely share an edge count as free.
    bool Free(const Box& b) const {
        for (const Box& t : taken_) {
            if (b.x0 < t.x1 && t.x0 < b.x1 && b.y0 < t.y1 && t.y0 < b.y1) return false;
        }
        return true;
    }
    std::vector<Box> taken_;
    std::string texts_;
};

// Positions are written in scene units, not page pixels, so they are the same in both views. The
// frame follows from the time in seconds: 2 s at 25 frames per second is frame 50.
std::string KeyData(const SceneKey& key, double fps) {
    return DataAttr("data-time", key.time) + DataAttr("data-frame", key.time * fps) +
           DataAttr("data-x", key.position.x) + DataAttr("data-y", key.position.y) +
           DataAttr("data-z", key.position.z);
}

// The text a browser shows when the pointer rests on a key. Its parts are joined unescaped and the
// whole is escaped once at the end; escaping a part earlier would show its entities to the reader.
std::string KeyTitle(const SceneObject& object, const SceneKey& key, double fps) {
    std::string text = object.name + ", frame " + SvgNumber(key.time * fps) + " (" +
                       SvgNumber(key.time) + " s): x " + SvgNumber(key.position.x) + ", y " +
                       SvgNumber(key.position.y) + ", z " + SvgNumber(key.position.z);
    if (key.target) {
        text += "; towards " + SvgNumber(key.target->x) + ", " + SvgNumber(key.target->y) + ", " +
                SvgNumber(key.target->z);
    } else if (key.facing && object.kind != SceneKind::kPointLight) {
        // Reached only without a target. Point lights are left out because they have no direction
        // to speak of, even if their key has a facing.
        text += "; along its orientation, not towards its point of interest";
    }
    if (object.kind == SceneKind::kSpotLight) {
        text += "; cone " + SvgNumber(key.cone_angle) + "\xC2\xB0";
    }
    return "<title>" + EscapeHtml(text) + "</title>";
}

// What a camera's or light's direction mark is drawn from: data-aim "poi" with the point of
// interest it faces, or "orientation" with the direction its orientation gives.
std::string AimData(const SceneKey& key) {
    // The target wins when a key has both. It goes only into these attributes and the title: the
    // marks themselves are drawn from key.facing, so a key with a target but no facing gets no
    // direction mark.
    if (key.target) {
        return Attr("data-aim", "poi") + DataAttr("data-poi-x", key.target->x) +
               DataAttr("data-poi-y", key.target->y) + DataAttr("data-poi-z", key.target->z);
    }
    if (key.facing) {
        return Attr("data-aim", "orientation") + DataAttr("data-facing-x", key.facing->x) +
               DataAttr("data-facing-y", key.facing->y) + DataAttr("data-facing-z", key.facing->z);
    }
    return std::string();
}

// Path data through the keys in their stored order, such as "M10,20 L30,40". The order of the list
// is therefore the order of travel.
std::string PathThrough(const View& view, const SceneObject& object) {
    std::string d;
    for (const SceneKey& key : object.keys) {
        const Point p = view.At(key.position);
        d += (d.empty() ? "M" : " L") + SvgNumber(p.x) + "," + SvgNumber(p.y);
    }
    return d;
}

// Compares each key exactly with the first, so an object that leaves and comes back still counts
// as moving. One key, or several at the same place, gives false and no path is drawn.
bool Moves(const SceneObject& object) {
    for (const SceneKey& key : object.keys) {
        const Vec3& a = object.keys.front().position;
        if (key.position.x != a.x || key.position.y != a.y || key.position.z != a.z) return true;
    }
    return false;
}

// Turns v by the angle, then stretches it. Page y runs down, so positive degrees turn clockwise on
// screen: (1, 0) turned by 90 with length 10 ends at about (0, 10), below the origin.
std::string Rotated(Point v, double degrees, double length) {
    const double a = degrees * kPi / 180;
    const double x = (v.x * std::cos(a) - v.y * std::sin(a)) * length;
    const double y = (v.x * std::sin(a) + v.y * std::cos(a)) * length;
    return SvgNumber(x) + "," + SvgNumber(y);
}

// The head of an arrow from the origin along unit for length: a triangle at its tip.
std::string ArrowHead(Point unit, double length) {
    // The head is 7 px long and 7 px wide at its base. For unit (1, 0) and length 34 the tip is at
    // (34, 0) and the base corners are at (27, 3.5) and (27, -3.5).
    const Point tip{unit.x * length, unit.y * length};
    const Point back{tip.x - unit.x * 7, tip.y - unit.y * 7};
    const Point side{-unit.y * 3.5, unit.x * 3.5};
    return "M" + SvgNumber(tip.x) + "," + SvgNumber(tip.y) + " L" + SvgNumber(back.x + side.x) +
           "," + SvgNumber(back.y + side.y) + " L" + SvgNumber(back.x - side.x) + "," +
           SvgNumber(back.y - side.y) + " Z";
}

// The whole arrow, shaft and head.
std::string Arrow(Point unit, double length) {
    return "M0,0 L" + SvgNumber(unit.x * length) + "," + SvgNumber(unit.y * length) + " " +
           ArrowHead(unit, length);
}

// The direction mark comes before the dot, so the dot covers the arrow's start. The mark lies
// outside the key's group and therefore repeats the key's time. A key without a usable facing gets
// the dot alone.
void WriteCameraKey(std::ostream& out, const View& view, const SceneObject& object,
                    const SceneKey& key, const std::string& colour, double fps) {
    const Point p = view.At(key.position);
    Point unit;
    double share = 0;
    if (key.facing && view.Direction({}, *key.facing, &unit, &share)) {
        const std::string aim = AimData(key);
        // Below this share the direction is within about 4.6 degrees of the view's axis, too steep
        // for a readable arrow. Above it, a share of 0.5 gives 34 * 0.5 = 17 px, while 0.2 would
        // give 6.8 and is raised to 12.
        if (share > 0.08) {
            // Foreshortened, but never shorter than its head.
            const double length = std::max(kViewArrow * share, 12.0);
            out << "<line class=\"camera-view\"" << DataAttr("data-time", key.time) << aim
                << NumAttr("x1", p.x) << NumAttr("y1", p.y) << NumAttr("x2", p.x + unit.x * length)
                << NumAttr("y2", p.y + unit.y * length) << Attr("stroke", colour) << "/>";
            out << "<path class=\"arrow-head\"" << Translate(p)
                << Attr("d", ArrowHead(unit, length)) << Attr("fill", colour) << "/>";
        } else {
            // Looking straight into or out of the page.
            out << "<circle class=\"camera-view axial\"" << DataAttr("data-time", key.time) << aim
                << NumAttr("cx", p.x) << NumAttr("cy", p.y) << " r=\"8\"" << Attr("stroke", colour)
                << "/>";
        }
    }
    // Segments count from 0 here and from 1 in data-segment: the first is filled and written as 1,
    // the second hollow and written as 2.
    const bool hollow = key.segment % 2 == 1;
    out << "<g class=\"key camera-key\"" << Attr("data-camera", object.name)
        << Attr("data-segment", std::to_string(key.segment + 1)) << KeyData(key, fps)
        << Translate(p) << "><circle r=\"4.5\"" << Attr("fill", hollow ? "#ffffff" : colour)
        << Attr("stroke", colour) << "/>" << KeyTitle(object, key, fps) << "</g>";
}

// Everything is drawn around the origin; the caller's group moves it to the key's place on the
// page.
void WriteLightGlyph(std::ostream& out, const View& view, const SceneObject& object,
                     const SceneKey& key) {
    Point unit;
    double share = 0;
    // Without a facing, Direction is not called and share stays 0; every use of share and unit
    // below is guarded by aimed.
    const bool aimed = key.facing && view.Direction({}, *key.facing, &unit, &share);
    switch (object.kind) {
        case SceneKind::kSpotLight: {
            // The sides lie half the cone angle to either side of the direction. A 60 degree cone
            // at share 0.5 gets two sides of 28 px, each turned 30 degrees from the middle.
            const double half = key.cone_angle / 2;
            if (aimed && share > 0.08) {
                const double length = kConeLength * share;
                out << "<path class=\"light-cone\"" << DataAttr("data-cone", key.cone_angle)
                    << " d=\"M0,0 L" << Rotated(unit, half, length) << " L"
                    << Rotated(unit, -half, length) << " Z\"/>";
            } else {
                // The cone seen along its axis.
                const double r = kConeLength * std::tan(std::min(half, 80.0) * kPi / 180);
                // Also drawn when the light has no usable direction. The half angle stops at 80
                // degrees because the tangent grows without bound towards 90, and the radius stops
                // at the cone's length: 60 degrees gives about 32 px, while 90 and wider all give
                // 56.
                out << "<circle class=\"light-cone axial\"" << DataAttr("data-cone", key.cone_angle)
                    << NumAttr("r", std::min(r, kConeLength)) << "/>";
            }
            out << "<circle class=\"light-body\" r=\"4\"/>";
            break;
        }
        case SceneKind::kParallelLight: {
            if (aimed && share > 0.08) {
                // A step of 9 px at right angles to the direction. Multiplied by -1, 0 and 1 it
                // sets three parallel arrows side by side; seen along the axis, only the light's
                // body is drawn.
                const Point side{-unit.y * 9, unit.x * 9};
                for (int k = -1; k <= 1; ++k) {
                    out << "<path class=\"light-ray\"" << Translate({side.x * k, side.y * k})
                        << Attr("d", Arrow(unit, kRayLength * share)) << "/>";
                }
            }
            out << "<circle class=\"light-body\" r=\"5\"/>";
            break;
        }
        default: {
            // Point lights: eight short strokes, 45 degrees apart, from 7 to 11 px out from the
            // centre.
            std::string rays;
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4;
                rays += "M" + SvgNumber(7 * std::cos(a)) + "," + SvgNumber(7 * std::sin(a)) + " L" +
                        SvgNumber(11 * std::cos(a)) + "," + SvgNumber(11 * std::sin(a)) + " ";
            }
            // Removes the space left after the last stroke.
            rays.pop_back();
            out << "<path class=\"light-ray\"" << Attr("d", rays) << "/>";
            out << "<circle class=\"light-body\" r=\"5\"/>";
            break;
        }
    }
}

// Within the group the outline goes first, then the path, the keys and the moving ring, so that
// each stays visible over the ones before. The colour is also set as the property --c, through
// which the style sheet can colour parts that have no colour attribute of their own.
void WriteObject(std::ostream& out, const View& view, const SceneObject& object,
                 const std::string& colour, double fps) {
    const Point first = view.At(object.keys.front().position);
    const char* kind = SceneKindClass(object.kind);
    const bool camera = object.kind == SceneKind::kCamera;
    const bool light = object.kind == SceneKind::kSpotLight ||
                       object.kind == SceneKind::kParallelLight ||
                       object.kind == SceneKind::kPointLight;
    out << "<g class=\"object " << kind << (light ? " light" : "") << "\""
        << Attr("data-name", object.name) << Attr("style", "--c:" + colour) << ">";
    // The outline is a closed figure of exactly four corners; with any other number the solid is
    // shown by its keys alone.
    if (object.kind == SceneKind::kSolid && object.outline.size() == 4) {
        std::string d;
        for (const Vec3& corner : object.outline) {
            const Point p = view.At(corner);
            d += (d.empty() ? "M" : " L") + SvgNumber(p.x) + "," + SvgNumber(p.y);
        }
        out << "<path class=\"solid-outline\"" << Attr("d", d + " Z") << Attr("fill", colour)
            << Attr("stroke", colour) << "/>";
    }
    // A still object has no path: its keys all fall on one point.
    if (Moves(object)) {
        out << "<path class=\"" << (camera ? "camera-path" : "path") << "\""
            << Attr("d", PathThrough(view, object)) << Attr("stroke", colour) << "/>";
    }
    for (const SceneKey& key : object.keys) {
        if (camera) {
            WriteCameraKey(out, view, object, key, colour, fps);
            continue;
        }
        const Point p = view.At(key.position);
        const std::string role = light ? "light-key" : std::string(kind) + "-key";
        out << "<g class=\"key " << role << "\"" << KeyData(key, fps);
        // Directed lights carry their aim on the key's group, whereas cameras carry it on the
        // separate direction mark.
        if (light && object.kind != SceneKind::kPointLight) out << AimData(key);
        out << Translate(p) << ">";
        if (light) {
            WriteLightGlyph(out, view, object, key);
        } else if (object.kind == SceneKind::kSolid) {
            out << "<rect x=\"-4\" y=\"-4\" width=\"8\" height=\"8\"" << Attr("fill", colour)
                << "/>";
        } else {
            out << "<path d=\"M-6,0 L6,0 M0,-6 L0,6\"/><rect x=\"-3\" y=\"-3\" width=\"6\" "
                   "height=\"6\"/>";
        }
        out << KeyTitle(object, key, fps) << "</g>";
    }
    // Where the object is at the time the page's cursor points to (placed by the script).
    out << "<circle class=\"now\"" << NumAttr("cx", first.x) << NumAttr("cy", first.y)
        << " r=\"8\" visibility=\"hidden\"/>";
    out << "</g>\n";
}

// Each tick is a grid line across the whole plot with its value outside it. The value is also kept
// as data-value, so it can be read without parsing the label.
void WriteAxes(std::ostream& out, const View& view) {
    const PlotTransform& plot = view.Plot();
    const double bottom = kPlotTop + kPlotHeight;
    const double right = kPlotLeft + kPlotWidth;
    out << "<g class=\"axes\">";
    for (double value : NiceTicks(plot.U().lo, plot.U().hi, 7)) {
        const double x = plot.X(value);
        out << "<g class=\"tick\"" << Attr("data-axis", AxisName(view.Layout().u))
            << DataAttr("data-value", value) << "><line" << NumAttr("x1", x)
            << NumAttr("y1", kPlotTop) << NumAttr("x2", x) << NumAttr("y2", bottom) << "/><text"
            << NumAttr("x", x) << NumAttr("y", bottom + 15) << " text-anchor=\"middle\">"
            << SvgNumber(value) << "</text></g>";
    }
    for (double value : NiceTicks(plot.V().lo, plot.V().hi, 6)) {
        const double y = plot.Y(value);
        out << "<g class=\"tick\"" << Attr("data-axis", AxisName(view.Layout().v))
            << DataAttr("data-value", value) << "><line" << NumAttr("x1", kPlotLeft)
            << NumAttr("y1", y) << NumAttr("x2", right) << NumAttr("y2", y) << "/><text"
            << NumAttr("x", kPlotLeft - 5) << NumAttr("y", y + 4) << " text-anchor=\"end\">"
            << SvgNumber(value) << "</text></g>";
    }
    // Axis names with the way their values grow.
    out << "<text class=\"axis-name\"" << NumAttr("x", right) << NumAttr("y", bottom + 34)
        << " text-anchor=\"end\">" << AxisName(view.Layout().u) << " (px) \xE2\x86\x92</text>";
    // The name is turned about its own anchor point, 14 px from the left and halfway down the plot
    // at 14 + 374 / 2 = 201, so it stays in place and reads upwards.
    out << "<text class=\"axis-name\"" << NumAttr("x", 14)
        << NumAttr("y", kPlotTop + kPlotHeight / 2)
        << " text-anchor=\"middle\" transform=\"rotate(-90 14 "
        << SvgNumber(kPlotTop + kPlotHeight / 2) << ")\">" << AxisName(view.Layout().v) << " (px) "
        << (view.Layout().v_down ? "\xE2\x86\x93 down, as in the host" : "\xE2\x86\x91 away")
        << "</text>";
    out << "</g>\n";
}

// The composition's frame: the plane of its 2D layers, at z = 0.
void WriteCompFrame(std::ostream& out, const View& view, const simhost::CompSettings& comp) {
    // Each view sees the frame edge-on: from above its height is dropped, from the side its width.
    // That side of the rectangle would be 0 and vanish, hence the least size of 1.5. The minima
    // and absolute values are needed because either corner may come first on the page, depending
    // on which way v runs.
    const Point a = view.At({0, 0, 0});
    const Point b = view.At({static_cast<double>(comp.width), static_cast<double>(comp.height), 0});
    out << "<g class=\"comp-frame\"><rect" << NumAttr("x", std::min(a.x, b.x))
        << NumAttr("y", std::min(a.y, b.y)) << NumAttr("width", std::max(std::abs(b.x - a.x), 1.5))
        << NumAttr("height", std::max(std::abs(b.y - a.y), 1.5)) << "/></g>\n";
}

// Each camera a colour of its own, lights amber, nulls dark grey, solids their own colour.
std::vector<std::string> ColoursOf(const std::vector<SceneObject>& objects) {
    // The result runs parallel to the list: colours[i] belongs to objects[i], and callers rely on
    // that.
    std::vector<std::string> colours;
    std::size_t cameras = 0;
    for (const SceneObject& object : objects) {
        switch (object.kind) {
            case SceneKind::kCamera:
                // The counter moves on for cameras only, so other objects between them do not use
                // up colours.
                colours.push_back(kCameraColours[cameras++ % std::size(kCameraColours)]);
                break;
            case SceneKind::kSolid: {
                // Room for "#rrggbb" and its terminator: 255, 128, 0 becomes "#ff8000".
                char rgb[8];
                std::snprintf(rgb, sizeof rgb, "#%02x%02x%02x", object.color.red,
                              object.color.green, object.color.blue);
                colours.push_back(rgb);
                break;
            }
            case SceneKind::kNull:
                colours.push_back(kNullColour);
                break;
            default:
                colours.push_back(kLightColour);
        }
    }
    return colours;
}

void WriteView(std::ostream& out, const ViewLayout& layout, const std::vector<SceneObject>& objects,
               const simhost::CompSettings& comp, double fps) {
    // The ranges must be complete before the plot is built from them. The frame's corners are
    // added first, so the frame is in view even with no objects. Arrows, cones and names are not
    // counted and may reach past the plot's edge.
    Range u, v;
    auto add = [&](const Vec3& p) {
        u.Add(Component(p, layout.u));
        v.Add(Component(p, layout.v));
    };
    add({0, 0, 0});
    add({static_cast<double>(comp.width), static_cast<double>(comp.height), 0});
    for (const SceneObject& object : objects) {
        for (const SceneKey& key : object.keys) add(key.position);
        for (const Vec3& corner : object.outline) add(corner);
    }
    const PlotTransform plot(u, v, kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight, layout.v_down);
    const View view(layout, plot);

    out << "<figure class=\"scene-view view-" << layout.id << "\"" << Attr("data-view", layout.id)
        << "><figcaption>" << layout.caption << "</figcaption>\n";
    out << "<svg class=\"scene\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
        << SvgNumber(kViewWidth) << " " << SvgNumber(kViewHeight) << "\""
        << NumAttr("width", kViewWidth) << NumAttr("height", kViewHeight) << " role=\"img\""
        << Attr("aria-label", layout.caption) << ">\n";
    out << "<rect class=\"plot-area\"" << NumAttr("x", kPlotLeft) << NumAttr("y", kPlotTop)
        << NumAttr("width", kPlotWidth) << NumAttr("height", kPlotHeight) << "/>\n";
    WriteAxes(out, view);
    WriteCompFrame(out, view, comp);
    // Solids at the back, cameras in front.
    const SceneKind order[] = {SceneKind::kSolid,         SceneKind::kNull,
                               SceneKind::kPointLight,    SceneKind::kSpotLight,
                               SceneKind::kParallelLight, SceneKind::kCamera};
    // Objects of one kind keep their order in the list, later ones on top. A kind absent from
    // order would be neither drawn nor named, so a new one has to be added there.
    const std::vector<std::string> colours = ColoursOf(objects);
    for (SceneKind kind : order) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].kind == kind) {
                WriteObject(out, view, objects[i], colours[i], fps);
            }
        }
    }
    // The names last, over everything, cameras first to get the best places.
    Labels labels;
    // Every key of every object is reserved before any name is placed, 6 px each way, so that a
    // name avoids later objects' marks too.
    for (const SceneObject& object : objects) {
        for (const SceneKey& key : object.keys) labels.Block(view.At(key.position), 6);
    }
    // Goes through the drawing order backwards, from cameras to solids. Each name stands by the
    // object's first key.
    for (auto kind = std::rbegin(order); kind != std::rend(order); ++kind) {
        for (const SceneObject& object : objects) {
            if (object.kind == *kind) {
                labels.Add(ShortenText(object.name, 24), view.At(object.keys.front().position),
                           "label");
            }
        }
    }
    // Placed last, so it takes what room the objects' names have left around the frame's origin.
    const Point corner = view.At({0, 0, 0});
    labels.Add("composition", corner, "comp-frame-label");
    out << "<g class=\"labels\">" << labels.Svg() << "</g>\n";
    out << "</svg></figure>\n";
}

// Cameras, spot and parallel lights look or shine one way; point lights, nulls and solids do
// not.
bool Directed(SceneKind kind) {
    return kind == SceneKind::kCamera || kind == SceneKind::kSpotLight ||
           kind == SceneKind::kParallelLight;
}

// A small picture of an object's mark, for the legend.
std::string Swatch(SceneKind kind, const std::string& colour) {
    // Only the solid's glyph has its colour written in; the others depend on the classes and on
    // --c. The switch has no default, so a new kind would get an empty swatch until it has a case
    // here.
    std::string glyph;
    switch (kind) {
        case SceneKind::kCamera:
            glyph =
                "<path class=\"camera-path\" d=\"M2,7 L26,7\"/><circle cx=\"14\" cy=\"7\" "
                "r=\"4\"/>";
            break;
        case SceneKind::kSpotLight:
            glyph =
                "<path class=\"light-cone\" d=\"M6,7 L26,1 L26,13 Z\"/><circle "
                "class=\"light-body\" cx=\"6\" cy=\"7\" r=\"3.5\"/>";
            break;
        case SceneKind::kParallelLight:
            glyph =
                "<path class=\"light-ray\" d=\"M6,4 L25,4 M6,10 L25,10\"/><circle "
                "class=\"light-body\" cx=\"5\" cy=\"7\" r=\"4\"/>";
            break;
        case SceneKind::kPointLight:
            glyph =
                "<path class=\"light-ray\" d=\"M14,0 L14,3 M14,11 L14,14 M7,7 L10,7 M18,7 "
                "L21,7\"/><circle class=\"light-body\" cx=\"14\" cy=\"7\" r=\"3.5\"/>";
            break;
        case SceneKind::kNull:
            glyph =
                "<g class=\"null-key\" transform=\"translate(14 7)\"><path d=\"M-6,0 L6,0 "
                "M0,-6 L0,6\"/><rect x=\"-3\" y=\"-3\" width=\"6\" height=\"6\"/></g>";
            break;
        case SceneKind::kSolid:
            glyph = "<rect class=\"solid-outline\" x=\"3\" y=\"2\" width=\"22\" height=\"10\"" +
                    Attr("fill", colour) + Attr("stroke", colour) + "/>";
            break;
    }
    return "<svg class=\"swatch\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 28 14\" "
           "width=\"28\" height=\"14\"" +
           Attr("style", "--c:" + colour) + ">" + glyph + "</svg>";
}

void WriteLegend(std::ostream& out, const std::vector<SceneObject>& objects) {
    // Worked out again from the same list, which gives the same colours as in the views.
    const std::vector<std::string> colours = ColoursOf(objects);
    out << "<ul class=\"legend\">\n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& o = objects[i];
        out << "<li>" << Swatch(o.kind, colours[i]) << " <b>" << EscapeHtml(o.name) << "</b> "
            << SceneKindText(o.kind) << ", " << o.keys.size() << " keyframe"
            << (o.keys.size() == 1 ? "" : "s");
        if (o.kind == SceneKind::kCamera) {
            out << ", " << o.segments.size() << " segment" << (o.segments.size() == 1 ? "" : "s");
        }
        // The note at the end refers back to this remark as "marked above", so the two have to
        // change together.
        if (Directed(o.kind) && !o.looks_at_poi) {
            out << ", <span class=\"unaimed\">not turned towards its point of interest: it looks "
                   "where its orientation points</span>";
        }
        out << "</li>\n";
    }
    out << "<li><svg class=\"swatch\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 28 14\" "
           "width=\"28\" height=\"14\"><g class=\"comp-frame\"><rect x=\"2\" y=\"3\" "
           "width=\"24\" height=\"8\"/></g></svg> the composition's frame, where its 2D layers "
           "lie (z = 0)</li>\n";
    // Collected over all objects first, so that the notes explain only marks that occur in this
    // scene.
    bool cameras = false, lights = false, directed = false, unaimed = false;
    for (const SceneObject& o : objects) {
        cameras = cameras || o.kind == SceneKind::kCamera;
        // Anything that is not a camera, null or solid counts as a light here, so a new kind would
        // bring up the note on lights.
        lights = lights || (o.kind != SceneKind::kCamera && o.kind != SceneKind::kNull &&
                            o.kind != SceneKind::kSolid);
        directed = directed || Directed(o.kind);
        unaimed = unaimed || (Directed(o.kind) && !o.looks_at_poi);
    }
    out << "<li class=\"note\">";
    if (cameras) {
        out << "Cameras: a dot at every keyframe (filled and hollow alternate with the segment), "
               "an arrow the way it looks, a ring where that lies along the view's axis. ";
    }
    if (lights) {
        out << "A light's mark is drawn at each of its keyframes, aimed the way it shines. ";
    }
    if (directed) {
        // Both endings close the sentence and leave a space, because the note on paths follows
        // directly.
        out << "A camera or light that turns towards its point of interest is drawn facing it"
            << (unaimed ? "; one that does not (marked above) is drawn facing where its "
                          "orientation points, as the host shows it. "
                        : ". ");
    }
    out << "Paths run straight from keyframe to keyframe. Move the pointer over the timeline to "
           "see where everything is at that time (dashed rings).</li>\n";
    out << "</ul>\n";
}

}  // namespace

// Each view is scaled to its own bounds, so the same distance can have different lengths on the
// page in the two.
void WriteSceneViews(std::ostream& out, const std::vector<SceneObject>& objects,
                     const simhost::CompSettings& comp) {
    const double fps = FrameRate(comp);
    out << "<div class=\"scene-views\">\n";
    for (const ViewLayout& layout : kViews) {
        WriteView(out, layout, objects, comp, fps);
    }
    out << "</div>\n";
    WriteLegend(out, objects);
}

}  // namespace simhost_cli
