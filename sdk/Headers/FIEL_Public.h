// The interlace (field) label of footage. The host packs it to 2 bytes: 18 bytes long.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FIEL_Tag 0x4649454CL  // 'FIEL'

typedef uint32_t FIEL_Type;
enum {
    FIEL_Type_FRAME_RENDERED = 0,
    FIEL_Type_INTERLACED = 1,
    FIEL_Type_HALF_HEIGHT = 2,
    FIEL_Type_FIELD_DOUBLED = 3,
    FIEL_Type_UNSPECIFIED = 4,
};

typedef uint32_t FIEL_Order;
enum {
    FIEL_Order_UPPER_FIRST = 0,
    FIEL_Order_LOWER_FIRST = 1,
};

#pragma pack(push, 2)
typedef struct {
    uint32_t signature;
    int16_t version;
    FIEL_Type type;
    FIEL_Order order;
    uint32_t reserved;
} FIEL_Label;
#pragma pack(pop)

#ifdef __cplusplus
}
#endif
