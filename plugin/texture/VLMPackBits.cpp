// The PackBits codec of the pixel planes: members of VLMImageFilter that use no member data.
#include <cstring>

#include "texture/VLMImageFilter.h"

namespace {

// Packets carry at most 128 bytes. Their bytes are moved in fixed-size pieces that overlap
// inside the packet, never past it: a memcpy or memset of a variable count this small costs
// more in set-up than in moving bytes, and a string instruction more still.
constexpr int64_t kPacketBytes = 128;

inline void Copy16(unsigned char* d, const unsigned char* s) { std::memcpy(d, s, 16); }

// Copies n bytes, 1 to kPacketBytes; writes nothing outside d[0, n).
inline void CopyPacket(unsigned char* d, const unsigned char* s, int64_t n) {
    if (n == kPacketBytes) {
        // Full literals, the whole of a plane without repeats: no loop to leave.
        for (int64_t i = 0; i < kPacketBytes; i += 16) {
            Copy16(d + i, s + i);
        }
    } else if (n >= 16) {
        const int64_t last = n - 16;
        for (int64_t i = 0; i < last; i += 16) {
            Copy16(d + i, s + i);
        }
        Copy16(d + last, s + last);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        d[0] = s[0];
        d[n >> 1] = s[n >> 1];
        d[n - 1] = s[n - 1];
    }
}

// Writes n copies of value, 1 to kPacketBytes; nothing outside d[0, n). The short runs a
// photograph's planes are full of take one or two stores of a word of the value.
inline void FillPacket(unsigned char* d, unsigned char value, int64_t n) {
    const unsigned long long word = 0x0101010101010101ULL * value;
    if (n >= 16) {
        unsigned char block[16];
        std::memcpy(block, &word, 8);
        std::memcpy(block + 8, &word, 8);
        const int64_t last = n - 16;
        for (int64_t i = 0; i < last; i += 16) {
            Copy16(d + i, block);
        }
        Copy16(d + last, block);
    } else if (n >= 8) {
        std::memcpy(d, &word, 8);
        std::memcpy(d + n - 8, &word, 8);
    } else if (n >= 4) {
        const unsigned int half = static_cast<unsigned int>(word);
        std::memcpy(d, &half, 4);
        std::memcpy(d + n - 4, &half, 4);
    } else {
        d[0] = value;
        d[n >> 1] = value;
        d[n - 1] = value;
    }
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kWordScan = sizeof(unsigned long long) == 8;
#else
constexpr bool kWordScan = false;
#endif

constexpr unsigned long long kOnes = 0x0101010101010101ULL;
constexpr unsigned long long kHighs = 0x8080808080808080ULL;

inline unsigned long long Load8(const unsigned char* p) {
    unsigned long long word;
    std::memcpy(&word, p, sizeof(word));
    return word;
}

// The number of bytes from source[from] on, up to limit, that equal value.
inline int64_t EqualBytes(const unsigned char* source, int64_t from, int64_t limit,
                          unsigned char value) {
    int64_t i = from;
    if (kWordScan) {
        const unsigned long long pattern = kOnes * value;
        while (i + 8 <= limit) {
            const unsigned long long diff = Load8(source + i) ^ pattern;
            if (diff != 0) {
                // Little-endian: the lowest differing bit lies in the first differing byte.
                return i + (__builtin_ctzll(diff) >> 3) - from;
            }
            i += 8;
        }
    }
    while (i < limit && source[i] == value) {
        ++i;
    }
    return i - from;
}

// The first position p from `from` on where a run starts (count - p >= 3 and the bytes at p,
// p + 1 and p + 2 are equal), or count when there is none.
inline int64_t NextRun(const unsigned char* source, int64_t from, int64_t count) {
    int64_t p = from;
    if (kWordScan) {
        // Eight starting positions at once: byte m of x is zero exactly when the bytes at
        // p + m, p + m + 1 and p + m + 2 are equal, and the lowest flagged byte of the zero
        // test is the first zero byte.
        while (p + 10 <= count) {
            const unsigned long long a = Load8(source + p);
            const unsigned long long b = Load8(source + p + 1);
            const unsigned long long c = Load8(source + p + 2);
            const unsigned long long x = (a ^ b) | (b ^ c);
            const unsigned long long zero = (x - kOnes) & ~x & kHighs;
            if (zero != 0) {
                return p + (__builtin_ctzll(zero) >> 3);
            }
            p += 8;
        }
    }
    for (; p + 3 <= count; ++p) {
        if (source[p] == source[p + 1] && source[p] == source[p + 2]) {
            return p;
        }
    }
    return count;
}

}  // namespace

int64_t VLMImageFilter::PackBitsEncode(const unsigned char* source, int64_t count,
                                       unsigned char* destination, int64_t capacity) {
    if (count <= 0 || capacity <= 0) {
        return 0;
    }
    int64_t out = 0;
    int64_t literalStart = 0;
    int64_t literalLength = 0;
    // Closes the pending literal. A full one (128 bytes) also needs the position behind it to
    // lie below the capacity.
    auto closeLiteral = [&](bool full) {
        const int64_t behind = out + 1 + literalLength;
        if (behind > capacity || (full && behind >= capacity)) {
            return false;
        }
        destination[out] = static_cast<unsigned char>(literalLength - 1);
        CopyPacket(destination + out + 1, source + literalStart, literalLength);
        out = behind;
        literalLength = 0;
        return true;
    };
    int64_t i = 0;
    while (i < count) {
        // The bytes before the next run go into literals, closed whenever one is full.
        const int64_t run = NextRun(source, i, count);
        while (i < run) {
            if (literalLength == 0) {
                literalStart = i;
            }
            const int64_t room = kPacketBytes - literalLength;
            const int64_t take = run - i < room ? run - i : room;
            literalLength += take;
            i += take;
            if (literalLength == kPacketBytes && !closeLiteral(true)) {
                return 0;
            }
        }
        if (i == count) {
            break;
        }
        if (literalLength > 0 && !closeLiteral(false)) {
            return 0;
        }
        const unsigned char value = source[i];
        const int64_t limit = count - i < kPacketBytes ? count : i + kPacketBytes;
        const int64_t length = 3 + EqualBytes(source, i + 3, limit, value);
        if (out + 2 > capacity) {
            return 0;
        }
        destination[out++] = static_cast<unsigned char>(257 - length);
        destination[out++] = value;
        i += length;
    }
    if (literalLength > 0 && !closeLiteral(false)) {
        return 0;
    }
    return out;
}

bool VLMImageFilter::PackBitsDecode(const unsigned char* source, int64_t count,
                                    unsigned char* destination, int64_t length) {
    if (count < 0 || length < 0) {
        return false;
    }
    int64_t in = 0;
    int64_t out = 0;
    while (out < length) {
        if (in >= count) {
            return false;
        }
        const unsigned char header = source[in++];
        if (header == kPacketBytes - 1 && count - in >= kPacketBytes &&
            length - out >= kPacketBytes) {
            // A plane without repeats is full literals one after the other: taken in a loop
            // of their own while both sides have room for the next one.
            for (;;) {
                CopyPacket(destination + out, source + in, kPacketBytes);
                in += kPacketBytes;
                out += kPacketBytes;
                if (count - in <= kPacketBytes || length - out < kPacketBytes ||
                    source[in] != kPacketBytes - 1) {
                    break;
                }
                ++in;
            }
        } else if (header < 128) {
            int64_t n = header + 1;
            if (n > count - in) {
                n = count - in;
            }
            if (n > length - out) {
                n = length - out;
            }
            if (n > 0) {
                CopyPacket(destination + out, source + in, n);
            }
            in += n;
            out += n;
        } else if (header > 128) {
            if (in >= count) {
                return false;
            }
            int64_t n = 257 - header;
            if (n > length - out) {
                n = length - out;
            }
            FillPacket(destination + out, source[in++], n);
            out += n;
        }
    }
    return in == count;
}
