// Container values: the bytes behind a one-byte prefix as a container file, read value by value
// with the reader of each value's own tag (chunk starts and ends, the fixed-size values,
// strings, memory blocks read whole, in two steps and, in a file held whole, in place), then
// every value read written to a new file with the matching writer and read back the same way.
// Prefix bit 0: the file is held whole before it is read.
//
// Checked besides what the sanitizers see: the typed readers agree with skipping (a value reads
// exactly where skipping it succeeded, and both stop with the same error code), the error code
// is one a reader can leave, writing what was read succeeds, and the written file reads back to
// the same values.
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "Finding.h"
#include "ScratchFile.h"
#include "container/MemAlloc.h"
#include "container/PrivateHyperFile.h"
#include "container/PrivateString.h"
#include "texture/VLMChunkIds.h"

namespace {

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.vlm");
    return file;
}

const fuzz::ScratchFile& Copy() {
    static const fuzz::ScratchFile file("copy.vlm");
    return file;
}

// One value as read: its tag and what it held (numbers widened, floats as their bits, strings
// as their UTF-16 units, memory as its bytes).
struct Value {
    unsigned char tag = 0;
    int64_t number = 0;
    int64_t second = 0;  // a chunk start's version
    std::vector<uint8_t> bytes;

    bool operator==(const Value& o) const {
        return tag == o.tag && number == o.number && second == o.second && bytes == o.bytes;
    }
};

struct Reading {
    std::vector<Value> values;
    int64_t error = 0;
    bool opened = false;
    int stopTag = -1;  // the tag of the value skimming could not pass over, if it read one
};

bool KnownReadError(int64_t code) {
    return code == kHyperOk || code == kHyperShort || code == kHyperNoMemory ||
           code == kHyperWrongValue || code == kHyperNotAChunk;
}

bool Open(PrivateHyperFile* file, const std::string& path, bool whole) {
    if (!file->Open(kVLMFileIdent, path.c_str(), kHyperRead, 0, 0)) {
        return false;
    }
    if (whole) {
        file->HoldWhole(PieceRunner());
    }
    return true;
}

// The tags of the values as skipping finds them, up to the first that cannot be passed over
// (or the end of the file), and the error code skipping stops with.
Reading Skim(const std::string& path, bool whole) {
    Reading out;
    PrivateHyperFile file;
    out.opened = Open(&file, path, whole);
    if (out.opened) {
        unsigned char tag = 0;
        while (file.GetPosition() < file.GetLength() && file.GetError() == kHyperOk &&
               file.ReadValueHeader(&tag)) {
            int64_t id = 0;
            int64_t version = 0;
            const bool passed = tag == kTagChunkStart ? file.ReadChunkStart(&id, &version)
                                : tag == kTagChunkEnd ? file.ReadChunkEnd()
                                                      : file.SkipValue(tag);
            if (!passed) {
                out.stopTag = tag;
                break;
            }
            Value value;
            value.tag = tag;
            out.values.push_back(value);
        }
    }
    out.error = file.GetError();
    return out;
}

template <typename T, typename Read>
bool Fixed(Read read, Value* value) {
    T v{};
    if (!read(&v)) return false;
    if constexpr (!std::is_floating_point<T>::value) {
        value->number = static_cast<int64_t>(v);
    } else {
        std::memcpy(&value->number, &v, sizeof(v));
    }
    return true;
}

// Reads one value of the tag skimming found, with its own reader; the nth memory value in one
// of the three ways.
bool ReadTyped(PrivateHyperFile& file, unsigned char tag, std::size_t nth, Value* value) {
    value->tag = tag;
    switch (tag) {
        case kTagChunkStart: {
            unsigned char read = 0;
            return file.ReadValueHeader(&read) &&
                   file.ReadChunkStart(&value->number, &value->second);
        }
        case kTagChunkEnd: {
            unsigned char read = 0;
            return file.ReadValueHeader(&read) && file.ReadChunkEnd();
        }
        case kTagChar:
            return Fixed<char>([&](char* v) { return file.ReadChar(v); }, value);
        case kTagUChar:
            return Fixed<unsigned char>([&](unsigned char* v) { return file.ReadUChar(v); }, value);
        case kTagWord:
            return Fixed<short>([&](short* v) { return file.ReadWord(v); }, value);
        case kTagUWord:
            return Fixed<unsigned short>([&](unsigned short* v) { return file.ReadUWord(v); },
                                         value);
        case kTagLong:
            return Fixed<int64_t>([&](int64_t* v) { return file.ReadLong(v); }, value);
        case kTagULong:
            return Fixed<uint64_t>([&](uint64_t* v) { return file.ReadULong(v); }, value);
        case kTagReal:
            return Fixed<float>([&](float* v) { return file.ReadReal(v); }, value);
        case kTagLReal:
            return Fixed<double>([&](double* v) { return file.ReadLReal(v); }, value);
        case kTagBool:
            return Fixed<int>([&](int* v) { return file.ReadBool(v); }, value);
        case kTagString: {
            PrivateString string;
            if (!file.ReadString(&string)) return false;
            const int64_t units = string.GetLength();
            std::vector<unsigned short> text(static_cast<std::size_t>(units) + 1);
            GetUcBlock(string, text.data(), units);
            // Unit by unit, the string says what its block says; outside it, 0.
            const PrivateString& constant = string;
            for (int64_t i = 0; i < units; ++i) {
                FUZZ_CHECK(
                    static_cast<unsigned short>(constant[i]) == text[static_cast<std::size_t>(i)],
                    "unit %lld of a string differs from its block", static_cast<long long>(i));
            }
            FUZZ_CHECK(constant[units] == 0 && constant[-1] == 0,
                       "a string of %lld units reads a unit outside it",
                       static_cast<long long>(units));
            value->bytes.resize(static_cast<std::size_t>(units) * 2);
            if (units > 0) std::memcpy(value->bytes.data(), text.data(), value->bytes.size());
            return true;
        }
        case kTagMemory: {
            int64_t count = 0;
            if (nth % 3 == 2 && file.HeldWhole()) {
                const unsigned char* at = nullptr;
                if (!file.ReadMemoryInPlace(&at, &count)) return false;
                value->bytes.assign(at, at + count);
                return true;
            }
            if (nth % 3 == 1) {
                if (!file.ReadMemoryCount(&count)) return false;
                value->bytes.resize(static_cast<std::size_t>(count));
                return file.ReadMemoryBytes(value->bytes.data(), count);
            }
            void* block = nullptr;
            const bool read = file.ReadMemory(&block, &count);
            if (read && count > 0) {
                const auto* bytes = static_cast<const uint8_t*>(block);
                value->bytes.assign(bytes, bytes + count);
            }
            MemFree(block);
            return read;
        }
        default: {
            // A tag without a reader of its own is passed over, as every reader does.
            unsigned char read = 0;
            value->tag = 0;
            return file.ReadValueHeader(&read) && file.SkipValue(read);
        }
    }
}

// Every value skimming found, read with its own reader.
Reading ReadValues(const std::string& path, bool whole, const Reading& skimmed) {
    Reading out;
    PrivateHyperFile file;
    out.opened = Open(&file, path, whole);
    if (out.opened) {
        std::size_t memory = 0;
        for (const Value& found : skimmed.values) {
            Value value;
            const bool read = ReadTyped(file, found.tag, memory, &value);
            memory += found.tag == kTagMemory ? 1 : 0;
            FUZZ_CHECK(read, "value %zu (tag %u) skips but does not read (error %" PRId64 ")",
                       out.values.size(), found.tag, file.GetError());
            out.values.push_back(value);
        }
        // The value that stopped skimming stops its own reader too, in the same way.
        if (skimmed.stopTag >= 0 && file.GetError() == kHyperOk) {
            Value value;
            FUZZ_CHECK(
                !ReadTyped(file, static_cast<unsigned char>(skimmed.stopTag), memory, &value),
                "tag %d read where skipping it failed", skimmed.stopTag);
            FUZZ_CHECK(file.GetError() == skimmed.error,
                       "reading tag %d stopped with %" PRId64 ", skipping it with %" PRId64,
                       skimmed.stopTag, file.GetError(), skimmed.error);
        }
    }
    out.error = file.GetError();
    return out;
}

// Writes every value with its own writer (the ones without a reader are left out); false when
// the file could not be made.
bool WriteValues(const std::string& path, const std::vector<Value>& values) {
    PrivateHyperFile file;
    if (!file.Open(kVLMFileIdent, path.c_str(), kHyperWrite, 0, 1)) {
        return false;
    }
    int strings = 0;
    for (const Value& v : values) {
        float real = 0;
        double lreal = 0;
        std::memcpy(&real, &v.number, sizeof(real));
        std::memcpy(&lreal, &v.number, sizeof(lreal));
        switch (v.tag) {
            case kTagChunkStart:
                file.WriteChunkStart(v.number, v.second);
                break;
            case kTagChunkEnd:
                file.WriteChunkEnd();
                break;
            case kTagChar:
                file.WriteChar(static_cast<char>(v.number));
                break;
            case kTagUChar:
                file.WriteUChar(static_cast<unsigned char>(v.number));
                break;
            case kTagWord:
                file.WriteWord(static_cast<short>(v.number));
                break;
            case kTagUWord:
                file.WriteUWord(static_cast<unsigned short>(v.number));
                break;
            case kTagLong:
                file.WriteLong(v.number);
                break;
            case kTagULong:
                file.WriteULong(static_cast<uint64_t>(v.number));
                break;
            case kTagReal:
                file.WriteReal(real);
                break;
            case kTagLReal:
                file.WriteLReal(lreal);
                break;
            case kTagBool:
                file.WriteBool(static_cast<int>(v.number));
                break;
            case kTagString: {
                // Every other string is built unit by unit, through the proxies.
                const int64_t count = static_cast<int64_t>(v.bytes.size() / 2);
                std::vector<unsigned short> units(static_cast<std::size_t>(count) + 1);
                if (!v.bytes.empty()) std::memcpy(units.data(), v.bytes.data(), v.bytes.size());
                PrivateString string;
                if (++strings % 2 == 0 && string.Init(count)) {
                    for (int64_t i = 0; i < count; ++i) {
                        string[i] = units[static_cast<std::size_t>(i)];
                    }
                    string[count] = 1;  // outside: ignored
                    if (count > 1) string[0] = string[0];
                } else {
                    SetUcBlock(string, units.data(), count);
                }
                file.WriteString(string);
                break;
            }
            case kTagMemory:
                file.WriteMemory(v.bytes.data(), static_cast<int64_t>(v.bytes.size()));
                break;
            default:
                break;
        }
    }
    file.Flush();
    const int64_t error = file.GetError();
    file.Close();
    FUZZ_CHECK(error == kHyperOk, "writing %zu values failed with %" PRId64, values.size(), error);
    return true;
}

// The values with a reader of their own.
std::vector<Value> Typed(const std::vector<Value>& values) {
    std::vector<Value> typed;
    for (const Value& v : values) {
        if (v.tag != 0) typed.push_back(v);
    }
    return typed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const bool whole = (data[0] & 1) != 0;
    Input().Write(data + 1, size - 1);
    const Reading skimmed = Skim(Input().Path(), whole);
    FUZZ_CHECK(KnownReadError(skimmed.error), "skimming stopped with %" PRId64, skimmed.error);
    if (!skimmed.opened) return 0;
    const Reading read = ReadValues(Input().Path(), whole, skimmed);
    FUZZ_CHECK(KnownReadError(read.error), "reading stopped with %" PRId64, read.error);
    const std::vector<Value> typed = Typed(read.values);
    if (!WriteValues(Copy().Path(), typed)) return 0;
    // The copy holds the typed values alone, each as its writer wrote it.
    const Reading copySkimmed = Skim(Copy().Path(), !whole);
    FUZZ_CHECK(copySkimmed.error == kHyperOk && copySkimmed.values.size() == typed.size(),
               "the copy skims to %zu of %zu values (error %" PRId64 ")", copySkimmed.values.size(),
               typed.size(), copySkimmed.error);
    const Reading again = ReadValues(Copy().Path(), !whole, copySkimmed);
    FUZZ_CHECK(again.error == kHyperOk && again.values == typed,
               "the copy reads back differently (error %" PRId64 ")", again.error);
    return 0;
}
