// A plug-in of our own that reads the whole project back through the host's getters, as a
// project-walking plug-in does: it inserts the menu command "Dump Project", and when the
// command is chosen it walks every item in the project's order (folders, compositions with
// their layers, each layer's streams with every keyframe, the composition's markers, footage
// and placeholders) and writes what it found as text, one fact a line.
//
// The text goes to the file the environment variable KARVOS_WALKER_DUMP names; without it, to
// the host's debug log, a line an entry. tests/simhost/SimHostWalkerTest.cpp renders the same
// facts from simhost's JSON and compares: where they differ, a getter or the JSON is wrong.
//
// It also misbehaves on request, for the tests of how the host survives a plug-in:
// KARVOS_WALKER_THROW=entry or =hook makes its entry point (after registering) or its command
// hook throw a C++ exception; KARVOS_WALKER_CRASH=1 makes the command hook call the host once
// and then end the process as a crash does.
//
// Built against sdk/ alone, as the plug-in is (plus the constants sdk/ does not declare yet).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on
#include "simhost/ReadbackConstants.h"

#if defined(_WIN32)
#define WALKER_EXPORT extern "C" __declspec(dllexport)
#else
// With default visibility the symbol stays exported even in a build that hides symbols, and C
// linkage keeps its name unmangled so that a host can look it up by name.
#define WALKER_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// Serves both as the menu text and as the second argument of every debug log entry.
constexpr const char* kCommandName = "Dump Project";

// The variable is read anew at each call and must match exactly, so one value selects at most one
// of the two places. Unset, it selects neither.
bool ToldToThrow(const char* where) {
    const char* value = std::getenv("KARVOS_WALKER_THROW");
    return value != nullptr && std::strcmp(value, where) == 0;
}

// Plain pointers that own nothing. The SuiteSet that filled them releases the suites in its
// destructor, so neither this struct nor a reference to it may be used after that set is gone.
struct Suites {
    SPBasicSuite* basic = nullptr;
    const AEGP_ProjSuite6* proj = nullptr;
    const AEGP_ItemSuite9* item = nullptr;
    const AEGP_CompSuite11* comp = nullptr;
    const AEGP_LayerSuite8* layer = nullptr;
    const AEGP_StreamSuite2* stream = nullptr;
    const AEGP_DynamicStreamSuite4* dynamic = nullptr;
    const AEGP_KeyframeSuite3* keyframe = nullptr;
    const AEGP_FootageSuite5* footage = nullptr;
    const AEGP_LightSuite2* light = nullptr;
    const AEGP_CameraSuite2* camera = nullptr;
    const AEGP_MemorySuite1* memory = nullptr;
    const AEGP_UtilitySuite3* utility = nullptr;
    const AEGP_CommandSuite1* command = nullptr;
    const AEGP_RegisterSuite5* reg = nullptr;
};

// State the entry point leaves for the hooks. They ignore their refcon parameters, so this is
// their only way to the basic suite, the plug-in's id and the number of its command.
struct Globals {
    SPBasicSuite* basic = nullptr;
    AEGP_PluginID id = 0;
    AEGP_Command command = 0;
};
Globals g;

// Gives null when the host refuses the suite. The cast from void is unchecked, so S must be the
// struct that belongs to exactly this name and version, and a non-null result needs one
// ReleaseSuite call with the same pair.
template <class S>
const S* Acquire(SPBasicSuite* basic, const char* name, A_long version) {
    const void* suite = nullptr;
    if (basic->AcquireSuite(name, version, &suite) != 0) {
        return nullptr;
    }
    return static_cast<const S*>(suite);
}

// The suites a walk needs, acquired for its life.
class SuiteSet {
  public:
    // The basic suite must be stored first because Get reads it. A suite that can't be had leaves
    // its pointer null and the others are still tried; Complete tells afterwards whether the set
    // can be walked with.
    explicit SuiteSet(SPBasicSuite* basic) {
        s.basic = basic;
        s.proj = Get<AEGP_ProjSuite6>(kAEGPProjSuite, kAEGPProjSuiteVersion6);
        s.item = Get<AEGP_ItemSuite9>(kAEGPItemSuite, kAEGPItemSuiteVersion9);
        s.comp = Get<AEGP_CompSuite11>(kAEGPCompSuite, kAEGPCompSuiteVersion11);
        s.layer = Get<AEGP_LayerSuite8>(kAEGPLayerSuite, kAEGPLayerSuiteVersion8);
        s.stream = Get<AEGP_StreamSuite2>(kAEGPStreamSuite, kAEGPStreamSuiteVersion2);
        s.dynamic =
            Get<AEGP_DynamicStreamSuite4>(kAEGPDynamicStreamSuite, kAEGPDynamicStreamSuiteVersion4);
        s.keyframe = Get<AEGP_KeyframeSuite3>(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3);
        s.footage = Get<AEGP_FootageSuite5>(kAEGPFootageSuite, kAEGPFootageSuiteVersion5);
        s.light = Get<AEGP_LightSuite2>(kAEGPLightSuite, kAEGPLightSuiteVersion2);
        s.camera = Get<AEGP_CameraSuite2>(kAEGPCameraSuite, kAEGPCameraSuiteVersion2);
        s.memory = Get<AEGP_MemorySuite1>(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
        s.utility = Get<AEGP_UtilitySuite3>(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
    }
    // Releases just the suites that were really acquired, through s.basic, which therefore has to
    // stay valid as long as the set lives.
    ~SuiteSet() {
        for (int i = 0; i < count_; ++i) {
            s.basic->ReleaseSuite(held_[i].name, held_[i].version);
        }
    }
    // A copy would hold the same list and release each suite a second time.
    SuiteSet(const SuiteSet&) = delete;
    SuiteSet& operator=(const SuiteSet&) = delete;

    // The walk and the log writer call through these pointers without testing them, so this must
    // be true before either runs. A suite added to the constructor has to be added here too.
    bool Complete() const {
        return s.proj && s.item && s.comp && s.layer && s.stream && s.dynamic && s.keyframe &&
               s.footage && s.light && s.camera && s.memory && s.utility;
    }

    Suites s;

  private:
    // Only a successful acquisition is noted, which keeps the releases in the destructor matched
    // one to one with what the host granted.
    template <class S>
    const S* Get(const char* name, A_long version) {
        const S* suite = Acquire<S>(s.basic, name, version);
        if (suite != nullptr) {
            held_[count_++] = {name, version};
        }
        return suite;
    }
    // The name is kept as a pointer, not copied, so it must outlive the set.
    struct Held {
        const char* name;
        A_long version;
    };
    // Get writes here without a bound check. The constructor asks for twelve suites, so the
    // sixteen slots leave room for four more before the array has to grow.
    Held held_[16] = {};
    int count_ = 0;
};

// ---- text ----

void AppendUtf8(std::string& out, unsigned long code) {
    // The length follows from the size of the code: 0xE9 lies below 0x800 and becomes the two
    // bytes C3 A9. The code isn't checked here, so callers must pass a valid code point;
    // Utf16ToUtf8 replaces lone surrogates before calling.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text must end with a zero unit, as no length is passed. An empty text gives an empty string.
std::string Utf16ToUtf8(const A_UTF16Char* text) {
    std::string out;
    for (std::size_t i = 0; text[i] != 0; ++i) {
        unsigned long c = text[i];
        // Looking at text[i + 1] stays inside the text, since text[i] isn't zero and the next unit
        // is at worst the terminator.
        if (c >= 0xD800 && c < 0xDC00 && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Joins both halves of a pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of i below skips the second half, which would otherwise be
            // taken for a lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Half a pair on its own has no UTF-8 form, so the replacement character stands in for
            // it.
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Looks at the shape only: each lead byte announces a length, and that many bytes less one must
// follow as continuation bytes. An empty text passes.
bool IsUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length, for example 0xE2 >> 4 is 14, so three
        // bytes. A continuation byte in the lead position, such as 0x80, fits no case and gives 0.
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        // A sequence cut off by the end of the text is refused here, which also keeps the loop
        // below from reading past the end.
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// An 8-bit text as the host shows it: as it is when it is UTF-8, else a byte a character.
std::string EightBitToUtf8(const std::string& s) {
    if (IsUtf8(s)) {
        return s;
    }
    std::string out;
    // The loop variable is unsigned so that bytes above 0x7F keep their value as a code. A lone E9
    // byte, which announces three bytes and so isn't UTF-8, comes out as C3 A9.
    for (unsigned char c : s) {
        AppendUtf8(out, c);
    }
    return out;
}

// A name in double quotes; the quote, the backslash and control characters escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned again: as a signed char, the bytes of a UTF-8 sequence would be negative, count as
    // below 0x20 and be escaped.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // Escaping control characters keeps each fact on one line: a newline inside a name is
            // written as \x0A.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Seventeen significant digits are enough to read back the same double, so a comparison loses
// nothing; 0.1 is written as 0.10000000000000001. Nan and the infinities are spelled out here
// because printf's own spelling of them can differ between C libraries.
std::string Number(double v) {
    if (std::isnan(v)) {
        return "nan";
    }
    if (std::isinf(v)) {
        return v > 0 ? "inf" : "-inf";
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The fraction is neither divided nor reduced, so 2/50 and 1/25 give different text although they
// are the same time.
std::string Time(const A_Time& t) {
    return std::to_string(t.value) + "/" + std::to_string(t.scale);
}

std::string Ratio(const A_Ratio& r) { return std::to_string(r.num) + "/" + std::to_string(r.den); }

std::string Error(const char* what, A_Err err) {
    return std::string(what) + " error " + std::to_string(err);
}

// ---- the walk ----

class Walk {
  public:
    // Keeps a reference, not a copy: the suites must outlive the walk, and those it calls must not
    // be null.
    explicit Walk(const Suites& s) : s_(s) {}

    // Errors go into the text as lines of their own instead of being returned, so the caller gets
    // whatever was gathered up to that point. An item that fails inside Item doesn't stop the
    // loop; only a failure to get the next item does.
    std::string Run() {
        AEGP_ProjectH project = nullptr;
        if (A_Err err = s_.proj->AEGP_GetProjectByIndex(0, &project)) {
            Line(Error("project", err));
            return text_;
        }
        AEGP_ItemH item = nullptr;
        if (A_Err err = s_.item->AEGP_GetFirstProjItem(project, &item)) {
            Line(Error("first item", err));
            return text_;
        }
        while (item != nullptr) {
            Item(item);
            // Starts as null so that a getter that reports success without writing it ends the
            // loop.
            AEGP_ItemH next = nullptr;
            if (A_Err err = s_.item->AEGP_GetNextProjItem(project, item, &next)) {
                Line(Error("next item", err));
                break;
            }
            item = next;
        }
        return text_;
    }

  private:
    void Line(const std::string& line, int indent = 0) {
        // Two spaces a level: items stand at the margin, layers and markers at two spaces, streams
        // at four.
        text_ += std::string(static_cast<std::size_t>(indent) * 2, ' ') + line + "\n";
    }

    // A text the host hands out in a memory handle of UTF-16, freed here.
    std::string TakeText(AEGP_MemHandle h) {
        // No handle gives a question mark, which tells a missing text apart from an empty one.
        if (h == nullptr) {
            return "?";
        }
        std::string text;
        void* p = nullptr;
        if (s_.memory->AEGP_LockMemHandle(h, &p) == A_Err_NONE && p != nullptr) {
            // The text is copied while the handle is locked, since the pointer may not be used
            // after unlocking. The handle is freed below even when locking failed, and the text is
            // then empty.
            text = Utf16ToUtf8(static_cast<const A_UTF16Char*>(p));
            s_.memory->AEGP_UnlockMemHandle(h);
        }
        s_.memory->AEGP_FreeMemHandle(h);
        return text;
    }

    // Only a failed type ends the item, because the type decides what to read next. The other
    // results aren't tested: a getter that leaves its output alone shows as id 0, parent 0 or the
    // name "?".
    void Item(AEGP_ItemH item) {
        AEGP_ItemType type = AEGP_ItemType_NONE;
        A_long id = 0;
        A_long parent_id = 0;
        AEGP_ItemH parent = nullptr;
        AEGP_MemHandle name = nullptr;
        if (A_Err err = s_.item->AEGP_GetItemType(item, &type)) {
            Line(Error("item type", err));
            return;
        }
        s_.item->AEGP_GetItemID(item, &id);
        s_.item->AEGP_GetItemName(g.id, item, &name);
        // An item without a parent folder keeps parent_id at 0 and is written as "in 0".
        if (s_.item->AEGP_GetItemParentFolder(item, &parent) == A_Err_NONE && parent != nullptr) {
            s_.item->AEGP_GetItemID(parent, &parent_id);
        }
        // Reads for example: 12 "Shot" in 1. Building it before the switch frees the name's handle
        // once, whichever branch is taken.
        const std::string head =
            std::to_string(id) + " " + Quoted(TakeText(name)) + " in " + std::to_string(parent_id);
        switch (type) {
            case AEGP_ItemType_FOLDER:
                Line("folder " + head);
                break;
            case AEGP_ItemType_COMP:
                Comp(item, head);
                break;
            case AEGP_ItemType_FOOTAGE:
                Footage(item, head);
                break;
            default:
                // A type the walk doesn't know still gets a line, so the item shows up in a
                // comparison.
                Line("item " + head + " type " + std::to_string(type));
                break;
        }
    }

    void Comp(AEGP_ItemH item, const std::string& head) {
        A_long width = 0;
        A_long height = 0;
        // The times and the ratio start at 0/1 so that the line has defined numbers even if a
        // getter writes nothing.
        A_Ratio aspect{0, 1};
        A_Time duration{0, 1};
        A_Time frame{0, 1};
        AEGP_CompH comp = nullptr;
        s_.item->AEGP_GetItemDimensions(item, &width, &height);
        s_.item->AEGP_GetItemPixelAspectRatio(item, &aspect);
        s_.item->AEGP_GetItemDuration(item, &duration);
        // Without the composition's handle neither layers nor markers can be reached, so the item
        // ends with this one line.
        if (A_Err err = s_.comp->AEGP_GetCompFromItem(item, &comp)) {
            Line("comp " + head + " " + Error("comp", err));
            return;
        }
        s_.comp->AEGP_GetCompFrameDuration(comp, &frame);
        Line("comp " + head + " size " + std::to_string(width) + "x" + std::to_string(height) +
             " aspect " + Ratio(aspect) + " duration " + Time(duration) + " frame " + Time(frame));
        A_long layers = 0;
        s_.layer->AEGP_GetCompNumLayers(comp, &layers);
        for (A_long i = 0; i < layers; ++i) {
            AEGP_LayerH layer = nullptr;
            if (A_Err err = s_.layer->AEGP_GetCompLayerByIndex(comp, i, &layer)) {
                Line(Error("layer", err), 1);
                // One layer that can't be fetched costs one error line; the layers after it and
                // the markers are still read.
                continue;
            }
            Layer(layer, i);
        }
        Markers(comp);
    }

    // Writes one line for the layer, then one for the kind of light or camera, then its streams.
    // The indent alone ties those lines to their layer, so the order of the calls matters.
    void Layer(AEGP_LayerH layer, A_long index) {
        AEGP_ObjectType type = AEGP_ObjectType_NONE;
        A_long source = 0;
        AEGP_LayerFlags flags = 0;
        A_Time offset{0, 1};
        A_Time in{0, 1};
        A_Time duration{0, 1};
        AEGP_LayerH parent = nullptr;
        AEGP_MemHandle name = nullptr;
        AEGP_MemHandle source_name = nullptr;
        s_.layer->AEGP_GetLayerObjectType(layer, &type);
        s_.layer->AEGP_GetLayerName(g.id, layer, &name, &source_name);
        s_.layer->AEGP_GetLayerSourceItemID(layer, &source);
        s_.layer->AEGP_GetLayerFlags(layer, &flags);
        s_.layer->AEGP_GetLayerOffset(layer, &offset);
        s_.layer->AEGP_GetLayerInPoint(layer, AEGP_LTimeMode_LayerTime, &in);
        // This error is kept because it shows in the text: a failed duration is written as "?",
        // which 0/1 would not reveal.
        const A_Err duration_err =
            s_.layer->AEGP_GetLayerDuration(layer, AEGP_LTimeMode_LayerTime, &duration);
        s_.layer->AEGP_GetLayerParent(layer, &parent);
        // Called only to free the handle; the source's name isn't written. The handle of the
        // layer's own name is freed by the TakeText call in the line below.
        TakeText(source_name);
        // Everything that is neither camera nor light counts as "av", also a type that was never
        // filled in.
        const char* kind = type == AEGP_ObjectType_CAMERA  ? "camera"
                           : type == AEGP_ObjectType_LIGHT ? "light"
                                                           : "av";
        // A typical line: layer 0 av "Shot" source 12 flags 1 offset 0/1 in 0/1 duration 100/25
        // parent -. Source 0 is written as "-". For the parent only its presence is told, "?" for
        // one and "-" for none.
        Line("layer " + std::to_string(index) + " " + kind + " " + Quoted(TakeText(name)) +
                 " source " + (source != 0 ? std::to_string(source) : std::string("-")) +
                 " flags " + std::to_string(flags) + " offset " + Time(offset) + " in " + Time(in) +
                 " duration " + (duration_err ? std::string("?") : Time(duration)) + " parent " +
                 (parent != nullptr ? std::string("?") : std::string("-")),
             1);
        if (type == AEGP_ObjectType_LIGHT) {
            AEGP_LightType light = AEGP_LightType_NONE;
            s_.light->AEGP_GetLightType(layer, &light);
            Line("light " + std::to_string(light), 2);
        }
        if (type == AEGP_ObjectType_CAMERA) {
            AEGP_CameraType camera = AEGP_CameraType_NONE;
            s_.camera->AEGP_GetCameraType(layer, &camera);
            Line("camera " + std::to_string(static_cast<A_long>(camera)), 2);
        }
        for (AEGP_LayerStream which = AEGP_LayerStream_BEGIN; which < AEGP_LayerStream_END;
             ++which) {
            A_Boolean legal = false;
            // Not every stream exists on every kind of layer, so the host is asked first. An error
            // counts as not legal and leaves no line.
            if (s_.stream->AEGP_IsStreamLegal(layer, which, &legal) == A_Err_NONE && legal) {
                Stream(layer, which);
            }
        }
    }

    // The numbers of a value of a stream of that type.
    static std::string Values(AEGP_StreamType type, const AEGP_StreamVal& v) {
        // The value is a union, and the type alone tells which member holds the data, so both must
        // come from the same stream.
        switch (type) {
            case AEGP_StreamType_ThreeD_SPATIAL:
            case AEGP_StreamType_ThreeD:
                return Number(v.three_d.x) + " " + Number(v.three_d.y) + " " + Number(v.three_d.z);
            case AEGP_StreamType_TwoD_SPATIAL:
            case AEGP_StreamType_TwoD:
                return Number(v.two_d.x) + " " + Number(v.two_d.y);
            case AEGP_StreamType_COLOR:
                // Alpha comes first, then red, green and blue; whatever renders the same facts for
                // comparison has to keep that order.
                return Number(v.color.alphaF) + " " + Number(v.color.redF) + " " +
                       Number(v.color.greenF) + " " + Number(v.color.blueF);
            case AEGP_StreamType_OneD:
                return Number(v.one_d);
            default:
                // The numbers of other types aren't read; the line names the type instead.
                return "type " + std::to_string(type);
        }
    }

    void Stream(AEGP_LayerH layer, AEGP_LayerStream which) {
        AEGP_StreamRefH stream = nullptr;
        // On failure there is no stream to dispose of, so the early return is complete. Past this
        // point, every path reaches AEGP_DisposeStream at the end.
        if (A_Err err = s_.stream->AEGP_GetNewLayerStream(g.id, layer, which, &stream)) {
            Line("stream " + std::to_string(which) + " " + Error("get", err), 2);
            return;
        }
        A_Boolean modified = false;
        s_.dynamic->AEGP_GetStreamIsModified(stream, &modified);
        // An unmodified stream leaves no line at all, which keeps the text to what differs from
        // the defaults.
        if (modified) {
            AEGP_StreamType type = AEGP_StreamType_NO_DATA;
            A_long keys = 0;
            s_.stream->AEGP_GetStreamType(stream, &type);
            s_.keyframe->AEGP_GetStreamNumKFs(stream, &keys);
            const std::string head = "stream " + std::to_string(which);
            // Without keyframes the stream has one value, read at time 0, and the loop below runs
            // zero times. With keyframes the static line is left out.
            if (keys == 0) {
                AEGP_StreamValue value{};
                const A_Time zero{0, 1};
                if (A_Err err = s_.stream->AEGP_GetNewStreamValue(
                        g.id, stream, AEGP_LTimeMode_LayerTime, &zero, false, &value)) {
                    Line(head + " " + Error("value", err), 2);
                } else {
                    Line(head + " static " + Values(type, value.val), 2);
                    // The value belongs to us once the getter succeeded, so it is given back here,
                    // after Values has turned it into text. The error branch has nothing to give
                    // back.
                    s_.stream->AEGP_DisposeStreamValue(&value);
                }
            }
            for (A_long k = 0; k < keys; ++k) {
                A_Time time{0, 1};
                AEGP_StreamValue value{};
                s_.keyframe->AEGP_GetKeyframeTime(stream, k, AEGP_LTimeMode_LayerTime, &time);
                if (A_Err err = s_.keyframe->AEGP_GetNewKeyframeValue(g.id, stream, k, &value)) {
                    Line(head + " key " + Time(time) + " " + Error("value", err), 2);
                    // The failed value needs no disposal, and the remaining keyframes are still
                    // written.
                    continue;
                }
                Line(head + " key " + Time(time) + " " + Values(type, value.val), 2);
                s_.stream->AEGP_DisposeStreamValue(&value);
            }
        }
        s_.stream->AEGP_DisposeStream(stream);
    }

    // The markers are the keyframes of one stream, so they are counted and fetched as in Stream,
    // but each value is a marker handle instead of numbers.
    void Markers(AEGP_CompH comp) {
        AEGP_StreamRefH markers = nullptr;
        if (A_Err err = s_.comp->AEGP_GetNewCompMarkerStream(g.id, comp, &markers)) {
            Line(Error("markers", err), 1);
            return;
        }
        A_long keys = 0;
        s_.keyframe->AEGP_GetStreamNumKFs(markers, &keys);
        for (A_long k = 0; k < keys; ++k) {
            A_Time time{0, 1};
            AEGP_StreamValue value{};
            s_.keyframe->AEGP_GetKeyframeTime(markers, k, AEGP_LTimeMode_LayerTime, &time);
            if (A_Err err = s_.keyframe->AEGP_GetNewKeyframeValue(g.id, markers, k, &value)) {
                Line("marker " + Time(time) + " " + Error("value", err), 1);
                continue;
            }
            std::string comment;
            // The handle is a pointer to a pointer, and both levels may be null; the marker is
            // then written with an empty comment.
            if (value.val.markerH != nullptr && *value.val.markerH != nullptr) {
                const AEGP_MarkerVal& marker = **value.val.markerH;
                // Bounded by the array's size, so a comment that fills it without a terminator is
                // still read correctly. The copy must be made before the value is disposed of
                // below.
                comment.assign(marker.nameAC, strnlen(marker.nameAC, sizeof marker.nameAC));
            }
            Line("marker " + Time(time) + " " + Quoted(EightBitToUtf8(comment)), 1);
            s_.stream->AEGP_DisposeStreamValue(&value);
        }
        s_.stream->AEGP_DisposeStream(markers);
    }

    void Footage(AEGP_ItemH item, const std::string& head) {
        AEGP_FootageH footage = nullptr;
        if (A_Err err = s_.footage->AEGP_GetMainFootageFromItem(item, &footage)) {
            Line("footage " + head + " " + Error("footage", err));
            return;
        }
        A_long files = 0;
        A_long per_frame = 0;
        s_.footage->AEGP_GetFootageNumFiles(footage, &files, &per_frame);
        // Zeroed first, so that the text below never reads undefined fields.
        AEGP_FootageInterp interp{};
        s_.footage->AEGP_GetFootageInterpretation(item, false, &interp);
        // Built before the branch because placeholders and files both write it. The two flags are
        // reduced to 0 or 1, since any non-zero value means true.
        const std::string interpretation =
            " aspect " + Ratio(interp.pix_aspect_ratio) + " alpha " +
            std::to_string(interp.al.flags) + " fields " + std::to_string(interp.il.type) + " " +
            std::to_string(interp.il.order) + " conform " + Number(interp.conform_fpsF) +
            " motion " + std::to_string(interp.motion_dB ? 1 : 0);
        // No files means a placeholder, described by size and duration because it has no path. A
        // count the getter never wrote is 0 as well and comes this way.
        if (files == 0) {
            A_long width = 0;
            A_long height = 0;
            A_Time duration{0, 1};
            s_.item->AEGP_GetItemDimensions(item, &width, &height);
            s_.item->AEGP_GetItemDuration(item, &duration);
            Line("placeholder " + head + " size " + std::to_string(width) + "x" +
                 std::to_string(height) + " duration " + Time(duration) + interpretation);
            return;
        }
        AEGP_MemHandle path = nullptr;
        // Asks for frame 0 and file 0, so a sequence is represented by its first file.
        s_.footage->AEGP_GetFootagePath(footage, 0, 0, &path);
        AEGP_FootageLayerKey key{};
        AEGP_FileSequenceImportOptions sequence{};
        s_.footage->AEGP_GetFootageLayerKey(footage, &key);
        s_.footage->AEGP_GetFootageSequenceImportOptions(footage, &sequence);
        Line("footage " + head + " path " + Quoted(TakeText(path)) + interpretation +
             " layer_key " + std::to_string(key.layer_idL) + " " +
             std::to_string(key.layer_indexL) + " " + std::to_string(key.layer_draw_style) +
             " sequence " + std::to_string(sequence.all_in_folderB ? 1 : 0) + " " +
             std::to_string(sequence.force_alphabeticalB ? 1 : 0) + " " +
             std::to_string(sequence.start_frameL) + " " + std::to_string(sequence.end_frameL));
    }

    const Suites& s_;
    std::string text_;
};

// Where the dump goes: the file KARVOS_WALKER_DUMP names, else the debug log.
A_Err WriteDump(const Suites& s, const std::string& text) {
    if (const char* path = std::getenv("KARVOS_WALKER_DUMP")) {
        // Binary mode keeps each newline a single byte on Windows too, so the dump is the same on
        // every platform. A file already there is overwritten.
        std::FILE* f = std::fopen(path, "wb");
        if (f == nullptr) {
            return A_Err_GENERIC;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // Closing comes first in the condition so that the file is closed even after a short
        // write. Its result counts because buffered bytes may fail to reach the disk only then.
        return std::fclose(f) == 0 && written ? A_Err_NONE : A_Err_GENERIC;
    }
    std::size_t start = 0;
    // The text must end with a newline, as everything built by Walk::Line does. Otherwise find
    // gives npos, end + 1 wraps to 0 and the loop starts over. An empty text logs nothing.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (A_Err err =
                s.utility->AEGP_WriteToDebugLog("Project Walker", kCommandName, line.c_str())) {
            return err;
        }
        start = end + 1;
    }
    return A_Err_NONE;
}

A_Err CommandHook(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command command, AEGP_HookPriority,
                  A_Boolean already_handledB, A_Boolean* handledPB) {
    // Other commands, and this one if somebody has dealt with it, are left alone. Handled is set
    // right after this test, before anything can fail, so a throw or a failed walk still counts as
    // our command.
    if (command != g.command || already_handledB) {
        return A_Err_NONE;
    }
    *handledPB = true;
    if (ToldToThrow("hook")) {
        throw std::runtime_error("the walker was told to throw in its command hook");
    }
    // Lives until the return, so the suites are held for the walk and the writing and released
    // after both.
    SuiteSet suites(g.basic);
    // Only the variable's presence counts; a value of 0 turns the crash on too.
    if (std::getenv("KARVOS_WALKER_CRASH") != nullptr) {
        AEGP_ProjectH project = nullptr;
        suites.s.proj->AEGP_GetProjectByIndex(0, &project);
        // No destructors run on abort, so the process ends with the suites still held.
        std::abort();
    }
    if (!suites.Complete()) {
        return A_Err_MISSING_SUITE;
    }
    // The text is written only after the whole walk has finished, so a walk that dies halfway
    // leaves no partial dump.
    return WriteDump(suites.s, Walk(suites.s).Run());
}

// Takes the command suite for the length of one call and gives it back, so nothing is held between
// menu updates.
A_Err UpdateMenuHook(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon, AEGP_WindowType) {
    const AEGP_CommandSuite1* commands =
        Acquire<AEGP_CommandSuite1>(g.basic, kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    if (commands == nullptr) {
        return A_Err_MISSING_SUITE;
    }
    // The result is kept in a variable so that the suite can be released before returning it.
    const A_Err err = commands->AEGP_EnableCommand(g.command);
    g.basic->ReleaseSuite(kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    return err;
}

}  // namespace

// Registers the command in steps that each run only if those before succeeded. The globals are
// filled first because the hooks read them, and the command's number must exist before the menu
// entry and the hook can refer to it.
WALKER_EXPORT A_Err EntryPointFunc(struct SPBasicSuite* pica_basicP, A_long, A_long,
                                   AEGP_PluginID aegp_plugin_id, AEGP_GlobalRefcon*) {
    g.basic = pica_basicP;
    g.id = aegp_plugin_id;
    const AEGP_CommandSuite1* commands =
        Acquire<AEGP_CommandSuite1>(pica_basicP, kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    const AEGP_RegisterSuite5* reg =
        Acquire<AEGP_RegisterSuite5>(pica_basicP, kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    A_Err err = commands && reg ? A_Err_NONE : A_Err_MISSING_SUITE;
    if (!err) {
        err = commands->AEGP_GetUniqueCommand(&g.command);
    }
    if (!err) {
        err = commands->AEGP_InsertMenuCommand(g.command, kCommandName, AEGP_Menu_FILE, -1);
    }
    if (!err) {
        err =
            reg->AEGP_RegisterCommandHook(g.id, AEGP_HP_BeforeAE, g.command, CommandHook, nullptr);
    }
    if (!err) {
        err = reg->AEGP_RegisterUpdateMenuHook(g.id, UpdateMenuHook, nullptr);
    }
    // Each suite is tested by itself: if only one of the two could be acquired, that one still has
    // to be released.
    if (commands) {
        pica_basicP->ReleaseSuite(kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    }
    if (reg) {
        pica_basicP->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    }
    // Placed after the registration and the releases, so the host meets an exception from a
    // plug-in whose hooks it may already hold, with no suite left open.
    if (ToldToThrow("entry")) {
        throw std::runtime_error("the walker was told to throw in its entry point");
    }
    return err;
}
