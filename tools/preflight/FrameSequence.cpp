/*
 * Finds the frames of a numbered image sequence on disk from the name of one of them, and sums
 * them up in a line of text. ScanSequence splits the name into prefix, digits and suffix, collects
 * the folder entries that fit and sorts them by number. One pass over the sorted list then records
 * the gaps and the frames that are empty or unreadable. Summary works from that result alone and
 * touches no file.
 */
#include "FrameSequence.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "ImageHeader.h"
#include "simhost/Utf8Path.h"

namespace preflight {

std::string SequenceFrames::Number(std::int64_t frame) const {
    std::string text = std::to_string(frame);
    // Pads only: with four digits, 7 becomes "0007" and 12345 stays whole.
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

std::string SequenceFrames::Summary() const {
    if (!numbered) return "no frame number in its name";
    if (frames.empty()) return "no frame of " + pattern + " on disk";
    std::string text = std::to_string(frames.size()) +
                       (frames.size() == 1 ? " frame of " : " frames of ") + pattern +
                       " on disk, " + Number(frames.front()) + " to " + Number(frames.back());
    std::int64_t missing = 0;
    // Both ends of a gap are missing frames, so 4 to 6 counts as 3.
    for (const Gap& gap : gaps) missing += gap.last - gap.first + 1;
    if (missing != 0) text += ", " + std::to_string(missing) + " missing";
    if (!empty.empty()) text += ", " + std::to_string(empty.size()) + " empty";
    if (!unreadable.empty()) text += ", " + std::to_string(unreadable.size()) + " unreadable";
    return text;
}

SequenceFrames ScanSequence(const std::string& first_frame) {
    SequenceFrames result;
    const std::filesystem::path path = simhost::PathFromUtf8(first_frame);
    const std::string name = simhost::Utf8FromPath(path.filename());
    // The frame number: the last run of digits before the extension (or anywhere, failing that).
    std::size_t end = name.find_last_of('.');
    // A dot at the very start begins the name, not an extension.
    if (end == std::string::npos || end == 0) end = name.size();
    std::size_t digits_end = end;
    while (digits_end > 0 && !std::isdigit(static_cast<unsigned char>(name[digits_end - 1]))) {
        --digits_end;
    }
    std::size_t digits_begin = digits_end;
    while (digits_begin > 0 && std::isdigit(static_cast<unsigned char>(name[digits_begin - 1]))) {
        --digits_begin;
    }
    if (digits_begin == digits_end) {
        return result;
    }
    result.numbered = true;
    // "shot_0042_beauty.exr" gives the prefix "shot_", four digits, the suffix "_beauty.exr" and
    // the pattern "shot_####_beauty.exr".
    const std::string prefix = name.substr(0, digits_begin);
    const std::string suffix = name.substr(digits_end);
    result.digits = digits_end - digits_begin;
    result.pattern = prefix + std::string(result.digits, '#') + suffix;

    std::error_code ec;
    std::vector<std::pair<std::int64_t, std::filesystem::path>> found;
    // With the error_code forms a folder that cannot be listed ends the loop instead of throwing;
    // numbered stays true and entries found until then are kept.
    for (std::filesystem::directory_iterator it(path.parent_path(), ec), done; !ec && it != done;
         it.increment(ec)) {
        const std::string entry = simhost::Utf8FromPath(it->path().filename());
        // The length test comes first: it leaves at least one character for the number and keeps
        // prefix and suffix from overlapping.
        if (entry.size() <= prefix.size() + suffix.size() ||
            entry.compare(0, prefix.size(), prefix) != 0 ||
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string number =
            entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
        // Any 18 digits fit in 64 bits, so std::stoll cannot overflow. The width need not match
        // the pattern's.
        if (number.size() > 18 || !std::all_of(number.begin(), number.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            })) {
            continue;
        }
        found.emplace_back(std::stoll(number), it->path());
    }
    // Equal numbers are ordered by path, so "007" comes before "7" and is the one kept below.
    std::sort(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::int64_t frame = found[i].first;
        if (!result.frames.empty() && frame == result.frames.back()) continue;  // 7 and 007
        // Frame 7 straight after frame 3 records the gap 4 to 6.
        if (!result.frames.empty() && frame > result.frames.back() + 1) {
            result.gaps.push_back({result.frames.back() + 1, frame - 1});
        }
        result.frames.push_back(frame);
        std::error_code size_ec;
        const auto size = std::filesystem::file_size(found[i].second, size_ec);
        // An empty file is already in frames, so it is not counted as missing, and its header is
        // not tried.
        if (!size_ec && size == 0) {
            result.empty.push_back(frame);
            continue;
        }
        const ImageHeader header = ReadImageHeader(simhost::Utf8FromPath(found[i].second));
        if (size_ec || header.status == ImageHeader::Status::kUnreadable) {
            // unreadable and unreadable_why grow together, so one index serves both.
            result.unreadable.push_back(frame);
            result.unreadable_why.push_back(size_ec ? size_ec.message() : header.problem);
        }
    }
    return result;
}

}  // namespace preflight
