#include "simhost/MarkerValues.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "simhost/TextCodec.h"

namespace simhost {

namespace {

// The field of the older record that holds a string type's text (COMMENT 1, CHAPTER 2, URL 3,
// FRAME_TARGET 4; the cue point name has none), with its size.
char* FieldOf(AEGP_MarkerVal& record, std::size_t type, std::size_t* size) {
    switch (type) {
        case 1:  // COMMENT
            *size = sizeof record.nameAC;
            return record.nameAC;
        case 2:  // CHAPTER
            *size = sizeof record.chapterAC;
            return record.chapterAC;
        case 3:  // URL
            *size = sizeof record.urlAC;
            return record.urlAC;
        case 4:  // FRAME_TARGET
            *size = sizeof record.targetAC;
            return record.targetAC;
        default:
            *size = 0;
            return nullptr;
    }
}

// Text as UTF-8 into a field of size bytes, zero-terminated and cut at a character's start.
void PutText(const std::u16string& text, char* field, std::size_t size) {
    std::string utf8 = Utf16ToUtf8(reinterpret_cast<const A_UTF16Char*>(text.c_str()));
    std::size_t n = std::min(utf8.size(), size - 1);
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) {
        --n;
    }
    std::memset(field, 0, size);
    std::memcpy(field, utf8.data(), n);
}

}  // namespace

MarkerObject MarkerOfKey(const Keyframe& key) {
    if (key.marker_object) {
        return *key.marker_object;
    }
    MarkerObject marker;
    if (key.marker) {
        AEGP_MarkerVal record = *key.marker;
        for (std::size_t type = 1; type <= 4; ++type) {
            std::size_t size;
            const char* field = FieldOf(record, type, &size);
            marker.strings[type] = Utf8ToUtf16(EightBitToUtf8(BoundedText(field, size)));
        }
    }
    return marker;
}

void StoreMarkerInKey(const MarkerObject& marker, Keyframe* key) {
    auto record = std::make_unique<AEGP_MarkerVal>();
    for (std::size_t type = 1; type <= 4; ++type) {
        std::size_t size;
        char* field = FieldOf(*record, type, &size);
        PutText(marker.strings[type], field, size);
    }
    key->marker = std::move(record);
    key->marker_object = std::make_unique<MarkerObject>(marker);
    key->marker_object->disposed = false;
    key->marker_object->held_by_value = false;
    key->has_value = true;
}

}  // namespace simhost
