// The frames of an image sequence as they are on disk: the host is handed the first frame's
// name and reads the rest itself, so what a render left behind (a frame missing, an empty frame
// of a crashed render) shows only here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace preflight {

struct SequenceFrames {
    bool numbered = false;             // the named file's base name holds a frame number
    std::string pattern;               // "shot_fg_####.png"
    std::size_t digits = 0;            // of the numbers as written ("0001": 4)
    std::vector<std::int64_t> frames;  // the numbers found, ascending
    struct Gap {
        std::int64_t first;  // first number missing
        std::int64_t last;   // last number missing
    };
    std::vector<Gap> gaps;                    // between the first and the last number found
    std::vector<std::int64_t> empty;          // 0-byte frames
    std::vector<std::int64_t> unreadable;     // frames that cannot be opened, or whose image
                                              // header cannot be read
    std::vector<std::string> unreadable_why;  // one per unreadable frame

    // A frame number as the files write it ("0004").
    std::string Number(std::int64_t frame) const;
    // "96 frames of shot_fg_####.png on disk, 0001 to 0096", with the gaps, empty and unreadable
    // frames counted when there are any.
    std::string Summary() const;
};

// Lists the folder of first_frame (UTF-8) for the files that differ from it only in the frame
// number: the last run of digits of the base name.
SequenceFrames ScanSequence(const std::string& first_frame);

}  // namespace preflight
